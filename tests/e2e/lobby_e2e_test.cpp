/*
 * Runs the game program headless on stored scripts, then checks what it leaves behind: JSON dumps
 * of the scene tree, screenshots, printed output and the saved player record. A test usually
 * writes a player into a temporary data folder, starts the program and reads the files once it has
 * exited. Where a game server is needed, a loopback peer answers, and a settings file hands the
 * game its address, its certificate and a clock. Successive runs in one test may share the data
 * folder, so a later run starts from what an earlier one saved. They may also write dumps of the
 * same name, so a run's dumps have to be read before the next run replaces them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_settings.h"
#include "foundation/user_info_data.h"
#include "foundation/user_system_data.h"
#include "online/network_manager.h"
#include "dump_tree.h"
#include "player_folder.h"
#include "support/e2e_script.h"
#include "support/loopback_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::Dump;
using testing_support::Named;
using testing_support::RunGame;
namespace fs = std::filesystem;

const std::string kLobbyFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Lobby";

// A player with every first deal and the start tour done, 1,234 coins (short of the next
// construction, quest 6's 1,300, so no build show holds the lobby), the backup tour done, no review
// question, and what `more` changes.
void SeasonedPlayer(const fs::path& data, const std::function<void(cardstead::UserInfoData&)>& more = {}) {
  std::string why;
  // ASSERT_ macros return from the function they stand in, which is why this helper returns void.
  // A failure here ends the helper and marks the test failed, but the calling test carries on
  // after the call.
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [&more](cardstead::UserInfoData& player) {
                                             player.tutorial._kGamePlay = player.tutorial._sGamePlay =
                                                 player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
                                             testing_support::PastTheFirstTour(player);
                                             player.tutorial._backup = true;
                                             player.item.coins = 1234;
                                             player.userFarm.lastBuildID = 5;
                                             player.playData.nextReviewOpenQuest = 1000;
                                             // Runs last so that a test's own values win over the
                                             // ones above: a `more` that sets coins to 77 replaces
                                             // the 1234. The check is needed because the default
                                             // is an empty std::function, and calling one throws.
                                             if (more) more(player);
                                           },
                                           &why))
      << why;
}

// The text of the top message box in a dump, or empty.
std::string MessageText(const nlohmann::json& dump) {
  const nlohmann::json* box = Named(dump, "ui_popup_common");
  // Returns the whole box with its children as JSON text rather than one label, so callers search
  // it for a part. JSON escaping applies: a line break in a message appears as a backslash and an
  // n. An empty string means that no box is open.
  return box ? box->dump() : "";
}

// Gives the MainScene node as compact JSON, without spaces after colons, so callers must search
// for the exact form "mainFlow":"Lobby". With no such node the result is empty and the search
// fails as a normal test failure.
std::string Flow(const nlohmann::json& dump) {
  const nlohmann::json* scene = Named(dump, "MainScene");
  return scene ? scene->dump() : "";
}

// The game server on loopback, with the shipped keys.
std::unique_ptr<testing_support::LoopbackPeer> MakePeer(const testing_support::TempDir& dir) {
  const cardstead::GameSettings shipped = ShippedSettings();
  // The second key is the first 16 characters of the MD5 string of the app id; the other three are
  // taken unchanged from the shipped settings. The peer also receives the temporary directory,
  // which the tests declare before the peer, so the peer is destroyed first.
  return std::make_unique<testing_support::LoopbackPeer>(
      testing_support::LoopbackPeer::Keys{shipped.AppKey,
                                          cardstead::CryptUtil::GetMD5HashString(cardstead::NetworkManager::AppID)
                                              .substr(0, 16),
                                          shipped.ApiDefaultKey, shipped.ApiDefaultIV},
      dir.path());
}

// The command must match exactly and the text may stand anywhere in the data, but both have to
// hold for the same request. A BoardMyRank call without the text plus some other call that has it
// does not count.
bool PeerSaw(const testing_support::LoopbackPeer& peer, const std::string& cmd, const std::string& text) {
  for (const auto& seen : peer.Received())
    if (seen.cmd == cmd && seen.dataText.find(text) != std::string::npos) return true;
  return false;
}

std::set<std::string> PrefsKeys(const fs::path& data) {
  std::set<std::string> keys;
  // Goes through iterators because key() belongs to the iterator, not to the value it points to.
  // Only the names are kept, so two sets can be compared even when the stored values have changed.
  const nlohmann::json prefs = testing_support::PlayerPrefs(data);
  for (auto it = prefs.begin(); it != prefs.end(); ++it) keys.insert(it.key());
  return keys;
}

}  // namespace

// One script does the whole trip from the lobby into a pyramid deal and back, dumping the scene at
// each stop. The three dumps are then checked in that order.
TEST(LobbyE2E, TheLobbyShowsItsCountersAndCardsAndAGameCardStartsItsDeal) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  const std::string script = testing_support::ScriptIn(dir, kLobbyFixture + "/pyramid_and_back.txt");
  const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json lobby = Dump(dir.path() / "lobby.json");
  const nlohmann::json* coins = Named(*Named(lobby, "CoinObj"), "Label");
  ASSERT_NE(coins, nullptr);
  // The record holds 1234 without a separator, so finding "1,234" also covers the grouping of
  // thousands on the counter.
  EXPECT_NE(coins->dump().find("1,234"), std::string::npos) << coins->dump();
  for (const char* card : {"GameStartKlondike", "GameStartSpider", "GameStartPyramid", "GameStartFreecell"}) {
    const nlohmann::json* found = Named(lobby, card);
    ASSERT_NE(found, nullptr) << card;
    const nlohmann::json* level = Named(*Named(*found, "Card"), "Label");
    ASSERT_NE(level, nullptr) << card;
    // The quotes are part of the searched text, so the label must be exactly 5: a label of 15 is
    // dumped as "15", which does not contain "5" with both its quotes.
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
  // The counterpart of the check during the deal: the same Top object that was switched off must
  // be on again, since a flow value of Lobby alone would not show that the lobby is visible.
  EXPECT_TRUE((*Named(back, "Top"))["active"].get<bool>());

  for (const char* shot : {"lobby.png", "pyramid.png", "back.png"}) EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
}

// Looks at the popup in the dumps for what is on screen, and at the saved record for what lasts
// after the program has ended.
TEST(LobbyE2E, TheSettingsButtonOpensTheSettingsAndKeepsTheirChoices) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  const std::string script = testing_support::ScriptIn(dir, kLobbyFixture + "/settings.txt");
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

  // The program has exited by now, so this reads what was really stored; a choice that only
  // changed the running game would fail the checks below.
  const auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->option.vibrate) << "vibration off is saved";
  EXPECT_EQ(player->option.language, cardstead::AppLanguage::FRA) << "English, left to Korean, left to French";
  for (const char* shot : {"setting_home.png", "setting_stats.png", "setting_en.png", "setting_ko.png", "setting_fr.png",
                           "setting_help.png"})
    EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
}

// A linked player with every game SILVER, who has seen the challenge story and help and played
// round 5 on the first board; the server has since started a new round.
TEST(LobbyE2E, TheChallengeCardAsksTheBoardsAndHandsLastRoundsResultToTheScreen) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data, [](cardstead::UserInfoData& player) {
    cardstead::UserGrade& g = player.userGrade;
    // All four games are raised together because the challenge card asserted below depends on
    // every one of them having the grade.
    g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
    cardstead::UserChallenge& c = player.userChallenge;
    c.isShowScenario = c.isShowHelpPopup = true;
    // These three fields tie the record to a finished round: the board it was played on, the
    // account and round 5. With the peer on round 6, the game has an earlier result to ask for.
    // The id "player-1" must be the same here, in the linked account, in the board entry and in
    // TestAccountId.
    c.myBoardId = cardstead::NetworkManager::BOARD_ID1;
    c.userId = "player-1";
    c.gameRound = 5;
  });
  testing_support::LinkAccount(data, "player-1");

  auto peer = MakePeer(dir);
  // The boards run round 6 this week; in round 5 the player came second of two.
  peer->SetRound(6, cardstead::CivilToTicks(2026, 12, 27, 21), cardstead::CivilToTicks(2027, 1, 3, 15));
  // The -1 places the entry in the round before the peer's current one, here round 5. With 400
  // points against 120 the player ranks second, which gives the rank 2 expected in the output
  // below.
  peer->AddBoardEntry(cardstead::NetworkManager::BOARD_ID1, -1, "champion", 400);
  peer->AddBoardEntry(cardstead::NetworkManager::BOARD_ID1, -1, "player-1", 120);
  const std::string settings = (dir.path() / "settings.json").string();
  // Signed in to the linked account, on Tuesday noon in UTC+9 (outside the settlement window).
  std::ofstream(settings) << nlohmann::json{{"GameServerUrl", peer->url()},
                                            {"TrustedCaFile", peer->certificate().certFile.string()},
                                            {"TestAccountId", "player-1"},
                                            {"NetworkAlwaysReachable", true},
                                            {"FixedUtcNow", "2026-12-29T03:00:00Z"}}
                                 .dump();
  const std::string script = testing_support::ScriptIn(dir, kLobbyFixture + "/challenge.txt");
  const std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--settings", settings,
                                         "--script", script};
  const auto run = RunGame(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json lobby = Dump(dir.path() / "challenge_lobby.json");
  const nlohmann::json* card = Named(lobby, "GameStartChallenge");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE((*card)["active"].get<bool>()) << "every game SILVER shows the challenge card";
  EXPECT_TRUE(PeerSaw(*peer, "BoardMyRank", "player-1")) << "the board call reached the peer";
  EXPECT_NE(run.output.find("challenge screen opens with last round's rank 2 and reward 600"), std::string::npos)
      << run.output;
  // This must be read before the second run, which uses the same script and writes its own
  // challenge_entered.json over this one.
  EXPECT_EQ(MessageText(Dump(dir.path() / "challenge_entered.json")), "") << "no message on the way";
  const auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->userChallenge.gameRound, 6) << "the record moved to the server's round";

  // With the server gone the tap shows "fail_connection" with the code and keeps the round.
  peer.reset();
  // The arguments are unchanged, so the settings still name the address of the peer that has just
  // been destroyed, and the data folder holds the record that the first run moved to round 6.
  const auto failed = RunGame(args);
  ASSERT_EQ(failed.exitCode, 0) << failed.output;
  const std::string message = MessageText(Dump(dir.path() / "challenge_entered.json"));
  // The doubled backslash matches the escaped line break in the JSON text. The search stops at the
  // opening bracket, so the code itself may vary.
  EXPECT_NE(message.find("Connection failed.\\n("), std::string::npos) << message;
  EXPECT_EQ(failed.output.find("challenge screen opens"), std::string::npos) << failed.output;
  EXPECT_EQ(testing_support::ReadPlayer(data)->userChallenge.gameRound, 6);
  for (const char* shot : {"challenge_lobby.png", "challenge_entered.png"}) EXPECT_TRUE(fs::exists(dir.path() / shot));
}

// The challenge road of a linked player with every game SILVER and 30 stars: the screen slides in
// with its countdown, counters, cards and lock; card 0 deals its game; help; a round that opens
// while the screen waits; the week's end with the time-over notice.
TEST(LobbyE2E, TheChallengeScreenOpensDealsWaitsForTheRoundAndEndsTheWeek) {
  const std::string fixtures = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Challenge";
  struct Run {
    const char* script;
    const char* clock;  // the setting and its instant (UTC)
    const char* at;
    int64_t roundStart;
  };
  // The instant 2026-12-23 03:00 UTC, noon in UTC+9, from which the round times below are counted.
  // It equals the clock text of the first two cases, so the two must be changed together.
  const int64_t wednesday = cardstead::CivilToTicks(2026, 12, 23, 3);
  // In screen.txt the round began a day before a clock that stands still. In closed.txt the clock
  // starts at 03:00:00 and runs, while the round begins 40 seconds later, so the screen is first
  // closed and then opens. In timeover.txt the clock starts ten seconds before Sunday 15:00 UTC,
  // which is midnight in UTC+9.
  for (const Run& r : {Run{"screen.txt", "FixedUtcNow", "2026-12-23T03:00:00Z", wednesday - cardstead::kTicksPerDay},
                       Run{"closed.txt", "StartUtcNow", "2026-12-23T03:00:00Z", wednesday + 40 * cardstead::kTicksPerSecond},
                       Run{"timeover.txt", "StartUtcNow", "2026-12-27T14:59:50Z", wednesday - cardstead::kTicksPerDay}}) {
    SCOPED_TRACE(r.script);
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    SeasonedPlayer(data, [](cardstead::UserInfoData& player) {
      cardstead::UserGrade& g = player.userGrade;
      g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
      player.item.star = 30;
      cardstead::UserChallenge& c = player.userChallenge;
      // Besides the story and the help, the tutorial is marked as started and cleared, unlike in
      // the test above, because these scripts go on to use the screen itself.
      c.isShowScenario = c.isShowHelpPopup = c.isTutorialStart = c.isTutorialClear = true;
      c.myBoardId = cardstead::NetworkManager::BOARD_ID1;
      c.userId = "player-1";
    });
    testing_support::LinkAccount(data, "player-1");
    auto peer = MakePeer(dir);
    // The end is the same for the three cases: six days after Wednesday, 29 December 03:00 UTC.
    // For timeover.txt that is still 36 hours after the starting clock, so the week's end it shows
    // is not this round end being reached.
    peer->SetRound(6, r.roundStart, wednesday + 6 * cardstead::kTicksPerDay);
    const std::string settings = (dir.path() / "settings.json").string();
    std::ofstream(settings) << nlohmann::json{{"GameServerUrl", peer->url()},
                                              {"TrustedCaFile", peer->certificate().certFile.string()},
                                              {"TestAccountId", "player-1"},
                                              {"NetworkAlwaysReachable", true},
                                              {r.clock, r.at}}
                                   .dump();
    const std::string script = testing_support::ScriptIn(dir, fixtures + "/" + r.script);
    const auto run = RunGame({"--headless", "--data-dir", data.string(), "--settings", settings, "--script", script});
    // CARDSTEAD_KEEP_SHOTS=DIR keeps the shots and dumps to look at.
    if (const char* keep = std::getenv("CARDSTEAD_KEEP_SHOTS"))
      for (const auto& f : fs::directory_iterator(dir.path()))
        if (f.path().extension() == ".png" || f.path().extension() == ".json")
          fs::copy_file(f.path(), fs::path(keep) / f.path().filename(), fs::copy_options::overwrite_existing);
    // Comes after the copying so that the shots of a failed run are kept too. A failed ASSERT_
    // leaves the whole test, so the remaining cases are then not run.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("challenge screen opens"), std::string::npos) << run.output;
    // The conversion to std::string makes this compare characters; comparing two char pointers
    // with == would compare addresses.
    if (std::string(r.script) == "screen.txt") {
      const nlohmann::json screen = Dump(dir.path() / "challenge_screen.json");
      for (const char* row : {"WeeklyGame_0", "WeeklyGame_3", "WeeklyLock"})
        EXPECT_TRUE(testing_support::Active(screen, row)) << row;
      EXPECT_NE(Named(Dump(dir.path() / "challenge_start.json"), "ui_popup_challenge_start"), nullptr);
      EXPECT_NE(Flow(Dump(dir.path() / "challenge_deal.json")).find("\"mainFlow\":\"PlayGame\""), std::string::npos);
      EXPECT_NE(Named(Dump(dir.path() / "challenge_menu.json"), "ui_popup_menu"), nullptr);
      const nlohmann::json back = Dump(dir.path() / "challenge_back.json");
      // The deal was entered from the challenge screen, so quitting it has to lead there and not
      // to the lobby, where the other deals return.
      EXPECT_NE(Flow(back).find("\"mainFlow\":\"Challenge\""), std::string::npos) << "the menu's quit leads back";
      EXPECT_EQ(Named(back, "ui_popup_menu"), nullptr);
      EXPECT_TRUE(testing_support::Active(back, "WeeklyGame_0"));
      for (const char* shot : {"challenge_screen.png", "challenge_help.png", "challenge_start.png", "challenge_deal.png",
                               "challenge_menu.png", "challenge_back.png"})
        EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
    } else if (std::string(r.script) == "closed.txt") {
      // Both dumps come from the same run, one from before the round's start and one from after
      // it. The panel has to go and the first card has to appear without a restart.
      EXPECT_TRUE(testing_support::Active(Dump(dir.path() / "challenge_closed.json"), "ClosePanel"));
      EXPECT_FALSE(testing_support::Active(Dump(dir.path() / "challenge_opened.json"), "ClosePanel"))
          << "the round opened by itself";
      EXPECT_TRUE(testing_support::Active(Dump(dir.path() / "challenge_opened.json"), "WeeklyGame_0"));
    } else {
      EXPECT_NE(Named(Dump(dir.path() / "challenge_timeover.json"), "ui_popup_challenge_timeover"), nullptr);
      EXPECT_NE(Flow(Dump(dir.path() / "challenge_timeover_closed.json")).find("\"mainFlow\":\"Lobby\""), std::string::npos);
    }
  }
}

// A seasoned player signed in to the desktop test account links it from the settings, then deletes
// the account in a second start.
TEST(LobbyE2E, TheSettingsLinkTheAccountAndItsDeletionStartsANewPlayer) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data);
  auto peer = MakePeer(dir);
  const std::string settings = (dir.path() / "settings.json").string();
  std::ofstream(settings) << nlohmann::json{{"GameServerUrl", peer->url()},
                                            {"TrustedCaFile", peer->certificate().certFile.string()},
                                            {"TestAccountId", "desk-7"},
                                            {"TestAccountName", "Desk Tester"},
                                            {"NetworkAlwaysReachable", true}}
                                 .dump();
  // Only the data folder and the script vary. The settings, and with them the peer and the
  // account, are shared, so two folders act as two devices of one player. The dumps of all runs
  // land in the same directory, so the scripts need distinct file names.
  auto run = [&](const char* script, const fs::path& folder) {
    return RunGame({"--headless", "--data-dir", folder.string(), "--settings", settings, "--script",
                    testing_support::ScriptIn(dir, kLobbyFixture + "/" + script)});
  };

  const auto linking = run("link.txt", data);
  ASSERT_EQ(linking.exitCode, 0) << linking.output;
  EXPECT_TRUE(PeerSaw(*peer, "UserDataUpdate", "desk-7")) << "the record went up under the account";
  // The first member of the saved entry is -1 when the server holds nothing for the account, as
  // the check after the deletion shows, so zero or more means that a record is there.
  EXPECT_GE(peer->Save("desk-7").first, 0) << "and the server holds it";
  const nlohmann::json linkedView = Dump(dir.path() / "link_linked.json");
  const nlohmann::json* info = Named(linkedView, "ui_player_info");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE((*info)["active"].get<bool>()) << "the linked view";
  EXPECT_NE(info->dump().find("Desk Tester"), std::string::npos) << info->dump();
  EXPECT_NE(info->dump().find("Player ID  desk-7"), std::string::npos) << info->dump();
  // Taken after linking and before the deletion, so that it includes what linking stored. It is
  // compared with the keys left at the end of the test.
  const std::set<std::string> before = PrefsKeys(data);

  // A second device's newer player signing in to the account is offered the server copy; taking it
  // starts the game again on that record.
  const fs::path other = dir.path() / "other";
  // The 77 coins tell this device's own record from the account's 1234. Seeing 1,234 on screen and
  // in the saved record afterwards can then only mean that the server copy replaced the local one.
  SeasonedPlayer(other, [](cardstead::UserInfoData& player) {
    player.item.coins = 77;
    player.sid = 0;
  });
  const auto copying = run("link_server_copy.txt", other);
  ASSERT_EQ(copying.exitCode, 0) << copying.output;
  EXPECT_NE(MessageText(Dump(dir.path() / "copy_ask.json")).find("Saved data was found in the cloud."),
            std::string::npos);
  EXPECT_NE(MessageText(Dump(dir.path() / "copy_taken.json")).find("The cloud data has been loaded."),
            std::string::npos);
  const nlohmann::json restartedOnCopy = Dump(dir.path() / "copy_restarted.json");
  const nlohmann::json* coinBar = Named(restartedOnCopy, "CoinObj");
  ASSERT_NE(coinBar, nullptr);
  const nlohmann::json* coins = Named(*coinBar, "Label");
  ASSERT_NE(coins, nullptr);
  EXPECT_NE(coins->dump().find("1,234"), std::string::npos) << "the account's coins: " << coins->dump();
  const auto taken = testing_support::ReadPlayer(other);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->item.coins, 1234);

  // Goes back to the first data folder, the one that was linked; the second device's folder is not
  // used again.
  const auto leaving = run("leave.txt", data);
  ASSERT_EQ(leaving.exitCode, 0) << leaving.output;
  EXPECT_NE(MessageText(Dump(dir.path() / "leave_refused.json")).find("The text you entered is not correct."),
            std::string::npos)
      << "\" OK\" is not the word";
  // A refused word leaves the deletion popup open beneath the message, so the same script can go
  // on to enter the right one.
  EXPECT_NE(Named(Dump(dir.path() / "leave_refused.json"), "ui_popup_game_leave"), nullptr);
  EXPECT_TRUE(PeerSaw(*peer, "UserDataDelete", "desk-7")) << "the deletion names the linked account";
  EXPECT_EQ(peer->Save("desk-7").first, -1) << "the server copy is gone";
  EXPECT_NE(MessageText(Dump(dir.path() / "leave_complete.json")).find("Your account has been deleted."),
            std::string::npos);

  // Started again as a new player: no link, no first deals, the shipped coins.
  const nlohmann::json restarted = Dump(dir.path() / "leave_restarted.json");
  EXPECT_EQ(Named(restarted, "ui_popup_setting"), nullptr);
  EXPECT_NE(Named(restarted, "ui_popup_helpstart"), nullptr) << "a new player's first start";
  const auto fresh = testing_support::ReadPlayer(data);
  ASSERT_TRUE(fresh);
  // Compared with the old amount rather than a fixed new one, so the check does not depend on how
  // many coins a new player is given.
  EXPECT_NE(fresh->item.coins, 1234);
  EXPECT_FALSE(fresh->tutorial._start);
  EXPECT_FALSE(fresh->tutorial._backup);
  const std::set<std::string> after = PrefsKeys(data);
  std::set<std::string> deleted;
  for (const char* name : {cardstead::PrefsDefine::UserInfo, cardstead::PrefsDefine::UserSystem,
                           cardstead::PrefsDefine::GameControl, cardstead::PrefsDefine::UserSeason})
    deleted.insert(cardstead::CryptUtil::GetMD5HashString(name));
  // Every key outside the four record names must survive the deletion. Whether those four are
  // present is not checked, because the new player's start can write them again: the record read
  // above is one of them.
  for (const std::string& key : before)
    if (!deleted.count(key)) {
      EXPECT_TRUE(after.count(key)) << key << " was kept";
    }
  for (const char* shot : {"link_unlinked.png", "link_linked.png", "copy_ask.png", "copy_restarted.png",
                           "leave_typed.png", "leave_refused.png", "leave_complete.png", "leave_restarted.png"})
    EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;
}

// The three values fail in different ways: one is no date at all, one is a proper instant but with
// an offset instead of Z, and one has month 13. In each case the program must exit with code 2 and
// name the setting, instead of running on some other clock.
TEST(LobbyE2E, AFixedClockThatIsNoUtcInstantStopsTheRun) {
  testing_support::TempDir dir;
  for (const char* bad : {"Tuesday", "2026-12-29T12:00:00+09:00", "2026-13-29T03:00:00Z"}) {
    SCOPED_TRACE(bad);
    const std::string settings = (dir.path() / "settings.json").string();
    std::ofstream(settings) << nlohmann::json{{"FixedUtcNow", bad}}.dump();
    // The frame limit keeps the run short should a bad value be accepted, so the test would fail
    // on the exit code rather than wait.
    const auto run = RunGame({"--headless", "--frames", "5", "--data-dir", (dir.path() / "data").string(),
                              "--settings", settings});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("FixedUtcNow"), std::string::npos) << run.output;
  }
}

// On a screen narrower than the design (1080 x 2400 against 9:16) the lobby is laid out as on the
// design width and shrunk onto the screen, as the card table is: the side columns draw closer
// to the middle by the fit, in every language.
TEST(LobbyE2E, OnANarrowScreenTheLobbyShrinksToTheWidthInEveryLanguage) {
  for (const auto language : {cardstead::AppLanguage::ENG, cardstead::AppLanguage::KOR, cardstead::AppLanguage::FRA}) {
    SCOPED_TRACE(static_cast<int>(language));
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    // Captures the language by value and stores it in the record, so both windows below start from
    // the same player and differ only in size.
    SeasonedPlayer(data, [language](cardstead::UserInfoData& p) {
      p.option.language = language;
      p.tutorial._agree = true;  // a Korean player's terms, asked before the main scene
    });
    float column[2] = {0, 0};
    const char* windows[2] = {"1080x1920", "1080x2400"};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(windows[i]);
      const std::string script = testing_support::ScriptIn(dir, kLobbyFixture + "/narrow.txt");
      const auto run = RunGame({"--headless", "--window", windows[i], "--data-dir", data.string(), "--script", script});
      ASSERT_EQ(run.exitCode, 0) << run.output;
      // Kept side by side for a look (CARDSTEAD_KEEP_TEST_DIRS).
      const fs::path shot = dir.path() / (std::string("lobby_") + windows[i] + ".png");
      // Both windows write lobby.png into the same directory, so the shot is renamed before the
      // next run replaces it. The dump keeps its name and is therefore read within the same pass.
      fs::rename(dir.path() / "lobby.png", shot);
      EXPECT_TRUE(fs::exists(shot));
      const nlohmann::json lobby = Dump(dir.path() / "lobby.json");
      const nlohmann::json* root = Named(lobby, "Lobby");
      // A missing Lobby gives a null here as well, so the one assertion below covers both pointers
      // before they are used.
      const nlohmann::json* noAds = root ? Named(*root, "NoAds") : nullptr;
      ASSERT_NE(noAds, nullptr);
      // Taking off the root's own x leaves the button's distance from the lobby's origin, wherever
      // the root itself is placed in the world.
      column[i] = (*noAds)["position"][0].get<float>() - (*root)["position"][0].get<float>();
    }
    // Fatal because the next line divides by this value: it rules out zero and fixes the side of
    // the screen.
    ASSERT_LT(column[0], 0) << "the no-ads button sits in the left column";
    // A view 1136 units high is 1136 × 1080 / 2400 = 511.2 units wide, against a design width of
    // 640, a factor of about 0.8. A button 250 units left of the middle would move to about 200.
    EXPECT_NEAR(column[1] / column[0], 511.2f / 640, 0.01f) << "1080 x 2400 is 511.2 units wide";
  }
}

namespace {

// A linked player with every game SILVER and the introduction seen joins the challenge on a
// Wednesday; the boards then roll over with the player 150th of 1,000, and the next entry lays the
// new round in the other slot and hands the screen last week's result.
TEST(LobbyE2E, TheFirstEntryLaysOutARoundAndTheNextWeekHandsItsResult) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  SeasonedPlayer(data, [](cardstead::UserInfoData& player) {
    cardstead::UserGrade& g = player.userGrade;
    g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
    // Only the introduction is marked as seen. Board, account and round are left unset, so the
    // values checked after the first run must have come from that entry.
    player.userChallenge.isShowScenario = player.userChallenge.isShowHelpPopup = true;
  });
  testing_support::LinkAccount(data, "player-1");
  auto peer = MakePeer(dir);
  const int64_t weekStart = cardstead::CivilToTicks(2026, 12, 27, 21), weekEnd = cardstead::CivilToTicks(2027, 1, 3, 15);
  peer->SetRound(40, weekStart, weekEnd);
  const std::string settings = (dir.path() / "settings.json").string();
  // Wednesday noon on the UTC+9 clock.
  std::ofstream(settings) << nlohmann::json{{"GameServerUrl", peer->url()},
                                            {"TrustedCaFile", peer->certificate().certFile.string()},
                                            {"TestAccountId", "player-1"},
                                            {"NetworkAlwaysReachable", true},
                                            {"FixedUtcNow", "2026-12-30T03:00:00Z"}}
                                 .dump();
  const std::string script = testing_support::ScriptIn(dir, kLobbyFixture + "/challenge.txt");
  const std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--settings", settings,
                                         "--script", script};
  // The first run saves the joined round into the data folder, and the second run below continues
  // from that record with the same arguments.
  const auto first = RunGame(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("challenge screen opens"), std::string::npos) << first.output;
  auto joined = testing_support::ReadPlayer(data);
  ASSERT_TRUE(joined);
  const cardstead::UserChallenge& c = joined->userChallenge;
  EXPECT_EQ(c.gameRound, 40);
  // The board id is optional, so it has to be present before the lines below dereference it.
  ASSERT_TRUE(c.myBoardId);
  // Which of the two boards the player is given is not fixed, so either is accepted. The one
  // chosen is kept further down, because the standings must be added to that same board.
  EXPECT_TRUE(*c.myBoardId == cardstead::NetworkManager::BOARD_ID1 || *c.myBoardId == cardstead::NetworkManager::BOARD_ID2);
  EXPECT_EQ(c.userId, "player-1");
  EXPECT_EQ(c.startTime, weekStart);
  EXPECT_EQ(c.endTime, weekEnd);
  // Index 1 selects secondData, which is why the following checks look there. The next round
  // switches back to index 0 and firstData.
  EXPECT_EQ(c.currentDataIndex, 1) << "a new round takes the other slot";
  EXPECT_EQ(c.secondData.version, cardstead::CChallengeData::CHALLENGE_VERSION);
  // Fatal because the next line indexes the third group, which would be out of range in a shorter
  // list.
  ASSERT_EQ(c.secondData.groupList.size(), 3u);
  EXPECT_EQ(c.secondData.groupList[2].gameList.size(), 5u);
  ASSERT_TRUE(c.secondData.missionList);
  EXPECT_EQ(c.secondData.missionList->size(), 3u);
  for (const auto& group : c.secondData.groupList)
    for (const auto& game : group.gameList) EXPECT_GT(game.gameNo, 0) << "every slot has a shipped deal";
  // Remembered from round 40 so that the end of the test can show that laying out round 41 in the
  // other slot left this one untouched.
  const int firstDeal = c.secondData.groupList[0].gameList[0].gameNo;
  const std::string board = *c.myBoardId;

  // The week ends with the player 150th of 1,000 on its board; the boards move to round 41.
  for (int i = 0; i < 1000; ++i) {
    // The index counts from zero, so 149 is the 150th entry. Scores fall by one each time, from
    // 5000 down to 4001, without ties: the player has 4851 and exactly 149 rivals have more.
    const bool me = i == 149;
    peer->AddBoardEntry(board, 0, me ? "player-1" : "rival-" + std::to_string(i), 5000 - i);
  }
  // Must follow the entries, which were added with 0 for the current round: moving to round 41
  // turns them into last round's standings. The new round starts where the old one ended and lasts
  // seven days.
  peer->RollOver(weekEnd, weekEnd + 7 * cardstead::kTicksPerDay);
  // The settings, and so the fixed clock of 30 December, are the same as before. What has changed
  // is the peer's round and the record saved by the first run, and from these the game has to
  // notice the new week.
  const auto second = RunGame(args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(PeerSaw(*peer, "BoardMyRank", "\"Round\":-1")) << "last round's standing was asked";
  EXPECT_NE(second.output.find("challenge screen opens with last round's rank 150 and reward 150"), std::string::npos)
      << second.output;
  auto next = testing_support::ReadPlayer(data);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->userChallenge.gameRound, 41);
  EXPECT_EQ(next->userChallenge.currentDataIndex, 0);
  EXPECT_EQ(next->userChallenge.firstData.groupList.size(), 3u);
  EXPECT_EQ(next->userChallenge.secondData.groupList[0].gameList[0].gameNo, firstDeal) << "last round is kept";
  for (const char* shot : {"challenge_lobby.png", "challenge_entered.png"}) EXPECT_TRUE(fs::exists(dir.path() / shot));
}

}  // namespace
