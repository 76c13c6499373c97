// End to end with the loopback game server: last week's reward, the claim, the new week's screen,
// its ranking and statistics, played through the script driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/dump_tree.h"
#include "e2e/player_folder.h"
#include "foundation/date_time.h"
#include "foundation/user_system_data.h"
#include "online/network_manager.h"
#include "support/e2e_script.h"
#include "support/loopback_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;

// The folder comes from a macro set by the build, so the test does not depend on the working
// directory it is started from.
const std::string kFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/ChallengeResult";

TEST(ChallengeWeekE2E, LastWeeksRewardIsPaidClaimedAndTheNewWeekShowsItsStanding) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  // WritePlayer runs the lambda on a player record and stores it under data before the game
  // starts. A failure puts its reason in why, which is printed with the assertion.
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, data,
      [](cardstead::UserInfoData& player) {
        player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.item.coins = 1234;
        player.userFarm.lastBuildID = 5;
        player.playData.nextReviewOpenQuest = 1000;
        cardstead::UserGrade& g = player.userGrade;
        g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
        player.item.star = 30;
        cardstead::UserChallenge& c = player.userChallenge;
        c.isShowScenario = c.isShowHelpPopup = c.isTutorialStart = c.isTutorialClear = true;
        c.myBoardId = cardstead::NetworkManager::BOARD_ID1;
        c.userId = "player-1";
        // This must be the same round the peer is given below. After the rollover the peer is one
        // round ahead, and that difference makes round 5 last week's.
        c.gameRound = 5;
        c.challengePoint = 40;
        // Seeded worse than the 3rd place the player gets on the board, so the 3 read back at the
        // end can only have come from last week's result.
        c.topRanking = 12;
        c.totalPoints = 1234;
        c.k_totalWinCount = 1, c.k_totalPlayCount = 3;
      },
      &why))
      << why;
  // The id "player-1" has to agree in four places: the record's userId, this link, the board entry
  // and TestAccountId in the settings.
  testing_support::LinkAccount(data, "player-1");
  const cardstead::GameSettings shipped = ShippedSettings();
  // The peer holds the same keys as the shipped settings the game uses, so the two can read each
  // other. The second key is the first 16 characters of the app id's MD5 text.
  auto peer = std::make_unique<testing_support::LoopbackPeer>(
      testing_support::LoopbackPeer::Keys{shipped.AppKey,
                                          cardstead::CryptUtil::GetMD5HashString(cardstead::NetworkManager::AppID).substr(0, 16),
                                          shipped.ApiDefaultKey, shipped.ApiDefaultIV},
      dir.path());
  // The same instant as FixedUtcNow in the settings below. The round times are counted from it, so
  // change both together.
  const int64_t wednesday = cardstead::CivilToTicks(2026, 12, 23, 3);
  // Round 5 runs from 15 to 21 December, both at 03:00, and so has ended two days before the
  // game's clock.
  peer->SetRound(5, wednesday - 8 * cardstead::kTicksPerDay, wednesday - 2 * cardstead::kTicksPerDay);
  // Last week: 250 players ahead of and behind the player, who stands 3rd.
  for (int i = 0; i < 2; ++i) peer->AddBoardEntry(cardstead::NetworkManager::BOARD_ID1, 0, "rival-" + std::to_string(i), 500 + i);
  // With 120 points against the rivals' 500 and 501 the player comes third.
  peer->AddBoardEntry(cardstead::NetworkManager::BOARD_ID1, 0, "player-1", 120);
  // The board entries are added before this call, so they belong to the round that ends here. The
  // new round runs from 22 to 28 December.
  peer->RollOver(wednesday - cardstead::kTicksPerDay, wednesday + 5 * cardstead::kTicksPerDay);
  const std::string settings = (dir.path() / "settings.json").string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game is started with it.
  std::ofstream(settings) << nlohmann::json{{"GameServerUrl", peer->url()},
                                            {"TrustedCaFile", peer->certificate().certFile.string()},
                                            {"TestAccountId", "player-1"},
                                            {"NetworkAlwaysReachable", true},
                                            {"FixedUtcNow", "2026-12-23T03:00:00Z"}}
                                 .dump();
  const std::string script = testing_support::ScriptIn(dir, kFixture + "/week.txt");
  const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--settings", settings, "--script", script});
  // CARDSTEAD_KEEP_SHOTS=DIR keeps the shots and dumps to look at.
  if (const char* keep = std::getenv("CARDSTEAD_KEEP_SHOTS"))
    for (const auto& f : fs::directory_iterator(dir.path()))
      if (f.path().extension() == ".png" || f.path().extension() == ".json")
        fs::copy_file(f.path(), fs::path(keep) / f.path().filename(), fs::copy_options::overwrite_existing);
  // Checked after the copy above, so that a run that failed still leaves its shots and dumps to
  // look at.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The dump is a temporary that ends with this statement, so the pointer found in it is compared
  // with null and not kept.
  EXPECT_NE(Named(Dump(dir.path() / "reward_page0.json"), "ui_popup_challenge_reward"), nullptr);
  EXPECT_NE(Dump(dir.path() / "reward_share.json").dump().find("This app is not installed"), std::string::npos);
  EXPECT_EQ(peer->Count("BoardRankComplete"), 1) << "the claim reached the board";
  EXPECT_NE(Named(Dump(dir.path() / "ranking.json"), "ui_popup_challenge_ranking"), nullptr);
  EXPECT_NE(Dump(dir.path() / "statistics.json").dump().find("Rank 3"), std::string::npos) << "the best rank";
  for (const char* shot : {"reward_page0.png", "reward_page1.png", "reward_page2.png", "reward_share.png",
                           "week_screen.png", "ranking.png", "statistics.png"})
    EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;

  // Read from disk after the game has ended, so these checks cover what was really saved and not
  // only what was shown.
  const auto saved = testing_support::ReadPlayer(data);
  ASSERT_TRUE(saved);
  const cardstead::UserChallenge& c = saved->userChallenge;
  ASSERT_TRUE(c.weekResult);
  EXPECT_TRUE(c.weekResult->paid);
  EXPECT_TRUE(c.weekResult->claimed);
  EXPECT_EQ(c.lastMyRank, 3);
  EXPECT_EQ(c.topRanking, 3);
  // The seeded 40 points plus the reward stored in the result itself, so the test does not repeat
  // a number from the reward table.
  EXPECT_EQ(c.challengePoint, 40 + c.weekResult->data.challengeReward);
  EXPECT_EQ(c.gameRound, 6);
}

}  // namespace
