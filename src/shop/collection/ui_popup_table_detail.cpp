#include "shop/collection/ui_popup_table_detail.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/main_scene_event_handler.h"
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

namespace {

void SceneTouchEffect(int tableId) {
  EventBroadcast::Execute<IMainSceneEventHandler>([tableId](IMainSceneEventHandler& h) { h.SetTouchEffect(tableId); });
}

}  // namespace

void UIPopupTableDetail::OnAwake() {
  CloseAlpha = 0;
  engine::Ref<UIPopupTableDetail> self(this);
  if (engine::Transform* t = transform().Find("Back/Equip"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickEquip();
    });
  if (engine::Transform* t = transform().Find("Back/Close"))
    UIButtonEvent::Get(t->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickClose();
    });
}

void UIPopupTableDetail::SetLabel(const char* path, const std::string& text) {
  if (auto* label = Part<engine::UILabel>(gameObject(), path)) label->SetText(text);
}

void UIPopupTableDetail::ShowPart(const char* path, bool on) {
  if (engine::Transform* t = transform().Find(path)) t->gameObject()->SetActive(on);
}

void UIPopupTableDetail::Init(const ExportTableProperty& tableProp, std::shared_ptr<const engine::Texture> texture, bool isOwn,
                              bool isEquip, bool isUnlock, std::function<void()> onChange) {
  _tableProp = tableProp;
  texture_ = std::move(texture);
  _isOwn = isOwn;
  _isEquip = isEquip;
  _isUnlock = isUnlock;
  _onChange = std::move(onChange);
  ShowPart("Back/new", DataManager::IsNewTable(tableProp.id));
  const bool iap = tableProp.pricekind == CARD_PRICE_KIND::IAP;
  if (isOwn) ShowState(isEquip ? ButtonState::InRotation : ButtonState::Owned);
  else if (isUnlock) ShowState(ButtonState::Buyable);
  else if (iap && IsBuyableIAP()) ShowState(ButtonState::Package);
  else if (!iap && tableProp.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD) ShowState(ButtonState::Download);
  else ShowState(ButtonState::Locked);
  SetBonusInfo(isOwn);

  DataManager* tables = DataManager::Instance();
  using PK = CARD_PRICE_KIND;
  std::string line;
  switch (tableProp.pricekind) {
    case PK::FREE: case PK::COIN: case PK::STAR: case PK::EVENTMISSION: case PK::MOON: line = GetUnlockText(); break;
    case PK::ATTENDANCE: line = Filled("attendance_reward", std::to_string(tableProp.unlockvalue)); break;
    case PK::IAP: line = Filled("purchase_package", tables ? tables->GetPackageName(tableProp.id).value_or("") : ""); break;
    case PK::WEEKENDEVENT: line = Text("unlock_get_weekend_event"); break;
    case PK::SEASONEVENT:
      line = "[" + (tables ? tables->GetSeasonEventName(std::optional<std::string>(tableProp.unlocketc)) : "") + "] " +
             Text("season_event_reward");
      break;
    case PK::HOLIDAYEVENT: line = tables ? tables->GetStringEventName(tableProp.unlocketc, tableProp.id) : ""; break;
    case PK::CHALLENGESHOP: line = Text("unlock_challenge_point"); break;
    case PK::ACHIEVE: line = Text("unlockkind_achieve"); break;
    case PK::PASS: line = Text("pass_step_clear"); break;
    default: line = GetUnlockText(); break;
  }
  SetLabel("Back/Unlock", line);
  // Unlike the card popup, a FREE table keeps the touch its button state gave it.
  switch (tableProp.pricekind) {
    case PK::ATTENDANCE: case PK::WEEKENDEVENT:
      if (!isOwn) buttonTouch = false;
      break;
    case PK::SEASONEVENT:
      if (!isOwn && tableProp.price == 0) buttonTouch = false;
      break;
    case PK::HOLIDAYEVENT: case PK::PASS:
      if (!isOwn) buttonTouch = tableProp.price > 0;
      break;
    default: break;
  }
  if (auto* equip = Part<engine::UIWidget>(gameObject(), "Back/Equip")) equip->hasCollider = buttonTouch;
  if (tables) {
    SetLabel("Back/Count", tables->CurrentTableUnlockCountText(tableProp.id));
    SetLabel("Back/name", tables->GetTableName(tableProp.id).value_or(""));
    SetLabel("Back/Content", tables->GetTableInfo(tableProp.id).value_or(""));
  }
  if (auto* picture = Part<engine::UITexture>(gameObject(), "Back/Table")) picture->SetTexture(texture_);
  StartPreview();
}

void UIPopupTableDetail::StartPreview() {
  engine::Transform* picture = transform().Find("Back/Table");
  const engine::Vector3 at = picture ? picture->position() : transform().position();
  const int id = _tableProp.id;
  previewOn = true;
  EventBroadcast::Execute<IMainSceneEventHandler>(
      [&](IMainSceneEventHandler& h) { h.SetPreviewTouchEffect(id, at, kPreviewInterval); });
}

void UIPopupTableDetail::StopPreview() {
  if (!previewOn) return;
  previewOn = false;
  EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.StopPreviewTouchEffect(); });
}

std::string UIPopupTableDetail::GetUnlockText() const {
  DataManager* tables = DataManager::Instance();
  return tables ? tables->GetTableUnlockDesc(_tableProp.id) : std::string();
}

void UIPopupTableDetail::SetButtonColor(int index) {
  const engine::Color c = _btnColors[static_cast<size_t>(std::clamp(index, 0, 2))];
  if (auto* sprite = Part<engine::UISprite>(gameObject(), "Back/Equip")) sprite->color = c;
  if (auto* hue = Part<HueButtonColor>(gameObject(), "Back/Equip")) hue->SetCurrentDefaultColor();
}

void UIPopupTableDetail::ShowState(ButtonState s) {
  state = s;
  auto* sprite = Part<engine::UISprite>(gameObject(), "Back/Equip");
  auto* label = Part<engine::UILabel>(gameObject(), "Back/Equip/Label");
  if (sprite) sprite->SetSprite(_btnName[s == ButtonState::Owned ? 1 : 0]);
  SetButtonColor(s == ButtonState::InRotation ? 1 : s == ButtonState::Locked ? 0 : 2);
  ShowPart("Back/Equip/icon", s == ButtonState::Buyable);
  ShowPart("Back/Equip/lock", s == ButtonState::Locked);
  ShowPart("Back/Equip/Label", s != ButtonState::Locked);
  if (label) {
    label->transform().SetLocalPosition(_btnLabelPose[s == ButtonState::Buyable ? 1 : 0]);
    label->color = s == ButtonState::Owned ? _btnColors[2] : engine::Color::white();
    switch (s) {
      case ButtonState::InRotation: label->SetText(Text("equiped")); break;
      case ButtonState::Owned: label->SetText(Text("equipment")); break;
      case ButtonState::Buyable: label->SetText(FormatN0(_tableProp.price)); break;
      case ButtonState::Package: label->SetText(Text("detail")); break;
      case ButtonState::Download: label->SetText(Text("download")); break;
      case ButtonState::Locked: break;
    }
  }
  if (s == ButtonState::Buyable)
    if (auto* icon = Part<engine::UISprite>(gameObject(), "Back/Equip/icon"))
      icon->SetSprite(PaidInMoons(_tableProp.pricekind) ? "icon_moon" : "icon_star");
  if (s == ButtonState::Package) buttonTouch = true;
  if (s == ButtonState::Locked) buttonTouch = false;
  if (auto* equip = Part<engine::UIWidget>(gameObject(), "Back/Equip")) equip->hasCollider = buttonTouch;
}

float UIPopupTableDetail::GetNextBonusXValue() const {
  auto* value = Part<engine::UILabel>(const_cast<UIPopupTableDetail*>(this)->gameObject(), "Back/winbonus/next/value");
  const float w = value ? static_cast<float>(value->width()) : 0.0f;
  return -((w + 90) * 0.5f - 90);
}

void UIPopupTableDetail::SetBonusInfo(bool isOwn) {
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

bool UIPopupTableDetail::IsBuyableIAP() const {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!tables) return false;
  const auto onSale = tables->GetShopItemByCategory(ExportShopItem::Category::Package, true);
  for (const auto& package : tables->GetShopPackageList()) {
    if (package.val != _tableProp.id) continue;
    for (const auto& item : onSale)
      if (item.id == package.sid) return true;
    if (app) {
      const UserResaleData& resale = app->UserItem().shopResale;
      if (resale.shopId == package.sid && resale.expires > AppManager::NowUTC()) return true;
    }
  }
  return false;
}

void UIPopupTableDetail::Reread() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  _isOwn = app->UserItem().IsTableOwnID(_tableProp.id);
  _isEquip = app->UserItem().HasUsedTableList(_tableProp.id);
}

void UIPopupTableDetail::OnClickEquip() {
  if (!IsCanTouch()) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserItemData& items = app->UserItem();
  const int id = _tableProp.id;
  if (_isOwn && _isEquip) {
    // The last table of the rotation stays, refused without a word.
    if (!items.RemoveUsedTables(id)) return;
    ShowState(ButtonState::Owned);
    _isEquip = false;
    app->UserInfoSave();
    SceneTouchEffect(items.currentTable);
    return;
  }
  if (_isOwn) {
    items.AddUsedTables(id);
    ShowState(ButtonState::InRotation);
    _isEquip = true;
    app->UserInfoSave();
    SceneTouchEffect(items.currentTable);
    return;
  }
  if (!_isUnlock) {
    if (_tableProp.pricekind == CARD_PRICE_KIND::IAP) {
      OpenShop();
    } else if (_tableProp.pricekind == CARD_PRICE_KIND::FREE && _tableProp.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD) {
      UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
      if (!box) return;
      box->SetPopupTitle(Text("notice"));
      box->SetPopupText(Text("download_link"));
      engine::Ref<UIPopupTableDetail> self(this);
      box->onPopupMessage = [self](UIPopupBase* closed) {
        const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
        UIPopupBase::Pop(closed);
        if (!ok || !self) return;
        AppManager* hub = AppManager::Instance();
        if (!hub) return;
        AppManager::OpenURL(self->_tableProp.priceinfo);
        hub->UserItem().DownLoadGame(self->_tableProp.id);
        hub->UserItem().AddTableOwnID(self->_tableProp.id);
        hub->UserInfoSave();
        self->Reread();
        self->ShowState(ButtonState::Owned);
        self->PurchaseEffects();
        if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
        self->AfterGrant();
      };
    }
    return;
  }
  const bool moons = PaidInMoons(_tableProp.pricekind);
  if ((moons ? items.moon : items.star) >= _tableProp.price) {
    Buy();
    return;
  }
  if (moons) {
    if (UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok)) {
      box->SetPopupTitle(Text("notice"));
      box->SetPopupText(Text("lackofmoons"));
      box->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    }
    return;
  }
  StopPreview();
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) {
    StartPreview();
    return;
  }
  box->SetPopupTitle(Text("notice"));
  box->SetPopupText(Text("lackofstars"));
  engine::Ref<UIPopupTableDetail> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!self) return;
    if (!ok) {
      self->StartPreview();
      return;
    }
    UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
    if (!shop) {
      self->StartPreview();
      return;
    }
    shop->popupParam.param = 1;  // the shop opens on its star offers
    shop->onPopupMessage = [self](UIPopupBase* s) {
      if (self) self->StartPreview();
      UIPopupBase::Pop(s);
      EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.RefreshItemCount(); });
    };
  };
}

void UIPopupTableDetail::PurchaseEffects() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CARD_BUYING, AUDIO_MIXER_CHILD::Effect);
  ShowPart("Back/ParticleParent/fx_reward", true);
}

void UIPopupTableDetail::Buy() {
  AppManager* app = AppManager::Instance();
  const int id = _tableProp.id, price = _tableProp.price;
  ShowState(ButtonState::Owned);
  PurchaseEffects();
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (analytics) analytics->SendLogItemId("TABLE_PURCHASE", id);
  // The ledger reports the price as stars, moons included.
  if (analytics) analytics->SendCurrency("table_" + std::to_string(id), false, 0, -price, 0, 0);
  app->AddItem(PaidInMoons(_tableProp.pricekind) ? ITEM_TYPE::MOON : ITEM_TYPE::STAR, -price, true);
  if (_tableProp.pricekind == CARD_PRICE_KIND::STAR && analytics) {
    DataManager* tables = DataManager::Instance();
    analytics->SendSpendVirtualCurrencyStar(price, "TABLE_" + (tables ? tables->GetTableNameEn(id).value_or("") : ""));
  }
  app->UserItem().AddTableOwnID(id);
  app->UserInfoSave();
  // The table popup's haptic comes after the save.
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
  Reread();
  ShowState(ButtonState::Owned);
  AfterGrant();
}

void UIPopupTableDetail::AfterGrant() {
  StartRoutine(BonusCountUp());
  if (engine::Transform* next = transform().Find("Back/winbonus/next"))
    next->SetLocalPosition({GetNextBonusXValue(), next->localPosition().y, 0});
  ShowPart("Back/winbonus/current", false);
  ShowPart("Back/winbonus/Sprite", false);
  popupParam.param = 1;
  if (_onChange) _onChange();
}

engine::Routine UIPopupTableDetail::BonusCountUp() {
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

void UIPopupTableDetail::OpenShop() {
  StopPreview();
  UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
  if (!shop) {
    StartPreview();
    return;
  }
  engine::Ref<UIPopupTableDetail> self(this);
  shop->onPopupMessage = [self](UIPopupBase* s) {
    UIPopupBase::Pop(s);
    if (!self) return;
    DataManager* tables = DataManager::Instance();
    AppManager* app = AppManager::Instance();
    if (!tables || !app) return;
    const int id = self->_tableProp.id;
    const bool own = app->UserItem().IsTableOwnID(id);
    const bool equip = app->UserItem().HasUsedTableList(id);
    // Init restarts the preview.
    self->Init(self->_tableProp, self->texture_, own, equip, tables->IsTableUnlock(id), self->_onChange);
    self->popupParam.param = 1;
    if (self->_onChange) self->_onChange();
  };
}

void UIPopupTableDetail::CheckUnlockItem() {
  if (IsShowNoti) EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.CheckUnlockItem(); });
}

void UIPopupTableDetail::Close() {
  StopPreview();
  CheckUnlockItem();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

void UIPopupTableDetail::OnClickClose() {
  if (!IsCanTouch()) return;
  ShowPart("Back/ParticleParent/fx_reward", false);
  Close();
}

void UIPopupTableDetail::OnClickBackgroundPopup() { Close(); }

bool UIPopupTableDetail::OnKeyBack() {
  if (!IsCanTouch()) return false;
  OnClickClose();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupTableDetail>("UIPopupTableDetail").Inherits<UIPopupBase>());

}  // namespace cardstead
