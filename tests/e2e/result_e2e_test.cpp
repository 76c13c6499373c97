#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (auto children = node.find("children"); children != node.end())
    for (auto& child : *children)
      if (const nlohmann::json* hit = Find(child, name)) return hit;
  return nullptr;
}

const nlohmann::json* InTree(const nlohmann::json& tree, const std::string& name) {
  for (auto& root : tree["objects"])
    if (const nlohmann::json* hit = Find(root, name)) return hit;
  return nullptr;
}

// The result of a won deal through the real program: the rows count up to the worked example's
// total, the first exit slides the construction panel in and the second closes the popup.
TEST(ResultE2E, CountsUpThenLeavesThroughTheConstructionPanel) {
  testing_support::TempDir dir;
  const auto counted = dir.path() / "counted.json";
  const auto panel = dir.path() / "panel.json";
  const auto closed = dir.path() / "closed.json";
  const auto script = dir.path() / "run.script";
  std::ofstream(script) << "result KLONDIKE EASY 1000 3 45\nwait 12\ndump " << counted.string()
                        << "\ntap **/Next01Parent/btn\nwait 4\ndump " << panel.string()
                        << "\ntap **/Next02Parent/btn\nwait 1\ndump " << closed.string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::ifstream countedIn(counted), panelIn(panel), closedIn(closed);
  const auto countedTree = nlohmann::json::parse(countedIn);
  const auto panelTree = nlohmann::json::parse(panelIn);
  const auto closedTree = nlohmann::json::parse(closedIn);
  const nlohmann::json* coins = InTree(countedTree, "CoinLabel");
  ASSERT_NE(coins, nullptr);
  EXPECT_NE(coins->dump().find("1,621"), std::string::npos) << coins->dump();
  const nlohmann::json* mission = InTree(panelTree, "Mission");
  ASSERT_NE(mission, nullptr);
  EXPECT_TRUE(mission->value("activeInHierarchy", false));
  EXPECT_EQ(InTree(closedTree, "ui_popup_result"), nullptr);
}

}  // namespace
