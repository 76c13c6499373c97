/*
 * Plays the farmhouse's skin change and the farm hub through the real program and then checks what
 * was left behind. A player record is written first, a script of gestures and dumps drives one
 * headless run, and the JSON dumps are read back after the program has exited. The saved record is
 * read last, so a change that showed on screen but was not stored still fails. The order matters:
 * record and script must both be on disk before the run starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// A player at quest 70 with two season skins of the farmhouse owned.
void Quest70Player(cardstead::UserInfoData& player) {
  testing_support::FarmAtQuest(player, 70);
  // The test picks a look the player already owns; the 22 here is the id it expects on the
  // farmhouse in the saved record.
  player.userFarm.hasSkinList = {22, 25};
}

// The skin ring opened by a held press on the farmhouse, the spring look chosen from it and the farmhouse
// rebuilt in it and saved; then the lobby's farm button opens the hub with every entry open, and
// the horse farm's entry gives its place to the zoo.
TEST(FarmSkinE2E, TheRingDressesTheFarmhouseAndTheHubOpensTheZoo) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), Quest70Player, &why)) << why;
  // Pictures and dumps go under the working directory, apart from the temporary data folder that
  // holds the record and the script.
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "farm_skin";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  std::ofstream script(dir.path() / "run.script");
  // The last drag starts and ends on the same point for 0.7 s, which makes it a held press. The
  // drags and the pinch before it move the view, so the press point holds for that view alone:
  // changing one gesture means finding the point again.
  script << "wait 3\ndrag 990,1040 540,760 0.5\nframes 60\npinch 440,760 640,760 1.6 0.5\nframes 60\ndrag 560,800 1000,800 0.5\nframes 60\nshot " << at("0_panned.png") << "\ndrag 560,850 560,850 0.7\nshot " << at("1_hold.png") << "\nwait 0.5\nshot " << at("2_ring.png")
         << "\ndump " << at("ring.json") << "\ntap **/AgSkinSelect/ui_contents/ui_skin_item1\nwait 1.5\nshot "
         << at("3_dressed.png") << "\ndump " << at("dressed.json") << "\ntap **/Bottom/MenuIcon/FarmManage\nwait 1.5\nshot "
         << at("4_hub.png") << "\ndump " << at("hub.json")
         << "\ntap **/ui_popup_farmmanage/ui_bg/ui_list/HORSE_FARM\nwait 1.5\nshot " << at("5_zoo.png") << "\ndump "
         << at("zoo.json") << "\n";
  // Closing flushes the script to disk; the program opens it by path while this stream object is
  // still alive.
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json ring = Dump(at("ring.json"));
  // The highest index stands for its whole row: counting from 0, item5 is the sixth slot and Step4
  // the fifth.
  EXPECT_TRUE(testing_support::Active(ring, "ui_skin_item5")) << "six season slots";
  EXPECT_TRUE(testing_support::Active(ring, "ui_skin_item_Step4")) << "five step slots";
  const json dressed = Dump(at("dressed.json"));
  EXPECT_NE(Named(dressed, "obj_002_skin2"), nullptr) << "the farmhouse in its spring look";
  EXPECT_FALSE(testing_support::Active(dressed, "ui_skin_item1")) << "the ring closed";

  const json hub = Dump(at("hub.json"));
  const json* popup = Named(hub, "ui_popup_farmmanage");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(testing_support::Active(hub, "fingerPanel")) << "no farm is due";
  // The search starts at the popup, so an object of the same name elsewhere in the scene cannot
  // match.
  const json* horse = Named(*popup, "HORSE_FARM");
  ASSERT_NE(horse, nullptr);
  const json* info = Named(*horse, "info");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->value("text", ""), "Adopt and raise horses");
  const json zoo = Dump(at("zoo.json"));
  EXPECT_EQ(Named(zoo, "ui_popup_farmmanage"), nullptr) << "the zoo took the hub's place";
  EXPECT_NE(Named(zoo, "ui_popup_zoo"), nullptr);

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  const auto& skins = saved->userFarm.objSkinList;
  // The entry is found by object id, so its position in the saved list does not matter.
  const auto farmhouse = std::find_if(skins.begin(), skins.end(), [](const auto& s) { return s.oid == 2; });
  ASSERT_NE(farmhouse, skins.end());
  EXPECT_EQ(farmhouse->skinId, 22);
}

}  // namespace
