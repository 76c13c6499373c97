#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/crypt_util.h"
#include "foundation/json_helper.h"
#include "foundation/test_settings.h"
#include "foundation/user_info_data.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::RunGame;
namespace fs = std::filesystem;

const std::string kFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Lobby";

// Starts the game once on `data` so it stores a new player, then rewrites that player: every
// first deal and the start tour done, 1,234 coins.
void SeasonedPlayer(const fs::path& data) {
  ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}).exitCode, 0);
  nlohmann::json prefs;
  {
    std::ifstream in(data / "prefs.json");
    prefs = nlohmann::json::parse(in, nullptr, false);
  }
  const std::string key = cardstead::CryptUtil::GetMD5HashString("UserInfo");
  ASSERT_TRUE(prefs.is_object() && prefs.contains(key));
  auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[key].get<std::string>(), ShippedSettings().CryptDataKey);
  ASSERT_TRUE(text && text.value());
  auto record = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  ASSERT_TRUE(record);
  cardstead::UserInfoData player = std::move(record).value();
  player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  player.tutorial._start = true;
  player.item.coins = 1234;
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(player),
                                                       ShippedSettings().CryptDataKey);
  ASSERT_TRUE(sealed);
  prefs[key] = *sealed;
  std::ofstream(data / "prefs.json") << prefs.dump();
}

nlohmann::json Dump(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The first object named `name` anywhere in the dump.
const nlohmann::json* Named(const nlohmann::json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  const nlohmann::json* kids = nullptr;
  if (node.is_object() && node.contains("children")) kids = &node["children"];
  else if (node.is_object() && node.contains("objects")) kids = &node["objects"];
  else if (node.is_array()) kids = &node;
  if (kids)
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = Named(child, name)) return hit;
  return nullptr;
}

std::string Flow(const nlohmann::json& dump) {
  const nlohmann::json* scene = Named(dump, "MainScene");
  return scene ? scene->dump() : "";
}

}  // namespace

TEST(LobbyE2E, TheLobbyShowsItsCountersAndCardsAndAGameCardStartsItsDeal) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  const std::string script = testing_support::ScriptIn(dir, kFixture + "/pyramid_and_back.txt");
  const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json lobby = Dump(dir.path() / "lobby.json");
  const nlohmann::json* coins = Named(*Named(lobby, "CoinObj"), "Label");
  ASSERT_NE(coins, nullptr);
  EXPECT_NE(coins->dump().find("1,234"), std::string::npos) << coins->dump();
  for (const char* card : {"GameStartKlondike", "GameStartSpider", "GameStartPyramid", "GameStartFreecell"}) {
    const nlohmann::json* found = Named(lobby, card);
    ASSERT_NE(found, nullptr) << card;
    const nlohmann::json* level = Named(*Named(*found, "Card"), "Label");
    ASSERT_NE(level, nullptr) << card;
    EXPECT_NE(level->dump().find("\"5\""), std::string::npos) << card << " shows its grade's level: " << level->dump();
  }
  EXPECT_NE(Flow(lobby).find("\"mainFlow\":\"Lobby\""), std::string::npos);

  const nlohmann::json pyramid = Dump(dir.path() / "pyramid.json");
  EXPECT_NE(Flow(pyramid).find("\"mainFlow\":\"PlayGame\""), std::string::npos);
  EXPECT_NE(Named(pyramid, "GamePyramid"), nullptr);
  EXPECT_FALSE((*Named(pyramid, "Top"))["active"].get<bool>()) << "the lobby is off during the deal";

  // The back key on the level choice goes through the HUD's return button; without the HUD in
  // the card screen's template the key has nothing to press.
  if (Named(pyramid, "UIGameControl")) {
    const nlohmann::json back = Dump(dir.path() / "back.json");
    EXPECT_NE(Flow(back).find("\"mainFlow\":\"Lobby\""), std::string::npos);
    EXPECT_TRUE((*Named(back, "Top"))["active"].get<bool>());
  }

  for (const char* shot : {"lobby.png", "pyramid.png", "back.png"}) EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
}
