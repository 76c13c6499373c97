#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/render/texture.h"
#include "foundation/crypt_util.h"
#include "foundation/json_helper.h"
#include "foundation/test_settings.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

const nlohmann::json* ResultFind(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (auto children = node.find("children"); children != node.end())
    for (auto& child : *children)
      if (const nlohmann::json* hit = ResultFind(child, name)) return hit;
  return nullptr;
}

const nlohmann::json* InTree(const nlohmann::json& tree, const std::string& name) {
  for (auto& root : tree["objects"])
    if (const nlohmann::json* hit = ResultFind(root, name)) return hit;
  return nullptr;
}

// The result of a won deal through the real program: the rows count up to the worked example's
// total, the first exit slides the construction panel in and the second closes the popup.
TEST(ResultE2E, CountsUpThenLeavesThroughTheConstructionPanel) {
  testing_support::TempDir dir;
  // A returning player: the first-start tour and its farm tutorial are behind it.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), testing_support::PastTheFirstTour, &why)) << why;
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
  // The worked example's 1,621 and the shipped collect step of the player's three looks (6).
  EXPECT_NE(coins->dump().find("1,627"), std::string::npos) << coins->dump();
  const nlohmann::json* mission = InTree(panelTree, "Mission");
  ASSERT_NE(mission, nullptr);
  EXPECT_TRUE(mission->value("activeInHierarchy", false));
  EXPECT_EQ(InTree(closedTree, "ui_popup_result"), nullptr);
}

namespace fs = std::filesystem;

nlohmann::json ReadPrefs(const fs::path& data) {
  std::ifstream in(data / "prefs.json");
  return nlohmann::json::parse(in, nullptr, false);
}

std::optional<cardstead::UserInfoData> ReadPlayer(const nlohmann::json& prefs) {
  const std::string key = cardstead::CryptUtil::GetMD5HashString("UserInfo");
  if (!prefs.is_object() || !prefs.contains(key)) return std::nullopt;
  auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[key].get<std::string>(), ShippedSettings().CryptDataKey);
  if (!text || !text.value()) return std::nullopt;
  auto record = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  if (!record) return std::nullopt;
  return std::move(record).value();
}

// A new player stored once, then rewritten: first deals and the start tour done, no coins (so the
// deal's coins leave the 3,000 of the first construction uncovered and the doubling is offered)
// and 10 stars. Its first Pyramid deal is the stored easy deal 0.
void SeasonedPlayer(const fs::path& data) {
  ASSERT_EQ(testing_support::RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}).exitCode, 0);
  nlohmann::json prefs = ReadPrefs(data);
  std::optional<cardstead::UserInfoData> player = ReadPlayer(prefs);
  ASSERT_TRUE(player);
  player->tutorial._kGamePlay = player->tutorial._sGamePlay = player->tutorial._pGamePlay =
      player->tutorial._fGamePlay = true;
  // The deal starts as a card's tap: nothing of the tour holds the lobby.
  testing_support::PastTheFirstTour(*player);
  player->item.coins = 0;
  player->item.star = 10;
  // The next construction (quest 15, 3,100 coins) is more than one deal pays, so the doubling shows.
  player->userFarm.lastBuildID = 14;
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(*player),
                                                       ShippedSettings().CryptDataKey);
  ASSERT_TRUE(sealed);
  prefs[cardstead::CryptUtil::GetMD5HashString("UserInfo")] = *sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
}

// A stored winning line as driver commands, each move given the time the table's animations take
// (by its first word).
std::string LineScript(const std::string& replay, const std::function<const char*(const std::string&)>& waitFor) {
  std::ifstream in(replay);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    out << "line " << line << "\nwait " << waitFor(line) << "\n";
  }
  return out.str();
}
const char* PyramidWait(const std::string& move) { return move[0] == 'D' ? "1" : move[0] == 'F' ? "0.6" : "0.3"; }

int Number(const nlohmann::json* label) {
  if (!label) return -1;
  std::string digits;
  for (char c : label->value("text", std::string())) {
    if (c >= '0' && c <= '9') digits += c;
    else if (c == '[') break;  // colour codes follow the number
  }
  return digits.empty() ? -1 : std::stoi(digits);
}

// A won Pyramid deal played by the script from its stored line: the result counts up, the first exit
// slides the construction panel in, the doubling for stars doubles the coins and the second exit
// ends the deal in the lobby; the save holds the doubled coins, the stars less the price, the
// deal's experience and the pending wins-in-a-row notice.
TEST(ResultE2E, AScriptedPyramidWinSettlesDoublesAndSaves) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  const auto out = [&](const char* name) { return (dir.path() / name).string(); };
  const auto script = dir.path() / "run.script";
  std::ofstream(script) << "deal PYRAMID EASY 0\nwait 4\n"
                        << LineScript(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/pyramid_one_easy0.txt", PyramidWait)
                        << "wait 11\nshot " << out("counting.png") << "\nwait 17\nshot " << out("counted.png")
                        << "\ndump " << out("counted.json") << "\ntap **/Next01Parent/btn\nwait 4\nshot "
                        << out("panel.png") << "\ntap **/CoinDoubleParent/btn\nwait 1\n"
                        << "tap **/Back/Star\nwait 3\ndump " << out("doubled.json")
                        << "\ntap **/Next02Parent/btn\nwait 4\ndump " << out("lobby.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* shot : {"counting.png", "counted.png", "panel.png"})
    EXPECT_TRUE(engine::Texture::FromFile(out(shot))) << shot;

  std::ifstream countedIn(out("counted.json")), lobbyIn(out("lobby.json"));
  const auto counted = nlohmann::json::parse(countedIn);
  const int coins = Number(InTree(counted, "CoinLabel")), stars = Number(InTree(counted, "StarLabel"));
  ASSERT_GT(coins, 0);
  ASSERT_GE(stars, 0);
  EXPECT_EQ(InTree(nlohmann::json::parse(lobbyIn), "ui_popup_result"), nullptr);

  const nlohmann::json prefs = ReadPrefs(data);
  const std::optional<cardstead::UserInfoData> player = ReadPlayer(prefs);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.coins, 2 * coins);
  EXPECT_EQ(player->item.star, 10 + stars - 5);
  // 100 experience is exactly the shipped table's first step: level id 1 to 2, nothing left over.
  EXPECT_EQ(player->userGrade._pyramidLevelId, 2);
  EXPECT_EQ(player->userGrade._pyramidExp, 0);
  ASSERT_TRUE(prefs.contains("WINSINAROW")) << prefs.dump();
  EXPECT_EQ(prefs["WINSINAROW"].dump(), "2");
}

// A won HARD FreeCell deal played from its stored line: the result pays the level bonus on top of
// the deal's coins, the exits end the deal in the lobby, and the save holds the coins and stars the
// rows counted, FreeCell's experience and the pending wins-in-a-row notice for FreeCell.
TEST(ResultE2E, AScriptedFreeCellWinSettlesAndLeaves) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  const auto out = [&](const char* name) { return (dir.path() / name).string(); };
  const auto script = dir.path() / "run.script";
  std::ofstream(script) << "deal FREECELL HARD 1\nwait 4\n"
                        << LineScript(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/freecell_deal1.txt",
                                      [](const std::string&) { return "0.8"; })
                        << "wait 30\nshot " << out("counted.png") << "\ndump " << out("counted.json")
                        << "\ntap **/Next01Parent/btn\nwait 4\ntap **/Next02Parent/btn\nwait 4\ndump "
                        << out("lobby.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(engine::Texture::FromFile(out("counted.png")));

  std::ifstream countedIn(out("counted.json")), lobbyIn(out("lobby.json"));
  const auto counted = nlohmann::json::parse(countedIn);
  const int coins = Number(InTree(counted, "CoinLabel")), stars = Number(InTree(counted, "StarLabel"));
  const nlohmann::json* level = InTree(counted, "HardmodeBonus");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->value("activeInHierarchy", false)) << "the HARD level bonus row";
  ASSERT_GT(coins, 0);
  EXPECT_EQ(InTree(nlohmann::json::parse(lobbyIn), "ui_popup_result"), nullptr);

  const nlohmann::json prefs = ReadPrefs(data);
  const std::optional<cardstead::UserInfoData> player = ReadPlayer(prefs);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.coins, coins);
  EXPECT_EQ(player->item.star, 10 + stars);
  EXPECT_EQ(player->userGrade._freecellLevelId, 2);
  EXPECT_EQ(player->userGrade._freecellExp, 0);
  ASSERT_TRUE(prefs.contains("WINSINAROW")) << prefs.dump();
  EXPECT_EQ(prefs["WINSINAROW"].dump(), "3");
}

}  // namespace
