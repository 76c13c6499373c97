/*
 * Loads a showcase scene from the test fixtures in the real program and checks it twice, as a
 * dumped object tree and as pixels of a screenshot. The script waits two frames, takes the shot
 * and the dump, and only then taps the button, so both files show the scene before the tap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

// Counts the dumped objects whose name starts with `prefix`, and collects label texts.
void Walk(const nlohmann::json& node, const std::string& prefix, int& count, std::vector<std::string>& texts) {
  // rfind with position 0 is a starts-with test. The widget condition leaves out objects that
  // share the prefix but carry no widget.
  if (node.value("name", "").rfind(prefix, 0) == 0 && node.contains("widget")) ++count;
  // Texts are taken from the whole subtree, whatever the prefix.
  if (node.contains("text")) texts.push_back(node["text"]);
  // A missing children list reads as an empty array, which ends the recursion.
  for (auto& child : node.value("children", nlohmann::json::array())) Walk(child, prefix, count, texts);
}

TEST(Showcase, CardsAndAPopupInEveryLanguageDrawAndTheButtonTakesATap) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), testing_support::PastTheFirstTour, &why)) << why;
  const auto shot = dir.path() / "showcase.png";
  const auto dump = dir.path() / "tree.json";
  const auto script = dir.path() / "run.script";
  std::ofstream(script) << "load Showcase/showcase\nframes 2\nshot " << shot.string() << "\ndump " << dump.string()
                        << "\ntap showcase/popup/btn_ok\nframes 2\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--resources",
                                             std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E", "--script", script.string()});
  // The tap is the last thing in the script and nothing is dumped after it, so this exit code is
  // its check.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::ifstream in(dump);
  const auto tree = nlohmann::json::parse(in);
  int cards = 0;
  std::vector<std::string> texts;
  // The showcase's own root only: the main scene's lobby has labels of its own.
  for (auto& root : tree["objects"])
    if (root.value("name", "") == "showcase") Walk(root, "card_", cards, texts);
  EXPECT_EQ(cards, 52);
  EXPECT_EQ(texts.size(), 14u) << "title, twelve languages and the button";

  auto image = engine::Texture::FromFile(shot.string());
  ASSERT_TRUE(image);
  // The probes below use fixed pixel positions, so the exact size has to hold before they are
  // read.
  ASSERT_EQ(image->width(), 1080);
  ASSERT_EQ(image->height(), 1920);
  struct Probe {
    const char* what;
    int x, y;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    bool (*ok)(engine::Color);
  };
  // The conditions compare channels with some margin instead of asking for exact colours; the
  // felt, for instance, needs green more than 0.1 above red.
  const Probe probes[] = {
      {"felt", 12, 200, [](engine::Color c) { return c.g > c.r + 0.1f && c.g > c.b; }},
      {"face of a card", 150, 220, [](engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }},
      {"popup body", 90, 1500, [](engine::Color c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.65f && c.r > c.b; }},
      {"green button", 420, 1770, [](engine::Color c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }},
      {"red ribbon", 300, 990, [](engine::Color c) { return c.r > 0.6f && c.r > c.g + 0.3f; }},
  };
  for (const Probe& p : probes) {
    const engine::Color c = image->PixelAt(p.x, p.y);
    EXPECT_TRUE(p.ok(c)) << p.what << " at " << p.x << "," << p.y << " is " << c.r << " " << c.g << " " << c.b;
  }
}

}  // namespace
