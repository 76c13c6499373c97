#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;

using testing_support::Dump;
using testing_support::Named;

float WorldY(const json& node) { return node["position"][1].get<float>(); }
float WorldX(const json& node) { return node["position"][0].get<float>(); }

// The quests the sample map shows, as the player's record holds them.
const std::vector<std::pair<int, int>> kBuilt = {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                                 {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}};

// A farm map laid out from a template: ten objects, the next site with its bar, a sign board with
// its box. The camera is dragged, pinched to twice the size and double-tapped back; the shots
// show the overlays over their objects and the dump gives every object's draw order by height.
TEST(FarmMapE2E, ObjectsDrawByHeightAndOverlaysFollowTheCamera) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [](cardstead::UserInfoData& player) {
        player.tutorial._start = true;
        player.tutorial._backup = true;
        player.userFarm.lastBuildID = 13;
        player.playData.nextReviewOpenQuest = 1000;  // no review question over the map
        for (const auto& [oid, step] : kBuilt) player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
      },
      &why))
      << why;
  // Kept beside the tests for looking at.
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "farm_map";
  std::filesystem::create_directories(shots);
  // The dumps go beside the shots, to read with them.
  const auto at = [&](const char* name) { return (shots / name).string(); };
  std::ofstream(dir.path() / "run.script")
      << "load FarmTest/test_map\nframes 20\nshot " << (shots / "zoom1.png").string() << "\ndump " << at("zoom1.json")
      << "\ndrag 540,500 220,420 0.4\nframes 90\nshot " << (shots / "drag.png").string() << "\ndump " << at("drag.json")
      << "\npinch 540,810 540,1110 4.8 0.6\nframes 30\nshot " << (shots / "pinch.png").string() << "\ndump "
      << at("pinch.json") << "\ntap 540,900\nframes 4\ntap 540,900\nframes 40\nshot "
      << (shots / "doubletap.png").string() << "\ndump " << at("final.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--resources",
                                             std::string(CARDSTEAD_TEST_FIXTURES) + "/Farm", "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json zoom1 = Dump(at("zoom1.json")), drag = Dump(at("drag.json")), pinch = Dump(at("pinch.json")),
             final = Dump(at("final.json"));
  ASSERT_TRUE(zoom1.is_object());
  const json* tiles = Named(zoom1, "TileRoot");
  const json* farm = Named(zoom1, "Farm");
  ASSERT_NE(tiles, nullptr);
  ASSERT_NE(farm, nullptr);
  // Every map object draws at (its base's y - the farm's y) x -100 unless pinned; lower draws over.
  int objects = 0;
  for (const json& piece : (*tiles)["children"]) {
    if (!piece.contains("sortingGroup") || !piece.value("active", true)) continue;
    const json* root = Named(piece, "Root");
    if (!root) continue;  // the sign board
    const int order = piece["sortingGroup"]["sortingOrder"];
    if (order == -1000) continue;  // flat ground, pinned under everything
    ++objects;
    const int expected = static_cast<int>(std::trunc((WorldY(*root) - WorldY(*farm)) * -100.0f));
    EXPECT_NEAR(order, expected, 1) << piece.value("name", "");
  }
  EXPECT_GE(objects, 5) << "standing objects on the map";
  ASSERT_NE(Named(zoom1, "obj_00_construction"), nullptr) << "the next quest's site";

  // The bar follows the camera: away with the drag, twice as far from the pinch's midpoint after
  // the pinch, and back to its old distance after the double tap.
  const json* bar1 = Named(zoom1, "AgProgress");
  const json* bar2 = Named(drag, "AgProgress");
  const json* bar3 = Named(pinch, "AgProgress");
  const json* bar4 = Named(final, "AgProgress");
  ASSERT_TRUE(bar1 && bar2 && bar3 && bar4);
  EXPECT_LT(WorldX(*bar2), WorldX(*bar1) - 100) << "dragged left, the map moves left";
  // Across: the map's edges may hold the view up and down, but not sideways here.
  EXPECT_NEAR(WorldX(*bar3) / WorldX(*bar2), 2.0f, 0.1f) << "the pinch keeps its midpoint, the screen centre, in place";
  EXPECT_NEAR(WorldX(*bar4) / WorldX(*bar2), 1.0f, 0.35f) << "the double tap zooms back to 1 about the tapped point";
  const json* box = Named(zoom1, "CTalkboxText");
  ASSERT_NE(box, nullptr) << "the sign board's box is up";

  // The player's record is as it was written.
  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->userFarm.lastBuildID, 13);
  for (const auto& [oid, step] : kBuilt) {
    auto it = std::find_if(player->userFarm.objInfoList.begin(), player->userFarm.objInfoList.end(),
                           [oid](const cardstead::UserObjectInfo& o) { return o.oid == oid; });
    ASSERT_NE(it, player->userFarm.objInfoList.end()) << oid;
    EXPECT_EQ(it->step, step) << oid;
  }

  for (const char* name : {"zoom1.png", "pinch.png"}) {
    auto shot = engine::Texture::FromFile((shots / name).string());
    ASSERT_TRUE(shot) << name;
    EXPECT_EQ(shot->width(), 1080);
  }
}

}  // namespace
