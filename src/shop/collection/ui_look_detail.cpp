/*
 * Runs a popup for one look, turning its ownership, unlock state and price kind into a single
 * action button beside its texts, picture and collect bonus. ShowLook stores the look and picks
 * the button state, ShowState paints that state, and a tap goes through OnClickEquip, which
 * toggles the rotation, buys, asks about a download or opens the shop. A download grant saves the
 * user record, rereads ownership, repaints the button and ends in AfterGrant, which starts the
 * bonus count-up and calls the opener back. Buying and redrawing after a shop visit belong to the
 * derived class. Callbacks given to other popups test their Ref to this one before using it.
 */
#include "shop/collection/ui_look_detail.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/game_text_table.h"
#include "shop/collection/collection_basics.h"
#include "shop/collection/collection_lobby.h"
#include "shop/shop_basics.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

using collection_parts::Filled;
using collection_parts::PaidInMoons;
using collection_parts::Text;
using shop_parts::Part;

// Each click handler holds a Ref and tests it, so a click that arrives once the popup is gone does
// nothing. A missing node simply gets no handler.
void UILookDetailBase::OnAwake() {
  CloseAlpha = 0;
  engine::Ref<UILookDetailBase> self(this);
  if (engine::Transform* t = transform().Find("Back/Equip"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickEquip();
    });
  if (engine::Transform* t = transform().Find("Back/Close"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
}

// A path that has no label is ignored, so callers need not check whether the node exists.
void UILookDetailBase::SetLabel(const char* path, const std::string& text) {
  if (auto* label = Part<engine::UILabel>(gameObject(), path)) label->SetText(text);
}

void UILookDetailBase::ShowPart(const char* path, bool on) {
  if (engine::Transform* t = transform().Find(path)) t->gameObject()->SetActive(on);
}

// The order matters: the look is stored first because the later steps read it, then the state is
// shown, and the price rules for touches come after that because they may override what the state
// chose.
void UILookDetailBase::ShowLook(const Look& look, std::shared_ptr<const engine::Texture> texture, bool isOwn, bool isEquip,
                                bool isUnlock, std::function<void()> onChange, const char* picturePath, bool freeTakesTouch) {
  look_ = look;
  texture_ = std::move(texture);
  _isOwn = isOwn;
  _isEquip = isEquip;
  _isUnlock = isUnlock;
  _onChange = std::move(onChange);
  const bool table = look.side == LookSide::Table;
  ShowPart("Back/new", table ? DataManager::IsNewTable(look.id) : DataManager::IsNewCard(look.id));
  const bool iap = look.pricekind == CARD_PRICE_KIND::IAP;
  // The first match wins: owned, then unlocked, then a package on sale, then a download. An IAP
  // look whose package is not on sale ends as Locked even if its unlock kind is DOWNLOAD, because
  // the download case excludes IAP.
  if (isOwn) ShowState(isEquip ? ButtonState::InRotation : ButtonState::Owned);
  else if (isUnlock) ShowState(ButtonState::Buyable);
  else if (iap && IsBuyableIAP()) ShowState(ButtonState::Package);
  else if (!iap && look.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD) ShowState(ButtonState::Download);
  else ShowState(ButtonState::Locked);
  SetBonusInfo(isOwn);

  DataManager* tables = DataManager::Instance();
  using PK = CARD_PRICE_KIND;
  std::string line;
  switch (look.pricekind) {
    case PK::FREE: case PK::COIN: case PK::STAR: case PK::EVENTMISSION: case PK::MOON: line = GetUnlockText(); break;
    case PK::ATTENDANCE: line = Filled("attendance_reward", std::to_string(look.unlockvalue)); break;
    case PK::IAP: line = Filled("purchase_package", tables ? tables->GetPackageName(look.id).value_or("") : ""); break;
    case PK::WEEKENDEVENT: line = Text("unlock_get_weekend_event"); break;
    case PK::SEASONEVENT:
      // The event's name goes in brackets before the reward text; without tables the brackets stay
      // empty.
      line = "[" + (tables ? tables->GetSeasonEventName(std::optional<std::string>(look.unlocketc)) : "") + "] " +
             Text("season_event_reward");
      break;
    case PK::HOLIDAYEVENT: line = tables ? tables->GetStringEventName(look.unlocketc, look.id) : ""; break;
    case PK::CHALLENGESHOP: line = Text("unlock_challenge_point"); break;
    case PK::ACHIEVE: line = Text("unlockkind_achieve"); break;
    case PK::PASS: line = Text("pass_step_clear"); break;
    default: line = GetUnlockText(); break;
  }
  SetLabel("Back/Unlock", line);
  // These rules adjust the touch flag that ShowState left behind. For an unowned PASS or
  // HOLIDAYEVENT look the price alone decides: 0 turns touches off and 300 turns them on, whatever
  // the state was. SEASONEVENT can only turn them off, and only at price 0.
  switch (look.pricekind) {
    case PK::FREE:
      if (freeTakesTouch) buttonTouch = true;
      break;
    case PK::ATTENDANCE: case PK::WEEKENDEVENT:
      if (!isOwn) buttonTouch = false;
      break;
    case PK::SEASONEVENT:
      if (!isOwn && look.price == 0) buttonTouch = false;
      break;
    case PK::HOLIDAYEVENT: case PK::PASS:
      if (!isOwn) buttonTouch = look.price > 0;
      break;
    default: break;
  }
  // ShowState already wrote the collider, but before the price rules ran, so it is written again
  // from the final flag.
  if (auto* equip = Part<engine::UIWidget>(gameObject(), "Back/Equip")) equip->hasCollider = buttonTouch;
  // Without tables the three labels keep the text they had. A row that lacks a name or description
  // gives an empty label.
  if (tables) {
    SetLabel("Back/Count", table ? tables->CurrentTableUnlockCountText(look.id) : tables->CurrentCardUnlockCountText(look.id));
    SetLabel("Back/name", (table ? tables->GetTableName(look.id) : tables->GetCardName(look.id)).value_or(""));
    SetLabel("Back/Content", (table ? tables->GetTableInfo(look.id) : tables->GetCardDesc(look.id)).value_or(""));
  }
  if (auto* picture = Part<engine::UITexture>(gameObject(), picturePath)) picture->SetTexture(texture_);
}

// Fronts and backs share the card lookup; only tables have their own. The result is empty when
// there are no tables.
std::string UILookDetailBase::GetUnlockText() const {
  DataManager* tables = DataManager::Instance();
  if (!tables) return {};
  return look_.side == LookSide::Table ? tables->GetTableUnlockDesc(look_.id) : tables->GetCardUnlockDesc(look_.id);
}

// The index is clamped to the three colours, so -1 uses the first and 5 the last.
void UILookDetailBase::SetButtonColor(int index) {
  const engine::Color c = _btnColors[static_cast<size_t>(std::clamp(index, 0, 2))];
  if (auto* sprite = Part<engine::UISprite>(gameObject(), "Back/Equip")) sprite->color = c;
  if (auto* hue = Part<HueButtonColor>(gameObject(), "Back/Equip")) hue->SetCurrentDefaultColor();
}

// Repaints the whole button from the state and the stored look, so look_ must already be set. It
// does not touch _isOwn, _isEquip or _isUnlock; callers keep those in step.
void UILookDetailBase::ShowState(ButtonState s) {
  state = s;
  auto* sprite = Part<engine::UISprite>(gameObject(), "Back/Equip");
  auto* label = Part<engine::UILabel>(gameObject(), "Back/Equip/Label");
  if (sprite) sprite->SetSprite(_btnName[s == ButtonState::Owned ? 1 : 0]);
  // Colour 1 marks a look in rotation, 0 a locked one, and 2 covers the remaining four states.
  SetButtonColor(s == ButtonState::InRotation ? 1 : s == ButtonState::Locked ? 0 : 2);
  ShowPart("Back/Equip/icon", s == ButtonState::Buyable);
  ShowPart("Back/Equip/lock", s == ButtonState::Locked);
  ShowPart("Back/Equip/Label", s != ButtonState::Locked);
  if (label) {
    // Buyable is the state with a currency icon, and its label sits 24 units to the right of the
    // usual place.
    label->transform().SetLocalPosition(_btnLabelPose[s == ButtonState::Buyable ? 1 : 0]);
    // An owned look swaps to the second sprite, and its label takes the same colour as the button
    // instead of white.
    label->color = s == ButtonState::Owned ? _btnColors[2] : engine::Color::white();
    switch (s) {
      case ButtonState::InRotation: label->SetText(Text("equiped")); break;
      case ButtonState::Owned: label->SetText(Text("equipment")); break;
      case ButtonState::Buyable: label->SetText(FormatN0(look_.price)); break;
      case ButtonState::Package: label->SetText(Text("detail")); break;
      case ButtonState::Download: label->SetText(Text("download")); break;
      case ButtonState::Locked: break;
    }
  }
  if (s == ButtonState::Buyable)
    if (auto* icon = Part<engine::UISprite>(gameObject(), "Back/Equip/icon"))
      icon->SetSprite(PaidInMoons(look_.pricekind) ? "icon_moon" : "icon_star");
  // Only Package and Locked set the touch flag here. The other states keep its earlier value, so a
  // change from Owned to InRotation leaves touches as they were.
  if (s == ButtonState::Package) buttonTouch = true;
  if (s == ButtonState::Locked) buttonTouch = false;
  if (auto* equip = Part<engine::UIWidget>(gameObject(), "Back/Equip")) equip->hasCollider = buttonTouch;
}

// Gives the x that goes with the bonus value's current width: 60 wide gives -(75 - 90) = 15, and
// 110 wide gives -10. The label must hold its text before this is called; a missing label counts
// as width 0 and gives 45.
float UILookDetailBase::GetNextBonusXValue() const {
  auto* value = Part<engine::UILabel>(const_cast<UILookDetailBase*>(this)->gameObject(), "Back/winbonus/next/value");
  const float w = value ? static_cast<float>(value->width()) : 0.0f;
  return -((w + 90) * 0.5f - 90);
}

// Has two layouts. An unowned look with bonus steps left shows the current and the next bonus side
// by side; otherwise a single value stands alone. Without tables nothing changes.
void UILookDetailBase::SetBonusInfo(bool isOwn) {
  DataManager* tables = DataManager::Instance();
  if (!tables) return;
  const CardCollectBonus b = tables->GetCurrentCollectBonus();
  const int rows = tables->GetCardBonusCount();
  engine::Transform* next = transform().Find("Back/winbonus/next");
  if (b.current < rows && !isOwn) {
    // Remembered as the number BonusCountUp starts from. The single-value layout leaves it alone.
    _preWinBonus = b.currentBonus;
    SetLabel("Back/winbonus/current/value", FormatN0(b.currentBonus));
    SetLabel("Back/winbonus/next/value", FormatN0(b.nextBonus));
    if (next) next->SetLocalPosition({124, next->localPosition().y, 0});
    ShowPart("Back/winbonus/current", true);
    ShowPart("Back/winbonus/Sprite", true);
    return;
  }
  // The text is set before the node is moved because the position depends on the label's width.
  // With 50 rows, a count of 50 adds " (MAX)", while an owned look at 12 shows the bare number.
  SetLabel("Back/winbonus/next/value", FormatN0(b.currentBonus) + (b.current >= rows ? " (MAX)" : ""));
  if (next) next->SetLocalPosition({GetNextBonusXValue(), next->localPosition().y, 0});
  ShowPart("Back/winbonus/current", false);
  ShowPart("Back/winbonus/Sprite", false);
}

// A look can belong to several packages, so the search goes on until one of them is in the on-sale
// list or is the user's resale offer with time left. An offer that expires exactly now no longer
// counts, and without an AppManager only the on-sale list is checked.
bool UILookDetailBase::IsBuyableIAP() const {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!tables) return false;
  const auto onSale = tables->GetShopItemByCategory(ExportShopItem::Category::Package, true);
  for (const auto& package : tables->GetShopPackageList()) {
    if (package.val != look_.id) continue;
    for (const auto& item : onSale)
      if (item.id == package.sid) return true;
    if (app) {
      const UserResaleData& resale = app->UserItem().shopResale;
      if (resale.shopId == package.sid && resale.expires > AppManager::NowUTC()) return true;
    }
  }
  return false;
}

// Refreshes ownership and rotation from the user's items. It leaves _isUnlock and the button
// alone, so a caller that wants the new state shown must call ShowState itself.
void UILookDetailBase::Reread() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserItemData& items = app->UserItem();
  switch (look_.side) {
    case LookSide::Front:
      _isOwn = items.IsCardDeckOwn(look_.id);
      _isEquip = items.HasUsedCardDeckList(look_.id);
      break;
    case LookSide::Back:
      _isOwn = items.IsCardDeckOwn(look_.id);
      _isEquip = items.IsUsedCardDeckBack(look_.id);
      break;
    case LookSide::Table:
      _isOwn = items.IsTableOwnID(look_.id);
      _isEquip = items.HasUsedTableList(look_.id);
      break;
  }
}

// Ownership is tested first, so an owned look always toggles and never reaches the buying
// branches. The balance check lets an exact match through: 500 stars buy a look priced at 500.
void UILookDetailBase::OnClickEquip() {
  if (!IsCanTouch()) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserItemData& items = app->UserItem();
  const int id = look_.id;
  if (_isOwn) {
    const bool on = !_isEquip;
    switch (look_.side) {
      case LookSide::Front:
        if (on) items.AddUsedCardDeckFront(id);
        // The last look of its kind stays in rotation: refused without a word.
        else if (!items.RemoveUsedCardDeckFront(id)) return;
        break;
      case LookSide::Back:
        if (on) items.AddUsedCardDeckBack(id);
        else if (!items.RemoveUsedCardDeckBack(id)) return;
        break;
      case LookSide::Table:
        if (on) items.AddUsedTables(id);
        else if (!items.RemoveUsedTables(id)) return;
        break;
    }
    // Reached only once the items accepted the change. A refused removal has returned already, so
    // the button, the flag and the saved data stay as they were.
    ShowState(on ? ButtonState::InRotation : ButtonState::Owned);
    _isEquip = on;
    app->UserInfoSave();
    OnRotationChanged();
    return;
  }
  if (!_isUnlock) {
    if (look_.pricekind == CARD_PRICE_KIND::IAP) OpenShop();
    else if (look_.pricekind == CARD_PRICE_KIND::FREE && look_.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD) AskDownload();
    return;
  }
  const bool moons = PaidInMoons(look_.pricekind);
  if ((moons ? items.moon : items.star) >= look_.price) {
    Buy();
    return;
  }
  AskForStars(moons);
}

void UILookDetailBase::AskDownload() {
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(Text("notice"));
  box->SetPopupText(Text("download_link"));
  engine::Ref<UILookDetailBase> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is read before the box is popped, and the box is popped before self is tested, so
    // it closes even if this popup has gone.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!ok || !self) return;
    AppManager* hub = AppManager::Instance();
    if (!hub) return;
    const Look& look = self->look_;
    AppManager::OpenURL(look.priceinfo);
    hub->UserItem().DownLoadGame(look.id);
    if (look.side == LookSide::Table) hub->UserItem().AddTableOwnID(look.id);
    else hub->UserItem().AddCardDeckOwnID(look.id, true);
    // The grant is saved before the popup rereads its flags and repaints. AfterGrant comes last
    // because it calls the opener, which then finds the new ownership in place.
    hub->UserInfoSave();
    self->Reread();
    self->ShowState(ButtonState::Owned);
    self->PurchaseEffects();
    Haptic();
    self->AfterGrant();
  };
}

// Too few moons is only told; too few stars offers the shop's star offers.
void UILookDetailBase::AskForStars(bool moons) {
  // For stars the preview stays paused until the whole chain ends. Every way out resumes it: no
  // box, a refusal, a shop that fails to open, or the shop closing.
  if (!moons) PausePreview();
  UIPopupBase* box = UIPopupBase::Push(moons ? UIPopupPrefab::Ok : UIPopupPrefab::OkCancel);
  if (!box) {
    if (!moons) ResumePreview();
    return;
  }
  box->SetPopupTitle(Text("notice"));
  box->SetPopupText(Text(moons ? "lackofmoons" : "lackofstars"));
  engine::Ref<UILookDetailBase> self(this);
  box->onPopupMessage = [self, moons](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (moons) return;
    UIPopupBase* shop = ok ? UIPopupBase::Push(std::string("ui_popup_shop")) : nullptr;
    if (!shop) {
      if (self) self->ResumePreview();
      return;
    }
    shop->popupParam.param = 1;  // the shop opens on its star offers
    shop->onPopupMessage = [self](UIPopupBase* s) {
      if (self) self->ResumePreview();
      UIPopupBase::Pop(s);
      // The lobby is told to refresh its counts whether or not self still exists, because stars
      // may have been bought in the shop.
      EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.RefreshItemCount(); });
    };
  };
}

void UILookDetailBase::PurchaseEffects() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CARD_BUYING, AUDIO_MIXER_CHILD::Effect);
  ShowPart("Back/ParticleParent/fx_reward", true);
}

void UILookDetailBase::Haptic() {
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
}

// The bonus counts up to the new step; the opener hears of the change.
void UILookDetailBase::AfterGrant() {
  // The count-up writes the same label that is repositioned just below, while the current value
  // and its sprite are hidden, leaving the single-value layout.
  StartRoutine(BonusCountUp());
  if (engine::Transform* next = transform().Find("Back/winbonus/next"))
    next->SetLocalPosition({GetNextBonusXValue(), next->localPosition().y, 0});
  ShowPart("Back/winbonus/current", false);
  ShowPart("Back/winbonus/Sprite", false);
  // Set before the callback so the opener can already see the mark when it is called.
  popupParam.param = 1;
  if (_onChange) _onChange();
}

// Counts from _preWinBonus to the bonus now in force, with touches off until the end so the
// popup's guarded clicks cannot interrupt it.
engine::Routine UILookDetailBase::BonusCountUp() {
  SetIsCanTouch(false);
  DataManager* tables = DataManager::Instance();
  const int target = tables ? tables->GetCurrentCollectBonus().currentBonus : _preWinBonus;
  SetLabel("Back/winbonus/next/value", FormatN0(_preWinBonus));
  co_await engine::Seconds(0.3f);
  float t = 0;
  while (t < 1) {
    // Progress is capped at 1, which ends the loop after about a second. From 100 to 150, t = 0.5
    // shows 125.
    t = std::min(1.0f, t + engine::Time::deltaTime());
    SetLabel("Back/winbonus/next/value", FormatN0(_preWinBonus + static_cast<int>((target - _preWinBonus) * t)));
    co_await engine::NextFrame();
  }
  SetLabel("Back/winbonus/next/value", FormatN0(target));
  SetIsCanTouch(true);
}

// The preview is paused before the shop is pushed and resumed at once if the push fails.
void UILookDetailBase::OpenShop() {
  PausePreview();
  UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
  if (!shop) {
    ResumePreview();
    return;
  }
  engine::Ref<UILookDetailBase> self(this);
  shop->onPopupMessage = [self](UIPopupBase* s) {
    UIPopupBase::Pop(s);
    if (!self || !DataManager::Instance() || !AppManager::Instance()) return;
    // The shop's result is not inspected: on any return the look is shown anew and the opener is
    // told, provided the popup and both managers still exist.
    self->ShowAgain();
    self->popupParam.param = 1;
    if (self->_onChange) self->_onChange();
  };
}

void UILookDetailBase::CheckUnlockItem() {
  if (IsShowNoti) EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.CheckUnlockItem(); });
}

// The lobby's unlock check runs before the popup is cancelled, and it is skipped when IsShowNoti
// is off.
void UILookDetailBase::Close() {
  PausePreview();
  CheckUnlockItem();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

void UILookDetailBase::OnClickClose() {
  if (!IsCanTouch()) return;
  ShowPart("Back/ParticleParent/fx_reward", false);
  Close();
}

void UILookDetailBase::OnClickBackgroundPopup() { Close(); }

// Returns false while touches are off, for example during the count-up, and true once the close
// has been started.
bool UILookDetailBase::OnKeyBack() {
  if (!IsCanTouch()) return false;
  OnClickClose();
  return true;
}

}  // namespace cardstead
