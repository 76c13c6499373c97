// End to end: group 1 of a week whose group 0 is won, through the script driver with the loopback
// game server: a priced card the player cannot pay, and the package banner bought on the desktop's
// billing sheet.
#include <gtest/gtest.h>

#include "challenge/challenge_road_kit.h"
#include "e2e/dump_tree.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;

const std::string kStageFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/ChallengeStage";

// Uses at(), so a saved round with too few groups or slots throws and fails the test instead of
// reading past the end. The result refers into `player`, which has to stay alive while it is used.
const cardstead::CChallengeGameData& StageSlot(const cardstead::UserInfoData& player, int group, int slot) {
  return player.userChallenge.firstData.groupList.at(size_t(group)).gameList.at(size_t(slot));
}

TEST(ChallengeStageE2E, TenStarsAskedOfNineShowTheLackOfStarsBoxAndSpendNothing) {
  auto road = challenge_road::Prepare(
      [](cardstead::UserInfoData& player) {
        // One star short of group 1's price of 10.
        player.item.star = 9;
        challenge_road::LayOutRound(player.userChallenge.firstData, true);
      },
      24);
  challenge_road::Play(*road, CARDSTEAD_EXE, kStageFixture + "/lackofstars.txt");
  ASSERT_EQ(road->run.exitCode, 0) << road->run.output;

  const nlohmann::json screen = Dump(road->Out("stage_group1.json"));
  EXPECT_TRUE(testing_support::Active(screen, "WeeklyGame_0"));
  // The quotes are part of the search, so a longer number such as 100 does not match.
  EXPECT_NE(screen.dump().find("\"10\""), std::string::npos) << "group 1's price shows on its cards";
  EXPECT_NE(Named(Dump(road->Out("stage_start.json")), "ui_popup_challenge_start"), nullptr);
  const nlohmann::json box = Dump(road->Out("stage_lackofstars.json"));
  ASSERT_NE(Named(box, "ui_popup_common"), nullptr) << "the lack-of-stars box";
  EXPECT_NE(box.dump().find("Not enough stars."), std::string::npos);
  for (const char* shot : {"stage_group1.png", "stage_start.png", "stage_lackofstars.png"})
    EXPECT_TRUE(fs::exists(road->Out(shot))) << shot;

  // Read from the player folder after the game has exited, so these checks cover what was saved
  // and not just what was on the screen.
  const auto saved = testing_support::ReadPlayer(road->data);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->item.star, 9) << "nothing spent";
  // Price and lock are both unchanged: the refused start must not leave the card half paid, with
  // its price gone or its state moved on.
  EXPECT_EQ(StageSlot(*saved, 1, 0).cost, 10);
  EXPECT_EQ(StageSlot(*saved, 1, 0).state, cardstead::CHALLENGE_GAME_STATE::LOCK) << "the card stays priced";
}

TEST(ChallengeStageE2E, GroupOnesPackageBannerIsBoughtOnTheBillingSheet) {
  // Filled in by the setup callback, so the final check counts from the stars the player really
  // started with.
  int stars = 0;
  auto road = challenge_road::Prepare(
      [&stars](cardstead::UserInfoData& player) {
        player.item.star = 30;
        stars = player.item.star;
        player.userChallenge.challengePoint = 40;
        challenge_road::LayOutRound(player.userChallenge.firstData, true);
      },
      24);
  challenge_road::Play(*road, CARDSTEAD_EXE, kStageFixture + "/banner.txt");
  ASSERT_EQ(road->run.exitCode, 0) << road->run.output;

  const nlohmann::json group = Dump(road->Out("banner_group1.json"));
  EXPECT_TRUE(testing_support::Active(group, "PackageBanner"));
  EXPECT_NE(group.dump().find("02:00:00"), std::string::npos) << "two hours from the first check, on the held clock";
  const nlohmann::json offer = Dump(road->Out("banner_package.json"));
  ASSERT_NE(Named(offer, "ui_popup_challenge_package"), nullptr);
  // The offer shows the same two hours as the banner, but in hours and minutes without the
  // seconds.
  EXPECT_NE(offer.dump().find("02h 00m"), std::string::npos);
  // The offer popup and the banner behind it are checked separately: one has to close and the
  // other has to disappear.
  const nlohmann::json after = Dump(road->Out("banner_bought.json"));
  EXPECT_EQ(Named(after, "ui_popup_challenge_package"), nullptr) << "obtained, the offer closed";
  EXPECT_FALSE(testing_support::Active(after, "PackageBanner")) << "a bought package is never offered again";
  for (const char* shot : {"banner_group1.png", "banner_package.png", "banner_billing.png", "banner_counters.png",
                           "banner_bought.png"})
    EXPECT_TRUE(fs::exists(road->Out(shot))) << shot;

  const auto saved = testing_support::ReadPlayer(road->data);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->item.hasPurchaseItem(301));
  EXPECT_EQ(saved->item.grantedTransactions.size(), 1u) << "one verified transaction, granted once";
  // The package adds 400 stars and 200 points, so the player ends with 430 and 240.
  EXPECT_EQ(saved->item.star, stars + 400);
  EXPECT_EQ(saved->userChallenge.challengePoint, 40 + 200);
}

}  // namespace
