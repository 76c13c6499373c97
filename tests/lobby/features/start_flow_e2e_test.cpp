/*
 * Runs the built game headless on a prepared player, once for each start flow step, and judges it
 * by what the script leaves behind: a dump of the object tree and a screenshot. The player has to
 * be written before the game starts, and the exit code is checked before the dump is read, so a
 * failed run reports its own output. A fresh folder for each case keeps one step's save out of the
 * next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/dump_tree.h"
#include "e2e/player_folder.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Active;
using testing_support::Named;
using testing_support::RunGame;

}  // namespace

TEST(StartFlowE2E, EachStepShowsTheButtonsItUnlocks) {
  struct Case {
    cardstead::START_FLOW_STEP step;
    bool lucky, help, randomBox;
  };
  // Unlocks add up: the first step shows none of the three, the second adds the lucky card and its
  // help, and the third adds the random box.
  for (const Case& c : {Case{cardstead::START_FLOW_STEP::FIRST_TUTORIAL_END, false, false, false},
                        Case{cardstead::START_FLOW_STEP::FOUR_GAME_TUTORIAL_END, true, true, false},
                        Case{cardstead::START_FLOW_STEP::FIVE_GAME_END, true, true, true}}) {
    const int step = static_cast<int>(c.step);
    SCOPED_TRACE(step);
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    std::string why;
    ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data, [&c](cardstead::UserInfoData& p) {
      p.tutorial._kGamePlay = p.tutorial._sGamePlay = p.tutorial._pGamePlay = p.tutorial._fGamePlay = true;
      testing_support::PastTheFirstTour(p);
      p.tutorial.startFlow = c.step;
      // With -1 the next opening lies in the past, so a box is due and only the step decides
      // whether its button shows.
      p.userRandomBox._nextOpenTick = -1;
    }, &why)) << why;
    const std::string script =
        testing_support::ScriptIn(dir, std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/LobbyFeatures/start_flow.txt");
    const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dump = testing_support::Dump(dir.path() / "lobby.json");
    EXPECT_EQ(Active(dump, "LuckyCard"), c.lucky);
    EXPECT_EQ(Named(dump, "ui_popup_helpluckybonus") != nullptr, c.help);
    EXPECT_EQ(Active(dump, "Randombox"), c.randomBox);
    EXPECT_TRUE(fs::exists(dir.path() / "lobby.png"));
    // Kept for a look at each step.
    const fs::path shots = fs::temp_directory_path() / "cardstead_start_flow";
    fs::create_directories(shots);
    // Without overwrite_existing the copy would fail on the second run, when the step's picture is
    // already there.
    fs::copy_file(dir.path() / "lobby.png", shots / ("step" + std::to_string(step) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
}
