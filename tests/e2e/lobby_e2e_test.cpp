#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

const std::string kUserInfoKey = cardstead::CryptUtil::GetMD5HashString("UserInfo");

nlohmann::json Prefs(const fs::path& data) {
  std::ifstream in(data / "prefs.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The player record stored in `data`.
std::optional<cardstead::UserInfoData> StoredPlayer(const fs::path& data) {
  const nlohmann::json prefs = Prefs(data);
  if (!prefs.is_object() || !prefs.contains(kUserInfoKey)) return std::nullopt;
  auto text =
      cardstead::CryptUtil::AesDecryptBase64(prefs[kUserInfoKey].get<std::string>(), ShippedSettings().CryptDataKey);
  if (!text || !text.value()) return std::nullopt;
  auto record = cardstead::JsonHelper::DeserializeObject<cardstead::UserInfoData>(*text.value());
  if (!record) return std::nullopt;
  return std::move(record).value();
}

// Starts the game once on `data` so it stores a new player, then rewrites that player: every
// first deal and the start tour done, 1,234 coins.
void SeasonedPlayer(const fs::path& data) {
  ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}).exitCode, 0);
  std::optional<cardstead::UserInfoData> stored = StoredPlayer(data);
  ASSERT_TRUE(stored);
  cardstead::UserInfoData& player = *stored;
  player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  player.tutorial._start = true;
  player.item.coins = 1234;
  auto sealed = cardstead::CryptUtil::AesEncryptBase64(cardstead::JsonHelper::SerializeObject(player),
                                                       ShippedSettings().CryptDataKey);
  ASSERT_TRUE(sealed);
  nlohmann::json prefs = Prefs(data);
  prefs[kUserInfoKey] = *sealed;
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

  // The back key on the level choice goes through the HUD's return button, home to the lobby.
  ASSERT_NE(Named(pyramid, "UIGameControl"), nullptr);
  const nlohmann::json back = Dump(dir.path() / "back.json");
  EXPECT_NE(Flow(back).find("\"mainFlow\":\"Lobby\""), std::string::npos);
  EXPECT_TRUE((*Named(back, "Top"))["active"].get<bool>());

  for (const char* shot : {"lobby.png", "pyramid.png", "back.png"}) EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
}

TEST(LobbyE2E, TheSettingsButtonOpensTheSettingsAndKeepsTheirChoices) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  const std::string script = testing_support::ScriptIn(dir, kFixture + "/settings.txt");
  const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json home = Dump(dir.path() / "setting_home.json");
  const nlohmann::json* popup = Named(home, "ui_popup_setting");
  ASSERT_NE(popup, nullptr) << "the lobby's settings button opens the settings";
  const nlohmann::json* homeTab = Named(*popup, "ui_home");
  ASSERT_NE(homeTab, nullptr);
  EXPECT_TRUE((*homeTab)["active"].get<bool>());

  const nlohmann::json help = Dump(dir.path() / "setting_help.json");
  ASSERT_NE(Named(help, "ui_popup_setting"), nullptr);
  EXPECT_EQ(Named(Dump(dir.path() / "setting_closed.json"), "ui_popup_setting"), nullptr) << "closed by its button";

  const auto player = StoredPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->option.vibrate) << "vibration off is saved";
  EXPECT_EQ(player->option.language, cardstead::AppLanguage::FRA) << "English, left to Korean, left to French";
  for (const char* shot : {"setting_home.png", "setting_stats.png", "setting_en.png", "setting_ko.png", "setting_fr.png",
                           "setting_help.png"})
    EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
}
