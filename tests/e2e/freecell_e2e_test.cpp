#include <gtest/gtest.h>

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

const std::string kFreeCellScripts = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/FreeCell/scripts/";

std::string FreecellScript(const testing_support::TempDir& dir, const std::string& name) {
  return testing_support::ScriptIn(dir, kFreeCellScripts + name);
}

testing_support::ProgramRun RunGame(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                   std::string(CARDSTEAD_TEST_FIXTURES) + "/Settings/GameSettings.json"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testing_support::RunProgram(CARDSTEAD_EXE, args);
}

// Each pile's cards in tree order, by name.
using FreecellPiles = std::map<std::string, std::vector<std::string>>;
void CollectFreecellPiles(const nlohmann::json& node, const std::string& pile, FreecellPiles& out) {
  const std::string name = node.value("name", "");
  std::string in = pile;
  if (name.rfind("Tree", 0) == 0 || name.rfind("Free", 0) == 0 || name.rfind("Base", 0) == 0) in = name;
  else if (!pile.empty() && name.rfind("Card", 0) == 0) out[pile].push_back(name);
  for (const auto& child : node.value("children", nlohmann::json::array())) CollectFreecellPiles(child, in, out);
}
FreecellPiles FreecellPilesOf(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  const auto tree = nlohmann::json::parse(in);
  FreecellPiles piles;
  for (const auto& root : tree["objects"]) CollectFreecellPiles(root, "", piles);
  return piles;
}

bool IsBack(const engine::Color& c) { return c.b > c.r + 0.2f; }
bool IsFace(const engine::Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

TEST(FreeCellEndToEnd, AMasterDealPlayedByTapsResumesAsItWasLeft) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto played = RunGame(dir, {"--script", FreecellScript(dir, "play.script")});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const FreecellPiles before = FreecellPilesOf(dir.path() / "played.json");
  // The aces went home by themselves after the 5 of spades went to a free cell.
  EXPECT_EQ(before.at("Free0"), (std::vector<std::string>{"Card3_5_SPADE"}));
  EXPECT_EQ(before.at("Base3"), (std::vector<std::string>{"Card4_1_SPADE"}));
  EXPECT_EQ(before.at("Base2"), (std::vector<std::string>{"Card11_1_DIAMOND"}));
  // The run of two travelled onto the 10 of hearts.
  const std::vector<std::string>& column2 = before.at("Tree2");
  ASSERT_GE(column2.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(column2.end() - 3, column2.end()),
            (std::vector<std::string>{"Card2_10_HEART", "Card19_9_SPADE", "Card7_8_DIAMOND"}));
  EXPECT_EQ(before.count("Free1"), 0u);

  // The pattern's backs at the top of the last column, a face in the first, drawn at phone size.
  for (const char* shot : {"dealt.png", "played.png"}) {
    auto image = engine::Texture::FromFile((dir.path() / shot).string());
    ASSERT_TRUE(image) << shot;
    ASSERT_EQ(image->width(), 1080);
    const engine::Color back = image->PixelAt(1002, 760), face = image->PixelAt(40, 760);
    EXPECT_TRUE(IsBack(back)) << shot << " back " << back.r << " " << back.g << " " << back.b;
    EXPECT_TRUE(IsFace(face)) << shot << " face " << face.r << " " << face.g << " " << face.b;
  }

  const auto resumed = RunGame(dir, {"--resume", "--script", FreecellScript(dir, "resumed.script")});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  EXPECT_EQ(FreecellPilesOf(dir.path() / "resumed.json"), before);
  // Three undos after the resume: the route, the 8's move, then the ace of diamonds' trip home.
  const FreecellPiles undone = FreecellPilesOf(dir.path() / "undone.json");
  EXPECT_EQ(undone.count("Base2") ? undone.at("Base2").size() : 0u, 0u);
  EXPECT_EQ(undone.at("Base3"), (std::vector<std::string>{"Card4_1_SPADE"}));
  EXPECT_EQ(undone.at("Free0"), (std::vector<std::string>{"Card3_5_SPADE"}));
}

}  // namespace
