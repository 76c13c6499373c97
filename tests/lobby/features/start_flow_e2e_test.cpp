#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "lobby/features/saved_player.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunGame;

// The first object named `name` anywhere in the dump.
const nlohmann::json* Named(const nlohmann::json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  const nlohmann::json* kids = nullptr;
  if (node.is_object() && node.contains("children")) kids = &node["children"];
  else if (node.is_object() && node.contains("objects")) kids = &node["objects"];
  else if (node.is_array()) kids = &node;
  if (kids)
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = Named(child, name)) return hit;
  return nullptr;
}

bool Active(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json* node = Named(dump, name);
  return node && node->value("active", false);
}

}  // namespace

TEST(StartFlowE2E, EachStepShowsTheButtonsItUnlocks) {
  struct Case {
    cardstead::START_FLOW_STEP step;
    bool lucky, help, randomBox;
  };
  for (const Case& c : {Case{cardstead::START_FLOW_STEP::FIRST_TUTORIAL_END, false, false, false},
                        Case{cardstead::START_FLOW_STEP::FOUR_GAME_TUTORIAL_END, true, true, false},
                        Case{cardstead::START_FLOW_STEP::FIVE_GAME_END, true, true, true}}) {
    const int step = static_cast<int>(c.step);
    SCOPED_TRACE(step);
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}).exitCode, 0);
    ASSERT_TRUE(features_test::EditSavedPlayer(data, [&c](cardstead::UserInfoData& p) {
      p.tutorial._kGamePlay = p.tutorial._sGamePlay = p.tutorial._pGamePlay = p.tutorial._fGamePlay = true;
      p.tutorial._start = true;
      p.tutorial.startFlow = c.step;
      p.userRandomBox._nextOpenTick = -1;
    }));
    const std::string script =
        testing_support::ScriptIn(dir, std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/LobbyFeatures/start_flow.txt");
    const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json dump;
    {
      std::ifstream in(dir.path() / "lobby.json");
      dump = nlohmann::json::parse(in, nullptr, false);
    }
    EXPECT_EQ(Active(dump, "LuckyCard"), c.lucky);
    EXPECT_EQ(Named(dump, "ui_popup_helpluckybonus") != nullptr, c.help);
    EXPECT_EQ(Active(dump, "Randombox"), c.randomBox);
    EXPECT_TRUE(fs::exists(dir.path() / "lobby.png"));
    // Kept for a look at each step.
    const fs::path shots = fs::temp_directory_path() / "cardstead_start_flow";
    fs::create_directories(shots);
    fs::copy_file(dir.path() / "lobby.png", shots / ("step" + std::to_string(step) + ".png"),
                  fs::copy_options::overwrite_existing);
  }
}
