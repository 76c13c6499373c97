/*
 * Plays a fixture game with scripts and checks card piles, pixels, exit codes and messages. Dumps
 * of the object tree are reduced to a map from pile to its cards and positions, so the table a run
 * left can be compared with the one a later run resumes. Both of those runs must use the same
 * temporary folder, because the saved deal lives in its data folder. The refusal tests take a
 * fresh folder for each run, so no earlier deal can affect them.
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

const std::string kFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/TestGame";

std::string Script(const testing_support::TempDir& dir, const std::string& name) {
  return testing_support::ScriptIn(dir, kFixture + "/scripts/" + name);
}

// The extra arguments follow the shared ones. Calls with the same dir share one data folder, which
// is what lets a second run find the first one's deal.
testing_support::ProgramRun RunTestGame(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(), "--resources", kFixture,
                                   "--settings", std::string(CARDSTEAD_TEST_FIXTURES) + "/Settings/GameSettings.json"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testing_support::RunProgram(CARDSTEAD_TEST_GAME_EXE, args);
}

// Each pile's cards bottom up, with their world positions.
using Piles = std::map<std::string, std::vector<std::pair<std::string, std::vector<float>>>>;
// Walks the tree parent first and hands the current pile's name down, so a card nested under
// another card still lands in the pile above them, in tree order. Cards outside the three named
// piles are skipped. A pile gets its map entry with its first card, so an empty one is absent from
// the result.
void Collect(const nlohmann::json& node, const std::string& pile, Piles& out) {
  const std::string name = node.value("name", "");
  std::string in = pile;
  if (name == "Column0" || name == "Foundation0" || name == "Stock0") in = name;
  else if (!pile.empty() && name.rfind("Card", 0) == 0) out[pile].emplace_back(name, node["position"].get<std::vector<float>>());
  for (const auto& child : node.value("children", nlohmann::json::array())) Collect(child, in, out);
}
Piles PilesOf(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  const auto tree = nlohmann::json::parse(in);
  Piles piles;
  for (const auto& root : tree["objects"]) Collect(root, "", piles);
  return piles;
}

// The same cards in the same piles at the same places, to a hundredth of a unit: the table that
// slides in with the lobby's switch rests where it was, give or take the slide's rounding.
::testing::AssertionResult PilesMatch(const Piles& a, const Piles& b) {
  // Equal counts, together with every pile of a being found in b, mean that both hold the same
  // piles. A pile that has lost all its cards shows up here as a smaller count.
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "pile count " << a.size() << " vs " << b.size();
  for (const auto& [pile, cards] : a) {
    const auto other = b.find(pile);
    if (other == b.end() || other->second.size() != cards.size()) return ::testing::AssertionFailure() << pile;
    for (size_t i = 0; i < cards.size(); ++i) {
      const auto& [card, at] = cards[i];
      const auto& [otherCard, otherAt] = other->second[i];
      // The lengths must agree before the loop below indexes both positions with k.
      if (card != otherCard || at.size() != otherAt.size()) return ::testing::AssertionFailure() << pile << " " << card;
      for (size_t k = 0; k < at.size(); ++k)
        if (std::abs(at[k] - otherAt[k]) > 0.01f)
          return ::testing::AssertionFailure() << pile << " " << card << " at " << at[k] << " vs " << otherAt[k];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(CardEngineEndToEnd, ADealByNumberPlayedByTapsResumesAsItWasLeft) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto played = RunTestGame(dir, {"--script", Script(dir, "play.script")});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const Piles before = PilesOf(dir.path() / "played.json");
  // The counts 1, 4 and 47 add up to 52, one full deck.
  ASSERT_EQ(before.at("Foundation0").size(), 1u);
  EXPECT_EQ(before.at("Foundation0")[0].first, "Card52_1_HEART");
  EXPECT_EQ(before.at("Column0").size(), 4u);
  EXPECT_EQ(before.at("Stock0").size(), 47u);

  // Table 1's felt (below the banner the first-start tour switches on), a card face (the column's,
  // clear of the day's missions listed at the top) and a card back, drawn at phone size.
  auto image = engine::Texture::FromFile((dir.path() / "played.png").string());
  ASSERT_TRUE(image);
  // The sample points below are fixed pixels, so they hit the intended spots only at this width.
  ASSERT_EQ(image->width(), 1080);
  // Colour channels are compared with each other by a margin, or with 0.85 for a near-white face,
  // so small changes in shading do not fail the test.
  const engine::Color felt = image->PixelAt(40, 1200), face = image->PixelAt(230, 1000), back = image->PixelAt(760, 900);
  EXPECT_TRUE(felt.g > felt.r + 0.1f && felt.g > felt.b) << "felt";
  EXPECT_TRUE(face.r > 0.85f && face.g > 0.85f && face.b > 0.85f) << "face " << face.r << " " << face.g << " " << face.b;
  EXPECT_TRUE(back.b > back.r + 0.2f) << "back " << back.r << " " << back.g << " " << back.b;

  // This run reads the deal saved in the folder by the first one, so it has to come second and use
  // the same dir.
  const auto resumed = RunTestGame(dir, {"--resume", "--script", Script(dir, "resumed.script")});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  EXPECT_TRUE(PilesMatch(PilesOf(dir.path() / "resumed.json"), before));
}

// The folder is new, so there is no deal to resume, and the program must say so and exit with 1
// instead of playing its ten frames.
TEST(CardEngineEndToEnd, ResumeWithoutASavedDealExitsWithOne) {
  testing_support::TempDir dir;
  const auto run = RunTestGame(dir, {"--resume", "--frames", "10"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no saved deal"), std::string::npos) << run.output;
}

TEST(CardEngineEndToEnd, DealRefusesWhatItCannotStart) {
  struct Case {
    const char* line;
    const char* why;
  };
  // Each line breaks one rule, and why is the part of the message that must name it. A numbered
  // deal may be 0 while next counts from 1, so "deal next 0" is refused. The last line is well
  // formed and fails only when the deal is started.
  const Case cases[] = {
      {"deal KLONDIKE HARD", "deal takes MODE LEVEL N"},
      {"deal CHESS HARD 5", "no game 'CHESS'"},
      {"deal KLONDIKE HARDEST 5", "no level 'HARDEST'"},
      {"deal KLONDIKE HARD -1", "the deal number must be a whole number from 0"},
      {"deal KLONDIKE HARD 5x", "the deal number must be a whole number from 0"},
      {"deal next 0", "the deal number must be a whole number from 1"},
      {"deal next", "deal takes MODE LEVEL N or next N"},
      // The fixture's Pyramid template holds no game.
      {"deal PYRAMID EASY 5", "could not start"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "bad.script";
    std::ofstream(file) << c.line << "\n";
    const auto run = RunTestGame(dir, {"--script", file.string()});
    EXPECT_EQ(run.exitCode, 1) << c.line;
    EXPECT_NE(run.output.find(c.why), std::string::npos) << c.line << ": " << run.output;
  }
}

}  // namespace
