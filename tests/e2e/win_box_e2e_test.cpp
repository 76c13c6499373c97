// The win box played through the real program: a streak of seven grows the box through its
// sizes, the box opens into four prizes and, once closed, they fly to the lobby's counters; the
// lucky card turned by a free pick, and a ticket's super lucky split into the four game cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace win_box_e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

using testing_support::Child;
using testing_support::Path;
using testing_support::Shown;

// Sets the starting amounts that the win box test measures gains against: 10 coins, 50 stars and
// no hint, undo or magic. Changing one of them means changing the matching comparison there.
void StreakPlayer(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  player.tutorial.startFlow = cardstead::START_FLOW_STEP::FINISH;  // the side buttons show
  // The box is emptied first so that the seven calls of WinAdd count from a new state. Going
  // through WinAdd lets the box's own code do the counting, and the popup's label and the saved
  // streak are both expected to be 7.
  player.userWinBox = {};
  for (int i = 0; i < 7; ++i) player.userWinBox.WinAdd();
  player.userWinBox.itemHintOn = true;  // the timed-item page seen before
  player.item.coins = 10;  // too few to build: no quest popup over the lobby
  player.item.star = 50;
  player.item.hint = player.item.undo = player.item.magic = 0;
}

TEST(WinBoxE2E, AStreakOfSevenGrowsTheBoxWhichOpensIntoFourPrizes) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", StreakPlayer, &why)) << why;
  const std::string settings = (dir.path() / "settings.json").string();
  // The nested braces make an object with one key, which gives the program a fixed UTC time for
  // this run.
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-30T10:00:00Z"}}.dump();
  const fs::path shots = fs::current_path() / "e2e-shots" / "win_box";
  fs::create_directories(shots);
  // Shots and dumps go under the working directory, while the player record, settings and script
  // stay in the temporary folder.
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string p = "**/ui_popup_winbox/PanelSize/";
  // The waits pick the moments to look at: 0.9 seconds after the tap the box is still growing, 2.5
  // seconds later it has its final size, and 0.3 seconds after Close the prizes are in flight. The
  // last dump waits 5 more seconds so that the popup is gone.
  std::ofstream(dir.path() / "run.script")
      << "wait 8\ndump " << at("lobby.json") << "\ntap **/Top/WinBox\nwait 0.9\nshot " << at("1_growing.png") << "\nwait 2.5\nshot "
      << at("2_grown.png") << "\ndump " << at("grown.json") << "\n"
      << "tap " << p << "Ok\nwait 2\nshot " << at("3_open.png") << "\ndump " << at("open.json") << "\n"
      << "tap " << p << "Close\nwait 0.3\nshot " << at("4_flying.png") << "\nwait 5\ndump " << at("closed.json")
      << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                             settings, "--seed", "3", "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json grown = Dump(at("grown.json"));
  const json* popup = Path(Named(grown, "ui_popup_winbox"), {"PanelSize"});
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(Path(popup, {"BG", "TitleBG", "PanelBG", "lb_WinCount"})->value("text", ""), "7");
  EXPECT_TRUE(Shown(Path(popup, {"Ok"})));
  for (const char* deco : {"deco_1", "deco_2", "deco_3"}) EXPECT_TRUE(Shown(Path(popup, {"Box", "pivot", deco}))) << deco;
  // Three decorations shown and the fourth hidden pin the box's size from both sides, so a box
  // that grew too little or too far fails.
  EXPECT_FALSE(Shown(Path(popup, {"Box", "pivot", "deco_4"}))) << "kind 4 of 5";

  const json open = Dump(at("open.json"));
  const json* result = Path(Named(open, "ui_popup_winbox"), {"PanelSize", "Result"});
  ASSERT_TRUE(Shown(result));
  for (const char* slot : {"Slot_1", "Slot_2", "Slot_3", "Slot_4"}) EXPECT_TRUE(Shown(Child(result, slot))) << slot;
  EXPECT_TRUE(Shown(Path(Named(open, "ui_popup_winbox"), {"PanelSize", "Close"})));
  EXPECT_EQ(Named(Dump(at("closed.json")), "ui_popup_winbox"), nullptr);

  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  // Opening uses up the box but not the streak: winboxOn is off while the count stays at 7.
  EXPECT_FALSE(player->userWinBox.winboxOn);
  EXPECT_EQ(player->userWinBox.winningStreak, 7);
  // The test does not fix which prizes come out, so one gain of any kind is enough. Exactly 50
  // stars is no gain, 51 is; a timed item shows as an end time above zero ticks.
  const bool gained = player->item.coins > 10 || player->item.star > 50 || player->item.hint > 0 || player->item.undo > 0 || player->item.magic > 0 ||
                      player->userWinBox.hintEndDateTime.ticks > 0 || player->userWinBox.undoEndDateTime.ticks > 0 ||
                      player->userWinBox.magicEndDateTime.ticks > 0;
  EXPECT_TRUE(gained) << "the prizes were saved";
}

// The ticket count chooses the route through the popup: 0 leads to the free pick and 1 to the
// super lucky split. luckyBonus is reset before its flags are set, since the reverse order would
// wipe them.
void LuckyPlayer(cardstead::UserInfoData& player, int tickets) {
  testing_support::PastTheFirstTour(player);
  player.tutorial.startFlow = cardstead::START_FLOW_STEP::FINISH;
  player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  player.playData.IsLuckyBonusTutorial = true;
  player.luckyBonus = {};
  player.luckyBonus._isComplete = true;
  player.luckyBonus._isFirstTimeThirdSuperLucky = true;
  player.item.superLuckyTicket = tickets;
  player.item.coins = 10;  // too few to build: no quest popup over the lobby
}

struct LuckyRun {
  fs::path data;
  json dump;
};

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value, so the
// steps after a failure still run. The caller owns dir and reads the saved player from it
// afterwards.
LuckyRun PlayLucky(testing_support::TempDir& dir, int tickets, const std::string& steps) {
  std::string why;
  EXPECT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path() / "data", [tickets](cardstead::UserInfoData& p) { LuckyPlayer(p, tickets); }, &why))
      << why;
  // The opening moves are shared: wait for the lobby, then open the lucky card. The caller's steps
  // are appended as they are, so they must bring their own line breaks.
  std::ofstream(dir.path() / "run.script") << "wait 8\ntap **/Bottom/Bg/LobbyIcon/LuckyCard\nwait 1.5\n" << steps;
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "4",
                                             "--script", (dir.path() / "run.script").string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return {dir.path() / "data", {}};
}

TEST(LuckyBonusE2E, AFreePickTurnsTheCardOntoAGameAndItsBonus) {
  testing_support::TempDir dir;
  const fs::path shots = fs::current_path() / "e2e-shots" / "lucky_bonus";
  fs::create_directories(shots);
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string p = "**/ui_popup_luckybonus/";
  // The dump is taken before Close, while the turned card is still on screen. Close is part of the
  // test too, because _isSaveResetTime is checked after it.
  PlayLucky(dir, 0,
            "shot " + at("1_card.png") + "\ntap " + p + "BtnObjs/ReceiveBtn\nwait 1.5\nshot " + at("2_free_pick.png") +
                "\ndump " + at("picked.json") + "\ntap " + p + "Close\nwait 1\n");
  const json picked = Dump(at("picked.json"));
  const json* popup = Named(picked, "ui_popup_luckybonus");
  ASSERT_TRUE(Shown(popup));
  EXPECT_TRUE(Shown(Path(popup, {"Card", "bonusBg"})));
  EXPECT_FALSE(Shown(Path(popup, {"Card", "luckycard"})));
  EXPECT_TRUE(Shown(Path(popup, {"BtnObjs", "AdsBtn", "free"}))) << "one free pick left";
  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->luckyBonus._isReceive);
  // LuckyPlayer stored this as true, so the false value shows that the run changed and saved it.
  EXPECT_FALSE(player->luckyBonus._isComplete);
  EXPECT_EQ(player->luckyBonus._receiveCount, 1);
  EXPECT_TRUE(player->luckyBonus._isSaveResetTime) << "closed after a shown bonus";
}

TEST(LuckyBonusE2E, ATicketSplitsTheCardAndTheChosenGameShowsFourPrizes) {
  testing_support::TempDir dir;
  const fs::path shots = fs::current_path() / "e2e-shots" / "lucky_bonus";
  fs::create_directories(shots);
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string p = "**/ui_popup_luckybonus/";
  // The order matters: Receive splits the card, a tap picks card 3, and SelectCompleteBtn confirms
  // the pick. The 1.6 seconds let the split finish before the tap, and the 2 seconds bring the
  // prizes up before the dump.
  PlayLucky(dir, 1,
            "shot " + at("3_super_reveal.png") + "\ntap " + p + "BtnObjs/ReceiveBtn\nwait 1.6\nshot " +
                at("4_split.png") + "\ntap " + p + "Card/3\nwait 0.2\ntap " + p +
                "BtnObjs/SelectCompleteBtn\nwait 2\nshot " + at("5_prizes.png") + "\ndump " + at("prizes.json") +
                "\n");
  const json prizes = Dump(at("prizes.json"));
  const json* popup = Named(prizes, "ui_popup_luckybonus");
  ASSERT_TRUE(Shown(popup));
  EXPECT_TRUE(Shown(Path(popup, {"ContentSuper"})));
  EXPECT_TRUE(Shown(Path(popup, {"Card", "bonusBg_super"})));
  EXPECT_TRUE(Shown(Path(popup, {"Card", "3"})));
  // After the choice the picked card 3 stays visible while card 1, which was not picked, is
  // hidden.
  EXPECT_FALSE(Shown(Path(popup, {"Card", "1"})));
  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.superLuckyTicket, 0) << "one ticket spent";
  // The mode follows from the tap on card 3, so tapping another card in the script means changing
  // this expectation as well.
  EXPECT_EQ(player->luckyBonus._gameMode, cardstead::GAME_MODE::PYRAMID);
  EXPECT_TRUE(player->luckyBonus._isSuperLucky);
  EXPECT_EQ(player->luckyBonus._superLuckyPrize.size(), 4u);
  EXPECT_EQ(player->luckyBonus._receiveCount, 0) << "a ticket's pick is not counted";
}

}  // namespace
}  // namespace win_box_e2e
