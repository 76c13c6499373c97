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

// The sample farm with its villagers: Bob by the farmhouse says a line, Steve by the barn shows
// an emoji, Billy by the well holds up the event coin; the shot is kept for looking at.
TEST(FarmNpcE2E, VillagersStandByTheirBuildingsWithTheirBubblesOverThem) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.userFarm.lastBuildID = 13;
        player.playData.nextReviewOpenQuest = 1000;  // no review question over the farm
        for (int oid = 1; oid <= 10; ++oid) player.userFarm.objInfoList.push_back({oid, 1, 0, 0, 0});
      },
      &why))
      << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "farm_npc";
  std::filesystem::create_directories(shots);
  const std::string shot = (shots / "bubbles.png").string(), dump = (shots / "bubbles.json").string();
  std::ofstream(dir.path() / "run.script") << "load FarmTest/npc_map\nframes 40\nshot " << shot << "\ndump " << dump
                                           << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--resources",
                                             std::string(CARDSTEAD_TEST_FIXTURES) + "/Farm", "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json tree = Dump(dump);
  const json* overlays = Named(tree, "FarmUIRoot");
  ASSERT_NE(overlays, nullptr);
  for (const char* villager : {"npc_bob", "npc_steve", "npc_billy", "npc_pet_chicken"})
    EXPECT_NE(Named(tree, villager), nullptr) << villager;
  const json* chat = Named(*overlays, "NPCChat_npc_bob");
  ASSERT_NE(chat, nullptr) << "Bob's line is up";
  const json* text = Named(*chat, "text");
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->value("text", "").empty());
  // The bubble stands over the line's pointer, both over Bob's head.
  EXPECT_GT((*Named(*chat, "bg"))["position"][1].get<float>(), (*chat)["position"][1].get<float>());
  EXPECT_EQ(testing_support::CountNamed(*overlays, "NPCChat_npc_billy") +
                testing_support::CountNamed(*overlays, "NPCChat_npc_steve"),
            1)
      << "one emoji";
  EXPECT_EQ(testing_support::CountNamed(*overlays, "NPCProduct_npc_billy") +
                testing_support::CountNamed(*overlays, "NPCProduct_npc_steve") +
                testing_support::CountNamed(*overlays, "NPCProduct_npc_lotte"),
            1)
      << "one coin";
}

}  // namespace
