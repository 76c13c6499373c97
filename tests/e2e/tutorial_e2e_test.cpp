/*
 * Runs the real program headless on prepared player records and checks the first-deal tutorial,
 * its languages and the question asked when a win streak would be lost. Each test stores a player
 * through NewPlayer, plays a fixture script and then judges the JSON dumps and screenshots left in
 * its temporary folder. Most of them also need the record that the program saved, which is why
 * reading starts after a run has exited with 0. SpeakerText pulls the tutorial speaker's words out
 * of a dump for the tests that compare text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "support/e2e_script.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::RunGame;
namespace fs = std::filesystem;

const std::string kTutorialFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/Tutorial";
using testing_support::Dump;
using testing_support::Named;

// A new player stored by one short start, then set up by `edit` (its first start tour done unless
// `tourAhead`).
void NewPlayer(const fs::path& data, const std::function<void(cardstead::UserInfoData&)>& edit, bool tourAhead = false) {
  std::string why;
  // ASSERT_TRUE needs a function that returns void, so NewPlayer hands nothing back. When it fails
  // it leaves this helper alone, and the calling test goes on with the failure recorded.
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                           [&edit, tourAhead](cardstead::UserInfoData& player) {
                                             if (!tourAhead) testing_support::PastTheFirstTour(player);
                                             player.tutorial._agree = true;
                                             player.tutorial._kGamePlay = false;
                                             // The caller's edit runs last so that it can override
                                             // the values above. The streak tests rely on this:
                                             // they turn _kGamePlay back to true after it was set
                                             // to false here.
                                             edit(player);
                                           },
                                           &why))
      << why;
}

// Gives an empty string when the box or its text is missing. A prefix check then fails cleanly,
// but a check that something is absent would pass, so pair the two as the language test does.
std::string SpeakerText(const nlohmann::json& dump) {
  const nlohmann::json* box = Named(dump, "ui_descript");
  const nlohmann::json* text = box ? Named(*box, "ui_text") : nullptr;
  return text ? text->value("text", "") : "";
}

TEST(TutorialE2E, TheFirstKlondikeDealIsGuidedAndSkippedToItsTutorialReward) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  // Starting from zero coins makes the 500 found in the lobby and in the record the whole gain of
  // this run. The last argument leaves the first-start tour still to be played.
  NewPlayer(data, [](cardstead::UserInfoData& p) { p.item.coins = 0; }, true);
  const std::string script = testing_support::ScriptIn(dir, kTutorialFixture + "/first_deal.script");
  const auto run = RunGame({"--headless", "--seed", "3", "--data-dir", data.string(), "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The first-start tour ran the farm's first tutorial before the game cards: the first story,
  // then the first quest's preview.
  const nlohmann::json story = Dump(dir.path() / "story.json");
  EXPECT_NE(Named(story, "ui_popup_helpstart"), nullptr);
  EXPECT_NE(Named(story, "ui_popup_scenario"), nullptr);
  // Named points into the temporary dump, which lives until the end of the full expression.
  // Comparing with nullptr here is fine, but the pointer must not be kept.
  EXPECT_NE(Named(Dump(dir.path() / "preview.json"), "ui_popup_farmbuild"), nullptr);

  const std::string typing = SpeakerText(Dump(dir.path() / "typing.json"));
  // rfind with position 0 tries the very start and nowhere else, so a result of 0 means "starts
  // with" and any other text gives npos.
  EXPECT_EQ(typing.rfind("Hi, I'm Lucy!", 0), 0u) << typing;
  // The "[00]" marker is in the text while the page is still being typed. The language test
  // expects it to be gone once the page is complete.
  EXPECT_NE(typing.find("[00]"), std::string::npos) << "shot mid-typing: " << typing;
  EXPECT_EQ(SpeakerText(Dump(dir.path() / "clicked.json")).rfind("Well done!", 0), 0u)
      << "the tap on the pointed card ended the first CLICK";

  const nlohmann::json result = Dump(dir.path() / "result.json");
  ASSERT_NE(Named(result, "ui_popup_result"), nullptr);
  const nlohmann::json lobby = Dump(dir.path() / "lobby.json");
  EXPECT_EQ(Named(lobby, "ui_popup_result"), nullptr);
  const nlohmann::json* coins = Named(*Named(lobby, "CoinObj"), "Label");
  ASSERT_NE(coins, nullptr);
  // Searches the label's whole JSON, so it does not matter which key holds the number. The exact
  // amount is checked on the stored record below.
  EXPECT_NE(coins->dump().find("500"), std::string::npos) << coins->dump();
  for (const char* shot : {"ask.png", "typing.png", "finger.png", "win.png", "result.png", "lobby.png"})
    EXPECT_TRUE(fs::exists(dir.path() / shot)) << shot;

  const std::optional<cardstead::UserInfoData> stored = testing_support::ReadPlayer(data);
  ASSERT_TRUE(stored) << "no player record";
  const cardstead::UserInfoData& player = *stored;
  // NewPlayer stored this flag as false, so a true value here was set and saved by the run itself.
  EXPECT_TRUE(player.tutorial._kGamePlay);
  EXPECT_TRUE(player.tutorial._start) << "the tour ended with the first deal";
  EXPECT_EQ(player.item.coins, 500);
}

TEST(TutorialE2E, TheFirstPageSpeaksThePlayersLanguage) {
  // The expected opening is compared byte by byte, so the non-English literals must keep the same
  // encoding as the text in the dump.
  struct Case {
    cardstead::AppLanguage language;
    const char* start;
  } cases[] = {{cardstead::AppLanguage::KOR, "안녕하세요, 루시예요!"}, {cardstead::AppLanguage::GER, "Hallo, ich bin Lucy!"}};
  for (const auto& c : cases) {
    // A fresh folder for each language keeps the record and the output files of one pass from
    // being read in the next.
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    NewPlayer(data, [&c](cardstead::UserInfoData& p) { p.option.language = c.language; });
    const std::string script = testing_support::ScriptIn(dir, kTutorialFixture + "/first_page.script");
    const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string page = SpeakerText(Dump(dir.path() / "page.json"));
    EXPECT_EQ(page.rfind(c.start, 0), 0u) << page;
    EXPECT_EQ(page.find("[00]"), std::string::npos) << "typed out: " << page;
    EXPECT_TRUE(fs::exists(dir.path() / "typing.png"));
  }
}

// A Spider streak of 3 left through the menu's new game: the keep popup opens in the player's
// language and keeping it for stars spends exactly its price, 25, and counts one keep.
TEST(TutorialE2E, ASpiderStreakIsKeptForItsPriceInStars) {
  for (cardstead::AppLanguage language : {cardstead::AppLanguage::ENG, cardstead::AppLanguage::KOR, cardstead::AppLanguage::FRA}) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    NewPlayer(data, [language](cardstead::UserInfoData& p) {
      p.option.language = language;
      // Marking the Klondike and Spider guides as done goes together with the streak of 3 set
      // below, which is the value the keep must leave unchanged.
      p.tutorial._kGamePlay = p.tutorial._sGamePlay = true;
      p.playData.s_winningStreak = 3;
      p.playData.winsinarowKeepCount = 0;
      p.item.star = 40;
      p.item.isADWinstreakKeep = false;
    });
    const std::string script = testing_support::ScriptIn(dir, kTutorialFixture + "/streak_keep.script");
    const auto run = RunGame({"--headless", "--seed", "5", "--data-dir", data.string(), "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json keep = Dump(dir.path() / "keep.json");
    const nlohmann::json* popup = Named(keep, "ui_popup_winsinarow");
    ASSERT_NE(popup, nullptr) << "the keep popup opened";
    const nlohmann::json* price = Named(*popup, "price");
    ASSERT_NE(price, nullptr);
    // The price on the popup and the stars taken are checked separately: "25" is shown here, and
    // the record below must hold 40 - 25 = 15.
    EXPECT_EQ(price->value("text", ""), "25");
    EXPECT_EQ(Named(Dump(dir.path() / "kept.json"), "ui_popup_winsinarow"), nullptr) << "closed by the keep";
    EXPECT_TRUE(fs::exists(dir.path() / "keep.png"));

    const std::optional<cardstead::UserInfoData> stored = testing_support::ReadPlayer(data);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->item.star, 15);
    EXPECT_EQ(stored->playData.winsinarowKeepCount, 1);
    EXPECT_EQ(stored->playData.s_winningStreak, 3) << "the streak is kept";
  }
}

// Quitting with a streak asks the same keep question: its red ribbon carries the title.
TEST(TutorialE2E, TheQuitQuestionWithAStreakShowsItsTitle) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  NewPlayer(data, [](cardstead::UserInfoData& p) {
    p.tutorial._kGamePlay = p.tutorial._sGamePlay = true;
    p.playData.s_winningStreak = 3;
  });
  const std::string script = testing_support::ScriptIn(dir, kTutorialFixture + "/streak_quit.script");
  const auto run = RunGame({"--headless", "--seed", "5", "--data-dir", data.string(), "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json quit = Dump(dir.path() / "quit.json");
  const nlohmann::json* popup = Named(quit, "ui_popup_winsinarow");
  ASSERT_NE(popup, nullptr) << "the keep question opened";
  const nlohmann::json* title = Named(*popup, "Title");
  ASSERT_NE(title, nullptr);
  // A title can be present in the tree and still be invisible, so it must be active with its
  // parents, have text and be more than half opaque. The defaults of false, an empty string and 0
  // make a missing value fail.
  EXPECT_TRUE(title->value("activeInHierarchy", false));
  EXPECT_FALSE(title->value("text", "").empty());
  EXPECT_GT(title->value("widget", nlohmann::json::object()).value("alpha", 0.0f), 0.5f);
  const fs::path shots = fs::current_path() / "e2e-shots";
  fs::create_directories(shots);
  // The shot keeps the same name from run to run, so without overwrite_existing a second run would
  // throw. A missing quit.png throws as well, which fails the test.
  fs::copy_file(dir.path() / "quit.png", shots / "quit_streak.png", fs::copy_options::overwrite_existing);
}

}  // namespace
