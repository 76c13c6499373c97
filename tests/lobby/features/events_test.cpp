/*
 * Tests the timed events of the lobby: season rounds and their rewards, the glow on the event
 * panels, the coin buff button and the weekend's days. The rule tests call the event data directly
 * with a chosen time. The others build a FeatureScene, change the player's data or the clock, call
 * the lobby's refresh method and look at popups or active objects. Time is counted in ticks
 * throughout.
 */
#include <gtest/gtest.h>

#include "app/device/native_manager.h"
#include "app/main_scene.h"
#include "events/event_manager.h"
#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {

// The state is left at its default, since the tests check how ending a round changes it.
SeasonRoundData Round(int num, int64_t end, int score, int rank, int total) {
  SeasonRoundData r;
  r.roundNum = num;
  r.endTime = end;
  r.myScore = score;
  r.myRank = rank;
  r.totalUserCount = total;
  r.boardID = "board" + std::to_string(num);
  return r;
}

}  // namespace

TEST(SeasonRounds, ARoundEndsOnceAndItsResultDecidesTheReward) {
  struct Case {
    const char* name;
    int score, rank, total;
    bool reward;
  };
  // Past rank 200 the upper half still earns the reward: 250 of 1000 is within 500, but 250 of 400
  // is beyond 200. A score of 0 earns nothing, even at rank 1.
  const Case cases[] = {
      {"ranked within 200", 40, 200, 100000, true},
      {"beyond 200 in the top half", 40, 250, 1000, true},
      {"beyond 200 outside the top half", 40, 250, 400, false},
      {"no score", 0, 1, 10, false},
  };
  const int64_t now = FeatureScene::Noon();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserSeasonEvent season;
    season.RankingSeasonCount = 2;
    // Round 0 ended one tick ago and round 1 runs for another day, so only the first check finds a
    // round to end.
    season.roundData = {Round(0, now - 1, c.score, c.rank, c.total), Round(1, now + kTicksPerDay, 0, 0, 0)};
    EXPECT_FALSE(season.IsShowReward()) << "no round has ended yet";
    // This check changes the data: it moves the current season on to 1 and sets the ended round's
    // state, so IsShowReward answers for that round only afterwards.
    EXPECT_TRUE(season.IsEndRound(now));
    EXPECT_EQ(season.CurrentRankingSeason, 1);
    EXPECT_FALSE(season.IsEndRound(now)) << "true only at the check where the round ends";
    EXPECT_EQ(season.IsShowReward(), c.reward);
    EXPECT_EQ(season.roundData[0].state, c.reward ? SEASON_ROUND_STATE::WAIT_REWARD : SEASON_ROUND_STATE::REWARDED);
  }
  UserSeasonEvent last;
  last.RankingSeasonCount = 1;
  last.roundData = {Round(0, now - 1, 5, 1, 1)};
  // The index now stands past the single round, and a later check must cope with that even a day
  // on.
  EXPECT_TRUE(last.IsEndRound(now));
  EXPECT_FALSE(last.IsEndRound(now + kTicksPerDay)) << "after the last round there is no current one";
}

TEST(SeasonReward, TheLobbyShowsTheEndedRoundsRewardOnceAskingTheRankingWhenLinked) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "linked" : "not linked");
    auto control = std::make_shared<platform::FakeDeviceControl>();
    auto devices = platform::DevicePlatform::Desktop({});
    devices.control = control;
    // The fake devices go in before the scene is built and come out after the inner block has
    // destroyed it, so the scene never sees them change.
    NativeManager::UsePlatform(devices);
    {
      FeatureScene s;
      auto* scene = engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
      // Disabled, so the main scene runs no updates of its own and only supplies the Lobby flow.
      scene->SetEnabled(false);
      scene->mainFlow = MainFlow::Lobby;
      s.ui->isCanTouch = true;
      s.app().UserSystem().syncPlatform = linked ? PLATFORM_KIND::GoogleGames : PLATFORM_KIND::NONE;
      UserSeasonEvent& season = s.app().UserSeasonEvent();
      season.RankingSeasonCount = 2;
      season.CurrentRankingSeason = 0;
      // Round 0 ends in one minute: the first call comes before that, the second after the clock
      // has been set two minutes past noon.
      season.roundData = {Round(0, AppManager::Now() + kTicksPerMinute, 40, 3, 50),
                          Round(1, AppManager::Now() + 8 * kTicksPerDay, 0, 0, 0)};

      s.ui->SwitchSeasonReward();
      EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "the round still runs";
      FeatureScene::SetClock(FeatureScene::Noon() + 2 * kTicksPerMinute);
      s.ui->SwitchSeasonReward();
      const std::string reward = "UISeason/ui_popup_seasonevent_reward_festival";
      EXPECT_EQ(s.Open(reward), 1);
      // Only a linked player has the ranking asked for an update; without a link the rank already
      // stored decides.
      EXPECT_EQ(season.roundData[0].rankingUpdateRequests, linked ? 1 : 0);
      s.Answer(reward, UIPopupMsg::Ok);
      s.ui->SwitchSeasonReward();
      EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "an ended round is settled once";
    }
    NativeManager::UsePlatform(std::nullopt);
  }
}

TEST(PanelFx, TheWeekendGlowsForAClaimablePrizeAndTheSeasonForAnAffordableRow) {
  FeatureScene s;
  ASSERT_TRUE(s.ui->_weekendEvent.fx && s.ui->_seasonEvent.fx);
  WeekendEventData& weekend = s.app().UserInfo().weekendEvent.GetCurrentWeekendEventData();
  // The third prize needs four sevens, so 3 is one short and 4 is just enough.
  weekend.combination3[7] = 3;
  s.ui->RefreshWeekendEventPanelFx();
  EXPECT_FALSE(s.ui->_weekendEvent.fx->activeSelf()) << "three of the four sevens";
  weekend.combination3[7] = 4;
  s.ui->RefreshWeekendEventPanelFx();
  EXPECT_TRUE(s.ui->_weekendEvent.fx->activeSelf());
  EXPECT_EQ(weekend.IsRewardCombination(), std::vector<WEEKEND_EVENT_PRIZE>{WEEKEND_EVENT_PRIZE::THIRD});
  weekend.getReward3 = true;
  s.ui->RefreshWeekendEventPanelFx();
  EXPECT_FALSE(s.ui->_weekendEvent.fx->activeSelf()) << "the prize is taken";

  UserSeasonEvent& season = s.app().UserSeasonEvent();
  // One affordable row is enough, and it need not be the first: 119 buys nothing, 120 buys the
  // second row.
  season.shopPrices = {500, 120};
  season.eventMoney = 119;
  s.ui->RefreshSeasonPanelFx();
  EXPECT_FALSE(s.ui->_seasonEvent.fx->activeSelf());
  season.eventMoney = 120;
  s.ui->RefreshSeasonPanelFx();
  EXPECT_TRUE(s.ui->_seasonEvent.fx->activeSelf());
}

TEST(StartFlow, TheFirstStepShowsTheCoinBuffOnlyInAWindow) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "in a window" : "no window");
    FeatureScene s;
    EventManager::Instance()->coinBuffWindowOpen = window;
    s.app().Usertutorial().SetStartFlow(START_FLOW_STEP::FIRST_TUTORIAL_END);
    // Hidden by hand first, so a button found active can only have been shown by SetStartFlow.
    s.ui->_coinBuff.obj->SetActive(false);
    s.ui->SetStartFlow();
    EXPECT_EQ(s.ui->_coinBuff.obj->activeSelf(), window);
    // The flag belongs to the EventManager and not to `s`, so it is put back before the next pass.
    EventManager::Instance()->coinBuffWindowOpen = false;
  }
}

TEST(StartFlow, AWindowOpeningWhileTheLobbyStandsShowsTheCoinBuffButton) {
  FeatureScene s;
  s.app().Usertutorial().SetStartFlow(START_FLOW_STEP::FINISH);
  ASSERT_FALSE(EventManager::Instance()->IsEventTime());
  s.ui->_coinBuff.obj->SetActive(false);
  EventManager::Instance()->OpenCoinBuffWindow(60);
  // No frame runs after the window opens, so the button must appear within that call, ready to be
  // tapped.
  EXPECT_TRUE(s.ui->_coinBuff.obj->activeSelf());
  EXPECT_TRUE(s.ui->_coinBuff.idle);
  EventManager::Instance()->CloseCoinBuffWindow();
}

TEST(WeekendDays, TheWeekendRunsFridayToSundayWhileItsScheduleLasts) {
  struct Case {
    const char* name;
    int64_t now;
    bool scheduled, on;
  };
  const int64_t saturday = CivilToTicks(2027, 1, 2, 12);
  const Case cases[] = {
      {"Wednesday", CivilToTicks(2026, 12, 30, 12), true, false},
      {"Friday morning", CivilToTicks(2027, 1, 1, 0), true, true},
      {"Saturday", saturday, true, true},
      {"Sunday night", CivilToTicks(2027, 1, 3, 23), true, true},
      {"Saturday without a schedule", saturday, false, false},
      {"Monday", CivilToTicks(2027, 1, 4, 1), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserWeekendEvent weekend;
    // The schedule lasts until Tuesday 00:00, so Wednesday and Monday are off because of their
    // weekday alone. Without a schedule endTicks keeps its default, and even a Saturday is off.
    if (c.scheduled) weekend.CurrentData().endTicks = CivilToTicks(2027, 1, 5, 0);
    EXPECT_EQ(weekend.CheckWeekendEventEnable(c.now), c.on);
  }
}
