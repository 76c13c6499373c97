#pragma once
// End-to-end roads on a week whose round the player already has laid out: the record, the loopback
// game server running that round, the settings naming it, and the run kept for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/player_folder.h"
#include "foundation/date_time.h"
#include "foundation/records_challenge.h"
#include "online/network_manager.h"
#include "support/e2e_script.h"
#include "support/loopback_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace challenge_road {

namespace fs = std::filesystem;

// Wednesday 12:00 in UTC+9, the week's round running since Tuesday.
inline int64_t Wednesday() { return cardstead::CivilToTicks(2026, 12, 23, 3); }
constexpr const char* kWednesdayUtc = "2026-12-23T03:00:00Z";
constexpr int kRound = 6;

// The round as the game lays it out, with every deal named as the deal picker names them
// (Klondike from the stored deals), each win worth 6 points; group 0 won when asked.
inline void LayOutRound(cardstead::CChallengeData& round, bool groupZeroWon) {
  round.Init();
  int deal = 1;
  for (cardstead::CChallengeGroup& group : round.groupList)
    for (cardstead::CChallengeGameData& game : group.gameList) {
      game.gameNo = game.gameMode == cardstead::GAME_MODE::KLONDIKE ? 10000 + deal : deal;
      ++deal;
      game.draw_mode = cardstead::GAME_LEVEL::EASY;
      game.winRate = 40;
      game.rewardPoint = 6;
    }
  if (!groupZeroWon) return;
  cardstead::CChallengeGroup& first = round.groupList.front();
  first.state = cardstead::CHALLENGE_GROUP_STATE::COMPLETE;
  for (cardstead::CChallengeGameData& game : first.gameList) {
    game.state = cardstead::CHALLENGE_GAME_STATE::COMPLETE;
    game.isGetReward = true;
  }
}

struct Road {
  testing_support::TempDir dir;
  fs::path data;
  std::unique_ptr<testing_support::LoopbackPeer> peer;
  std::string settings;
  testing_support::ProgramRun run;
  fs::path Out(const std::string& name) const { return dir.path() / name; }
};

// A linked player with every game SILVER, past the tours and the challenge's story, help and
// tutorials, on this week's round (changed by `setUp`); the peer runs the round with the player
// on board 1 at `boardPoints`.
inline std::unique_ptr<Road> Prepare(const std::function<void(cardstead::UserInfoData&)>& setUp, int boardPoints) {
  auto road = std::make_unique<Road>();
  road->data = road->dir.path() / "data";
  std::string why;
  EXPECT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, road->data,
      [&](cardstead::UserInfoData& player) {
        player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.item.coins = 1234;
        player.userFarm.lastBuildID = 5;
        player.playData.nextReviewOpenQuest = 1000;
        cardstead::UserGrade& g = player.userGrade;
        g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
        cardstead::UserChallenge& c = player.userChallenge;
        c.isShowScenario = c.isShowHelpPopup = c.isTutorialStart = c.isTutorialClear = true;
        c.myBoardId = cardstead::NetworkManager::BOARD_ID1;
        c.userId = "player-1";
        c.gameRound = kRound;
        c.currentDataIndex = 0;
        setUp(player);
      },
      &why))
      << why;
  testing_support::LinkAccount(road->data, "player-1");
  road->peer = std::make_unique<testing_support::LoopbackPeer>(
      testing_support::LoopbackPeer::Keys{ShippedSettings().AppKey,
                                          cardstead::CryptUtil::GetMD5HashString(cardstead::NetworkManager::AppID).substr(0, 16),
                                          ShippedSettings().ApiDefaultKey, ShippedSettings().ApiDefaultIV},
      road->dir.path());
  road->peer->SetRound(kRound, Wednesday() - cardstead::kTicksPerDay, Wednesday() + 6 * cardstead::kTicksPerDay);
  road->peer->AddBoardEntry(cardstead::NetworkManager::BOARD_ID1, 0, "player-1", boardPoints);
  road->settings = (road->dir.path() / "settings.json").string();
  std::ofstream(road->settings) << nlohmann::json{{"GameServerUrl", road->peer->url()},
                                                  {"TrustedCaFile", road->peer->certificate().certFile.string()},
                                                  {"TestAccountId", "player-1"},
                                                  {"NetworkAlwaysReachable", true},
                                                  {"FixedUtcNow", kWednesdayUtc}}
                                       .dump();
  return road;
}

// Plays a fixture script on the road with `program`, `extra` arguments before the script.
inline void Play(Road& road, const std::string& program, const std::string& script, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {"--headless", "--data-dir", road.data.string(), "--settings", road.settings};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back("--script");
  args.push_back(testing_support::ScriptIn(road.dir, script));
  road.run = testing_support::RunProgram(program, args);
  // CARDSTEAD_KEEP_SHOTS=DIR keeps the shots and dumps to look at.
  if (const char* keep = std::getenv("CARDSTEAD_KEEP_SHOTS"))
    for (const auto& f : fs::directory_iterator(road.dir.path()))
      if (f.path().extension() == ".png" || f.path().extension() == ".json")
        fs::copy_file(f.path(), fs::path(keep) / f.path().filename(), fs::copy_options::overwrite_existing);
}

}  // namespace challenge_road
