/*
 * Opens a message box in a fixture scene, taps OK through a script and compares the scene before
 * and after. Both moments are captured twice, as a JSON tree for names and texts and as a
 * screenshot for the drawn buttons. FindNode and MessageBoxFindIn search the trees, Green and Red
 * classify single pixels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

// Depth first, the node before its children, so with duplicate names the first in tree order wins.
// A node without a name reads as an empty string and one without children is a leaf. The pointer
// refers into the given tree and is valid while that tree lives.
const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (auto children = node.find("children"); children != node.end())
    for (auto& child : *children)
      if (auto* found = FindNode(child, name)) return found;
  return nullptr;
}

// The tree is const, so "objects" must exist: operator[] cannot add a missing key here. Keep the
// parsed tree in a variable, not a temporary, while the result is in use.
const nlohmann::json* MessageBoxFindIn(const nlohmann::json& tree, const std::string& name) {
  for (auto& root : tree["objects"])
    if (auto* found = FindNode(root, name)) return found;
  return nullptr;
}

// A channel has to be strong and also lead the others, so white captions and greys are neither
// colour. For example (0.3, 0.7, 0.2) is green: 0.7 exceeds 0.55, 0.5 and 0.4.
bool Green(engine::Color c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool Red(engine::Color c) { return c.r > 0.6f && c.r > c.g + 0.25f; }

// A scene opens a yes/no box; a tap on its OK button by path answers Ok, and the box leaves the
// stack and the screen.
TEST(MessageBoxE2E, TheOkButtonTakesATapAndTheOpenerHearsOk) {
  testing_support::TempDir dir;
  // A returning player: a new one's lobby holds the first-start tour on the popup stack.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(), [](cardstead::UserInfoData& player) { testing_support::PastTheFirstTour(player); }, &why))
      << why;
  const auto open = dir.path() / "open.png";
  const auto after = dir.path() / "after.png";
  const auto openDump = dir.path() / "open.json";
  const auto afterDump = dir.path() / "after.json";
  const auto script = dir.path() / "run.script";
  // The unnamed stream closes at the end of this statement, so the script is completely written
  // before the game starts.
  std::ofstream(script) << "load MessageBoxScene/scene\nframes 40\nshot " << open.string() << "\ndump " << openDump.string()
                        << "\ntap **/ui_popup_base/ui_popup_common/btn_ok\nframes 20\ndump " << afterDump.string()
                        << "\nshot " << after.string() << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--resources",
                                             std::string(CARDSTEAD_TEST_FIXTURES) + "/UIKit", "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::ifstream openIn(openDump), afterIn(afterDump);
  const auto openTree = nlohmann::json::parse(openIn);
  const auto afterTree = nlohmann::json::parse(afterIn);
  const auto* result = MessageBoxFindIn(openTree, "result");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->value("text", ""), "waiting");
  const auto* frame = MessageBoxFindIn(openTree, "ui_popup_base");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ((*frame)["panel"]["depth"], 999);
  ASSERT_NE(MessageBoxFindIn(openTree, "btn_cancel"), nullptr);

  // The pointer moves to the second tree; the first one still holds "waiting".
  result = MessageBoxFindIn(afterTree, "result");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->value("text", ""), "Ok");
  EXPECT_EQ(MessageBoxFindIn(afterTree, "ui_popup_base"), nullptr);

  // 1080 x 1920: 1920 / 1136 pixels per UI unit around the centre (540, 960); the buttons sit
  // at (+-118, -140). Probe beside their captions, which are white.
  const float k = 1920.0f / 1136.0f;
  // With k about 1.69, the 188 units come to about 317.7 pixels, giving x = 857 for OK and 222 for
  // cancel. The extra 70 moves the probe outward from each button's centre, past the caption.
  const int okX = static_cast<int>(540 + (118 + 70) * k), cancelX = static_cast<int>(540 - (118 + 70) * k);
  // Image rows count downwards while the UI's y counts upwards, so the buttons at -140 lie below
  // the centre; 150 units down gives row 1213.
  const int buttonY = static_cast<int>(960 + 150 * k);
  auto shot = engine::Texture::FromFile(open.string());
  ASSERT_TRUE(shot);
  // The probe points are computed for this width and would hit other places at another.
  ASSERT_EQ(shot->width(), 1080);
  EXPECT_TRUE(Green(shot->PixelAt(okX, buttonY)));
  EXPECT_TRUE(Red(shot->PixelAt(cancelX, buttonY)));
  auto closed = engine::Texture::FromFile(after.string());
  ASSERT_TRUE(closed);
  // The same two points must lose their colours, which shows that the box has left the picture as
  // well as the tree.
  EXPECT_FALSE(Green(closed->PixelAt(okX, buttonY)));
  EXPECT_FALSE(Red(closed->PixelAt(cancelX, buttonY)));
}

}  // namespace
