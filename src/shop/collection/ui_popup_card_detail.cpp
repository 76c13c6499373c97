#include "shop/collection/ui_popup_card_detail.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/game_text_table.h"
#include "online/firebase_analytics_manager.h"
#include "shop/collection/collection_lobby.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "shop/collection/collection_basics.h"
#include "shop/shop_basics.h"

namespace cardstead {

using collection_parts::Filled;
using shop_parts::Part;
using collection_parts::PaidInMoons;
using collection_parts::Text;

void UIPopupCardDetail::OnAwake() {
  CloseAlpha = 0;
  engine::Ref<UIPopupCardDetail> self(this);
  if (engine::Transform* t = transform().Find("Back/Equip"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickEquip();
    });
  if (engine::Transform* t = transform().Find("Back/Close"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
}

void UIPopupCardDetail::SetLabel(const char* path, const std::string& text) {
  if (auto* label = Part<engine::UILabel>(gameObject(), path)) label->SetText(text);
}

void UIPopupCardDetail::ShowPart(const char* path, bool on) {
  if (engine::Transform* t = transform().Find(path)) t->gameObject()->SetActive(on);
}

void UIPopupCardDetail::Init(const ExportCardProperty& cardProp, std::shared_ptr<const engine::Texture> texture, bool isOwn,
                             bool isEquip, bool isUnlock, std::function<void()> onChange) {
  _cardProp = cardProp;
  texture_ = std::move(texture);
  _isOwn = isOwn;
  _isEquip = isEquip;
  _isUnlock = isUnlock;
  _onChange = std::move(onChange);
  _isCardFront = cardProp.id < 2000;
  ShowPart("Back/new", DataManager::IsNewCard(cardProp.id));
  const bool iap = cardProp.pricekind == CARD_PRICE_KIND::IAP;
  if (isOwn) ShowState(isEquip ? ButtonState::InRotation : ButtonState::Owned);
  else if (isUnlock) ShowState(ButtonState::Buyable);
  else if (iap && IsBuyableIAP()) ShowState(ButtonState::Package);
  else if (!iap && cardProp.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD) ShowState(ButtonState::Download);
  else ShowState(ButtonState::Locked);
  SetBonusInfo(isOwn);

  DataManager* tables = DataManager::Instance();
  using PK = CARD_PRICE_KIND;
  std::string line;
  switch (cardProp.pricekind) {
    case PK::FREE: case PK::COIN: case PK::STAR: case PK::EVENTMISSION: case PK::MOON: line = GetUnlockText(); break;
    case PK::ATTENDANCE: line = Filled("attendance_reward", std::to_string(cardProp.unlockvalue)); break;
    case PK::IAP: line = Filled("purchase_package", tables ? tables->GetPackageName(cardProp.id).value_or("") : ""); break;
    case PK::WEEKENDEVENT: line = Text("unlock_get_weekend_event"); break;
    case PK::SEASONEVENT:
      line = "[" + (tables ? tables->GetSeasonEventName(std::optional<std::string>(cardProp.unlocketc)) : "") + "] " +
             Text("season_event_reward");
      break;
    case PK::HOLIDAYEVENT: line = tables ? tables->GetStringEventName(cardProp.unlocketc, cardProp.id) : ""; break;
    case PK::CHALLENGESHOP: line = Text("unlock_challenge_point"); break;
    case PK::ACHIEVE: line = Text("unlockkind_achieve"); break;
    case PK::PASS: line = Text("pass_step_clear"); break;
    default: line = GetUnlockText(); break;
  }
  SetLabel("Back/Unlock", line);
  switch (cardProp.pricekind) {
    case PK::FREE: buttonTouch = true; break;
    case PK::ATTENDANCE: case PK::WEEKENDEVENT:
      if (!isOwn) buttonTouch = false;
      break;
    case PK::SEASONEVENT:
      if (!isOwn && cardProp.price == 0) buttonTouch = false;
      break;
    case PK::HOLIDAYEVENT: case PK::PASS:
      if (!isOwn) buttonTouch = cardProp.price > 0;
      break;
    default: break;
  }
  if (auto* equip = Part<engine::UIWidget>(gameObject(), "Back/Equip")) equip->hasCollider = buttonTouch;
  if (tables) {
    SetLabel("Back/Count", tables->CurrentCardUnlockCountText(cardProp.id));
    SetLabel("Back/name", tables->GetCardName(cardProp.id).value_or(""));
    SetLabel("Back/Content", tables->GetCardDesc(cardProp.id).value_or(""));
  }
  if (auto* picture = Part<engine::UITexture>(gameObject(), "Back/Texture")) picture->SetTexture(texture_);
}

std::string UIPopupCardDetail::GetUnlockText() const {
  DataManager* tables = DataManager::Instance();
  return tables ? tables->GetCardUnlockDesc(_cardProp.id) : std::string();
}

void UIPopupCardDetail::SetButtonColor(int index) {
  const engine::Color c = _btnColors[static_cast<size_t>(std::clamp(index, 0, 2))];
  if (auto* sprite = Part<engine::UISprite>(gameObject(), "Back/Equip")) sprite->color = c;
  if (auto* hue = Part<HueButtonColor>(gameObject(), "Back/Equip")) hue->SetCurrentDefaultColor();
}

void UIPopupCardDetail::ShowState(ButtonState s) {
  state = s;
  auto* sprite = Part<engine::UISprite>(gameObject(), "Back/Equip");
  auto* label = Part<engine::UILabel>(gameObject(), "Back/Equip/Label");
  const bool owned = s == ButtonState::Owned;
  if (sprite) sprite->SetSprite(_btnName[owned ? 1 : 0]);
  const int colour = s == ButtonState::InRotation ? 1 : s == ButtonState::Locked ? 0 : 2;
  SetButtonColor(colour);
  ShowPart("Back/Equip/icon", s == ButtonState::Buyable);
  ShowPart("Back/Equip/lock", s == ButtonState::Locked);
  ShowPart("Back/Equip/Label", s != ButtonState::Locked);
  if (label) {
    label->transform().SetLocalPosition(_btnLabelPose[s == ButtonState::Buyable ? 1 : 0]);
    label->color = s == ButtonState::Owned ? _btnColors[2] : engine::Color::white();
    switch (s) {
      case ButtonState::InRotation: label->SetText(Text("equiped")); break;
      case ButtonState::Owned: label->SetText(Text("equipment")); break;
      case ButtonState::Buyable: label->SetText(FormatN0(_cardProp.price)); break;
      case ButtonState::Package: label->SetText(Text("detail")); break;
      case ButtonState::Download: label->SetText(Text("download")); break;
      case ButtonState::Locked: break;
    }
  }
  if (s == ButtonState::Buyable)
    if (auto* icon = Part<engine::UISprite>(gameObject(), "Back/Equip/icon"))
      icon->SetSprite(PaidInMoons(_cardProp.pricekind) ? "icon_moon" : "icon_star");
  if (s == ButtonState::Package) buttonTouch = true;
  if (s == ButtonState::Locked) buttonTouch = false;
  if (auto* equip = Part<engine::UIWidget>(gameObject(), "Back/Equip")) equip->hasCollider = buttonTouch;
}

float UIPopupCardDetail::GetNextBonusXValue() const {
  auto* value = Part<engine::UILabel>(const_cast<UIPopupCardDetail*>(this)->gameObject(), "Back/winbonus/next/value");
  const float w = value ? static_cast<float>(value->width()) : 0.0f;
  return -((w + 90) * 0.5f - 90);
}

void UIPopupCardDetail::SetBonusInfo(bool isOwn) {
  DataManager* tables = DataManager::Instance();
  if (!tables) return;
  const CardCollectBonus b = tables->GetCurrentCollectBonus();
  const int rows = tables->GetCardBonusCount();
  engine::Transform* next = transform().Find("Back/winbonus/next");
  if (b.current < rows && !isOwn) {
    _preWinBonus = b.currentBonus;
    SetLabel("Back/winbonus/current/value", FormatN0(b.currentBonus));
    SetLabel("Back/winbonus/next/value", FormatN0(b.nextBonus));
    if (next) next->SetLocalPosition({124, next->localPosition().y, 0});
    ShowPart("Back/winbonus/current", true);
    ShowPart("Back/winbonus/Sprite", true);
    return;
  }
  SetLabel("Back/winbonus/next/value", FormatN0(b.currentBonus) + (b.current >= rows ? " (MAX)" : ""));
  if (next) next->SetLocalPosition({GetNextBonusXValue(), next->localPosition().y, 0});
  ShowPart("Back/winbonus/current", false);
  ShowPart("Back/winbonus/Sprite", false);
}

bool UIPopupCardDetail::IsBuyableIAP() const {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!tables) return false;
  const auto onSale = tables->GetShopItemByCategory(ExportShopItem::Category::Package, true);
  for (const auto& package : tables->GetShopPackageList()) {
    if (package.val != _cardProp.id) continue;
    for (const auto& item : onSale)
      if (item.id == package.sid) return true;
    if (app) {
      const UserResaleData& resale = app->UserItem().shopResale;
      if (resale.shopId == package.sid && resale.expires > AppManager::NowUTC()) return true;
    }
  }
  return false;
}

void UIPopupCardDetail::Reread() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserItemData& items = app->UserItem();
  _isOwn = items.IsCardDeckOwn(_cardProp.id);
  _isEquip = _isCardFront ? items.HasUsedCardDeckList(_cardProp.id) : items.IsUsedCardDeckBack(_cardProp.id);
}

void UIPopupCardDetail::OnClickEquip() {
  if (!IsCanTouch()) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserItemData& items = app->UserItem();
  const int id = _cardProp.id;
  if (_isOwn && _isEquip) {
    // The last look of its kind stays in rotation: refused without a word.
    if (!(_isCardFront ? items.RemoveUsedCardDeckFront(id) : items.RemoveUsedCardDeckBack(id))) return;
    app->UserInfoSave();
    ShowState(ButtonState::Owned);
    _isEquip = false;
    return;
  }
  if (_isOwn) {
    _isCardFront ? items.AddUsedCardDeckFront(id) : items.AddUsedCardDeckBack(id);
    app->UserInfoSave();
    ShowState(ButtonState::InRotation);
    _isEquip = true;
    return;
  }
  if (!_isUnlock) {
    if (_cardProp.pricekind == CARD_PRICE_KIND::IAP) {
      OpenShop();
    } else if (_cardProp.pricekind == CARD_PRICE_KIND::FREE && _cardProp.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD) {
      UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
      if (!box) return;
      box->SetPopupTitle(Text("notice"));
      box->SetPopupText(Text("download_link"));
      engine::Ref<UIPopupCardDetail> self(this);
      box->onPopupMessage = [self](UIPopupBase* closed) {
        const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
        UIPopupBase::Pop(closed);
        if (!ok || !self) return;
        AppManager* hub = AppManager::Instance();
        if (!hub) return;
        AppManager::OpenURL(self->_cardProp.priceinfo);
        hub->UserItem().DownLoadGame(self->_cardProp.id);
        hub->UserItem().AddCardDeckOwnID(self->_cardProp.id, true);
        hub->UserInfoSave();
        self->Reread();
        self->ShowState(ButtonState::Owned);
        self->PurchaseEffects();
        self->AfterGrant();
      };
    }
    return;
  }
  const bool moons = PaidInMoons(_cardProp.pricekind);
  const int balance = moons ? items.moon : items.star;
  if (balance < _cardProp.price) {
    UIPopupBase* box = UIPopupBase::Push(moons ? UIPopupPrefab::Ok : UIPopupPrefab::OkCancel);
    if (!box) return;
    box->SetPopupTitle(Text("notice"));
    box->SetPopupText(Text(moons ? "lackofmoons" : "lackofstars"));
    box->onPopupMessage = [moons](UIPopupBase* closed) {
      const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
      UIPopupBase::Pop(closed);
      if (moons || !ok) return;
      if (UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"))) {
        shop->popupParam.param = 1;  // the shop opens on its star offers
        shop->onPopupMessage = [](UIPopupBase* s) {
          UIPopupBase::Pop(s);
          EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.RefreshItemCount(); });
        };
      }
    };
    return;
  }
  Buy();
}

void UIPopupCardDetail::PurchaseEffects() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CARD_BUYING, AUDIO_MIXER_CHILD::Effect);
  ShowPart("Back/ParticleParent/fx_reward", true);
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
}

void UIPopupCardDetail::Buy() {
  AppManager* app = AppManager::Instance();
  const int id = _cardProp.id, price = _cardProp.price;
  ShowState(ButtonState::Owned);
  PurchaseEffects();
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendLogItemId("CARD_PURCHASE", id);
  // The ledger names the look and reports the price as stars, moons included.
  const std::string what = (id > 1999 ? "card_back_" : "card_front_") + std::to_string(id);
  if (analytics) analytics->SendCurrency(what, false, 0, -price, 0, 0);
  app->AddItem(PaidInMoons(_cardProp.pricekind) ? ITEM_TYPE::MOON : ITEM_TYPE::STAR, -price, true);
  if (_cardProp.pricekind == CARD_PRICE_KIND::STAR && analytics) {
    DataManager* tables = DataManager::Instance();
    const std::string name = tables ? tables->GetCardNameEn(id).value_or("") : "";
    analytics->SendSpendVirtualCurrencyStar(price, std::string(_isCardFront ? "FRONT" : "BACK") + "_" + name);
  }
  app->UserItem().AddCardDeckOwnID(id, true);
  app->UserInfoSave();
  Reread();
  ShowState(ButtonState::Owned);
  AfterGrant();
}

// The bonus counts up to the new step; the opener hears of the change.
void UIPopupCardDetail::AfterGrant() {
  StartRoutine(BonusCountUp());
  if (engine::Transform* next = transform().Find("Back/winbonus/next"))
    next->SetLocalPosition({GetNextBonusXValue(), next->localPosition().y, 0});
  ShowPart("Back/winbonus/current", false);
  ShowPart("Back/winbonus/Sprite", false);
  popupParam.param = 1;
  if (_onChange) _onChange();
}

engine::Routine UIPopupCardDetail::BonusCountUp() {
  SetIsCanTouch(false);
  DataManager* tables = DataManager::Instance();
  const int target = tables ? tables->GetCurrentCollectBonus().currentBonus : _preWinBonus;
  SetLabel("Back/winbonus/next/value", FormatN0(_preWinBonus));
  co_await engine::Seconds(0.3f);
  float t = 0;
  while (t < 1) {
    t = std::min(1.0f, t + engine::Time::deltaTime());
    SetLabel("Back/winbonus/next/value", FormatN0(_preWinBonus + static_cast<int>((target - _preWinBonus) * t)));
    co_await engine::NextFrame();
  }
  SetLabel("Back/winbonus/next/value", FormatN0(target));
  SetIsCanTouch(true);
}

void UIPopupCardDetail::OpenShop() {
  UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
  if (!shop) return;
  engine::Ref<UIPopupCardDetail> self(this);
  shop->onPopupMessage = [self](UIPopupBase* s) {
    UIPopupBase::Pop(s);
    if (!self) return;
    DataManager* tables = DataManager::Instance();
    AppManager* app = AppManager::Instance();
    if (!tables || !app) return;
    const int id = self->_cardProp.id;
    const bool own = app->UserItem().IsCardDeckOwn(id);
    const bool equip = id < 2000 ? app->UserItem().HasUsedCardDeckList(id) : app->UserItem().IsUsedCardDeckBack(id);
    self->Init(self->_cardProp, self->texture_, own, equip, tables->IsCardUnlock(id), self->_onChange);
    self->popupParam.param = 1;
    if (self->_onChange) self->_onChange();
  };
}

void UIPopupCardDetail::CheckUnlockItem() {
  if (IsShowNoti) EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.CheckUnlockItem(); });
}

void UIPopupCardDetail::OnClickClose() {
  if (!IsCanTouch()) return;
  ShowPart("Back/ParticleParent/fx_reward", false);
  CheckUnlockItem();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

void UIPopupCardDetail::OnClickBackgroundPopup() {
  CheckUnlockItem();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

bool UIPopupCardDetail::OnKeyBack() {
  if (!IsCanTouch()) return false;
  OnClickClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCardDetail>("UIPopupCardDetail").Inherits<UIPopupBase>());

}  // namespace cardstead
