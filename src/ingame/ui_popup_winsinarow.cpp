/*
 * Shows the current streak and its bonus and lets the player pay stars, watch an ad, give up or
 * close. OnAwake finds the nodes, arranges the rows and binds the buttons; Init fills in the texts
 * for the kind of exit, called either by the opener or by OnStart. The paths that settle the
 * matter end in Answer, which stores the result in popupParam and sends it. A lack of stars or of
 * a ready ad opens another popup instead and leaves this one waiting for a choice.
 */
#include "ingame/ui_popup_winsinarow.h"

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/counter_flight.h"
#include "ui/ui_popup_noads.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "foundation/event_broadcast.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ingame/shop_opener.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

// A key without a text gives an empty string, so a label goes blank instead of the lookup failing.
std::string Text(const char* key) { return FoundationTables::GameText().GetGameText(key).value_or(""); }

// Accepts null, so callers can pass the result of a node lookup straight in.
void MoveY(engine::GameObject* go, float dy) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.y += dy;
  go->transform().SetLocalPosition(p);
}

}  // namespace

void UIPopupWinsinarow::OnAwake() {
  engine::Transform& t = transform();
  const std::string bot = "Back/botBtns/";
  _winsinarowCount = Child<engine::UILabel>(t, "Back/info/current/value");
  _bonusLabel = Child<engine::UILabel>(t, "Back/info/current/coin/value");
  _content = Child<engine::UILabel>(t, "Back/Content");
  _close = Node(t, "Back/Close");
  _star = Node(t, bot + "Star");
  _starLabel = Child<engine::UILabel>(t, bot + "Star/Label");
  _starPriceLabel = Child<engine::UILabel>(t, bot + "Star/price");
  _myStarIcon = Child<engine::UISprite>(t, bot + "MyStar/icon");
  _myStarWidget = Child<engine::UIWidget>(t, bot + "MyStar/title");
  _myStarBg = Child<engine::UISprite>(t, bot + "MyStar/InBg");
  _myStarLabel = Child<engine::UILabel>(t, bot + "MyStar/Label");
  _adBtnObj = Node(t, bot + "AD");
  _adLabel = Child<engine::UILabel>(t, bot + "AD/Label");
  _ok = Node(t, bot + "Ok");
  _giveUpBtnLabel = Child<engine::UILabel>(t, bot + "Ok/Label");

  AppManager* app = AppManager::Instance();
  RefreshMyStar();
  // The flag is true while the ad offer is still available; OnClickAd clears it after a watched
  // ad, and the next popup then opens without that row.
  const bool adKeep = app && app->UserItem().isADWinstreakKeep;
  if (_adBtnObj) _adBtnObj->SetActive(adKeep);
  if (!adKeep) {
    MoveY(Node(t, bot + "MyStar"), -kNoAdShift);
    MoveY(_star.get(), -kNoAdShift);
    if (auto* rows = Child<engine::UIWidget>(t, "Back/botBtns")) {
      rows->bottomAnchor.absolute += kNoAdRaise;
      engine::Vector3 p = rows->transform().localPosition();
      // An anchored widget takes its place from the anchor changed above; one without anchors has
      // to be moved by hand.
      if (!rows->isAnchored()) rows->transform().SetLocalPosition({p.x, p.y + kNoAdRaise, p.z});
    }
  }
  engine::Ref<UIPopupWinsinarow> self(this);
  const struct {
    engine::GameObject* go;
    void (UIPopupWinsinarow::*handler)();
  } buttons[] = {{_ok.get(), &UIPopupWinsinarow::OnClickOk},
                 {_star.get(), &UIPopupWinsinarow::OnClickStar},
                 {_adBtnObj.get(), &UIPopupWinsinarow::OnClickAd},
                 {_close.get(), &UIPopupWinsinarow::OnClickClose}};
  // One loop binds all four buttons through member pointers, so the touch check is the same for
  // each and the handlers need not repeat it.
  for (const auto& b : buttons)
    if (b.go)
      UIButtonEvent::Get(b.go)->onClick = [self, handler = b.handler] {
        if (self && self->IsCanTouch()) (self.get()->*handler)();
      };
  if (CGGameManager* manager = CGGameManager::Instance())
    if (CGGameControl* game = manager->currentGame.get()) game->SetState(CONTROL_STATE::POPUP);
  if (_myStarWidget)
    if (auto* title = dynamic_cast<engine::UILabel*>(_myStarWidget.get())) title->SetText(Text("own"));
  // Started after the star count and the title have their texts, because the layout works from
  // their widths.
  StartRoutine(LayoutMyStar());
}

void UIPopupWinsinarow::RefreshMyStar() {
  if (AppManager* app = AppManager::Instance(); app && _myStarLabel) _myStarLabel->SetText(FormatN0(app->UserItem().star));
}

// Places the title, background and count around the icon, in up to five passes two frames apart so
// that later width changes are picked up. Example: an icon at -40, 40 wide, has its left edge at
// -60; a title 60 wide goes to -96, so the background starts at -136. A count at 20, 80 wide, ends
// it at 70. The background is then 206 wide and centred at -33.
engine::Routine UIPopupWinsinarow::LayoutMyStar() {
  for (int pass = 0; pass < 5; ++pass) {
    engine::UIWidget* title = _myStarWidget.get();
    engine::UISprite* icon = _myStarIcon.get();
    engine::UISprite* bg = _myStarBg.get();
    engine::UILabel* label = _myStarLabel.get();
    if (!title || !icon || !bg || !label) co_return;
    // The title ends 6 left of the icon; the background spans title to count with 10 either side.
    const float iconLeft = icon->transform().localPosition().x - icon->width() * 0.5f;
    engine::Vector3 tp = title->transform().localPosition();
    tp.x = iconLeft - 6 - title->width() * 0.5f;
    title->transform().SetLocalPosition(tp);
    const float left = tp.x - title->width() * 0.5f - 10;
    const float right = label->transform().localPosition().x + label->width() * 0.5f + 10;
    bg->SetDimensions(int(right - left), bg->height());
    engine::Vector3 bp = bg->transform().localPosition();
    bp.x = (left + right) * 0.5f;
    bg->transform().SetLocalPosition(bp);
    // A background centred left of zero is moved to zero and the count follows by the same
    // distance: in the example by 33, from 20 to 53. The passes must stop here, since another
    // would measure from the moved count and shift it again.
    if (bp.x < 0) {
      const float shift = -bp.x;
      bg->transform().SetLocalPosition({0, bp.y, bp.z});
      engine::Vector3 lp = label->transform().localPosition();
      label->transform().SetLocalPosition({lp.x + shift, lp.y, lp.z});
      co_return;
    }
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  }
}

// Both the label in Init and the charge in OnClickStar come from here. Without the remote database
// manager the price is 0.
int UIPopupWinsinarow::price() const {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  return remote ? remote->GetWinsinarowKeepStarCount(CGGameManager::gameMode) : 0;
}

void UIPopupWinsinarow::OnStart() {
  // An opener that has already called Init keeps its texts. Otherwise the param gives the kind,
  // and anything but EXIT counts as NEWGAME.
  if (inited_) return;
  const int param = popupParam.param;
  Init(param == static_cast<int>(EXITTYPE::EXIT) ? EXITTYPE::EXIT : EXITTYPE::NEWGAME);
}

void UIPopupWinsinarow::Init(EXITTYPE type) {
  inited_ = true;
  // The same word fills the question, the give-up button and both keep buttons, so they agree on
  // what the player is leaving for.
  const std::string word = type == EXITTYPE::EXIT ? Text("exit") : type == EXITTYPE::NEWGAME ? Text("newgame") : "";
  if (_content) _content->SetText(FillArgs(Text("winsinarow_giveup_content"), {word}));
  if (_giveUpBtnLabel) _giveUpBtnLabel->SetText(FillArgs(Text("winsinarowgiveup"), {word}));
  const std::string keep = FillArgs(Text("winsinarowkeep"), {word});
  if (_starLabel) _starLabel->SetText(keep);
  if (_adLabel) _adLabel->SetText(keep);
  AppManager* app = AppManager::Instance();
  const GAME_MODE mode = CGGameManager::gameMode;
  if (_winsinarowCount && app) _winsinarowCount->SetText(FormatN0(app->Play().WinningStreak(mode)));
  if (_starPriceLabel) _starPriceLabel->SetText(FormatN0(price()));
  if (_bonusLabel && app) {
    char percent[32];
    // %g drops trailing zeros: 12.5 shows as "12.5 %" and 10 as "10 %".
    std::snprintf(percent, sizeof percent, "%g %%", double(app->Play().GetWinningStreakPercent(mode).currentPercent));
    _bonusLabel->SetText(percent);
  }
}

void UIPopupWinsinarow::Answer(int param) {
  // The param field brings the exit kind in and carries the answer out. It must be written before
  // OnPopupCustom, which tells the receiver to read it.
  popupParam.param = param;
  OnPopupCustom();
}

void UIPopupWinsinarow::OnClickStar() {
  PlaySoundBtnClick();
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // Read once, so the check, the deduction and both analytics events use the same amount.
  const int cost = price();
  if (app->UserItem().star >= cost) {
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendCurrency("continue_win", false, 0, -cost, 0, 0);
    app->AddItem(ITEM_TYPE::STAR, -cost, true);
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendSpendVirtualCurrencyStar(cost, VIRTUALCURRENCY_SPEND_DESCRIPTION::keep_winsinarow);
    // The keep is recorded and saved before Answer, so the opener finds the record up to date when
    // it reacts.
    app->Play().AddWinsinarowKeep();
    app->UserInfoSave();
    Answer(kKept);
    return;
  }
  // Too few stars: nothing is spent and no answer is sent. The player is asked whether to go to
  // the shop.
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(Text("notice"));
  box->SetPopupText(Text("lackofstars"));
  engine::Ref<UIPopupWinsinarow> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is read before Pop, while the box is still there to be read.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!ok) return;
    UIPopupBase* shop = nullptr;
    EventBroadcast::Execute<IShopOpener>([&shop](IShopOpener& opener) { shop = opener.OpenShopOnStars(); });
    // Stays null when no opener handles the event, and the streak popup is then simply visible
    // again.
    if (!shop) return;
    shop->onPopupMessage = [self](UIPopupBase* s) {
      UIPopupBase::Pop(s);
      EventBroadcast::Execute<IUIEventHandler>([](IUIEventHandler& h) { h.RefreshItemCount(); });
      // The balance may have changed in the shop, so the count shown here is renewed as well as
      // the one in the listeners. The popup may have gone meanwhile, hence the check.
      if (self) self->RefreshMyStar();
    };
  };
}

void UIPopupWinsinarow::OnClickAd() {
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::DAILYMISSION);
    return;
  }
  engine::Ref<UIPopupWinsinarow> self(this);
  ads->ShowAds([self](bool watched) {
    // An ad that was not watched to the reward leaves the flag set, so the offer can be tried
    // again.
    if (!self || !watched) return;
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("ingame_wins_ads");
    if (AppManager* app = AppManager::Instance()) {
      // Cleared and saved before the answer goes out, so the offer is already used up when the
      // opener carries on.
      app->UserItem().isADWinstreakKeep = false;
      app->UserInfoSave();
    }
    self->Answer(kKept);
  });
}

void UIPopupWinsinarow::OnClickOk() {
  PlaySoundBtnClick();
  Answer(kGiveUp);
}

void UIPopupWinsinarow::OnClickClose() {
  PlaySoundBtnClick();
  Answer(kClosed);
}

bool UIPopupWinsinarow::OnKeyBack() {
  if (IsCanTouch()) Answer(kClosed);
  // The key counts as handled even while touches are refused, so it does not pass on to whatever
  // lies beneath.
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupWinsinarow>("UIPopupWinsinarow").Inherits<UIPopupBase>());

}  // namespace cardstead
