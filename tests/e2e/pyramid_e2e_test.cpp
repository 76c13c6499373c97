/*
 * Plays a Pyramid deal from a script through the real program, then starts the program again on
 * the same data folder with --resume and checks that the cards lie as they did. The scripted runs
 * leave scene dumps, and PilesOf turns each into card names and rounded positions grouped by pile,
 * so two scenes compare with a single ==. The order matters: the player is written first, the deal
 * is played next, and the resumed run depends on what that one saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

const std::string kPyramidFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Pyramid";

std::string Script(const testing_support::TempDir& dir, const std::string& name) {
  return testing_support::ScriptIn(dir, kPyramidFixture + "/scripts/" + name);
}

testing_support::ProgramRun RunGame(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                   std::string(CARDSTEAD_TEST_FIXTURES) + "/Settings/GameSettings.json"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testing_support::RunProgram(CARDSTEAD_EXE, args);
}

// Each pile's and row's cards in tree order with their world positions.
using Piles = std::map<std::string, std::vector<std::pair<std::string, std::vector<float>>>>;
// Walks the tree depth first and files each card under the nearest enclosing pile, so a Card_D5
// anywhere below Row7 lands in out["Row7"]. A card with no pile above it is left out.
void Collect(const nlohmann::json& node, const std::string& pile, Piles& out) {
  const std::string name = node.value("name", "");
  std::string in = pile;
  if (name.rfind("Card_", 0) == 0) {
    // Positions to a tenth of a unit: a resumed card is placed by its pile, not by its old tween.
    std::vector<float> at = node["position"].get<std::vector<float>>();
    // For example 3.14 becomes 31.4, rounds to 31 and is kept as 3.1, so small drift does not
    // break the exact comparison.
    for (float& v : at) v = std::round(v * 10) / 10;
    if (!pile.empty()) out[pile].emplace_back(name, at);
  } else if (name.rfind("Row", 0) == 0 || name == "WaitPanel" || name == "NextPanel" || name == "FreePanel" ||
             name == "ClearPanel") {
    in = name;
  }
  for (const auto& child : node.value("children", nlohmann::json::array())) Collect(child, in, out);
}
// A missing or malformed dump makes parse throw, so it cannot pass for an empty table.
Piles PilesOf(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  const auto tree = nlohmann::json::parse(in);
  Piles piles;
  for (const auto& root : tree["objects"]) Collect(root, "", piles);
  return piles;
}
// A pile without cards has no entry in the map, and at() would throw for it; the count check turns
// that into an empty list.
std::vector<std::string> Names(const Piles& p, const std::string& pile) {
  std::vector<std::string> out;
  if (p.count(pile))
    for (const auto& [name, at] : p.at(pile)) out.push_back(name);
  return out;
}

TEST(PyramidEndToEnd, APlayedDealResumesAsItWasAndItsUndoTakesBackTheDrag) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto played = RunGame(dir, {"--script", Script(dir, "play.script")});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const Piles before = PilesOf(dir.path() / "played.json");
  // The king is worth 13 alone and 4 + 9 makes 13, so this is two removals.
  EXPECT_EQ(Names(before, "ClearPanel"), (std::vector<std::string>{"Card_S13", "Card_S4", "Card_D9"}));
  EXPECT_EQ(Names(before, "Row7"), (std::vector<std::string>{"Card_D5", "Card_H12", "Card_S7", "Card_C7"}));
  EXPECT_EQ(Names(before, "FreePanel"), std::vector<std::string>{"Card_C1"});
  EXPECT_EQ(Names(before, "NextPanel"), (std::vector<std::string>{"Card_S6", "Card_H4"}));
  // The pyramid takes 28 of 52 cards and leaves 24: 21 here, 2 in NextPanel and 1 in FreePanel.
  EXPECT_EQ(Names(before, "WaitPanel").size(), 21u);

  // At phone size the felt shows between the rule text under the pyramid and the stock area, and the
  // free cell's card face is drawn where the stock area sits.
  auto image = engine::Texture::FromFile((dir.path() / "played.png").string());
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width(), 1080);
  // These pixel positions hold only for the 1080-wide picture asserted above.
  const engine::Color gap = image->PixelAt(540, 1300), cell = image->PixelAt(250, 1460);
  EXPECT_TRUE(gap.g > gap.r + 0.1f) << "felt between the rows and the stock";
  EXPECT_TRUE(cell.r > 0.85f && cell.g > 0.85f && cell.b > 0.85f) << "the free-cell card";

  const auto resumed = RunGame(dir, {"--resume", "--script", Script(dir, "resumed.script")});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  EXPECT_EQ(PilesOf(dir.path() / "resumed.json"), before);
  const Piles undone = PilesOf(dir.path() / "undone.json");
  EXPECT_TRUE(Names(undone, "FreePanel").empty());
  // The undo puts the ace back at the end of the pile it was dragged from.
  EXPECT_EQ(Names(undone, "NextPanel"), (std::vector<std::string>{"Card_S6", "Card_H4", "Card_C1"}));
  EXPECT_EQ(Names(undone, "Row7"), Names(before, "Row7"));
  ASSERT_TRUE(engine::Texture::FromFile((dir.path() / "undone.png").string()));
}

}  // namespace
