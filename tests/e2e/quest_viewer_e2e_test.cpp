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

// A player at quest 120 with every chain object at the step the quest reached.
void Quest120Player(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  player.tutorial._backup = true;
  player.playData.nextReviewOpenQuest = 1000;
  player.userFarm.lastBuildID = 120;
  std::ifstream steps(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  std::map<int, int> reached;
  for (const json& row : json::parse(steps)) {
    const int id = row["id"], cate = row["cate"];
    if (id > 120 || (cate != 0 && cate != 1)) continue;
    reached[row["oid"]] = std::max(reached[row["oid"]], row["step"].get<int>());
  }
  for (const auto& [oid, step] : reached) player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  for (const auto& [oid, step] : std::map<int, int>{{30001, 2}, {30011, 1}, {30021, 1}, {30031, 1}})
    player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  player.farmDelivery.isAniShow = true;
  player.farmDelivery.isShowTutorial = true;
}

// Outside a season the map's low scenery is in its spring drawings; the quest viewer opens on
// the quest being built, its story tab lists the built stories and a title jumps back to its
// quest; the farm's photo, as the lobby's camera button takes it, opens the share sheet.
TEST(QuestViewerE2E, TheViewerJumpsFromAStoryToItsQuestAndTheCameraSharesTheFarm) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), Quest120Player, &why)) << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "quest_viewer";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  const std::string settings = (dir.path() / "settings.json").string();
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T03:10:00Z"}}.dump();
  std::ofstream script(dir.path() / "run.script");
  script << "wait 3\nshot " << at("1_farm.png") << "\ndump " << at("farm.json")
         << "\npopup ui_popup_mission\nwait 1.5\nshot " << at("2_quest.png") << "\ndump " << at("quest.json")
         << "\ntap **/ui_popup_mission/ui_anchor/ui_tabs/btn_story\nwait 1.2\nshot " << at("3_story.png")
         << "\ntap **/ui_story/ui_scrollView/0/Title/bg\nwait 1.5\nshot " << at("4_jump.png") << "\ndump " << at("jump.json")
         << "\ntap **/ui_popup_mission/ui_anchor/btn_close\nwait 1\nfarmphoto\nwait 1.5\nshot "
         << at("5_share.png") << "\ndump " << at("share.json") << "\n";
  script.close();
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--settings", settings,
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json farm = Dump(at("farm.json"));
  const json* effects = Named(farm, "FieldFX");
  ASSERT_NE(effects, nullptr) << "the map carries its six field effects";
  for (const char* fx : {"fx_heart", "fx_flowerleaf", "fx_festival", "fx_summer", "fx_autumn", "fx_snow"}) {
    EXPECT_NE(Named(*effects, fx), nullptr) << fx;
    EXPECT_FALSE(testing_support::Active(farm, fx)) << fx << ": no field effect outside a season";
  }

  const json quest = Dump(at("quest.json"));
  ASSERT_NE(Named(quest, "ui_popup_mission"), nullptr);
  EXPECT_TRUE(testing_support::Active(quest, "ui_quest"));
  EXPECT_TRUE(testing_support::Active(quest, "ui_story")) << "both pages stay awake so the story list starts";
  const json jump = Dump(at("jump.json"));
  EXPECT_TRUE(testing_support::Active(jump, "ui_quest")) << "the title tap went back to the quests";
  const json share = Dump(at("share.json"));
  EXPECT_EQ(Named(share, "ui_popup_mission"), nullptr);
  EXPECT_NE(Named(share, "ui_popup_share"), nullptr) << "the farm's photo is up for sharing";

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->userFarm.lastBuildID, 120) << "looking changes nothing of the farm";
}

}  // namespace
