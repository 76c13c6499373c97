/*
 * Fills the chance offer for the mode being played and turns its buttons into one message to
 * whoever opened it. OnAwake finds the child nodes, fixes the mode and derives texts and picture
 * from it through the static lookups. Paying stars or watching an ad to the end leads to
 * OnMessageParam with Ok, declining leads to Cancel, and the popup does not pop itself. Callbacks
 * that can outlive the popup hold a Ref to it and test it before use.
 */
#include "ingame/ui_popup_chance.h"

#include "app/app_manager.h"
#include "ui/ui_popup_noads.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "engine/core/registry.h"
#include "ui/child_find.h"
#include "ingame/hud_text.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {

// Both tables are indexed by CurrencyIndex and must keep the same order. The strings are sent to
// analytics, so a changed spelling would be recorded as a different name.
constexpr const char* kCurrency[] = {"KlondikeChance", "SpiderChance", "PyramideChance", "FreecellChance"};
constexpr const char* kAdEvent[] = {"CHANCE_K_ADS", "CHANCE_S_ADS", "CHANCE_P_ADS", "CHANCE_F_ADS"};
// Title number, text key and picture by mode; FreeCell and Pyramid swap places against GAME_MODE.
struct ModeLook {
  GAME_MODE mode;
  // Also the number of the picture under "Back/bg", so titles and pictures must share one
  // numbering.
  int title;
  const char* content;
};
constexpr ModeLook kLooks[] = {{GAME_MODE::KLONDIKE, 0, "klondikechance"},
                               {GAME_MODE::SPIDER, 1, "spiderchance"},
                               {GAME_MODE::FREECELL, 2, "freecellchance"},
                               {GAME_MODE::PYRAMID, 3, "pyramidchance"}};

const ModeLook* Look(GAME_MODE mode) {
  for (const ModeLook& l : kLooks)
    if (l.mode == mode) return &l;
  return nullptr;
}

// This order differs from the title numbers in kLooks: FreeCell is 3 here but has title 2, and
// Pyramid is 2 here but has title 3. The two indexes must not be exchanged.
int CurrencyIndex(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return 0;
    case GAME_MODE::SPIDER: return 1;
    case GAME_MODE::PYRAMID: return 2;
    case GAME_MODE::FREECELL: return 3;
    default: return -1;
  }
}

}  // namespace

// Returns -1 for a mode without an entry, which gives an empty title key and leaves all pictures
// off.
int UIPopupChance::ModeIndex(GAME_MODE mode) {
  const ModeLook* l = Look(mode);
  return l ? l->title : -1;
}

// Spider has title number 1, so its key is "chance_title_1".
std::string UIPopupChance::TitleKey(GAME_MODE mode) {
  const int i = ModeIndex(mode);
  return i < 0 ? std::string() : "chance_title_" + std::to_string(i);
}

std::string UIPopupChance::ContentKey(GAME_MODE mode) {
  const ModeLook* l = Look(mode);
  return l ? l->content : "";
}

std::string UIPopupChance::CurrencyName(GAME_MODE mode) {
  const int i = CurrencyIndex(mode);
  return i < 0 ? std::string() : kCurrency[i];
}

std::string UIPopupChance::AdEventName(GAME_MODE mode) {
  const int i = CurrencyIndex(mode);
  return i < 0 ? std::string() : kAdEvent[i];
}

// Falls back to 5 stars when there is no remote database manager.
int UIPopupChance::Price() const {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  return remote ? remote->TreasureStarPrice() : 5;
}

void UIPopupChance::OnAwake() {
  engine::Transform& t = transform();
  _okBtn = Node(t, "Back/Ok");
  _starBtn = Node(t, "Back/Star");
  _closeBtn = Node(t, "Back/Close");
  _priceLabel = Child<engine::UILabel>(t, "Back/Star/price");
  _starBtnLabel = Child<engine::UILabel>(t, "Back/Star/Label");
  _okBtnLabel = Child<engine::UILabel>(t, "Back/Ok/Label");
  _myStarLabel = Child<engine::UILabel>(t, "Back/MyStar/InBg/Label");
  _title = Child<engine::UILabel>(t, "Back/info");
  _contents = Child<engine::UILabel>(t, "Back/Content");
  for (size_t i = 0; i < _pictures.size(); ++i) _pictures[i] = Node(t, "Back/bg/" + std::to_string(i));
  // The mode is taken once here, so the texts, the picture and the later analytics names all refer
  // to the same mode.
  _gameMode = CGGameManager::gameMode;

  if (engine::UILabel* l = _priceLabel.get()) l->SetText(FormatN0(Price()));
  for (auto* l : {_starBtnLabel.get(), _okBtnLabel.get()})
    if (l) l->SetText(HudText("getchance"));
  RefreshMyStar();
  if (engine::UILabel* l = _title.get()) l->SetText(HudText(TitleKey(_gameMode)));
  if (engine::UILabel* l = _contents.get()) l->SetText(HudText(ContentKey(_gameMode)));
  const int shown = ModeIndex(_gameMode);
  // Each picture is switched explicitly, on or off, so the result does not depend on which one was
  // left active in the prefab.
  for (size_t i = 0; i < _pictures.size(); ++i)
    if (engine::GameObject* p = _pictures[i].get()) p->SetActive(static_cast<int>(i) == shown);

  engine::Ref<UIPopupChance> self(this);
  // Gives the three buttons the same guard: a click does nothing once the popup is gone or while
  // it does not accept touch. A missing button is skipped.
  auto bind = [self](engine::GameObject* go, void (UIPopupChance::*handler)()) {
    if (!go) return;
    UIButtonEvent::Get(go)->onClick = [self, handler] {
      if (UIPopupChance* me = self.get(); me && me->IsCanTouch()) (me->*handler)();
    };
  };
  bind(_starBtn.get(), &UIPopupChance::OnClickStar);
  bind(_okBtn.get(), &UIPopupChance::OnClickOk);
  bind(_closeBtn.get(), &UIPopupChance::OnClickNo);
}

void UIPopupChance::RefreshMyStar() {
  AppManager* app = AppManager::Instance();
  if (engine::UILabel* l = _myStarLabel.get(); l && app) l->SetText(FormatN0(app->UserItem().star));
}

// With a price of 5, a player with 5 stars pays and keeps 0, while one with 4 gets the notice that
// leads to the shop.
void UIPopupChance::OnClickStar() {
  PlaySoundBtnClick();
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const int price = Price();
  if (app->UserItem().star >= price) {
    // The stars are taken and saved before Ok is reported, so the deal cannot start in chance mode
    // on an unsaved payment.
    app->AddItem(ITEM_TYPE::STAR, -price, true);
    app->UserInfoSave();
    RefreshMyStar();
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog("spend_virtual_currency", FirebaseAnalyticsManager::Params{{"item_name", std::string("Star")},
                                                                                   {"value", price},
                                                                                   {"virtual_currency_name", CurrencyName(_gameMode)}});
    // Reported last, because the receiver may close this popup.
    OnMessageParam(UIPopupMsg::Ok, popupParam.param, {});
    return;
  }
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(HudText("notice"));
  box->SetPopupText(HudText("lackofstars"));
  engine::Ref<UIPopupChance> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is read before the notice is popped.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!ok) return;
    UIPopupBase* shop = PushCardPopup("ui_popup_shop");
    if (!shop) return;
    shop->popupParam = UIPopupBase::PopupParameter(UIPopupMsg::Ok, kShopFocusStars);
    // Coming back from the shop only refreshes the star count; nothing is bought automatically,
    // and the player has to press the star button again.
    shop->onPopupMessage = [self](UIPopupBase* s) {
      UIPopupBase::Pop(s);
      if (UIPopupChance* me = self.get()) me->RefreshMyStar();
    };
  };
}

void UIPopupChance::OnClickOk() {
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    // The offer stays open behind the no-ads notice, so paying with stars is still possible.
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::CHANCE);
    return;
  }
  engine::Ref<UIPopupChance> self(this);
  // The result arrives later, when the popup may be gone. An ad that was not watched through
  // changes nothing and leaves the offer open.
  ads->ShowAds([self](bool watched) {
    UIPopupChance* me = self.get();
    if (!me || !watched) return;
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog(AdEventName(me->_gameMode), "value", 1);
    me->OnMessageParam(UIPopupMsg::Ok, me->popupParam.param, {});
  });
}

void UIPopupChance::OnClickNo() { OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {}); }

// Acts like the close button, and returns true even while touch is off, when the press has no
// effect.
bool UIPopupChance::OnKeyBack() {
  if (IsCanTouch()) OnClickNo();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChance>("UIPopupChance").Inherits<UIPopupBase>());

}  // namespace cardstead
