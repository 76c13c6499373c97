/*
 * Drives the agreement popup with a written script and judges the run by two dumps of the object
 * tree, one taken after both ticks and one after the closing tap. The search helpers walk a dump
 * from its root objects downwards, looking for a name. The program must have ended well before the
 * dumps are parsed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

// Matches the node itself or any descendant by name alone. Whether an object is active is not
// looked at, so a popup that is merely hidden still counts as present.
bool Has(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return true;
  if (auto children = node.find("children"); children != node.end())
    for (auto& child : *children)
      if (Has(child, name)) return true;
  return false;
}

bool InTree(const nlohmann::json& tree, const std::string& name) {
  for (auto& root : tree["objects"])
    if (Has(root, name)) return true;
  return false;
}

// The agreement popup through the real program: both ticks tapped, a second later the
// information popup replaces it, and its own button closes it.
TEST(AgreeE2E, TwoTicksLeadToTheInformationPopupWhichItsButtonCloses) {
  testing_support::TempDir dir;
  const auto agreed = dir.path() / "agreed.json";
  const auto closed = dir.path() / "closed.json";
  const auto script = dir.path() / "run.script";
  // The last tap names the popup in its path, since both popups are tapped at a ui_privacy/btn_ok.
  std::ofstream(script) << "popup ui_popup_agree\nframes 40\n"
                        << "tap **/ui_privacy/btn_ok\ntap **/ui_terms/btn_ok\nwait 2\ndump " << agreed.string()
                        << "\ntap **/ui_popup_agree_kor/ui_privacy/btn_ok\nwait 1\ndump " << closed.string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::ifstream agreedIn(agreed), closedIn(closed);
  const auto agreedTree = nlohmann::json::parse(agreedIn);
  const auto closedTree = nlohmann::json::parse(closedIn);
  EXPECT_FALSE(InTree(agreedTree, "ui_popup_agree"));
  EXPECT_TRUE(InTree(agreedTree, "ui_popup_agree_kor"));
  EXPECT_FALSE(InTree(closedTree, "ui_popup_agree_kor"));
}

}  // namespace
