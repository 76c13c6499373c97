/*
 * Checks the star bank's button, the flight of newly saved stars to it, and the no-ads button,
 * which gives way to a valid bank. ValidBank sets the player's bank before the controller switches
 * the button on; the routines then run through Run. The flight reads lastStarAdd from the player,
 * so a test sets that count just before it starts the routine.
 */
#include <gtest/gtest.h>

#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {

// Puts Now inside the bank's period, one day after the start and three days before the end, so the
// end can be crossed by moving the clock.
void ValidBank(AppManager& app) {
  UserStarBank& bank = app.UserStarBank();
  bank.isOn = true;
  bank.startDate = AppManager::Now() - kTicksPerDay;
  bank.endDate = AppManager::Now() + 3 * kTicksPerDay;
  bank.resetTime = AppManager::Now() + 7 * kTicksPerDay;  // no weekly reset meanwhile
}

}  // namespace

TEST(StarBank, IconsAndFlightTimeGrowWithTheStarsSaved) {
  struct Case {
    int stars, icons;
  };
  // Up to six stars still give 6 icons, 7 and 8 share 7, and 9 gives 8; 31 and 32 both give 15.
  for (const Case& c : {Case{1, 6}, Case{6, 6}, Case{7, 7}, Case{8, 7}, Case{9, 8}, Case{31, 15}, Case{32, 15}})
    EXPECT_EQ(UIManager::StarBankIconCount(c.stars), c.icons) << c.stars;
  // Nine more icons add 0.45 s, which is 0.05 s for each.
  EXPECT_FLOAT_EQ(UIManager::StarBankFlightSeconds(6), 1.15f);
  EXPECT_FLOAT_EQ(UIManager::StarBankFlightSeconds(15), 1.6f);
}

TEST(StarBank, TheAddStarFlightBlocksTouchesWhileItFliesAndEndsOnTime) {
  FeatureScene s;
  ValidBank(s.app());
  s.ui->isCanTouch = true;
  s.ui->SwitchStarBank(false);
  // Gives the open clip time to reach idle; the flight is started only on a button that has
  // settled.
  s.Run(1);
  ASSERT_TRUE(s.ui->_isStarBankIdle);
  ASSERT_TRUE(s.ui->IsStarBankValidate());
  // 31 stars make 15 icons and so a flight of 1.6 s, which the times below are cut to.
  s.app().UserStarBank().lastStarAdd = 31;
  auto flight = s.ui->StartRoutine(s.ui->PlayStarBankAddStar());
  s.Run(0.1f);
  EXPECT_TRUE(s.ui->isPlayingAddStar);
  EXPECT_FALSE(s.ui->isCanTouch);
  EXPECT_EQ(s.ui->_starBankSignTr->transform().childCount(), 3 + 15) << "fifteen stars fly under the sign";
  EXPECT_EQ(s.app().UserStarBank().lastStarAdd, 0);
  // 0.1 + 1.45 s is 1.55 s, just short of the end; the next 0.2 s reach 1.75 s and pass it.
  s.Run(1.45f);
  EXPECT_TRUE(flight.running()) << "1.6 s for 15 icons";
  s.Run(0.2f);
  EXPECT_FALSE(flight.running());
  EXPECT_TRUE(s.ui->isCanTouch) << "the touch flag comes back";
}

TEST(StarBank, NoNewStarsOrANegativeCountEndsAtOnceTouchingNothing) {
  for (int stars : {0, -4}) {
    FeatureScene s;
    ValidBank(s.app());
    s.ui->isCanTouch = true;
    s.ui->SwitchStarBank(false);
    s.Run(1);
    s.app().UserStarBank().lastStarAdd = stars;
    auto flight = s.ui->StartRoutine(s.ui->PlayStarBankAddStar());
    s.Run(0.05f);
    EXPECT_FALSE(flight.running());
    EXPECT_TRUE(s.ui->isCanTouch);
    // The sign keeps its own three children, so no star was created under it.
    EXPECT_EQ(s.ui->_starBankSignTr->transform().childCount(), 3);
  }
}

TEST(NoAds, HiddenWithTheNoBannerItemOrAValidBank) {
  struct Case {
    bool noBanner, bank, shown;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    FeatureScene s;
    s.app().UserItem().hasNoBanner = c.noBanner;
    s.app().UserStarBank().isOn = false;  // a new player's bank may be in its week
    if (c.bank) ValidBank(s.app());
    s.ui->SwitchNoAds(false);
    EXPECT_EQ(s.ui->_noAdsAni->gameObject()->activeInHierarchy(), c.shown) << c.noBanner << c.bank;
  }
}

TEST(StarBank, TheBankEndingWhileShownClosesTheButtonWithinASecond) {
  FeatureScene s;
  ValidBank(s.app());
  s.ui->SwitchStarBank(false);
  s.Run(0.5f);
  // Four days on is past the bank's end at three days but before its reset at seven, so only the
  // end can close the button.
  FeatureScene::SetClock(FeatureScene::Noon() + 4 * kTicksPerDay);
  s.Run(0.6f);  // the check of the first whole second finds it over
  EXPECT_TRUE(s.ui->_starBankAni->IsPlaying("LuckycardPanel_out"));
  EXPECT_FALSE(s.ui->StarBankTimeChecker.running());
}
