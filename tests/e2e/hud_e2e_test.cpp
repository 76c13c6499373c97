// The in-game HUD run by the real program: a BRONZE Spider player waits at the level choice, meets
// the grade notice, starts at one suit, plays two moves under the HUD and starts a new deal from
// the menu; after 45 s of play a move brings the treasure box.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

const std::string kHudScripts = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Hud/scripts/";

nlohmann::json Load(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  return nlohmann::json::parse(in);
}

// The first object named `name` whose parent is named `parent`, anywhere in the dump.
const nlohmann::json* HudFind(const nlohmann::json& node, const std::string& parent, const std::string& name) {
  const auto kids = node.find("children");
  if (kids == node.end()) return nullptr;
  for (const auto& c : *kids) {
    if (node.value("name", "") == parent && c.value("name", "") == name) return &c;
    if (const auto* hit = HudFind(c, parent, name)) return hit;
  }
  return nullptr;
}
const nlohmann::json* HudFindIn(const nlohmann::json& dump, const std::string& parent, const std::string& name) {
  for (const auto& root : dump["objects"])
    if (const auto* hit = HudFind(root, parent, name)) return hit;
  return nullptr;
}
bool Shown(const nlohmann::json* node) { return node && node->value("activeInHierarchy", false); }

// The cards of the eight Spider columns in order, as one text.
std::string Columns(const nlohmann::json& dump) {
  std::string cards;
  std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& node, bool inColumn) {
    const std::string name = node.value("name", "");
    if (inColumn && name.rfind("Card", 0) == 0) cards += name + " ";
    const bool column = name.size() == 2 && name[0] == 't' && name[1] >= '1' && name[1] <= '8';
    if (const auto kids = node.find("children"); kids != node.end())
      for (const auto& c : *kids) walk(c, inColumn || column);
  };
  for (const auto& root : dump["objects"]) walk(root, false);
  return cards;
}

TEST(HudEndToEnd, BronzeSpiderChoosesOneSuitAfterTheGradeNoticeAndPlaysUnderTheHud) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "7",
                                             "--script", testing_support::ScriptIn(dir, kHudScripts + "choose.script")});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const auto notice = Load(dir.path() / "notice.json");
  EXPECT_TRUE(Shown(HudFindIn(notice, "Taptostart", "Other"))) << "still choosing";
  EXPECT_FALSE(Shown(HudFindIn(notice, "Anchor", "BotButtons")));
  const auto* message = HudFindIn(notice, "Message", "Label");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(Shown(message));
  EXPECT_EQ(message->value("text", ""), "Opens at Silver grade in Spider.");
  EXPECT_TRUE(Shown(HudFindIn(notice, "Three", "Lock")));
  EXPECT_TRUE(Shown(HudFindIn(notice, "Master", "Lock")));

  const auto flying = Load(dir.path() / "flying.json");
  EXPECT_FALSE(Shown(HudFindIn(flying, "Taptostart", "Other")));
  EXPECT_TRUE(Shown(HudFindIn(flying, "Anchor", "BotButtons")));
  EXPECT_TRUE(Shown(HudFindIn(flying, "TopButtons", "NormalObj")));
  // One suit: the undo and hint buttons stand beside magic; the one-draw support button shows.
  EXPECT_TRUE(Shown(HudFindIn(flying, "ItemGrid", "HintObj")));
  EXPECT_TRUE(Shown(HudFindIn(flying, "BotButtons", "AlphabetSupport")));
  int scoresFlying = 0;
  std::function<void(const nlohmann::json&)> count = [&](const nlohmann::json& n) {
    if (n.value("name", "") == "CFlyingScorePlus" && n.value("activeInHierarchy", false)) ++scoresFlying;
    if (const auto kids = n.find("children"); kids != n.end())
      for (const auto& c : *kids) count(c);
  };
  for (const auto& root : flying["objects"]) count(root);
  EXPECT_GE(scoresFlying, 1);

  // The menu, then New game: another deal of the same game, and one more game in the record.
  const auto menu = Load(dir.path() / "menu.json");
  EXPECT_TRUE(Shown(HudFindIn(menu, "Btns", "NewGame")));
  const auto next = Load(dir.path() / "newgame.json");
  EXPECT_FALSE(Shown(HudFindIn(next, "Btns", "NewGame"))) << "the menu closed";
  EXPECT_NE(Columns(next), "");
  EXPECT_NE(Columns(next), Columns(flying)) << "a new deal is on the table";
  const auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->playData.s_totalGameCount, 1) << "the deal left for the new one";

  for (const char* shot : {"choice.png", "notice.png", "flying.png", "menu.png", "newgame.png"}) {
    auto image = engine::Texture::FromFile((dir.path() / shot).string());
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width(), 1080);
  }
}

// The cards still on the Klondike stock: those at the stock's own x.
int StockCards(const nlohmann::json& dump) {
  int n = 0;
  float stockX = 0;
  std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& node, bool inWaste) {
    const std::string name = node.value("name", "");
    if (name == "Waste" && node.contains("position")) stockX = node["position"][0].get<float>();
    if (inWaste && name.rfind("Card", 0) == 0 && std::abs(node["position"][0].get<float>() - stockX) < 1) ++n;
    if (const auto kids = node.find("children"); kids != node.end())
      for (const auto& c : *kids) walk(c, inWaste || name == "Waste");
  };
  for (const auto& root : dump["objects"]) walk(root, false);
  return n;
}

TEST(HudEndToEnd, ATapOnTheTopRowReachesTheStockBelowTheTopBar) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "7",
                                             "--script", testing_support::ScriptIn(dir, kHudScripts + "table.script")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const int before = StockCards(Load(dir.path() / "dealt.json"));
  EXPECT_EQ(before, 24);
  EXPECT_EQ(StockCards(Load(dir.path() / "drawn.json")), before - 3) << "the top bar took the tap";
}

TEST(HudEndToEnd, AMoveAfterFortySecondsOfPlayBringsTheTreasureBox) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", testing_support::PastTheFirstTour, &why)) << why;
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "7",
                                             "--script", testing_support::ScriptIn(dir, kHudScripts + "treasure.script")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto dump = Load(dir.path() / "treasure.json");
  EXPECT_TRUE(Shown(HudFindIn(dump, "TopButtons", "ui_treasurebox")));
  const auto* time = HudFindIn(dump, "TreasureBox", "time");
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(Shown(time));
  EXPECT_EQ(time->value("text", ""), "15") << "the player's first box is the guided one: no countdown";
  auto image = engine::Texture::FromFile((dir.path() / "treasure.png").string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 1080);
}

}  // namespace
