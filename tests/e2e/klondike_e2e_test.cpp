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

const std::string kKlondikeFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Klondike";

std::string Script(const testing_support::TempDir& dir, const std::string& name) {
  return testing_support::ScriptIn(dir, kKlondikeFixture + "/" + name);
}

testing_support::ProgramRun RunKlondike(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return testing_support::RunGame(args);
}

// Each pile's cards in tree order with their world positions: the twelve piles of the table.
using Piles = std::map<std::string, std::vector<std::pair<std::string, std::vector<float>>>>;
void Collect(const nlohmann::json& node, const std::string& pile, Piles& out) {
  const std::string name = node.value("name", "");
  std::string in = pile;
  static const std::regex kPile("t[1-7]|f[1-4]|Waste");
  if (std::regex_match(name, kPile)) in = name;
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
::testing::AssertionResult PilesAlike(const Piles& a, const Piles& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "pile count " << a.size() << " vs " << b.size();
  for (const auto& [pile, cards] : a) {
    const auto other = b.find(pile);
    if (other == b.end() || other->second.size() != cards.size()) return ::testing::AssertionFailure() << pile;
    for (size_t i = 0; i < cards.size(); ++i) {
      const auto& [card, at] = cards[i];
      const auto& [otherCard, otherAt] = other->second[i];
      if (card != otherCard || at.size() != otherAt.size()) return ::testing::AssertionFailure() << pile << " " << card;
      for (size_t k = 0; k < at.size(); ++k)
        if (std::abs(at[k] - otherAt[k]) > 0.01f)
          return ::testing::AssertionFailure() << pile << " " << card << " at " << at[k] << " vs " << otherAt[k];
    }
  }
  return ::testing::AssertionSuccess();
}
std::vector<std::string> Names(const Piles& p, const std::string& pile) {
  std::vector<std::string> out;
  if (auto it = p.find(pile); it != p.end())
    for (auto& [name, at] : it->second) out.push_back(name);
  return out;
}

TEST(KlondikeEndToEnd, AStoredDealPlayedByTapsResumesAsLeftAndUndoesItsLastMove) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto played = RunKlondike(dir, {"--script", Script(dir, "play.script")});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const Piles before = PilesOf(dir.path() / "played.json");
  ASSERT_EQ(before.size(), 8u) << "seven columns and the waste hold cards";
  EXPECT_EQ(before.at("Waste").size(), 24u);
  // Deal 10004: the red 5 went onto the black 6 of column 6, then the black 4 onto it.
  const auto t6 = Names(before, "t6");
  ASSERT_GE(t6.size(), 2u);
  EXPECT_EQ(t6[t6.size() - 2], "CardH5");
  EXPECT_EQ(t6.back(), "CardS4");

  auto image = engine::Texture::FromFile((dir.path() / "played.png").string());
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width(), 1080);
  ASSERT_EQ(image->height(), 1920);
  const engine::Color felt = image->PixelAt(540, 1600), back = image->PixelAt(990, 576);
  EXPECT_TRUE(felt.g > felt.r + 0.1f && felt.g > felt.b) << "felt";
  // The columns' faces: white across the band the column tops lie in, one sample every 8 pixels.
  int white = 0, samples = 0;
  for (int y = 760; y < 960; y += 8)
    for (int x = 16; x < 1064; x += 8, ++samples) {
      const engine::Color c = image->PixelAt(x, y);
      white += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
    }
  EXPECT_GT(white, samples / 3) << "faces of the column tops";
  EXPECT_TRUE(back.b > back.r + 0.2f) << "stock back " << back.r << " " << back.g << " " << back.b;

  // Resumed: the same piles, the fan where it was; the undo (refused outside PLAY) takes the
  // black 4 back to column 5.
  const auto resumed = RunKlondike(dir, {"--resume", "--script", Script(dir, "resumed.script")});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  EXPECT_TRUE(PilesAlike(PilesOf(dir.path() / "resumed.json"), before));
  const Piles undone = PilesOf(dir.path() / "undone.json");
  EXPECT_EQ(Names(undone, "t6").back(), "CardH5");
  EXPECT_EQ(Names(undone, "t5").back(), "CardS4");
  EXPECT_TRUE(PilesAlike({{"Waste", undone.at("Waste")}}, {{"Waste", before.at("Waste")}}));
  EXPECT_TRUE(engine::Texture::FromFile((dir.path() / "undone.png").string()));
}

}  // namespace
