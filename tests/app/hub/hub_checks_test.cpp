/*
 * Tests small rule helpers of the hub: comparing app versions, noticing a changed deck for a daily
 * mission, and choosing season logos.
 */
#include <gtest/gtest.h>

#include "app/hub/hub_checks.h"
#include "foundation/user_info_data.h"

using cardstead::HubChecks;

TEST(HubChecks, VersionComparisons) {
  struct Case {
    const char* cur;
    const char* next;
    bool update;
    int compare;
  };
  // Parts compare as numbers, so 1.10 is above 1.9, and a missing part counts as zero. A current
  // version of one part or five, with a letter, empty or ending in a dot compares as -1 but calls
  // for no update, so -1 alone does not mean that an update is due.
  for (const Case& c : {Case{"1.2.3", "1.2.4", true, -1}, Case{"1.10", "1.9", false, 1}, Case{"2.0", "2.0.0", false, 0},
                        Case{"1", "2.0", false, -1}, Case{"1.2.x", "1.3", false, -1}, Case{"1.2.3.4.5", "9.9", false, -1},
                        Case{"", "1.0", false, -1}, Case{"1.0.", "1.1", false, -1}}) {
    SCOPED_TRACE(std::string(c.cur) + " vs " + c.next);
    EXPECT_EQ(HubChecks::IsAppUpdateCheck(c.cur, c.next), c.update);
    EXPECT_EQ(HubChecks::AppBuildVersionCompare(c.cur, c.next), c.compare);
  }
}

TEST(HubChecks, DifferentDeckIsRememberedUntilReset) {
  cardstead::UserInfoData user;
  user.item.currentFrontDeck = 1001;
  user.item.currentBackDeck = 2001;
  user.item.currentTable = 1;
  EXPECT_TRUE(HubChecks::CheckDailyMissionDifferentDeck(user));
  // The first check remembers the decks, so the same user gives false until the reset call below.
  EXPECT_FALSE(HubChecks::CheckDailyMissionDifferentDeck(user));
  HubChecks::InitCheckDailyMissionDiffrentDeck(user);
  EXPECT_TRUE(HubChecks::CheckDailyMissionDifferentDeck(user));
  EXPECT_TRUE(HubChecks::IsPackagePanelValidate(user));
  EXPECT_EQ(HubChecks::GetSeasonEventLogo(cardstead::SEASON_EVENT_TYPE::FESTIVAL), "logotitle_festival");
  // A value outside the enum gives an empty name instead of failing.
  EXPECT_EQ(HubChecks::GetSeasonEventLogo(static_cast<cardstead::SEASON_EVENT_TYPE>(99)), "");
}
