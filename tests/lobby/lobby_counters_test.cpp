/*
 * Covers the lobby's shown counters, the placing of its top menu slots and the icons that fly to
 * the counters. The stored totals and the shown values (_preCoin, _preStar, _preCp) are separate:
 * a count-up or a flight brings the shown value to the stored or given one over several frames.
 * Most tests change one side, step the engine and check when the other follows. Exact frame counts
 * matter, because a count-up writes its first value only on its first frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "foundation/event_broadcast.h"
#include "lobby/lobby_fixture.h"

using namespace cardstead;
using lobby_test::LobbyScene;

namespace {
const std::string kCoin = "Top/MoneyWidget/CoinObj/Label";
}

TEST(LobbyCounters, ACountUpRunsFromTheShownValueInAboutAFifthOfASecond) {
  LobbyScene s;
  s.ui->OnChangeCoinCount(2234, true);
  EXPECT_EQ(s.ui->_preCoin, 1234) << "nothing moves before the routine's first frame";
  s.engine.Step();
  EXPECT_EQ(s.ui->_preCoin, 1234) << "the first frame shows the start value";
  // After 7 frames the value is on its way, and after 15 it has arrived.
  s.engine.Step(6);
  EXPECT_GT(s.ui->_preCoin, 1234);
  EXPECT_LT(s.ui->_preCoin, 2234);
  s.engine.Step(8);
  EXPECT_EQ(s.ui->_preCoin, 2234);
  EXPECT_EQ(s.Text(kCoin), "2,234");

  // A loss counts down; without the count-up flag the value is written at once.
  s.ui->OnChangeCoinCount(34, true);
  s.engine.Step(6);
  EXPECT_LT(s.ui->_preCoin, 2234);
  EXPECT_GT(s.ui->_preCoin, 34);
  // The direct write also has to stop the count towards 34; otherwise the next 20 frames would end
  // on 34 instead of 7.
  s.ui->OnChangeCoinCount(7, false);
  EXPECT_EQ(s.Text(kCoin), "7");
  s.engine.Step(20);
  EXPECT_EQ(s.ui->_preCoin, 7) << "the stopped count-up writes nothing later";
}

TEST(LobbyCounters, ASecondCountUpInTheSameFrameStartsFromTheSameShownValue) {
  LobbyScene s;
  s.ui->OnChangeStarCount(100, true);
  // The second call replaces the first, so the count ends at 200. The shown value is still 0
  // because neither count has had a frame yet.
  s.ui->OnChangeStarCount(200, true);
  s.engine.Step();
  EXPECT_EQ(s.ui->_preStar, 0);
  s.engine.Step(20);
  EXPECT_EQ(s.ui->_preStar, 200);
  EXPECT_EQ(s.Text("Top/MoneyWidget/StarObj/Label"), "200");
}

TEST(LobbyCounters, CustomChangeCoinWritesTheLabelOnly) {
  LobbyScene s;
  s.ui->CustomChangeCoin(500);
  EXPECT_EQ(s.Text(kCoin), "500");
  EXPECT_EQ(s.ui->_preCoin, 1234);
  s.ui->OnChangeCoinCount(800, true);
  s.engine.Step();
  EXPECT_EQ(s.Text(kCoin), "1,234") << "the count starts from the old shown value, not from 500";
  s.engine.Step(20);
  EXPECT_EQ(s.Text(kCoin), "800");
}

TEST(LobbyCounters, RefreshItemCountDuringACountUpIsOverwrittenByIt) {
  LobbyScene s;
  s.app().UserItem().hint = 9;
  s.ui->OnChangeCoinCount(5000, true);
  s.engine.Step(3);
  s.app().UserItem().coins = 1300;
  s.ui->RefreshItemCount();
  // The refresh writes the stored 1300 at once but leaves the running count alone, which keeps its
  // own target of 5000.
  EXPECT_EQ(s.ui->_preCoin, 1300);
  EXPECT_EQ(s.Text("Top/ItemObj/HintObj/Label"), "9");
  s.engine.Step();
  EXPECT_GT(s.ui->_preCoin, 1300) << "the running count-up writes its own value again";
  s.engine.Step(20);
  EXPECT_EQ(s.ui->_preCoin, 5000);
}

TEST(LobbyCounters, BroadcastsReachTheLobbyOnlyWhileItIsShown) {
  LobbyScene s;
  auto broadcast = [](int coins) {
    EventBroadcast::Execute<IUIEventHandler>([coins](IUIEventHandler& h) { h.OnChangeCoinCount(coins, false); });
  };
  broadcast(50);
  EXPECT_EQ(s.ui->_preCoin, 50);
  s.lobby->SetActive(false);
  broadcast(60);
  EXPECT_EQ(s.ui->_preCoin, 50);
  s.lobby->SetActive(true);
  broadcast(70);
  EXPECT_EQ(s.ui->_preCoin, 70);
}

TEST(LobbyLayout, AtMostSixTopMenuSlotsArePlacedDownFrom148) {
  LobbyScene s;
  // Copies the list, but the entries still point to the scene's panels, so the on flags are
  // private to this test while the anchors and active states are not.
  std::vector<UIManager::CPanelControl> slots = s.ui->_topPanelControls;
  struct Case {
    std::vector<int> on;
    std::vector<std::pair<int, float>> tops;  // slot, top anchor
    std::vector<int> deactivated;
  };
  // Tops go down by 106: 148, 42, -64, -170, -276, -382. In the first case seven slots are on, so
  // slot 11 comes too late and is deactivated. In the second only three are on, yet slots 0, 2 and
  // 3 are expected to stay active: six panels remain active in both cases.
  const Case cases[] = {
      {{0, 2, 3, 4, 7, 9, 11}, {{0, 148}, {2, 42}, {3, -64}, {4, -170}, {7, -276}, {9, -382}}, {1, 5, 6, 8, 10, 11}},
      {{1, 5, 10}, {{1, 148}, {5, 42}, {10, -64}}, {4, 6, 7, 8, 9, 11}},
  };
  for (const Case& c : cases) {
    for (auto& slot : slots) {
      slot.on = false;
      slot.panel->gameObject()->SetActive(true);
      // A value no placement produces, so an anchor left over from the previous case cannot pass
      // for a new one.
      slot.panel->topAnchor.absolute = 9999;
    }
    for (int i : c.on) slots[static_cast<size_t>(i)].on = true;
    UIManager::SortPanels(slots, 148, -106, false, 0, 6);
    for (auto [slot, top] : c.tops) {
      EXPECT_FLOAT_EQ(slots[static_cast<size_t>(slot)].panel->topAnchor.absolute, top) << "slot " << slot;
      EXPECT_FLOAT_EQ(slots[static_cast<size_t>(slot)].panel->bottomAnchor.absolute, top - 2) << "slot " << slot;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
      const bool off = std::find(c.deactivated.begin(), c.deactivated.end(), static_cast<int>(i)) != c.deactivated.end();
      EXPECT_EQ(slots[i].panel->gameObject()->activeSelf(), !off) << "slot " << i;
    }
  }
}

TEST(LobbyLayout, SideButtonsWaitForTheArrivalChainAndTheStartFlow) {
  LobbyScene s;
  engine::GameObject* lucky = s.Find("Bottom/Bg/LobbyIcon/LuckyCard");
  s.ui->IsLobbyFlow = true;
  s.ui->SetSideUIVisible(true);
  EXPECT_FALSE(lucky->activeSelf()) << "nothing while the arrival chain runs";
  s.ui->IsLobbyFlow = false;
  s.app().Usertutorial().startFlow = START_FLOW_STEP::FIRST_TUTORIAL_END;
  s.ui->SetSideUIVisible(true);
  EXPECT_FALSE(lucky->activeSelf()) << "nothing during the start flow";
  s.app().Usertutorial().startFlow = START_FLOW_STEP::FINISH;
  s.ui->SetSideUIVisible(true);
  EXPECT_TRUE(lucky->activeSelf());
  s.ui->IsLobbyFlow = true;
  s.ui->SetSideUIVisible(false);
  EXPECT_FALSE(lucky->activeSelf()) << "hiding always works";
}

TEST(LobbyBars, AnItemBarFadeIsRestartedByASecondSwitchOff) {
  LobbyScene s;
  // Fetched before the lift, because the path no longer leads to the bar once it hangs under the
  // panel.
  auto* bar = s.Find("Top/ItemObj")->GetComponent<engine::UIWidget>();
  s.ui->SwitchItemObj(true, false, 2, false, &s.ui->TopInfoPanel->transform());
  EXPECT_EQ(s.Find("Top/ItemObj"), nullptr) << "lifted onto the top info panel";
  EXPECT_FLOAT_EQ(bar->alpha(), 1);
  s.ui->SwitchItemObj(false, true, 2, false, nullptr);
  s.Run(1);
  s.ui->SwitchItemObj(false, true, 2, false, nullptr);
  EXPECT_FLOAT_EQ(bar->alpha(), 1) << "the first fade stopped";
  // The second call came at 1 s, so its 2 s delay ends at 3 s. At 3.2 s the bar is still fading
  // and at 3.4 s it is gone. The first fade, had it gone on, would have started at 2 s.
  s.Run(2.2f);
  EXPECT_GT(bar->alpha(), 0);
  EXPECT_EQ(s.Find("Top/ItemObj"), nullptr);
  s.Run(0.2f);
  EXPECT_FLOAT_EQ(bar->alpha(), 0);
  EXPECT_NE(s.Find("Top/ItemObj"), nullptr) << "back under the top bar";
}

TEST(LobbyFlights, IconCountsAreTheQuotientClampedToOneToTen) {
  struct Case {
    int64_t change;
    int divisor, icons;
  };
  // The division is done in integers, then clamped: 4 / 5 = 0 becomes 1, 1000 / 5 = 200 becomes
  // 10, -100 / 5 = -20 becomes 1. A zero divisor gives 1 instead of dividing. Two negatives make a
  // positive quotient, so -7 / -1 is 7 icons.
  for (const Case& c : {Case{4, 5, 1}, Case{50, 5, 10}, Case{1000, 5, 10}, Case{0, 5, 1}, Case{-100, 5, 1},
                        Case{30, 0, 1}, Case{-7, -1, 7}, Case{-30, -1, 10}, Case{30, 5, 6}})
    EXPECT_EQ(UIManager::FlyingIconCount(c.change, c.divisor), c.icons) << c.change << " / " << c.divisor;
}

TEST(LobbyFlights, EachArrivalStepsTheCounterAndTheLastCallsBack) {
  LobbyScene s;
  struct Case {
    int gain, icons;
  };
  for (const Case& c : {Case{4, 1}, Case{50, 10}, Case{1000, 10}, Case{0, 1}, Case{-200, 1}}) {
    SCOPED_TRACE(c.gain);
    const int before = s.ui->_preCoin;
    s.app().UserItem().coins = before + c.gain;
    int done = 0;
    EXPECT_EQ(s.ui->FlyingCoin({0, 0, 0}, [&done] { ++done; }, nullptr), c.icons);
    EXPECT_EQ(s.ui->flyingList.size(), static_cast<size_t>(c.icons));
    s.Run(4);
    EXPECT_EQ(done, 1);
    // The last arrival lands exactly on the stored total, also for a loss: with -200 a single icon
    // takes the counter down.
    EXPECT_EQ(s.ui->_preCoin, before + c.gain);
    EXPECT_TRUE(s.ui->flyingList.empty());
  }
}

TEST(LobbyFlights, StarsWithAnAmountStartBelowTheNewTotal) {
  LobbyScene s;
  s.app().UserItem().star = 40;
  // 12 / 5 gives 2 icons. The counter starts at 40 - 12 = 28 and rises by 6 with each arrival, to
  // 34 and then 40.
  EXPECT_EQ(s.ui->FlyingStar({0, 0, 0}, 12, nullptr, nullptr, 5), 2);
  EXPECT_EQ(s.ui->_preStar, 28) << "shown at once below the total";
  std::vector<int> seen;
  for (int frame = 0; frame < 240; ++frame) {
    s.engine.Step();
    // Keeps each distinct shown value in order, so the step at 34 is found whichever frame it
    // falls on.
    if (seen.empty() || seen.back() != s.ui->_preStar) seen.push_back(s.ui->_preStar);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), 34), seen.end()) << "the first icon steps to 40 - 6";
  EXPECT_EQ(seen.back(), 40);
  s.app().UserChallenge().challengePoint = 30;
  s.ui->_preCp = 0;
  // Had the last argument, 1, been the divisor, 30 / 1 would have been capped at 10 icons.
  EXPECT_EQ(s.ui->FlyingCp({0, 0, 0}, nullptr, nullptr, 1), 6) << "the rate is not used: 30 / 5";
}

TEST(LobbyFlights, CompleteAllLandsEveryIconAtOnce) {
  LobbyScene s;
  s.app().UserItem().coins = 5000;
  int done = 0;
  s.ui->FlyingCoin({0, 0, 0}, [&done] { ++done; }, nullptr);
  // Lands the icons within the call: the callback has run and the list is empty before another
  // frame passes.
  s.ui->FlyingObjectCompleteAll();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(s.ui->flyingList.empty());
  s.Run(0.5f);
  EXPECT_EQ(s.ui->_preCoin, 5000);
  EXPECT_EQ(done, 1) << "no icon lands twice";
}

TEST(LobbyFlights, GiveStarGrantsAndSavesBeforeAtMostTenIconsFly) {
  LobbyScene s;
  s.app().UserItem().star = 3;
  s.ui->_preStar = 3;
  s.ui->GiveStar({0, 0, 0}, 25);
  EXPECT_EQ(s.app().UserItem().star, 28) << "granted at once";
  EXPECT_EQ(s.ui->flyingList.size(), 10u);
  EXPECT_EQ(s.ui->_preStar, 3) << "the counter waits for the icons";
  // Wiping the total in memory means that the 28 read below can only come from the stored record.
  s.app().UserItem().star = 0;
  EXPECT_FALSE(s.app().UserInfoLoad()) << "a stored record is read back";
  EXPECT_EQ(s.app().UserItem().star, 28) << "and saved before the flight";
  s.Run(4);
  EXPECT_EQ(s.ui->_preStar, 28);
}
