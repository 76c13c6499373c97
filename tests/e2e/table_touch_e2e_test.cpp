// A touch on the card table, played by the real program: the table design's touch particle shows
// where the finger landed, inside a UI tree of its own and over the table, and the design stays
// the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;

// The player record has to be written before the program starts, and the dumps and the saved
// record are read after it has exited with 0.
TEST(TableTouchE2E, ATapOnTheTableShowsItsDesignsParticleOverEverything) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [](cardstead::UserInfoData& p) {
                                             p.tutorial._agree = true;
                                             p.tutorial._kGamePlay = true;
                                             testing_support::PastTheFirstTour(p);
                                             // Only the blue table is in the rotation.
                                             p.item.tableOwn = {1, 2};
                                             // The list and currentTable both name table 2, so the
                                             // particle expected in the dump and the table checked
                                             // at the end follow from the same choice.
                                             p.item.usedTableList = {2};
                                             p.item.currentTable = 2;
                                           },
                                           &why))
      << why;
  const auto out = [&](const char* name) { return (dir.path() / name).string(); };
  const std::string script = out("run.script");
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before RunGame starts. The first dump comes four frames after the tap, while the particle is
  // still active, and the second two seconds later.
  std::ofstream(script) << "deal KLONDIKE EASY 0\nwait 3\ntap 540,1250\nframes 4\ndump " << out("touch.json")
                        << "\nwait 2\ndump " << out("after.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--seed", "5", "--data-dir", data.string(), "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json touch = testing_support::Dump(out("touch.json"));
  const nlohmann::json* layer = testing_support::Named(touch, "TouchEffectLayer");
  ASSERT_NE(layer, nullptr) << "the particles sit in a UI tree, where they are drawn";
  const nlohmann::json* effect = testing_support::Named(*layer, "TouchEffect_Bubble");
  ASSERT_NE(effect, nullptr) << "table 2's particle";
  EXPECT_TRUE(effect->value("active", false));
  // Named stops at a match, so the count is what shows that one tap made one particle.
  EXPECT_EQ(testing_support::CountNamed(*layer, "TouchEffect_Bubble"), 1);

  const nlohmann::json after = testing_support::Dump(out("after.json"));
  const nlohmann::json* ended = testing_support::Named(after, "TouchEffect_Bubble");
  ASSERT_NE(ended, nullptr);
  // The object must still be in the tree but inactive. The default of true makes a missing
  // "active" key fail, just as the default of false does for the first dump.
  EXPECT_FALSE(ended->value("active", true)) << "back in the pool once its particles ended";

  const auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.currentTable, 2);
}

}  // namespace
