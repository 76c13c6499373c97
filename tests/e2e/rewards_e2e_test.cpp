// The reward boxes played through the real program: the star bank opened from the lobby, its
// gauge filled, its first tier paid through the billing sheet and a bonus row taken; the treasure
// box of a deal opened for stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "foundation/date_time.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace rewards_e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// Wednesday 2026-12-30 10:00 UTC.
const int64_t kWednesdayUtc = cardstead::CivilToTicks(2026, 12, 30, 10);

// The folder sits under the working directory rather than in the test's temporary one, so the
// pictures and dumps remain when the test is over. A folder that already exists is no error, and a
// rerun writes to the same names.
fs::path ShotsDir(const std::string& name) {
  const fs::path shots = fs::current_path() / "e2e-shots" / name;
  fs::create_directories(shots);
  return shots;
}

using testing_support::Child;
using testing_support::Path;
using testing_support::Shown;

// A player past the first tour with this week's bank: 520 stars banked, 250 shown last time.
void BankPlayer(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  cardstead::UserStarBank& bank = player.starBank;
  // The bank is started on local time, so the UTC instant is shifted by the offset that holds at
  // that instant before the day is cut out of it.
  const int64_t local = kWednesdayUtc + cardstead::Clock::LocalOffsetTicks(kWednesdayUtc);
  // Taking off the remainder of a day leaves local midnight: with an offset of zero, 10:00 loses
  // its ten hours and 00:00 of 30 December is left. Init then gets 01:00 of that day.
  const int64_t today = local - local % cardstead::kTicksPerDay;
  // Emptied before Init, so that the bank does not carry over values from the player data handed
  // in.
  bank = {};
  bank.Init(today + cardstead::kTicksPerHour);
  bank.saveStar = 520;
  // Less than saveStar on purpose: the gauge has 520 - 250 = 270 stars still to show when the
  // popup opens, and the test expects 520 here once it has been seen.
  bank.lastStarGage = 250;
  bank.isView = true;                      // not the first showing of the cycle
  bank.forceOpenTier = {true, true, true};  // nor one that opens by itself
  player.item.star = 100;
}

// One launch plays the whole visit and the dumps written on the way are checked afterwards,
// followed by the player's saved data. Rows 0 to 2 belong to the first tier, where row 0 is the
// paid one and the other two its bonuses; row 3 starts the next tier.
TEST(StarBankE2E, TheGaugeFillsTheFirstTierIsPaidAndABonusRowTaken) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", BankPlayer, &why)) << why;
  const std::string settings = (dir.path() / "settings.json").string();
  // The same instant as kWednesdayUtc, from which BankPlayer starts the bank, so the two have to
  // be changed together. The unnamed stream closes at the end of the statement, which puts the
  // whole file on disk before the program starts.
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-30T10:00:00Z"}}.dump();
  const fs::path shots = ShotsDir("star_bank");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string p = "**/ui_popup_starbank/Back/Reward/";
  // The order of the steps carries the test. The locked row 3 is tapped before anything is paid,
  // so its refusal is seen while tier 0 is still open, and bonus row 2 is tapped only after the
  // purchase has unlocked it. The waits leave time for the gauge, the sheet and the flying stars
  // before each dump.
  std::ofstream(dir.path() / "run.script")
      << "wait 8\ntap **/Top/StarBank\nwait 0.8\nshot " << at("1_gauge_filling.png") << "\nwait 3\nshot "
      << at("2_tier_open.png") << "\ndump " << at("open.json") << "\n"
      << "tap " << p << "reward_03/infoBack\nwait 0.5\ndump " << at("refused.json") << "\n"
      << "tap " << p << "reward_00/infoBack\nwait 0.5\nshot " << at("3_billing.png") << "\n"
      << "tap Billing Sheet/btn_buy\nwait 0.6\nshot " << at("4_stars_flying.png") << "\nwait 5\nshot "
      << at("5_bonus_open.png") << "\ndump " << at("paid.json") << "\n"
      << "tap " << p << "reward_02/infoBack\nwait 3\ndump " << at("bonus.json") << "\n"
      << "tap **/ui_popup_starbank/Back/Top/close\nwait 1\ndump " << at("closed.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                             settings, "--script", (dir.path() / "run.script").string()});
  // An assertion rather than an expectation, since the dumps read below may not exist if the run
  // stopped early.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json open = Dump(at("open.json"));
  const json* popup = Named(open, "ui_popup_starbank");
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(Path(popup, {"Back", "Gauge", "valuebg", "value"})->value("text", ""), "520");
  EXPECT_TRUE(Shown(Path(popup, {"Back", "Reward", "reward_00", "infoBack", "openBack"})));
  EXPECT_FALSE(Shown(Path(popup, {"Back", "Reward", "reward_00", "infoBack", "lock"}))) << "tier 0 claimable";
  EXPECT_TRUE(Shown(Path(popup, {"Back", "Reward", "reward_03", "infoBack", "lock"}))) << "tier 1 reached, locked";
  // This dump follows the tap on row 3, so a billing sheet in it would mean that a locked tier can
  // be bought.
  EXPECT_EQ(Named(Dump(at("refused.json")), "Billing Sheet"), nullptr) << "a locked row refuses";

  const json paid = Dump(at("paid.json"));
  const json* rows = Path(Named(paid, "ui_popup_starbank"), {"Back", "Reward"});
  EXPECT_TRUE(Shown(Path(rows, {"reward_00", "infoBack", "check"})));
  EXPECT_FALSE(Shown(Path(rows, {"reward_01", "infoBack", "lock"}))) << "the tier's bonus rows open";
  EXPECT_FALSE(Shown(Path(rows, {"reward_03", "infoBack", "lock"}))) << "tier 1 is next";
  EXPECT_TRUE(Shown(Path(Named(Dump(at("bonus.json")), "reward_02"), {"infoBack", "check"})));
  EXPECT_EQ(Named(Dump(at("closed.json")), "ui_popup_starbank"), nullptr);

  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  // The 100 stars given by BankPlayer plus 300 from the rows taken. The 520 in the bank are a
  // separate count, which paying a tier leaves as it was.
  EXPECT_EQ(player->item.star, 100 + 300);
  EXPECT_EQ(player->starBank.saveStar, 520);
  EXPECT_EQ(player->starBank.lastStarGage, 520);
  // The tier now on offer has moved on to 1, while buyTier holds the tier that was paid, 0.
  EXPECT_EQ(player->starBank.currentTier, 1);
  EXPECT_EQ(player->starBank.buyTier, 0);
  ASSERT_TRUE(player->starBank.rewardList);
  EXPECT_TRUE((*player->starBank.rewardList)[0].isPlayCheck);
  EXPECT_TRUE((*player->starBank.rewardList)[2].isPlayCheck);
  // Row 1 was unlocked with row 2 but never tapped, so taking one bonus must not mark its
  // neighbour.
  EXPECT_FALSE((*player->starBank.rewardList)[1].isPlayCheck);
  // Only the tier goes through billing: neither the refused tap nor the bonus row may add a
  // transaction.
  EXPECT_EQ(player->item.grantedTransactions.size(), 1u);
  EXPECT_GT(player->item.hint, 0);
}

// A player whose first box's tour is behind: a Klondike deal's box opened for stars.
void TreasurePlayer(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  // With this flag set the box's own tour stays away and the popup asks its normal price; the next
  // test clears it to get the tour.
  player.tutorial._treasureBox = true;
  player.item.star = 40;
}

TEST(TreasureBoxE2E, ADealsBoxOpensForStarsAndItsItemsReachTheBar) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", TreasurePlayer, &why)) << why;
  const fs::path shots = ShotsDir("treasure_box");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string p = "**/ui_popup_treasurebox/";
  // The deal is played on until the box stands in the top bar, and only then can it be tapped. The
  // back key is pressed while the box is still closed, and the dump after it shows whether the
  // popup held.
  std::ofstream(dir.path() / "run.script")
      << "deal KLONDIKE EASY 5\nwait 3\nline D\nwait 45\nline D\nwait 3\n"
      << "tap **/TopButtons/ui_treasurebox\nwait 1\nshot " << at("1_offer.png") << "\ndump " << at("offer.json") << "\n"
      << "key back\nwait 0.5\ndump " << at("back_refused.json") << "\n"
      << "tap " << p << "Star\nwait 1.5\nshot " << at("2_opened.png") << "\ndump " << at("opened.json") << "\n"
      << "tap " << p << "Ok\nwait 1.5\ndump " << at("taken.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "3",
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const json offer = Dump(at("offer.json"));
  const json* popup = Named(offer, "ui_popup_treasurebox");
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(Path(popup, {"Star", "price"})->value("text", ""), "5");
  EXPECT_EQ(Path(popup, {"MyStar", "InBg", "Label"})->value("text", ""), "40");
  EXPECT_TRUE(Shown(Named(Dump(at("back_refused.json")), "ui_popup_treasurebox"))) << "back only after opening";
  const json opened = Dump(at("opened.json"));
  EXPECT_TRUE(Shown(Named(opened, "Ok")));
  // Once the box is open, Ok is the way out and Close is no longer shown.
  EXPECT_FALSE(Shown(Path(Named(opened, "ui_popup_treasurebox"), {"Close"})));
  const json taken = Dump(at("taken.json"));
  EXPECT_EQ(Named(taken, "ui_popup_treasurebox"), nullptr);
  EXPECT_FALSE(Shown(Named(taken, "ui_treasurebox"))) << "the box left the bar";

  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  // 40 stars less the price of 5 shown on the button.
  EXPECT_EQ(player->item.star, 35) << "exactly the price";
  EXPECT_EQ(player->playData.treasureBoxTotalCount, 1);
}

// A player meeting the first box: the tour points at it, opens the popup with a free star button
// and points at that; the box opens without taking a star.
TEST(TreasureBoxE2E, TheFirstBoxsTourOpensItForFree) {
  // The same deal and seed as the test above, so what differs is the cleared tutorial flag and the
  // path taken through the tour.
  testing_support::TempDir dir;
  std::string why;
  const auto player = [](cardstead::UserInfoData& p) {
    testing_support::PastTheFirstTour(p);
    p.tutorial._treasureBox = false;  // the first box a player meets
    p.item.star = 40;
  };
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", player, &why)) << why;
  const fs::path shots = ShotsDir("treasure_tour");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  // The tour has a box and a star button under its own popup, and the taps go to those rather than
  // to the nodes of the same name in the bar and the treasure popup.
  const std::string tour = "**/ui_popup_helptreasurebox/";
  // Each of the tour's two guide cards is confirmed before the thing it points at is tapped. The
  // last tap, on Ok, goes to the treasure popup itself.
  std::ofstream(dir.path() / "run.script")
      << "deal KLONDIKE EASY 5\nwait 3\nline D\nwait 45\nline D\nwait 3\nshot " << at("1_tour.png") << "\n"
      << "tap " << tour << "Guide/Confirm\nwait 0.5\ntap " << tour << "ui_treasurebox\nwait 1.6\nshot "
      << at("2_free.png") << "\ntap " << tour << "Guide/Confirm\nwait 0.5\ntap " << tour << "Star\nwait 1.5\nshot "
      << at("3_opened.png") << "\ndump " << at("opened.json") << "\ntap **/ui_popup_treasurebox/Ok\nwait 1.5\ndump "
      << at("done.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "3",
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Shown(Named(Dump(at("opened.json")), "Ok")));
  const json done = Dump(at("done.json"));
  EXPECT_EQ(Named(done, "ui_popup_helptreasurebox"), nullptr);
  EXPECT_EQ(Named(done, "ui_popup_treasurebox"), nullptr);
  auto saved = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->item.star, 40) << "the tour's box is free";
  // Written as false before the run, so true here shows that the tour was recorded as done and
  // saved.
  EXPECT_TRUE(saved->tutorial._treasureBox);
  EXPECT_EQ(saved->playData.treasureBoxTotalCount, 1);
}

}  // namespace
}  // namespace rewards_e2e
