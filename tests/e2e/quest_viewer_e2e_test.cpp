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
#include "foundation/date_time.h"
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
    // The stories up to the next construction's are told, so none holds the lobby on arrival.
    if (id <= 121) player.userFarm.scenarioID = std::max(player.userFarm.scenarioID, row.value("scenario_id", 0));
    if (id > 120 || (cate != 0 && cate != 1)) continue;
    reached[row["oid"]] = std::max(reached[row["oid"]], row["step"].get<int>());
  }
  for (const auto& [oid, step] : reached) player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  for (const auto& [oid, step] : std::map<int, int>{{30001, 2}, {30011, 1}, {30021, 1}, {30031, 1}})
    player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  player.farmDelivery.isAniShow = true;
  player.farmDelivery.isShowTutorial = true;
}

// How many renderers of the dump draw the drawing `name`.
int SpritesNamed(const json& node, const std::string& name) {
  int n = node.contains("sprite") && node["sprite"].value("name", "") == name ? 1 : 0;
  if (const json* kids = testing_support::ChildrenOf(node))
    for (const json& child : *kids) n += SpritesNamed(child, name);
  return n;
}

// Outside a season the map's low scenery is in its spring drawings; the quest viewer opens on
// the quest being built, its story tab lists the built stories and a title jumps back to its
// quest; the farm's photo opens the share sheet with it.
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

  // Outside a season the low scenery keeps its spring drawings.
  EXPECT_GT(SpritesNamed(farm, "prop_bush_01_spring"), 0);
  EXPECT_EQ(SpritesNamed(farm, "prop_tree_03_halloween"), 0);

  const json quest = Dump(at("quest.json"));
  ASSERT_NE(Named(quest, "ui_popup_mission"), nullptr);
  EXPECT_TRUE(testing_support::Active(quest, "ui_quest"));
  EXPECT_TRUE(testing_support::Active(quest, "ui_story")) << "both pages stay awake so the story list starts";
  const json jump = Dump(at("jump.json"));
  EXPECT_TRUE(testing_support::Active(jump, "ui_quest")) << "the title tap went back to the quests";
  const json share = Dump(at("share.json"));
  EXPECT_EQ(Named(share, "ui_popup_mission"), nullptr);
  EXPECT_NE(Named(share, "ui_popup_share"), nullptr) << "the farm's photo is up for sharing";
  EXPECT_TRUE(testing_support::Active(share, "caption")) << "the photo carries the farm's caption";

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->userFarm.lastBuildID, 120) << "looking changes nothing of the farm";
}

// Inside a Halloween season the map wears the season's drawings, pumpkins and autumn leaves, and
// its falling-leaves effect runs alone; the quest viewer opens over it as usual.
TEST(QuestViewerE2E, AHalloweenSeasonRedressesTheMapAndRunsItsFieldEffect) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), Quest120Player, &why)) << why;
  // The clock is held inside the season's window (wide enough for any local time zone).
  const int64_t held = cardstead::CivilToTicks(2026, 10, 30, 3, 0, 0);
  testing_support::WriteSeason(dir.path(), cardstead::SEASON_EVENT_TYPE::HALLOWEEN, held - 10 * cardstead::kTicksPerDay,
                               held + 10 * cardstead::kTicksPerDay);
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "quest_viewer";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  const std::string settings = (dir.path() / "settings.json").string();
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-10-30T03:00:00Z"}}.dump();
  std::ofstream script(dir.path() / "run.script");
  script << "wait 3\nshot " << at("h1_farm.png") << "\ndump " << at("h_farm.json") << "\npopup ui_popup_mission\nwait 1.5\nshot "
         << at("h2_quest.png") << "\ndump " << at("h_quest.json") << "\n";
  script.close();
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--settings", settings,
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json farm = Dump(at("h_farm.json"));
  const json* effects = Named(farm, "FieldFX");
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(testing_support::Active(farm, "fx_autumn")) << "Halloween's falling leaves";
  for (const char* fx : {"fx_heart", "fx_flowerleaf", "fx_festival", "fx_summer", "fx_snow"})
    EXPECT_FALSE(testing_support::Active(farm, fx)) << fx;
  // The table's mixed names: pumpkin trees and bushes beside autumn leaves, no plain drawing left.
  for (const char* drawn : {"prop_tree_03_halloween", "prop_bush_01_halloween", "prop_tree_01_autumn"})
    EXPECT_GT(SpritesNamed(farm, drawn), 0) << drawn;
  for (const char* plain : {"prop_tree_03", "prop_bush_01", "prop_tree_01", "prop_bush_01_spring"})
    EXPECT_EQ(SpritesNamed(farm, plain), 0) << plain;

  const json quest = Dump(at("h_quest.json"));
  EXPECT_TRUE(testing_support::Active(quest, "ui_popup_mission"));
  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->userFarm.lastBuildID, 120);
}

}  // namespace
