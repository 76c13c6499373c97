/*
 * Runs the garden harvest from deal-out to payout in the real program, then compares the coin
 * label on screen with the coins in the saved record. The player is built from the farm step table
 * with an empty purse, which lets the final balance stand for the harvest alone. One script drives
 * the harvest and then the explanation popup, writing a dump at the points the assertions need.
 * The assertions run after the program has ended, first on the dumps and then on the record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// The table is read from disk and parsed anew on each call; a missing or malformed file makes the
// parse throw.
json GardenStepTable() {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  return json::parse(in);
}

// A returning player at quest 30 (every object up to it built) owning the ten shipped designs.
void GardenPlayer(cardstead::UserInfoData& player) {
  // These flags mark the introductions as already seen.
  player.tutorial._start = true;
  player.tutorial._backup = true;
  // Far above quest 30, the quest this player stands at.
  player.playData.nextReviewOpenQuest = 1000;
  player.farmDelivery.isAniShow = true;
  player.farming._isShowScenario = true;
  player.userFarm.lastBuildID = 30;
  // Rows past quest 30 and those of category 9 are left out. Each remaining row overwrites its
  // object's step, so with several rows for one object the last in file order wins: steps 1 and
  // then 2 leave it at 2.
  for (const json& r : GardenStepTable()) {
    if (r["id"].get<int>() > 30 || r["cate"].get<int>() == 9) continue;
    // The pointer is used unchecked, so the call has to hand back an entry for each object in the
    // table.
    player.userFarm.GetObjectData(r["oid"].get<int>(), true)->step = r["step"].get<int>();
  }
  player.userFarm.scenarioID = 100;
  // Starting from nothing makes the saved balance equal to the harvest's payout, which the
  // comparison with the label at the end relies on.
  player.item.coins = 0;
  player.item.frontOwnDeck = {1001, 1002, 1003};
  player.item.backOwnDeck = {2001, 2002, 2003, 2004};
  player.item.tableOwn = {1, 2, 3};
}

// The day's harvest played through the driver: the deal-out, a card tapped by name, the flip,
// the card bonus in flight, the result page, the desktop ad's doubling and the last press; the
// saved record then holds the doubled coins and the reset. The explanation's three pages follow.
TEST(GardenPopupE2E, TheHarvestIsPlayedDoubledAndSaved) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", GardenPlayer, &why)) << why;
  const std::string settings = (dir.path() / "settings.json").string();
  // The clock is pinned so that the run does not depend on the day it is made. The unnamed stream
  // closes at the end of the statement, so the file is complete before the program reads it.
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T03:10:00Z"}}.dump();
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "garden_popup";
  std::filesystem::create_directories(shots);
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string p = "**/ui_popup_farming/Back/";
  // The short waits catch animations midway for the pictures, while the longer ones let a page
  // settle before the next press. Changing one shifts what each later step meets.
  std::ofstream(dir.path() / "run.script")
      << "wait 10\npopup ui_popup_farming\nwait 0.5\nshot " << at("1_dealout.png") << "\nwait 1\n"
      << "tap " << p << "cropsCard/card2root/card\nwait 1.9\nshot " << at("2_flip.png") << "\nwait 2\nshot "
      << at("3_crop.png") << "\ndump " << at("crop.json") << "\n"
      << "tap " << p << "nextBtn\nwait 5\nshot " << at("4_garden.png") << "\n"
      << "tap " << p << "nextBtn\nwait 0.75\nshot " << at("5_cardbonus.png") << "\nwait 7\nshot " << at("6_pets.png")
      << "\ntap " << p << "nextBtn\nwait 6\nshot " << at("7_result.png") << "\ndump " << at("result.json") << "\n"
      << "tap " << p << "adBtn\nwait 1\nshot " << at("8_ad.png") << "\nwait 6\nwait 1.5\nshot " << at("9_doubling.png")
      << "\nwait 3\ndump " << at("doubled.json") << "\n"
      << "tap " << p << "nextBtn\nwait 0.4\nshot " << at("10_coins.png") << "\nwait 4\nshot " << at("11_counter.png")
      << "\ndump " << at("final.json") << "\n"
      << "popup ui_popup_farming_tutorial\nwait 1\nshot " << at("12_help_0.png") << "\ntap **/ui_popup_farming_tutorial/Back/nextBtn\n"
      << "wait 0.6\nshot " << at("13_help_1.png") << "\ntap **/ui_popup_farming_tutorial/Back/nextBtn\nwait 0.6\nshot "
      << at("14_help_2.png") << "\ndump " << at("help.json") << "\ntap **/ui_popup_farming_tutorial/Back/nextBtn\nwait 1\ndump "
      << at("help_closed.json") << "\n";
  auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                       settings, "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json crop = Dump(at("crop.json"));
  const json* name = Named(crop, "cropsName");
  ASSERT_NE(name, nullptr);
  // Which crop comes up is left open; the label only has to be filled in.
  EXPECT_FALSE(name->value("text", "").empty()) << "the picked card named the crop";
  const json doubled = Dump(at("doubled.json"));
  const json* value = Named(doubled, "coinValue");
  ASSERT_NE(value, nullptr);
  const std::string shown = value->value("text", "");
  // The dump is a temporary here, so the pointer found in it may be compared with null but not
  // kept.
  EXPECT_EQ(Named(Dump(at("final.json")), "ui_popup_farming"), nullptr) << "the last press closed it";

  EXPECT_NE(Named(Dump(at("help.json")), "ui_popup_farming_tutorial"), nullptr);
  EXPECT_EQ(Named(Dump(at("help_closed.json")), "ui_popup_farming_tutorial"), nullptr) << "the third Next closed it";

  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  std::string grouped = std::to_string(player->item.coins);
  // Commas go in from the right, so the positions still to come stay valid: 1234567 becomes
  // 1234,567 at 4 and 1,234,567 at 1. The size is cast to int because a number of one or two
  // digits must give a negative start and skip the loop; unsigned arithmetic would wrap round.
  for (int i = static_cast<int>(grouped.size()) - 3; i > 0; i -= 3) grouped.insert(static_cast<size_t>(i), ",");
  EXPECT_EQ(shown, grouped) << "the doubled total is what was saved";
  EXPECT_GE(player->item.coins, 8000);
  // A doubled payout added to an empty purse has to be even.
  EXPECT_EQ(player->item.coins % 2, 0);
  // The reset: nothing left to receive, one harvest counted and no crop chosen.
  EXPECT_FALSE(player->farming._isCanReceive);
  EXPECT_EQ(player->farming._rewardCount, 1);
  EXPECT_EQ(player->farming._cropsType, -1);

}

}  // namespace
