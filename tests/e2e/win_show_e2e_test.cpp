#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "replay_script.h"
#include "support/config_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;
using testing_support::RunGame;


// A stored deal of one game, its winning line and the seed that picks its win show.
struct Replay {
  const char* game;
  const char* deal;       // the driver's deal command
  const char* line;       // file under tests/fixtures/replays, one `line` move a row
  const char* seed;       // fixes the show's kind (and every other random pick of the run)
  float secondsPerMove;   // what the table's animations take after a move
  int32_t cardstead::UserPlayData::*winningStreak;
  int32_t cardstead::UserPlayData::*wins;
  bool headed = false;  // the first row is "LEVEL NUMBER SCORE MOVES" (the Spider lines)
};

// The first object in a dump that carries `key` (what the driver tells of a table or the HUD).
const nlohmann::json* Carrying(const nlohmann::json& node, const std::string& key) {
  if (node.is_object() && node.contains(key)) return &node;
  const nlohmann::json* kids = nullptr;
  if (node.is_object() && node.contains("children")) kids = &node["children"];
  else if (node.is_object() && node.contains("objects")) kids = &node["objects"];
  if (kids)
    for (const auto& child : *kids)
      if (const nlohmann::json* hit = Carrying(child, key)) return hit;
  return nullptr;
}


const Replay kReplays[] = {
    {"KLONDIKE", "deal KLONDIKE EASY 10003", "klondike_easy_10003.txt", "5", 0.6f,
     &cardstead::UserPlayData::k_winningStreak, &cardstead::UserPlayData::k_winGameCount},
    {"FREECELL", "deal FREECELL HARD 1", "freecell_deal1.txt", "11", 0.8f,
     &cardstead::UserPlayData::f_winningStreak, &cardstead::UserPlayData::f_winGameCount},
    {"PYRAMID", "deal PYRAMID EASY 0", "pyramid_one_easy0.txt", "3", 1.0f,
     &cardstead::UserPlayData::p_winningStreak, &cardstead::UserPlayData::p_winGameCount},
    {"SPIDER", "deal SPIDER EASY 3", "spider_easy_1.txt", "7", 0.4f,
     &cardstead::UserPlayData::s_winningStreak, &cardstead::UserPlayData::s_winGameCount, true},
};

void PrintTo(const Replay& r, std::ostream* out) { *out << r.game; }

class WinShowE2E : public ::testing::TestWithParam<Replay> {};

// Every game's stored deal played to its end by the script through the real program: the last move
// brings FINISH, the win show plays (shot in the middle of it), ends by itself and hands over to the
// result popup, whose settlement saves the win. The treasure box is switched off by the remote
// configuration so that it does not come down over a long line and hold the moves.
TEST_P(WinShowE2E, AStoredDealPlaysThroughItsWinShowToTheResult) {
  const Replay& r = GetParam();
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [](cardstead::UserInfoData& p) {
                                             p.tutorial._start = p.tutorial._agree = true;
                                             p.tutorial._kGamePlay = p.tutorial._sGamePlay = true;
                                             p.tutorial._pGamePlay = p.tutorial._fGamePlay = true;
                                             p.item.coins = 0;
                                             // The deal starts as a card's tap: nothing of the tour holds the lobby.
                                             testing_support::PastTheFirstTour(p);
                                           },
                                           &why))
      << why;
  nlohmann::ordered_json config = testing_support::FixtureConfigTree();
  config["AOS"]["TreasureBoxLimit"] = 0;
  config["AOS"]["AppUpdate"] = false;  // the fixture's update notice would cover the show
  testing_support::ConfigPeer peer(dir.path(), nlohmann::ordered_json{{"Config", config}});
  const std::string settings = (dir.path() / "settings.json").string();
  std::ofstream(settings) << nlohmann::json{{"RealtimeDatabaseUrl", peer.url()},
                                            {"TrustedCaFile", peer.certificate().certFile.string()}}
                                 .dump();

  const auto out = [&](const char* name) { return (dir.path() / name).string(); };
  const std::string script = out("run.script");
  // Shots: the table as it completes itself (the confetti), the show just after it appears and
  // when the first cards end their flights (the bursts), the result once it has counted up.
  std::ofstream(script) << r.deal << "\nwait 8\n"
                        << testing_support::ReplayLineScript(r.line, r.headed, r.secondsPerMove) << "shot " << out("completed.png") << "\nuntil **/Win 60\nwait 0.6\nshot "
                        << out("show.png") << "\ndump " << out("show.json") << "\nwait 0.8\nshot " << out("bursts.png")
                        << "\nuntil **/ui_popup_result 30\ndump " << out("opened.json") << "\nwait 20\nshot "
                        << out("result.png") << "\ndump " << out("result.json") << "\n";
  const auto run = RunGame({"--headless", "--seed", r.seed, "--data-dir", data.string(), "--settings", settings,
                            "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("remote configuration: applied"), std::string::npos) << "the treasure box stays off";

  const nlohmann::json show = Dump(out("show.json"));
  const nlohmann::json* hud = Carrying(show, "winKind");
  const nlohmann::json* table = Carrying(show, "state");
  ASSERT_NE(table, nullptr) << "the table in the dump";
  ASSERT_NE(hud, nullptr) << "the HUD in the dump";
  EXPECT_EQ(table->value("state", ""), "FINISH");
  EXPECT_TRUE(table->value("gameClear", false));
  EXPECT_EQ(Named(show, "ui_popup_result"), nullptr) << "no result while the show plays";
  const std::string kind = hud->value("winKind", "");
  EXPECT_NE(kind, "FAIL_DROP");
  if (std::string(r.game) == "PYRAMID") {
    EXPECT_EQ(kind, "ANI") << "Pyramid always shows the banner";
  }
  EXPECT_EQ(hud->value("winShows", 0), 1);
  const nlohmann::json* banner = Named(show, "Win");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->value("active", false));
  RecordProperty(std::string(r.game) + "_show", kind);

  const nlohmann::json result = Dump(out("result.json"));
  EXPECT_NE(Named(result, "ui_popup_result"), nullptr);
  const nlohmann::json* ended = Named(result, "Win");
  ASSERT_NE(ended, nullptr);
  EXPECT_FALSE(ended->value("active", true)) << "the show ended before the result";
  const nlohmann::json* flow = Carrying(result, "mainFlow");
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(flow->value("mainFlow", ""), "GameResult");
  EXPECT_TRUE(engine::Texture::FromFile(out("show.png")));
  EXPECT_TRUE(engine::Texture::FromFile(out("result.png")));

  const std::optional<cardstead::UserInfoData> player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->playData.*r.winningStreak, 1) << "the win raised the streak";
  EXPECT_EQ(player->playData.*r.wins, 1);
  EXPECT_GT(player->item.coins, 0) << "the result paid the deal's coins";
}

INSTANTIATE_TEST_SUITE_P(Games, WinShowE2E, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<Replay>& info) { return std::string(info.param.game); });

}  // namespace
