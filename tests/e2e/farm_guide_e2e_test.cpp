#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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

// A player who has just reached quest 47 with the horse farm built: the chicken farm is due, so
// the lobby's arrival runs the forced farm guide.
void Quest47Player(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  player.tutorial._backup = true;
  player.playData.nextReviewOpenQuest = 1000;
  player.userFarm.lastBuildID = 47;
  std::ifstream steps(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  std::map<int, int> reached;
  for (const json& row : json::parse(steps)) {
    const int id = row["id"], cate = row["cate"];
    // The stories up to the next construction's are told, so none holds the arrival.
    if (id <= 48) player.userFarm.scenarioID = std::max(player.userFarm.scenarioID, row.value("scenario_id", 0));
    if (id > 47 || (cate != 0 && cate != 1)) continue;
    reached[row["oid"]] = std::max(reached[row["oid"]], row["step"].get<int>());
  }
  for (const auto& [oid, step] : reached) player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  player.userFarm.objInfoList.push_back({30001, 2, 0, 0, 0});
  player.farmDelivery.isAniShow = true;
  player.farmDelivery.isShowTutorial = true;
}

// The guide points at the lobby's farm button; the hub it opens holds the player on the due
// chicken farm (the back key cannot close it), whose entry unlocks and builds the farm; after the
// build popup the farm's zoo opens.
TEST(FarmGuideE2E, AtQuest47TheGuideLeadsThroughTheHubToTheChickenFarm) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), Quest47Player, &why)) << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "farm_guide";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  std::ofstream script(dir.path() / "run.script");
  script << "until **/ui_popup_helpanimalfarm 30\nwait 1\nshot " << at("1_guide.png") << "\ndump " << at("guide.json")
         << "\ntap **/FarmManage/back\nwait 1.5\nshot " << at("2_hub.png") << "\ndump " << at("hub.json")
         << "\nkey back\nwait 0.5\ndump " << at("held.json")
         << "\ntap **/ui_popup_farmmanage/ui_bg/ui_list/CHICKEN_FARM\nwait 3\nshot " << at("2b_after.png") << "\ndump " << at("after.json") << "\nuntil **/ui_popup_farmbuild/btn_ok 30\nwait 1\nshot " << at("3_built.png") << "\ntap **/ui_popup_farmbuild/btn_ok\nuntil **/ui_popup_zoo 30\nwait 1.5\nshot "
         << at("4_zoo.png") << "\ndump " << at("zoo.json") << "\n";
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json guide = Dump(at("guide.json"));
  EXPECT_TRUE(testing_support::Active(guide, "ui_popup_helpanimalfarm"));
  const json hub = Dump(at("hub.json"));
  ASSERT_NE(Named(hub, "ui_popup_farmmanage"), nullptr);
  EXPECT_TRUE(testing_support::Active(hub, "fingerPanel")) << "the hub points at the due farm";
  const json held = Dump(at("held.json"));
  EXPECT_NE(Named(held, "ui_popup_farmmanage"), nullptr) << "the back key does not close the hub during the guide";
  const json zoo = Dump(at("zoo.json"));
  EXPECT_NE(Named(zoo, "ui_popup_zoo"), nullptr) << "the built farm's zoo opens";
  EXPECT_EQ(Named(zoo, "ui_popup_farmmanage"), nullptr) << "the guide closed the hub";
  EXPECT_EQ(Named(zoo, "ui_popup_helpanimalfarm"), nullptr);

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  const auto& objects = saved->userFarm.objInfoList;
  const auto chicken = std::find_if(objects.begin(), objects.end(), [](const auto& o) { return o.oid == 30011; });
  ASSERT_NE(chicken, objects.end()) << "the chicken farm was built";
  EXPECT_GE(chicken->step, 1);
  EXPECT_TRUE(saved->farmZoo.isPlayForceTutorial) << "the guide is not offered again";
}

}  // namespace
