// The Spider game run by the real program: a deal by number, a tap move and a stock tap by name, a
// save on focus loss, and the resumed deal.
#include <gtest/gtest.h>

#include <cctype>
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

const std::string kSpiderScripts = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Spider/scripts/";

std::string Script(const testing_support::TempDir& dir, const std::string& name) {
  return testing_support::ScriptIn(dir, kSpiderScripts + name);
}

testing_support::ProgramRun RunSpider(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "7"};
  args.insert(args.end(), extra.begin(), extra.end());
  return testing_support::RunGame(args);
}

// Each pile's cards bottom up, "#" marking a face-down card; a column's cards form a chain.
using Piles = std::map<std::string, std::vector<std::string>>;
bool FaceUp(const nlohmann::json& card) {
  for (const auto& c : card.value("children", nlohmann::json::array()))
    if (c.value("name", "") == "ui_sprite")
      for (const auto& part : c.value("children", nlohmann::json::array()))
        if (part.value("name", "") == "ui_front") return part.value("active", false);
  return false;
}
void Collect(const nlohmann::json& node, Piles& out) {
  const std::string name = node.value("name", "");
  const bool pile = name.size() >= 2 && (name[0] == 't' || name[0] == 'w' || name[0] == 'f') && std::isdigit(name[1]);
  if (pile) {
    std::vector<std::string>& cards = out[name];
    std::vector<const nlohmann::json*> level{&node};
    while (!level.empty()) {
      std::vector<const nlohmann::json*> next;
      for (const auto* n : level) {
        auto kids = n->find("children");
        if (kids == n->end()) continue;
        for (const auto& c : *kids)
          if (c.value("name", "").rfind("Card", 0) == 0) {
            cards.push_back((FaceUp(c) ? "" : "#") + c.value("name", ""));
            if (name[0] != 'w') next.push_back(&c);
          }
      }
      level = next;
    }
    return;
  }
  if (auto kids = node.find("children"); kids != node.end())
    for (const auto& child : *kids) Collect(child, out);
}
Piles PilesOf(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  const auto tree = nlohmann::json::parse(in);
  Piles piles;
  for (const auto& root : tree["objects"]) Collect(root, piles);
  return piles;
}

TEST(SpiderEndToEnd, ATapMoveAndAStockDealSurviveAResume) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto played = RunSpider(dir, {"--script", Script(dir, "play.script")});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  const Piles before = PilesOf(dir.path() / "played.json");
  ASSERT_EQ(before.count("t3"), 1u);
  // Column 3 ends with the tapped 9 and the card the stock dealt onto it.
  const auto& t3 = before.at("t3");
  ASSERT_EQ(t3.size(), 7u);
  EXPECT_EQ(t3[5], "Card48_9_HEART");
  EXPECT_EQ(before.at("t1").size(), 5u) << "four cards, the one uncovered turned up, and a dealt one";
  EXPECT_EQ(before.at("t1")[3].front(), 'C') << "the card under the 9 turned face up";
  EXPECT_TRUE(before.at("w1").empty());
  EXPECT_EQ(before.at("w2").size(), 8u);
  int hearts = 0, clubs = 0;
  for (const auto& [pile, cards] : before)
    for (const auto& c : cards) {
      hearts += c.find("_HEART") != std::string::npos;
      clubs += c.find("_CLOVER") != std::string::npos;
    }
  EXPECT_EQ(hearts, 39);
  EXPECT_EQ(clubs, 39);

  const auto resumed = RunSpider(dir, {"--resume", "--script", Script(dir, "resumed.script")});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  EXPECT_EQ(PilesOf(dir.path() / "resumed.json"), before);
  // The undo puts the eight dealt cards back on the stock and leaves the tap move.
  const Piles undone = PilesOf(dir.path() / "undone.json");
  EXPECT_EQ(undone.at("w1").size(), 8u);
  ASSERT_EQ(undone.at("t3").size(), 6u);
  EXPECT_EQ(undone.at("t3")[5], "Card48_9_HEART");
  EXPECT_EQ(undone.at("t1").size(), 4u);

  for (const char* shot : {"played.png", "resumed.png", "undone.png"}) {
    auto image = engine::Texture::FromFile((dir.path() / shot).string());
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width(), 1080);
    // A face-up card's white in the first column, the felt below the columns.
    const engine::Color face = image->PixelAt(40, 470), felt = image->PixelAt(540, 1500);
    EXPECT_TRUE(face.r > 0.85f && face.g > 0.85f && face.b > 0.85f) << shot;
    EXPECT_TRUE(felt.g > felt.r + 0.1f) << shot;
  }
}

}  // namespace
