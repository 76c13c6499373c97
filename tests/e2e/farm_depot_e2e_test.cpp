/*
 * Runs the whole game headless against a prepared player and checks the farm's depot and garden
 * bubble from the outside. DepotPlayer fills the save from the step table, the test writes it with
 * a fixed clock and a tap script, and RunGame plays them. The script leaves a JSON tree dump at
 * each stage. The checks read those dumps after the game exits, then the save itself.
 */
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

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

json DepotStepTable() {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  return json::parse(in);
}

// A player at quest 70: every chain object up to it built, the horse farm standing, the depot's
// shows seen with the Quinn bike out, and today's harvest waiting.
void DepotPlayer(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  player.tutorial._backup = true;
  player.playData.nextReviewOpenQuest = 1000;
  player.userFarm.lastBuildID = 70;
  for (const json& r : DepotStepTable()) {
    // Rows past quest 70 are skipped. A later row for the same oid overwrites the earlier step, so
    // the table's order decides which step an object ends on.
    if (r["id"].get<int>() > 70 || r["cate"].get<int>() == 9) continue;
    player.userFarm.GetObjectData(r["oid"].get<int>(), true)->step = r["step"].get<int>();
  }
  // Set after the loop so these steps win over any the table gave the same objects.
  player.userFarm.GetObjectData(30001, true)->step = 2;
  for (int oid : {30011, 30021, 30031}) player.userFarm.GetObjectData(oid, true)->step = 1;  // no farm guide due
  player.userFarm.scenarioID = 1000;
  player.item.coins = 0;
  cardstead::UserFarmDelivery& d = player.farmDelivery;
  d.isFirstClick = true;
  d.isAniShow = true;
  d.isShowTutorial = true;
  d.rewardList.resize(3);
  d.rewardList[0].curState = cardstead::DeliveryRewardState::IN_DELIVERY;
  // About a week after the test's FixedUtcNow of 29 December 2026, so the order is still under way
  // when the farm opens.
  d.rewardList[0].finishTime = cardstead::CivilToTicks(2027, 1, 5, 0);
  // Index 0 matches rewardList[0], the one order put in delivery above.
  d.quinnDeliveryIndex = 0;
  player.farming._isShowScenario = true;
  player.farming._isCanReceive = true;
}

// The depot beside the farmhouse with its bikes set from the orders, the garden bubble over its
// object; a tap on the depot's icon opens the delivery popup, a tap on the bubble the garden's.
TEST(FarmDepotE2E, TheDepotAndTheBubbleOpenTheirPopups) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", DepotPlayer, &why)) << why;
  const std::string settings = (dir.path() / "settings.json").string();
  // The temporary stream closes at the end of the statement, so the settings are on disk before
  // the game starts.
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T03:10:00Z"}}.dump();
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "farm_depot";
  std::filesystem::create_directories(shots);
  const auto at = [&](const char* name) { return (shots / name).string(); };
  // The drag comes before the farm dump and both taps, and the back key closes the delivery popup
  // before the bubble is tapped.
  std::ofstream(dir.path() / "run.script")
      << "wait 8\nshot " << at("0_farm.png") << "\ndrag 1000,700 200,700 0.5\nwait 1.5\nshot " << at("1_farm.png") << "\ndump " << at("farm.json") << "\n"
      << "tap **/AgDelivery/icon\nwait 1.5\nshot " << at("2_delivery.png") << "\ndump " << at("delivery.json")
      << "\nkey back\nwait 1.5\n"
      << "tap **/AgFarmingBubble/bubble/art\nwait 1.5\nshot " << at("3_garden.png") << "\ndump " << at("garden.json")
      << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                             settings, "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // Kept in a variable because the pointers from Named point into this tree.
  const json farm = Dump(at("farm.json"));
  const json* depot = Named(farm, "obj_00_delivery");
  ASSERT_NE(depot, nullptr);
  EXPECT_TRUE(testing_support::Active(farm, "obj_00_delivery"));
  const json* quinn = Named(*depot, "obj_farm_bike_01");
  const json* rider = Named(*depot, "obj_farm_bike_02");
  ASSERT_NE(quinn, nullptr);
  ASSERT_NE(rider, nullptr);
  // Each default is the failing value: a node without an "active" key fails both this check and
  // the rider's.
  EXPECT_FALSE(quinn->value("active", true)) << "the Quinn bike is out";
  EXPECT_TRUE(rider->value("active", false)) << "no rider is out";
  const json* bubble = Named(farm, "AgFarmingBubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(testing_support::Active(*bubble, "bubble")) << "a harvest waits";

  EXPECT_NE(Named(Dump(at("delivery.json")), "ui_popup_farmdelivery"), nullptr);
  EXPECT_NE(Named(Dump(at("garden.json")), "ui_popup_farming"), nullptr);
  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->userFarm.lastBuildID, 70);
  EXPECT_TRUE(saved->farmDelivery.isAniShow);
  EXPECT_EQ(saved->farmDelivery.quinnDeliveryIndex, 0);
}

}  // namespace
