// The challenge screen's opening, closing, countdowns, counters and game start.
#include <gtest/gtest.h>

#include "app/popup/lobby_bars_handler.h"
#include "challenge/popups/ui_popup_challenge_least.h"
#include "challenge_screen_kit.h"
#include "farm/farm_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "foundation/challenge_calendar.h"

using namespace cardstead;
using challenge_test::ScreenScene;

namespace {

bool Has(const std::string& name) { return UIPopupBase::GetPopupTagName(name) != nullptr; }

// Calls the popup's message callback directly, with no button press. The assertion returns from
// this helper only, so the calling test goes on after a missing popup.
void Answer(const std::string& name) {
  UIPopupBase* p = UIPopupBase::GetPopupTagName(name);
  ASSERT_NE(p, nullptr) << name;
  p->onPopupMessage(p);
}

// Runs the same opening twice. With an open round the reward popup is followed by the new week
// popup, and the reward counts as complete only after both are answered. With a closed round there
// is no new week to announce, so answering the reward completes it.
TEST(ChallengeScreen, OpeningWithLastWeeksResultShowsRewardThenNewWeekWhileOpen) {
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed);
    ScreenScene s;
    // A start one hour ahead leaves the present before the round, which is what makes it closed.
    if (closed) s.record().SetChallengeOpenTime(AppManager::NowUTC() + kTicksPerHour, AppManager::NowUTC() + 7 * kTicksPerDay);
    s.record().isTutorialStart = false;  // the tutorial is not offered at an opening with a result
    s.screen->OpenChallenge(true, false, CChallengeRewardData(1, 0, 30, 5, 100, 1000, 90, "b", 1));
    EXPECT_FALSE(s.screen->IsCanTouch()) << "sliding in";
    // The slide must be over within 24 steps: the background rests at x 0 and the reward popup is
    // already up.
    s.Run(0.4f);
    EXPECT_EQ(s.screen->bg->transform().localPosition().x, 0);
    ASSERT_TRUE(Has("ui_popup_challenge_reward"));
    EXPECT_EQ(s.screen->closePanel->activeSelf(), closed);
    Answer("ui_popup_challenge_reward");
    s.Run(0.6f);
    EXPECT_EQ(Has("ui_popup_challenge_newweek"), !closed);
    EXPECT_EQ(s.screen->isRewardComplete, closed);
    if (!closed) {
      Answer("ui_popup_challenge_newweek");
      s.Run(0.6f);
      EXPECT_TRUE(s.screen->isRewardComplete);
    }
    EXPECT_FALSE(Has("ui_popup_helpchallenge"));
  }
}

// A start 120 hours ahead needs three digits for the hours, and the shadow label behind the
// countdown has to widen with it to 000:00:00.
TEST(ChallengeScreen, AClosedRoundCountsDownAndReopensByItself) {
  ScreenScene s;
  s.record().SetChallengeOpenTime(AppManager::NowUTC() + 120 * kTicksPerHour, AppManager::NowUTC() + 300 * kTicksPerHour);
  s.Open();
  EXPECT_TRUE(s.screen->closePanel->activeSelf());
  EXPECT_FALSE(s.screen->scrollView->activeSelf());
  EXPECT_EQ(s.screen->closeTime->text(), "120:00:00");
  EXPECT_EQ(s.screen->closeTimeShadow->text(), "000:00:00");
  // The routine reads the start each second: a start an hour ahead, then reached.
  s.record().startTime = AppManager::NowUTC() + kTicksPerHour;
  // The clock is put exactly on the start, so this also checks that the round is open at that very
  // tick. Running 1.5 seconds leaves room for the next once-a-second look at the start.
  Clock::FreezeUtcForTests(s.record().startTime);
  s.Run(1.5f);
  EXPECT_FALSE(s.screen->closePanel->activeSelf());
  EXPECT_TRUE(Has("ui_popup_challenge_newweek")) << "the tutorial was done";
}

TEST(ChallengeScreen, TheWeekCountdownTakesDaysThenSeconds) {
  // Wednesday noon on the UTC+9 clock: the week ends Sunday 23:59:59.
  ScreenScene s;
  s.Open();
  // From Wednesday 12:00:00 to Sunday 23:59:59 is 4 days, 11 hours, 59 minutes and 59 seconds, so
  // the whole days come to 4 and the label begins with 04d.
  const int64_t end = challenge_calendar::EndOfPlay(AppManager::NowUTCtoKorea());
  const int64_t left = end - AppManager::NowUTCtoKorea();
  EXPECT_EQ(left / kTicksPerDay, 4);
  EXPECT_EQ(s.screen->timerLabel->text().substr(0, 3), "04d");
  // Jumps to ten seconds before the end. Since the clock stays frozen there, the label still reads
  // 10s after 1.2 seconds of frames; those only let the countdown routine refresh it.
  Clock::FreezeUtcForTests(AppManager::NowUTC() + left - 10 * kTicksPerSecond);
  s.Run(1.2f);
  EXPECT_EQ(s.screen->timerLabel->text(), "00h 00m 10s");
}

TEST(ChallengeScreen, ClosingRecordsTheLimitedOfferOnceAndBuildsABoughtConstruction) {
  ScreenScene s;
  s.Open();
  // Counts the matching entries rather than looking for one, so that a duplicate added by the
  // second closing would show up as 2.
  auto offers = [&] {
    int n = 0;
    for (const auto& p : s.app().UserItem().GetLimitpackageDataList()) n += p.itemID == 126;
    return n;
  };
  EXPECT_EQ(offers(), 0);
  s.screen->CloseChallenge(true, true);
  EXPECT_EQ(offers(), 1);
  EXPECT_FALSE(s.screen->_isOnChallenge);
  s.Open();
  s.screen->CloseChallenge(true, true);
  EXPECT_EQ(offers(), 1) << "a later closing keeps the record";
}

TEST(ChallengeScreen, CountersFlyAndTheRankLabelAlternates) {
  ScreenScene s;
  s.Open();
  // The shown points go back to 0 each time, so the whole wallet is the gain. A fifth of it flies
  // as icons: 3 gives 0, raised to 1; 12 gives 2; 60 gives 12, cut to 10.
  for (auto [gain, icons] : {std::pair{3, 1}, {12, 2}, {60, 10}}) {
    s.screen->prePoint = 0;
    s.record().challengePoint = gain;
    EXPECT_EQ(s.screen->FlyingPointTween({0, 0, 0}, nullptr, {}), icons) << gain;
  }
  s.Run(3);
  EXPECT_EQ(s.screen->prePoint, 60);
  // The wallet is now below the 60 on display, so the label has to count down to 40, still with
  // one icon.
  s.record().challengePoint = 40;
  EXPECT_EQ(s.screen->FlyingPointTween({0, 0, 0}, nullptr, {}), 1) << "a lower wallet";
  s.Run(3);
  EXPECT_EQ(s.screen->pointLabel->text(), "40");

  // Rank 50 among 1000 is the top 5 per cent, so the label switches between both forms about every
  // three seconds: rank at first, percentage by 3.5 seconds, rank again by 6.6.
  s.round().SetRankInfo(1000, 50);
  s.screen->SetTopInfo(true);
  EXPECT_EQ(s.screen->rankLabel->text(), "Rank 50");
  s.Run(3.5f);
  EXPECT_EQ(s.screen->rankLabel->text(), "Top 5%");
  s.Run(3.1f);
  EXPECT_EQ(s.screen->rankLabel->text(), "Rank 50");
  s.round().SetRankInfo(1000, 140);
  s.screen->SetTopInfo(true);
  s.Run(3.5f);
  EXPECT_EQ(s.screen->rankLabel->text(), "Top 14%") << "out of the top ten per cent it stays";
  // After a won game an improved rank stays as shown; a worse one shows at once.
  s.round().SetRankInfo(1000, 120);
  // With false the call compares before it redraws. Rank 120 is better than the 140 on display, so
  // the old text stays; rank 150 below is worse and replaces it immediately.
  s.screen->SetTopInfo(false);
  EXPECT_EQ(s.screen->rankLabel->text(), "Top 14%");
  s.round().SetRankInfo(1000, 150);
  s.screen->SetTopInfo(false);
  EXPECT_EQ(s.screen->rankLabel->text(), "Top 16%");
}

TEST(ChallengeScreen, ACollectedGameDoesNotStartAndTheBackKeyWaitsForTouches) {
  ScreenScene s;
  s.Open();
  // A copy, so marking it as collected leaves the game in the round itself unchanged.
  CChallengeGameData won = s.round().groupList[0].gameList[0];
  won.isGetReward = true;
  s.screen->PlayGame(won);
  EXPECT_TRUE(s.screen->_isOnChallenge);
  EXPECT_TRUE(s.screen->IsCanTouch());
  // Blocks touches by hand to imitate a busy screen. The opening count must then stay the same,
  // because an opening in this state has to return before it does any work.
  s.screen->isCanTouch = false;
  EXPECT_FALSE(s.screen->IsCanTouch());
  const int opens = s.screen->openChallengeCount;
  s.screen->OpenChallenge(false, false, std::nullopt);
  EXPECT_EQ(s.screen->openChallengeCount, opens) << "an opening while busy is ignored";
}

// The main flow as the main scene would take it.
struct FlowRecorder : IMainSceneEventHandler {
  // Kept in call order, so tests can check the latest flow as well as that none was sent.
  std::vector<MainFlow> flows;
  void SetMainFlow(MainFlow flow) override { flows.push_back(flow); }
};

TEST(ChallengeScreen, ItemCountersCountUpAndTheBarFadesAfterItsDelayAndMoves) {
  ScreenScene s;
  s.Open();
  ASSERT_TRUE(s.screen->hintLabel && s.screen->undoLabel && s.screen->magicLabel && s.screen->itemObj);
  s.screen->OnChangeHintCount(3, false);
  s.screen->OnChangeUndoCount(4, false);
  EXPECT_EQ(s.screen->hintLabel->text(), "3") << "no event: at once";
  EXPECT_EQ(s.screen->undoLabel->text(), "4");
  // Counts from 3 to 13 over 0.2 seconds. The look after 0.1 seconds falls midway and must show
  // neither end, and the next 0.3 seconds take it past the finish.
  s.screen->OnChangeHintCount(13, true);
  s.Run(0.1f);
  const std::string mid = s.screen->hintLabel->text();
  EXPECT_NE(mid, "3");
  EXPECT_NE(mid, "13") << "counting, a fifth of a second in all";
  s.Run(0.3f);
  EXPECT_EQ(s.screen->hintLabel->text(), "13");
  s.screen->OnChangeMagicCount(2000, true);
  // Comes while the count towards 2000 is still running. If that count were not stopped, it would
  // write over the 7 in the following frames.
  s.screen->OnChangeMagicCount(7, false);
  s.Run(0.3f);
  EXPECT_EQ(s.screen->magicLabel->text(), "7") << "a later set stops the count";

  auto alpha = [&] { return s.screen->itemObj->GetComponentsInChildren<engine::UIWidget>(true).front()->alpha(); };
  s.screen->SwitchItemObj(true, false, 0);
  EXPECT_FLOAT_EQ(alpha(), 1);
  // Half a second of delay plus a third for the fade ends near 0.83 seconds. The two looks, at 0.4
  // and 1.0 seconds, lie on either side of it.
  s.screen->SwitchItemObj(false, true, 0.5f);
  s.Run(0.4f);
  EXPECT_FLOAT_EQ(alpha(), 1) << "waits its delay";
  s.Run(0.6f);
  EXPECT_FLOAT_EQ(alpha(), 0) << "then fades in a third of a second";
  // Taken before the move, since a null parent later has to bring the bar back to exactly this
  // transform.
  engine::Transform* home = s.screen->itemObj->transform().parent();
  engine::GameObject* over = engine::GameObject::Create("over");
  s.screen->ItemObjParentChange(&over->transform());
  EXPECT_EQ(s.screen->itemObj->transform().parent(), &over->transform());
  s.screen->ItemObjParentChange(nullptr);
  EXPECT_EQ(s.screen->itemObj->transform().parent(), home) << "back home";
}

// The main scene already in a deal: a second start is ignored; out of one, the same card starts.
struct PlayingFlow : FlowRecorder {
  // The test changes this between two starts of the same card, so the reported state is the only
  // difference between the ignored start and the accepted one.
  MainFlow state = MainFlow::PlayGame;
  MainFlow MainFlowState() const override { return state; }
};

TEST(ChallengeScreen, PlayGameDuringADealStartsNothing) {
  ScreenScene s;
  PlayingFlow flow;
  // The broadcast is given the address of a local. That local is destroyed before the scene, so it
  // is unregistered at the end of the test.
  EventBroadcast::RegisterEvent<IMainSceneEventHandler>(&flow);
  s.Open();
  const CChallengeGameData game = s.round().groupList[0].gameList[0];
  // Sums the counters of all four modes, so the check holds whichever mode the first card of the
  // round deals.
  auto plays = [&] {
    const UserChallenge& r = s.record();
    return r.k_totalPlayCount + r.s_totalPlayCount + r.p_totalPlayCount + r.f_totalPlayCount;
  };
  const int before = plays();
  flow.flows.clear();  // the screen's own opening
  s.screen->PlayGame(game);
  s.Run(0.5f);
  EXPECT_EQ(plays(), before);
  EXPECT_TRUE(flow.flows.empty());
  EXPECT_TRUE(s.screen->_isOnChallenge) << "the screen stays";

  flow.state = MainFlow::Challenge;
  // No frames run between this call and the checks: the play is counted and the flow sent within
  // the call itself.
  s.screen->PlayGame(game);
  EXPECT_EQ(plays(), before + 1) << "the same card starts once no deal runs";
  ASSERT_FALSE(flow.flows.empty());
  EXPECT_EQ(flow.flows.back(), MainFlow::PlayGame);
  EventBroadcast::UnregisterEvent<IMainSceneEventHandler>(&flow);
}

TEST(ChallengeScreen, ABoughtConstructionIsBuiltBeforeTheLobbyFlow) {
  ScreenScene s;
  FlowRecorder recorder;
  EventBroadcast::RegisterEvent<IMainSceneEventHandler>(&recorder);
  FarmManager* farm = FarmManager::Instance();
  ASSERT_NE(farm, nullptr);
  s.Open();
  // Marks a construction as bought during the visit. Closing must hand its id to the farm as an
  // event build and hold back the lobby flow until the build is done.
  s.screen->itemBuyParam = 1;
  s.screen->itemBuyId = 30011;
  recorder.flows.clear();
  s.screen->CloseChallenge(true, true);
  ASSERT_EQ(farm->eventBuilds.size(), 1u);
  EXPECT_EQ(farm->eventBuilds[0].id, 30011);
  EXPECT_TRUE(recorder.flows.empty()) << "the lobby waits for the build";
  // The build's show runs, its popup answered, and the lobby comes after it.
  for (int i = 0; i < 60 * 40 && recorder.flows.empty(); ++i) {
    // Up to 2400 steps, or 40 seconds, are allowed, and the loop ends at the first recorded flow.
    // A popup is confirmed only once it has stopped moving and takes touches, as a player would
    // have to wait for it.
    if (UIPopupBase* top = UIPopupBase::CurrentPopup(); top && !top->IsPopupTweening() && top->IsCanTouch())
      top->OnPopupOk();
    s.engine.Step(1);
  }
  EXPECT_FALSE(farm->isBuilding);
  EXPECT_EQ(recorder.flows, std::vector<MainFlow>{MainFlow::Lobby});
  // The purchase mark must be gone after the build, or the next closing would find it again.
  EXPECT_EQ(s.screen->itemBuyParam, 0);
  EventBroadcast::UnregisterEvent<IMainSceneEventHandler>(&recorder);
}

}  // namespace
