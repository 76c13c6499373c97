/*
 * Runs the streak-keep popup on a Spider deal and checks each way out of it: paying stars,
 * watching an ad, giving up, closing and the back key. KeepScene sets the player's state, opens
 * the popup and plays the opener, recording the answer's param and popping the popup. The tests
 * then compare the stars, the keep count and the labels. The popup stack is shared by all scenes,
 * so each scene clears it when it ends.
 */
#include <gtest/gtest.h>

#include "ui/ui_popup_push.h"
#include "cardgame/control/control_scene.h"
#include "foundation/game_settings.h"
#include "ingame/ui_popup_winsinarow.h"
#include "foundation/event_broadcast.h"
#include "platform/ads.h"
#include "shop/ui_popup_shop.h"

namespace cardstead::testing_win {
namespace {

using testing_control::ControlScene;

// A rewarded ad that reports its reward (when `earned`) and closes as soon as it is shown.
struct AnsweringAds : platform::FakeAds {
  bool earned = true;
  // Both callbacks run inside this call, the reward before the close, so the ad is already over
  // when ShowRewarded returns and no frame passes in between.
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    if (earned) listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

struct KeepScene {
  ControlScene s;
  UIPopupWinsinarow* popup = nullptr;
  int answers = 0;
  int lastParam = -1;

  // A Spider deal left with a streak of 12, `stars` owned and the day's ad keep `adKeep`.
  KeepScene(int stars, bool adKeep, int keeps = 0) {
    // Mode, streak, keeps and stars are set before the push, so the popup finds them when it fills
    // its labels. With a streak of 12 the price is 50 for no keeps and 100 after one.
    CGGameManager::gameMode = GAME_MODE::SPIDER;
    s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, 12);
    s.app().UserPlay().winsinarowKeepCount = keeps;
    s.app().UserItem().star = stars;
    s.app().UserItem().isADWinstreakKeep = adKeep;
    popup = PushAppPopup<UIPopupWinsinarow>("ui_popup_winsinarow");
    EXPECT_NE(popup, nullptr);
    popup->Init(UIPopupWinsinarow::EXITTYPE::NEWGAME);
    // Stands in for the opener. The param is read before Pop, while the popup is still on the
    // stack.
    popup->onPopupMessage = [this](UIPopupBase* p) {
      ++answers;
      lastParam = p->popupParam.param;
      UIPopupBase::Pop(p);
    };
    s.Run(1.0f);  // opened
  }
  // The body runs before the member `s` is destroyed, so the popups go while their scene still
  // stands.
  ~KeepScene() { UIPopupBase::Clear(); }
  float Y(const char* path) { return popup->transform().Find(path)->localPosition().y; }
};

TEST(WinsInaRowPopup, KeepingForStarsSpendsExactlyTheShownPriceAndCountsTheKeep) {
  {
  // The inner block ends this scene before `m` is built; two at once would share the popup stack
  // and the game mode.
  KeepScene k(60, false, 1);
  ASSERT_TRUE(k.popup->_starPriceLabel);
  EXPECT_EQ(k.popup->_starPriceLabel->text(), "100");
  EXPECT_EQ(k.popup->_winsinarowCount->text(), "12");
  EXPECT_EQ(k.popup->_myStarLabel->text(), "60");
  k.popup->OnClickStar();
  EXPECT_EQ(k.s.app().UserItem().star, 60) << "60 stars do not buy a 100-star keep";
  EXPECT_EQ(UIPopupBase::PopupCount(), 2) << "the lack-of-stars notice is on top";
  EXPECT_EQ(k.s.app().UserPlay().winsinarowKeepCount, 1);
  }
  KeepScene m(100, false, 1);
  m.popup->OnClickStar();
  m.s.Run(1.0f);
  // A price equal to the stars owned is enough: 100 - 100 leaves 0, and the keep count goes from 1
  // to 2, which makes the next keep dearer.
  EXPECT_EQ(m.s.app().UserItem().star, 0);
  EXPECT_EQ(m.s.app().UserPlay().winsinarowKeepCount, 2);
  EXPECT_EQ(m.answers, 1);
  EXPECT_EQ(m.lastParam, UIPopupWinsinarow::kKept);
}

TEST(WinsInaRowPopup, AnOpenerThatOnlySetsTheExitKindStillGetsTheStreakAndPrice) {
  ControlScene s;
  CGGameManager::gameMode = GAME_MODE::SPIDER;
  s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, 12);
  s.app().UserPlay().winsinarowKeepCount = 0;
  auto* popup = PushAppPopup<UIPopupWinsinarow>("ui_popup_winsinarow");
  ASSERT_NE(popup, nullptr);
  // Init is not called here. The param is written after the push but before the first frame, and
  // the labels must still be filled by the time the popup has opened.
  popup->popupParam.param = int(UIPopupWinsinarow::EXITTYPE::EXIT);
  s.Run(1.0f);
  EXPECT_EQ(popup->_winsinarowCount->text(), "12");
  EXPECT_EQ(popup->_starPriceLabel->text(), "50");
  UIPopupBase::Clear();
}

// Counts the lobby counters' refreshes.
struct CounterWatch : IUIEventHandler {
  int refreshes = 0;
  // The handler is registered by its address, so the destructor has to take it out again before
  // the object goes.
  CounterWatch() { EventBroadcast::RegisterEvent<IUIEventHandler>(this); }
  ~CounterWatch() override { EventBroadcast::UnregisterEvent<IUIEventHandler>(this); }
  void OnChangeCoinCount(int, bool) override {}
  void OnChangeStarCount(int, bool) override {}
  void OnChangeEventCoinCount(int, bool) override {}
  void RefreshItemCount() override { ++refreshes; }
};

TEST(WinsInaRowPopup, TooFewStarsDetourThroughTheShopsStarsAndShowTheNewCountAfter) {
  // A new scene for each answer: Cancel on the notice goes back to the keep popup, Ok goes on to
  // the shop.
  for (UIPopupMsg answer : {UIPopupMsg::Cancel, UIPopupMsg::Ok}) {
    KeepScene k(60, false, 1);
    CounterWatch counters;
    k.popup->OnClickStar();
    UIPopupBase* notice = UIPopupBase::CurrentPopup();
    ASSERT_NE(notice, k.popup);
    k.s.Run(1.0f);
    notice->OnMessageParam(answer, 0, {});
    k.s.Run(1.0f);
    auto* shop = dynamic_cast<UIPopupShop*>(UIPopupBase::CurrentPopup());
    if (answer == UIPopupMsg::Cancel) {
      EXPECT_EQ(shop, nullptr);
      EXPECT_EQ(UIPopupBase::CurrentPopup(), k.popup) << "Cancel leaves the keep popup as it was";
      continue;
    }
    ASSERT_NE(shop, nullptr) << "OK opens the shop";
    EXPECT_EQ(shop->focusItem, UIPopupShop::FocusItem::Stars);
    // Written straight into the player's data instead of running a purchase; the popup must read
    // it again when the shop closes.
    k.s.app().UserItem().star = 160;  // bought in the shop
    shop->OnMessageParam(UIPopupMsg::Cancel, 0, {});
    k.s.Run(1.0f);
    EXPECT_EQ(UIPopupBase::CurrentPopup(), k.popup) << "the keep popup stays open";
    EXPECT_EQ(counters.refreshes, 1) << "the lobby counters are refreshed";
    EXPECT_EQ(k.popup->_myStarLabel->text(), "160");
    // The closing shop must not count as an answer of the keep popup, or the opener would go on
    // before the player has chosen.
    EXPECT_EQ(k.answers, 0);
    EXPECT_EQ(k.s.app().UserPlay().winsinarowKeepCount, 1) << "nothing kept yet";
    k.popup->OnClickStar();
    k.s.Run(1.0f);
    // 160 owned less the 100 shown leaves 60.
    EXPECT_EQ(k.s.app().UserItem().star, 60) << "the shown price, 100, is spent";
    EXPECT_EQ(k.lastParam, UIPopupWinsinarow::kKept);
  }
}

TEST(WinsInaRowPopup, WithoutTheDaysAdTheStarRowsMoveDownAndTheAdRowIsHidden) {
  float star = 0, own = 0;
  {
    KeepScene withAd(0, true);
    // The layout with the ad row gives the reference heights, so the test doesn't depend on the
    // prefab's own numbers.
    star = withAd.Y("Back/botBtns/Star");
    own = withAd.Y("Back/botBtns/MyStar");
    EXPECT_TRUE(withAd.popup->_adBtnObj->activeSelf());
  }
  KeepScene noAd(0, false);
  EXPECT_FALSE(noAd.popup->_adBtnObj->activeSelf());
  EXPECT_FLOAT_EQ(noAd.Y("Back/botBtns/Star"), star - UIPopupWinsinarow::kNoAdShift);
  EXPECT_FLOAT_EQ(noAd.Y("Back/botBtns/MyStar"), own - UIPopupWinsinarow::kNoAdShift);
}

TEST(WinsInaRowPopup, AnAdKeepSpendsNothingAndUsesUpTheDaysAd) {
  KeepScene k(500, true, 2);
  GameSettings settings = GameSettings::Current();
  // The unit id is set before the ads object, and SetAds comes before the two listener calls,
  // which go through the listener it attaches. The loaded ad must carry the same id as the
  // settings.
  settings.AdsRewardedUnitId = "unit-reward";
  GameSettings::SetCurrent(settings);
  auto ads = std::make_shared<AnsweringAds>();
  AdsManager::Instance()->SetAds(ads);
  ads->listener->OnSdkInitialized();
  ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, "unit-reward");
  k.popup->OnClickAd();
  k.s.Run(1.0f);
  EXPECT_EQ(k.answers, 1);
  EXPECT_EQ(k.s.app().UserItem().star, 500);
  // An ad keep leaves the count at 2, so it doesn't raise the star price of a later keep.
  EXPECT_EQ(k.s.app().UserPlay().winsinarowKeepCount, 2);
  EXPECT_FALSE(k.s.app().UserItem().isADWinstreakKeep);
}

TEST(WinsInaRowPopup, GiveUpCloseAndTheBackKeyAnswer) {
  struct Case {
    const char* name;
    void (*act)(UIPopupWinsinarow*);
    int param;
  };
  // The lambdas capture nothing, so they convert to the plain function pointers of `act`.
  const Case cases[] = {
      {"give up", [](UIPopupWinsinarow* p) { p->OnClickOk(); }, UIPopupWinsinarow::kGiveUp},
      {"close", [](UIPopupWinsinarow* p) { p->OnClickClose(); }, UIPopupWinsinarow::kClosed},
      {"back key", [](UIPopupWinsinarow* p) { EXPECT_TRUE(p->OnKeyBack()); }, UIPopupWinsinarow::kClosed},
  };
  for (const Case& c : cases) {
    // Each act pops its popup, so every case needs a scene of its own.
    KeepScene k(0, false);
    c.act(k.popup);
    k.s.Run(1.0f);
    EXPECT_EQ(k.lastParam, c.param) << c.name;
    EXPECT_EQ(k.s.app().UserItem().star, 0) << c.name;
  }
}

}  // namespace
}  // namespace cardstead::testing_win
