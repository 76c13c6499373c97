// End to end: the challenge-point shop's road through the script driver, with the loopback game
// server answering the challenge entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "e2e/dump_tree.h"
#include "e2e/player_folder.h"
#include "foundation/c_challenge_base_data.h"
#include "foundation/date_time.h"
#include "foundation/user_system_data.h"
#include "online/network_manager.h"
#include "support/e2e_script.h"
#include "support/loopback_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;

// PlayRoad appends a slash and the script's name to this folder, so the tests name their scripts
// by bare file name.
const std::string kShopFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/ChallengeShop";

// The tests read the saved player, the shots and the dumps after PlayRoad has returned, so the
// temporary directory travels together with the run's result. `data` is a folder inside `dir`.
struct Road {
  testing_support::TempDir dir;
  fs::path data;
  testing_support::ProgramRun run;
};

// Writes a linked player with silver grades who played last week's round, has the loopback server
// start this week's, and plays `script` on it.
std::unique_ptr<Road> PlayRoad(const std::string& script, const std::function<void(cardstead::UserChallenge&)>& setUp) {
  auto road = std::make_unique<Road>();
  road->data = road->dir.path() / "data";
  // The same instant as FixedUtcNow in the settings written below. The server's round times are
  // counted from this one and the game's clock is held at the other, so the two have to change
  // together.
  const int64_t wednesday = cardstead::CivilToTicks(2026, 12, 23, 3);
  std::string why;
  EXPECT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, road->data,
      [&](cardstead::UserInfoData& player) {
        player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.userFarm.lastBuildID = 5;
        player.playData.nextReviewOpenQuest = 1000;
        cardstead::UserGrade& g = player.userGrade;
        g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
        player.item.hint = 2;
        cardstead::UserChallenge& c = player.userChallenge;
        // All four challenge flags start as done, so no scenario, help or tutorial script gets in
        // the way unless a test's setUp asks for one.
        c.isShowScenario = c.isShowHelpPopup = c.isTutorialStart = c.isTutorialClear = true;
        c.myBoardId = cardstead::NetworkManager::BOARD_ID1;
        c.userId = "player-1";
        c.gameRound = 5;  // last week's: the entry lays out this week's round
        // Runs last, so a test can undo what was set above, as the start script's test does when
        // it turns isTutorialStart back off.
        setUp(c);
      },
      &why))
      << why;
  // The account id is the one in userChallenge.userId and in the TestAccountId setting; the three
  // have to agree for the game to play as this player.
  testing_support::LinkAccount(road->data, "player-1");
  // The peer is built with the keys from the shipped settings, plus the first 16 characters of the
  // AppID's MD5 string. It is a local of this function and so outlives the RunGame call that talks
  // to it.
  testing_support::LoopbackPeer peer(
      testing_support::LoopbackPeer::Keys{ShippedSettings().AppKey,
                                          cardstead::CryptUtil::GetMD5HashString(cardstead::NetworkManager::AppID).substr(0, 16),
                                          ShippedSettings().ApiDefaultKey, ShippedSettings().ApiDefaultIV},
      road->dir.path());
  // Round 5 runs from 15 to 21 December, 03:00, and so has ended two days before the held clock.
  peer.SetRound(5, wednesday - 8 * cardstead::kTicksPerDay, wednesday - 2 * cardstead::kTicksPerDay);
  // The new round runs from 22 to 28 December, which puts the held clock one day into it. With the
  // player still saved in round 5, entering has to move them on.
  peer.RollOver(wednesday - cardstead::kTicksPerDay, wednesday + 5 * cardstead::kTicksPerDay);
  const std::string settings = (road->dir.path() / "settings.json").string();
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the game is started on it.
  std::ofstream(settings) << nlohmann::json{{"GameServerUrl", peer.url()},
                                            {"TrustedCaFile", peer.certificate().certFile.string()},
                                            {"TestAccountId", "player-1"},
                                            {"NetworkAlwaysReachable", true},
                                            {"FixedUtcNow", "2026-12-23T03:00:00Z"}}
                                 .dump();
  const std::string path = testing_support::ScriptIn(road->dir, kShopFixture + "/" + script);
  road->run = testing_support::RunGame({"--headless", "--data-dir", road->data.string(), "--settings", settings, "--script", path});
  // CARDSTEAD_KEEP_SHOTS=DIR keeps the shots and dumps to look at.
  if (const char* keep = std::getenv("CARDSTEAD_KEEP_SHOTS"))
    for (const auto& f : fs::directory_iterator(road->dir.path()))
      if (f.path().extension() == ".png" || f.path().extension() == ".json")
        fs::copy_file(f.path(), fs::path(keep) / f.path().filename(), fs::copy_options::overwrite_existing);
  return road;
}

TEST(ChallengeShopE2E, TabsAHintFreePointsAndABuildingThatSendsThePlayerToTheLobby) {
  // 500 points pay for both purchases of the script, 60 and 120, without help from the ad.
  auto road = PlayRoad("shop.txt", [](cardstead::UserChallenge& c) { c.challengePoint = 500; });
  ASSERT_EQ(road->run.exitCode, 0) << road->run.output;
  for (const char* shot : {"shop_construct.png", "shop_pet.png", "shop_item.png", "hint_confirm.png", "hint_reward.png",
                           "hint_flying.png", "free_ad.png", "free_points_flying.png", "building_reward.png"})
    EXPECT_TRUE(fs::exists(road->dir.path() / shot)) << shot;
  const nlohmann::json after = testing_support::Dump(road->dir.path() / "after_building.json");
  EXPECT_EQ(testing_support::Named(after, "ui_popup_challenge_shop"), nullptr) << "the shop closed";

  const auto saved = testing_support::ReadPlayer(road->data);
  ASSERT_TRUE(saved);
  const int adPoints = cardstead::CChallengeBaseData::Defaults().adsPoint;
  // The hint costs 60 and the building 120, while the ad pays in between. Were an ad worth 2
  // points, the player would end with 500 - 60 + 2 - 120 = 322.
  EXPECT_EQ(saved->userChallenge.challengePoint, 500 - 60 + adPoints - 120);
  EXPECT_EQ(saved->userChallenge.showAdsCount, 1);
  // PlayRoad starts the player with 2 hints and the purchase adds 5.
  EXPECT_EQ(saved->item.hint, 2 + 5);
  bool built = false;
  // Finding the object's id is not enough: its step must have reached 1 for the building to count
  // as built.
  for (const auto& o : saved->userFarm.objInfoList) built |= o.oid == 11001 && o.step >= 1;
  EXPECT_TRUE(built) << "building 11001 is the player's";
}

TEST(ChallengeShopE2E, ANewPlayersStartScriptTakesTheBackKeyMidStep) {
  // PlayRoad marks both scripts as played; clearing both flags makes the start script due again.
  auto road = PlayRoad("tutorial_start.txt", [](cardstead::UserChallenge& c) { c.isTutorialStart = c.isTutorialClear = false; });
  ASSERT_EQ(road->run.exitCode, 0) << road->run.output;
  // Dumped after the back key in the middle of the script: the help popup and the top counters
  // must both still be there.
  const nlohmann::json back = testing_support::Dump(road->dir.path() / "start2_after_back.json");
  EXPECT_NE(testing_support::Named(back, "ui_popup_helpchallenge"), nullptr) << "the back key closed nothing";
  EXPECT_NE(testing_support::Named(back, "TopInfo"), nullptr);
  const nlohmann::json done = testing_support::Dump(road->dir.path() / "start_done.json");
  EXPECT_EQ(testing_support::Named(done, "ui_popup_helpchallenge"), nullptr);
  const auto saved = testing_support::ReadPlayer(road->data);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->userChallenge.isTutorialStart);
  // Finishing the start script sets its own flag alone. The clear script is still owed and runs in
  // the test below, once there is a point to spend.
  EXPECT_FALSE(saved->userChallenge.isTutorialClear);
}

TEST(ChallengeShopE2E, OnePointRunsTheClearScriptIntoTheShop) {
  // isTutorialStart stays true from PlayRoad, so the start script is out of the way and the single
  // point is what brings on the clear script.
  auto road = PlayRoad("tutorial_clear.txt", [](cardstead::UserChallenge& c) {
    c.isTutorialClear = false;
    c.challengePoint = 1;
  });
  ASSERT_EQ(road->run.exitCode, 0) << road->run.output;
  EXPECT_TRUE(fs::exists(road->dir.path() / "clear3.png"));
  const nlohmann::json done = testing_support::Dump(road->dir.path() / "clear_done.json");
  EXPECT_EQ(testing_support::Named(done, "ui_popup_helpchallenge"), nullptr);
  EXPECT_NE(testing_support::Named(done, "ui_popup_challenge_shop"), nullptr) << "the shop stays open";
  const auto saved = testing_support::ReadPlayer(road->data);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->userChallenge.isTutorialClear);
}

}  // namespace
