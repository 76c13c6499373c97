#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/user_info_data.h"
#include "dump_tree.h"
#include "player_folder.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::Dump;
using testing_support::Named;
using testing_support::RunGame;
namespace fs = std::filesystem;

const std::string kFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Lobby";

// A player with every first deal and the start tour done, 1,234 coins.
void SeasonedPlayer(const fs::path& data) {
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [](cardstead::UserInfoData& player) {
                                             player.tutorial._kGamePlay = player.tutorial._sGamePlay =
                                                 player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
                                             player.tutorial._start = true;
                                             player.item.coins = 1234;
                                           },
                                           &why))
      << why;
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
