/*
 * Checks which side buttons the lobby shows when the player returns from a deal. One helper makes
 * a set of features due or not due in the player's records, the other replays the return, and the
 * tests then read the active objects and UIManager's idle flags. The records must be set before
 * the return, because the switch reads them then. An idle flag shows that a button went through
 * its switch, which an active object alone does not prove.
 */
#include <gtest/gtest.h>

#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {

// The lobby back from a deal: hidden during it, shown again, the arrival chain hiding the side
// buttons at its start and showing them at its end.
void BackFromADeal(FeatureScene& s) {
  s.lobby->SetActive(false);
  s.Run(0.2f);
  s.lobby->SetActive(true);
  // Hide and show follow each other with no frame between them, so the switch has to cope with
  // being restarted at once; the 1.5 s afterwards let it finish.
  s.ui->SetSideUIVisible(false);
  s.ui->SetSideUIVisible(true);
  s.Run(1.5f);
}

// Writes both states in full, so a second call with false undoes the first. A random box tick of
// -1 is due right away, while one an hour ahead is not.
void DueFeatures(AppManager& app, bool due) {
  const int64_t now = AppManager::Now();
  app.UserInfo().userRandomBox._nextOpenTick = due ? -1 : now + kTicksPerHour;
  UserWinBoxData& box = app.UserInfo().userWinBox;
  box.winboxOn = due;
  box.winningStreak = 4;
  UserPassEvent& pass = app.UserInfo().userPassEvent;
  pass.state = due ? PASS_STATE::PLAY : PASS_STATE::NONE;
  pass.settleDate.ticks = now + 3 * kTicksPerDay;
  UserStarBank& bank = app.UserStarBank();
  bank.isOn = due;
  // The dates hold in both states: the bank began yesterday and ends in three days. Only isOn
  // decides whether it counts as running.
  bank.startDate = now - kTicksPerDay;
  bank.endDate = now + 3 * kTicksPerDay;
  bank.resetTime = now + 7 * kTicksPerDay;  // no weekly reset meanwhile
}

}  // namespace

TEST(LobbySideButtons, BackFromADealTheFinishedLobbySwitchesEachDueButtonAndHidesTheOthers) {
  FeatureScene s;
  s.AllGamesPlayed();
  s.app().Usertutorial().startFlow = START_FLOW_STEP::FINISH;
  DueFeatures(s.app(), true);
  UserItemData& item = s.app().UserItem();
  // Both offers are stamped with the present time and have run out when the lobby comes back,
  // which is what brings up offer 107 below.
  item.AddLimitPackage(UserLimitPackageData(125, -1, AppManager::Now()));
  item.AddLimitPackage(UserLimitPackageData(126, -1, AppManager::Now()));
  BackFromADeal(s);

  EXPECT_TRUE(s.ui->_luckyBonus.idle);
  EXPECT_TRUE(s.Active("Top/Randombox/Randombox_btn"));
  EXPECT_TRUE(s.ui->_randomBox.idle) << "switched, so a tap opens the box";
  // With the scenario marked as shown, the tap leads straight to the popup.
  s.app().UserInfo().userRandomBox._isShowScenario = true;
  s.ui->OnClickRandomBox();
  EXPECT_EQ(s.Open("ui_popup_randombox"), 1);
  s.Answer("ui_popup_randombox", UIPopupMsg::Cancel);
  EXPECT_TRUE(s.ui->_winBox.idle);
  EXPECT_EQ(s.Text("Top/WinBox/Package_btn/Root/dayLabel"), "4");
  EXPECT_TRUE(s.ui->isPlayingPassTimer) << "the pass counts down (its slot may be past the column's six)";
  EXPECT_TRUE(s.ui->_isStarBankIdle);
  EXPECT_TRUE(s.ui->StarBankTimeChecker.running()) << "the bank's hot time and end are watched";
  // The star bank and the no-ads button exclude each other: here the running bank hides it, and
  // further down it returns once the bank is off.
  EXPECT_FALSE(s.Active("Top/NoAds/Package_btn")) << "a valid bank hides the no-ads button";
  ASSERT_NE(item.GetLimitpackageData(107), nullptr) << "the recommended offer after both ran out";
  EXPECT_TRUE(s.ui->_specialPackUI.on);
  EXPECT_FALSE(s.ui->_deliveryPackUI.on);

  // The next time nothing is due: the buttons go, the no-ads offer comes back.
  DueFeatures(s.app(), false);
  // The same scene is used again, so this also proves that buttons already switched on are taken
  // back.
  BackFromADeal(s);
  EXPECT_FALSE(s.Active("Top/Randombox"));
  EXPECT_FALSE(s.ui->_randomBox.idle);
  EXPECT_FALSE(s.Active("Top/WinBox"));
  EXPECT_FALSE(s.Active("Top/PassPackage"));
  EXPECT_FALSE(s.ui->_isStarBankIdle);
  EXPECT_TRUE(s.ui->_isNoadsIdle);
}

TEST(LobbySideButtons, DuringTheStartFlowOnlyItsStepsShowButtons) {
  FeatureScene s;
  s.AllGamesPlayed();
  s.app().Usertutorial().startFlow = START_FLOW_STEP::FIRST_TUTORIAL_END;
  // Everything is made due on purpose: a button that stays hidden is then held back by the start
  // flow's step and not by its own record.
  DueFeatures(s.app(), true);
  BackFromADeal(s);
  EXPECT_FALSE(s.Active("Bottom/Bg/LobbyIcon/LuckyCard"));
  EXPECT_FALSE(s.Active("Top/Randombox"));
  EXPECT_FALSE(s.Active("Top/StarBank"));
  EXPECT_FALSE(s.Active("Top/NoAds"));
  EXPECT_TRUE(s.ui->_winBox.idle) << "the first step's own switches still run";
}
