// The challenge's start, refresh, fail, time-over and help popups on the frame-stepping driver.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "challenge/popups/ui_popup_challenge_choice.h"
#include "challenge/popups/ui_popup_challenge_fail.h"
#include "challenge/popups/ui_popup_challenge_help.h"
#include "challenge/popups/ui_popup_challenge_period.h"
#include "challenge/popups/ui_popup_challenge_start.h"
#include "challenge_screen_kit.h"
#include "foundation/game_settings.h"
#include "online/ads_manager.h"
#include "platform/ads.h"

using namespace cardstead;
using challenge_test::ScreenScene;

namespace {

// Pushes a popup by name and gives null if it is of another type. The default handler pops it on
// closing; tests that need the answer put their own in its place, which must then do the pop
// itself.
template <class T>
T* Open(ScreenScene& s, const char* name) {
  auto* popup = dynamic_cast<T*>(UIPopupBase::Push(std::string(name)));
  if (popup) {
    popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    s.Run(0.6f);
  }
  return popup;
}

TEST(ChallengeStartPopup, TakesThePriceOnceAndSavesTheUnlock) {
  ScreenScene s;
  CChallengeGameData game = s.round().groupList[1].gameList[0];
  // param is the answer: 1 when stars were taken, 0 when nothing was due, and -1, its starting
  // value, when the price can't be met. box expects the notice about missing stars.
  struct Case {
    const char* name;
    int cost, stars;
    CHALLENGE_GAME_STATE state;
    bool box;
    int param, starsAfter;
  };
  // 10 stars against a cost of 10 are enough and leave 0, while 9 are not. A failed try leaves the
  // count as it was, even a negative one, and a game paid for earlier costs nothing again.
  for (const Case& c : {Case{"free", 0, 0, CHALLENGE_GAME_STATE::LOCK, false, 0, 0},
                        Case{"exactly enough", 10, 10, CHALLENGE_GAME_STATE::LOCK, false, 1, 0},
                        Case{"one short", 10, 9, CHALLENGE_GAME_STATE::LOCK, true, -1, 9},
                        Case{"negative stars", 10, -3, CHALLENGE_GAME_STATE::LOCK, true, -1, -3},
                        Case{"paid before", 10, 0, CHALLENGE_GAME_STATE::UNLOCK, false, 0, 0}}) {
    SCOPED_TRACE(c.name);
    // A case that falls short leaves its notice on the stack, which would otherwise be on top in
    // the next case.
    UIPopupBase::Clear();
    game.cost = c.cost;
    game.state = c.state;
    s.app().UserItem().star = c.stars;
    auto* popup = Open<UIPopupChallengeStart>(s, "ui_popup_challenge_start");
    ASSERT_NE(popup, nullptr);
    popup->SetGameData(&game);
    const bool priced = c.state == CHALLENGE_GAME_STATE::LOCK && c.cost > 0;
    EXPECT_EQ(popup->btnOkPrice->gameObject()->activeSelf(), priced);
    int param = -1;
    popup->onPopupMessage = [&param](UIPopupBase* closed) {
      param = closed->popupParam.param;
      UIPopupBase::Pop(closed);
    };
    popup->OnClickBtnOk();
    s.Run(0.6f);
    EXPECT_EQ(param, c.param);
    EXPECT_EQ(s.app().UserItem().star, c.starsAfter);
    EXPECT_EQ(game.state, c.box ? CHALLENGE_GAME_STATE::LOCK : CHALLENGE_GAME_STATE::UNLOCK);
    UIPopupBase* top = UIPopupBase::CurrentPopup();
    // The stack may be empty after a paid start, hence the null test. Comparing with box checks
    // both that the notice appears and that it stays away.
    EXPECT_EQ(top && top->PopupText() == FoundationTables::GameText().TextOrKey("lackofstars"), c.box);
  }
}

TEST(ChallengeStartPopup, WinRateLinesTakeTheirWindowAndColour) {
  ScreenScene s;
  auto* popup = Open<UIPopupChallengeStart>(s, "ui_popup_challenge_start");
  ASSERT_NE(popup, nullptr);
  CChallengeGameData game = s.round().groupList[1].gameList[0];
  game.draw_mode = GAME_LEVEL::EASY;
  // 30 still belongs to the lowest window and 31 opens the middle one, though the printed ranges
  // share the figure 30. The two lower windows have colour 1, the highest colour 0.
  for (auto [rate, range, colour] : {std::tuple{30, "1 ~ 30%", 1}, {31, "30 ~ 60%", 1}, {61, "60 ~ 100%", 0}}) {
    game.winRate = rate;
    popup->SetGameData(&game);
    engine::UILabel* line = popup->subjectList[1].get();
    EXPECT_NE(line->text().find(range), std::string::npos) << line->text();
    EXPECT_EQ(line->color, popup->textColor[size_t(colour)]) << rate;
  }
  // One left edge for the three lines.
  const float x = popup->subjectList[0]->transform().localPosition().x;
  for (auto& l : popup->subjectList) EXPECT_EQ(l->transform().localPosition().x, x);
}

// A rewarded ad that loads at once and pays when shown.
struct PayingAds : platform::FakeAds {
  // Both callbacks arrive inside the call, the reward before the hiding, so the reward is known
  // when the ad closes.
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

void UseRewardedAd() {
  GameSettings settings = GameSettings::Current();
  // The unit id is set first and must equal the one reported as loaded below, or the ad would
  // belong to another unit.
  settings.AdsRewardedUnitId = "unit-reward";
  GameSettings::SetCurrent(settings);
  auto ads = std::make_shared<PayingAds>();
  // Comes before the listener calls, as handing over the ads object is what connects its listener.
  AdsManager::Instance()->SetAds(ads);
  ads->listener->OnSdkInitialized();
  ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, "unit-reward");
}

TEST(ChallengeRefreshPopup, AWatchedAdAnswersTwoAndChargesNothing) {
  ScreenScene s;
  UseRewardedAd();
  // 3 stars are less than the refresh price of 5, so the ad is the one way to a refresh here.
  s.app().UserItem().star = 3;
  auto* popup = Open<UIPopupChallengeRefresh>(s, "ui_popup_challenge_refresh");
  ASSERT_NE(popup, nullptr);
  int param = -1;
  // Starts as Cancel, so a message that never came can't pass for Ok.
  UIPopupMsg msg = UIPopupMsg::Cancel;
  popup->onPopupMessage = [&](UIPopupBase* closed) {
    param = closed->popupParam.param;
    msg = closed->popupParam.msg;
    UIPopupBase::Pop(closed);
  };
  popup->OnClickBtnAds();
  s.Run(0.8f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_noads"), nullptr);
  EXPECT_EQ(msg, UIPopupMsg::Ok);
  EXPECT_EQ(param, 2) << "the free refresh";
  EXPECT_EQ(s.app().UserItem().star, 3);
}

TEST(ChallengeRefreshPopup, PriceAnswersOneEvenWhenShortAndNoAdKeepsItOpen) {
  ScreenScene s;
  s.app().UserItem().star = 0;
  auto* popup = Open<UIPopupChallengeRefresh>(s, "ui_popup_challenge_refresh");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->priceLabel->text(), "5");
  // No rewarded ad has loaded on a test run.
  popup->OnClickBtnAds();
  s.Run(0.3f);
  EXPECT_NE(UIPopupBase::GetPopupTagName("ui_popup_challenge_refresh"), nullptr);
  EXPECT_NE(UIPopupBase::GetPopupTagName("ui_popup_noads"), nullptr);
  // Takes the notice away so that the refresh popup is on top again for the price button.
  UIPopupBase::Pop(UIPopupBase::GetPopupTagName("ui_popup_noads"));
  int param = -1;
  popup->onPopupMessage = [&param](UIPopupBase* closed) {
    param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
  };
  // Answers 1 with no stars at all: the popup does not check the balance, so whoever receives the
  // answer has to check and charge.
  popup->OnClickBtnPrice();
  s.Run(0.6f);
  EXPECT_EQ(param, 1);
  EXPECT_EQ(s.app().UserItem().star, 0) << "the popup takes nothing";
}

TEST(ChallengeFailPopup, TheSequenceGatesRetryAndABackgroundTapDelaysClosing) {
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap);
    ScreenScene s;
    auto* popup = Open<UIPopupChallengeFail>(s, "ui_popup_challenge_fail");
    ASSERT_NE(popup, nullptr);
    int answers = 0;
    popup->onPopupMessage = [&answers](UIPopupBase* closed) {
      ++answers;
      UIPopupBase::Pop(closed);
    };
    // A retry during the sequence does nothing; the zero answers further down prove it.
    popup->OnClickRetry();
    EXPECT_FALSE(popup->isCanClose);
    if (tap) popup->OnClick();
    // At 1.9 s the popup is closable unless it was tapped. The tap's extra 1.5 s are over after
    // the second run, at 3.4 s.
    s.Run(1.9f);
    EXPECT_EQ(popup->isCanClose, !tap) << "a tap adds 1.5 s";
    s.Run(1.5f);
    EXPECT_TRUE(popup->isCanClose);
    EXPECT_EQ(answers, 0);
    popup->OnClick();
    s.Run(0.6f);
    EXPECT_EQ(answers, 1) << "a tap once closable closes it";
  }
  ScreenScene s;
  auto* popup = Open<UIPopupChallengeFail>(s, "ui_popup_challenge_fail");
  int param = -1;
  popup->onPopupMessage = [&param](UIPopupBase* closed) {
    param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
  };
  // Leaving is not held back by the sequence, so no time is run before it.
  popup->OnClickExit();
  s.Run(0.6f);
  EXPECT_EQ(param, 0) << "quit closes at once";
}

TEST(ChallengeFailPopup, TheBackKeyIsRefusedUntilClosableThenQuits) {
  ScreenScene s;
  auto* popup = Open<UIPopupChallengeFail>(s, "ui_popup_challenge_fail");
  ASSERT_NE(popup, nullptr);
  int answers = 0, param = -1;
  popup->onPopupMessage = [&](UIPopupBase* closed) {
    ++answers;
    param = closed->popupParam.param;
    UIPopupBase::Pop(closed);
  };
  EXPECT_FALSE(popup->isCanClose);
  // True means the key was taken, so it goes no further, yet the popup stays open.
  EXPECT_TRUE(popup->OnKeyBack()) << "consumed while the sequence runs";
  s.Run(0.6f);
  EXPECT_EQ(answers, 0);
  s.Run(3.5f);
  ASSERT_TRUE(popup->isCanClose);
  EXPECT_TRUE(popup->OnKeyBack());
  s.Run(0.6f);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(param, 0) << "as quit";
}

TEST(ChallengeTimeOverPopup, TheBackKeyConfirmsAsOk) {
  ScreenScene s;
  s.record().isExistRewardFxTime = AppManager::NowUTCtoKorea() + kTicksPerHour;
  auto* popup = Open<UIPopupChallengeTimeOver>(s, "ui_popup_challenge_timeover");
  ASSERT_NE(popup, nullptr);
  // Optional, so that no message at all differs from every real answer.
  std::optional<UIPopupMsg> msg;
  popup->onPopupMessage = [&](UIPopupBase* closed) {
    msg = closed->popupParam.msg;
    UIPopupBase::Pop(closed);
  };
  EXPECT_TRUE(popup->OnKeyBack());
  s.Run(0.6f);
  EXPECT_EQ(msg, UIPopupMsg::Ok) << "to the lobby, as its button";
}

TEST(ChallengeTimeOverPopup, CountsTheHoursPartToTheRewardTime) {
  ScreenScene s;
  // The days are dropped: 26 hours leave 2 after a full day. A reward time already past shows
  // zeros and not a negative time.
  for (auto [left, shown] : {std::pair{26 * kTicksPerHour, "02h 00m"}, {-kTicksPerHour, "00h 00m"}}) {
    UIPopupBase::Clear();
    // Set before the popup opens. The whole-hour texts need a clock that stands still, as one
    // second less would read 01h 59m.
    s.record().isExistRewardFxTime = AppManager::NowUTCtoKorea() + left;
    auto* popup = Open<UIPopupChallengeTimeOver>(s, "ui_popup_challenge_timeover");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->timeLabel->text(), shown);
  }
}

TEST(ChallengeHelpPopup, JoinNeedsEveryGameAtSilverAndASignIn) {
  ScreenScene s;
  s.app().UserGrade()._klondikeLevelId = s.app().UserGrade()._spiderLevelId = s.app().UserGrade()._pyramidLevelId = 20;
  // One game below the needed level is enough to bar joining, whatever the other three are.
  s.app().UserGrade()._freecellLevelId = 1;
  auto* popup = Open<UIPopupChallengeHelp>(s, "ui_popup_challenge_help");
  ASSERT_NE(popup, nullptr);
  popup->Init(false);
  EXPECT_FALSE(popup->joinActive);
  EXPECT_TRUE(popup->require->activeSelf());
  EXPECT_FALSE(popup->joinBtn->GetComponent<engine::UIWidget>()->hasCollider);
  // The button has lost its collider, but the direct call goes round that, so the handler has to
  // refuse as well.
  popup->OnClickJoin();
  s.Run(0.3f);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup) << "inert";

  UIPopupBase::Clear();
  s.app().UserGrade()._freecellLevelId = 20;
  // Being signed out does not turn the button off. It stays active, and the sign-in is checked on
  // the tap.
  s.app().UserSystem().syncPlatform = PLATFORM_KIND::NONE;
  popup = Open<UIPopupChallengeHelp>(s, "ui_popup_challenge_help");
  popup->Init(false);
  ASSERT_TRUE(popup->joinActive);
  // Both values start different from the expected -1 and Cancel, so a handler that never ran fails
  // the test.
  int param = 5;
  UIPopupMsg msg = UIPopupMsg::Ok;
  popup->onPopupMessage = [&](UIPopupBase* closed) {
    param = closed->popupParam.param;
    msg = closed->popupParam.msg;
    UIPopupBase::Pop(closed);
  };
  popup->OnClickJoin();
  s.Run(0.6f);
  EXPECT_EQ(param, -1) << "signed out";
  EXPECT_EQ(msg, UIPopupMsg::Cancel);
}

}  // namespace
