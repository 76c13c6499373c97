/*
 * Plays scripted runs of the game and judges them by what they leave behind: scene dumps as JSON,
 * screenshots and the saved player. Each test owns a Folder for its data and script, may write a
 * starting player there, runs the game, and reads results once the exit code is known to be 0.
 * Where a player is written, that comes before the run, since the game is given the same data
 * directory. The last test repeats one script in a real window and holds both runs against each
 * other, after DropTiming and ShadeOf have reduced them to what should agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "support/e2e_script.h"
#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::Active;
using testing_support::Dump;
using testing_support::Named;
using testing_support::RunGame;
namespace fs = std::filesystem;

const std::string kMainRoadFixture = std::string(CARDSTEAD_TEST_FIXTURES) + "/E2E/MainRoad";
// Screenshots are kept in the build folder to look at.
const fs::path kShots = fs::current_path() / "e2e-shots" / "main_road";

// A dump without the scene, or a scene without the field, gives an empty string, so a comparison
// with "Lobby" or "PlayGame" fails as an ordinary expectation and no null pointer is followed.
std::string MainRoadFlow(const nlohmann::json& dump) {
  const nlohmann::json* scene = Named(dump, "MainScene");
  return scene ? scene->value("mainFlow", "") : "";
}


// A returning player: the first-start tour and every first deal done, 1,000 coins, short of the
// next construction (quest 5's 1,100) so no build show holds the lobby; no review question.
void Returning(cardstead::UserInfoData& player) {
  player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  testing_support::PastTheFirstTour(player);
  player.item.coins = 1000;
  player.userFarm.lastBuildID = 4;
  player.playData.nextReviewOpenQuest = 1000;
}

// The member order matters: data is initialised from dir.path(), so dir has to be declared first.
// The path in data is just built here; a test that writes no player there starts the game as a new
// one.
struct Folder {
  testing_support::TempDir dir;
  fs::path data = dir.path() / "data";
  std::string Script(const std::string& name) { return testing_support::ScriptIn(dir, kMainRoadFixture + "/" + name); }
};

// Called before the expectations on the dumps, so the pictures are kept when one of those fails. A
// shot that was not taken is skipped silently. Overwriting is needed because copy_file otherwise
// throws when an earlier run has left the same name. The prefix separates runs that share shot
// names, such as 2_lobby.png and 2_window_lobby.png.
void KeepShots(const fs::path& from, const std::vector<std::string>& shots, const std::string& prefix) {
  fs::create_directories(kShots);
  for (const auto& shot : shots)
    if (fs::exists(from / shot)) fs::copy_file(from / shot, kShots / (prefix + shot), fs::copy_options::overwrite_existing);
}

TEST(MainRoadE2E, ANewPlayerMeetsTheFirstStartTourAndTheKlondikeCardStartsTheFirstDeal) {
  Folder r;
  const auto run = RunGame({"--headless", "--seed", "1", "--data-dir", r.data.string(), "--script", r.Script("first_start.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  KeepShots(r.dir.path(), {"tour.png", "first_deal.png"}, "1_");
  // The tour began with the farm's first tutorial: the first story, then the first quest's preview.
  const nlohmann::json story = Dump(r.dir.path() / "story.json");
  // Two strengths of check are used on the dumps: Named against nullptr asks whether the object is
  // in the tree at all, Active whether it is switched on. A closed popup that must be gone is
  // therefore tested with Named.
  EXPECT_NE(Named(story, "ui_popup_helpstart"), nullptr);
  EXPECT_TRUE(Active(story, "ui_popup_scenario"));
  EXPECT_TRUE(Active(story, "chara_tutorial")) << "the guides stand by the first site";
  const nlohmann::json preview = Dump(r.dir.path() / "preview.json");
  EXPECT_TRUE(Active(preview, "ui_popup_farmbuild"));
  EXPECT_FALSE(Active(preview, "ui_popup_scenario"));
  const nlohmann::json tour = Dump(r.dir.path() / "tour.json");
  EXPECT_TRUE(Active(tour, "Lobby")) << "the tour brings the lobby back after the tutorial";
  EXPECT_FALSE(Active(tour, "chara_tutorial")) << "the guides left";
  EXPECT_EQ(MainRoadFlow(tour), "Lobby");
  EXPECT_NE(Named(tour, "ui_popup_helpstart"), nullptr) << "the tour is open over the lobby";
  const nlohmann::json deal = Dump(r.dir.path() / "first_deal.json");
  EXPECT_EQ(MainRoadFlow(deal), "PlayGame");
  EXPECT_NE(Named(deal, "GameKlondike"), nullptr);
  EXPECT_EQ(Named(deal, "ui_popup_helpstart"), nullptr) << "the tour ended with the first deal";
  EXPECT_NE(Named(deal, "ui_popup_tutorial_ask"), nullptr) << "the first deal asks how much help is wanted";
}

TEST(MainRoadE2E, QuestFiveBuiltRunsTheBackupTourAndMarksTheAccountBackedUp) {
  Folder r;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, r.data,
                                           [](cardstead::UserInfoData& player) {
                                             // Returning has to run first, because it sets
                                             // lastBuildID to 4 and would undo the 5 below.
                                             Returning(player);
                                             player.userFarm.lastBuildID = 5;
                                             // Starting from false means that the true read back
                                             // after the run was set during it.
                                             player.tutorial._backup = false;
                                           },
                                           &why))
      << why;
  const auto run = RunGame({"--headless", "--seed", "1", "--data-dir", r.data.string(), "--script", r.Script("backup.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  KeepShots(r.dir.path(), {"backup.png", "backup_social.png"}, "3_");
  const auto player = testing_support::ReadPlayer(r.data);
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->tutorial._backup);
  EXPECT_EQ(Named(Dump(r.dir.path() / "backup.json"), "ui_popup_helpstart"), nullptr) << "the tour closed";
}

// The dump without what depends on frame pacing: the frame number, fades and moving objects.
void DropTiming(nlohmann::json& node) {
  if (node.is_object()) {
    // Erasing a key that a node lacks does nothing, so nodes of any shape can pass through.
    // Erasing before the descent also spares a walk through subtrees that are dropped anyway.
    for (const char* key : {"frame", "alpha", "position", "rect"}) node.erase(key);
    for (auto& [key, value] : node.items()) DropTiming(value);
  } else if (node.is_array()) {
    // Arrays keep their length and order, so two dumps still differ when children are missing or
    // swapped.
    for (auto& value : node) DropTiming(value);
  }
}

struct Shade {
  double r = 0, g = 0, b = 0, spread = 0;
};
// The mean colour of a screenshot and how far its pixels spread from it (0 for a blank one).
Shade ShadeOf(const engine::Texture& image) {
  Shade mean;
  int n = 0;
  // Every 16th pixel in both directions is enough for a mean: 1080 x 1920 gives 68 x 120 = 8160
  // samples. The image must have at least one pixel, or n stays 0 and the division below has no
  // meaning.
  for (int y = 0; y < image.height(); y += 16)
    for (int x = 0; x < image.width(); x += 16) {
      const engine::Color c = image.PixelAt(x, y);
      mean.r += c.r, mean.g += c.g, mean.b += c.b;
      ++n;
    }
  mean.r /= n, mean.g /= n, mean.b /= n;
  for (int y = 0; y < image.height(); y += 16)
    for (int x = 0; x < image.width(); x += 16) {
      const engine::Color c = image.PixelAt(x, y);
      // The second pass needs the finished mean. The three channel distances are added up, so an
      // image half black and half white has mean 0.5 and a spread of 1.5.
      mean.spread += std::abs(c.r - mean.r) + std::abs(c.g - mean.g) + std::abs(c.b - mean.b);
    }
  mean.spread /= n;
  return mean;
}

TEST(MainRoadE2E, AReturningPlayerReachesTheLobbyAndThePyramidDealTheSameHeadlessAndInAWindow) {
  Folder headless;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, headless.data, Returning, &why)) << why;
  const auto run = RunGame(
      {"--headless", "--seed", "1", "--data-dir", headless.data.string(), "--script", headless.Script("returning.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  KeepShots(headless.dir.path(), {"lobby.png", "pyramid.png"}, "2_");
  const nlohmann::json lobby = Dump(headless.dir.path() / "lobby.json");
  EXPECT_EQ(MainRoadFlow(lobby), "Lobby");
  // The second search starts at CoinObj, so a Label elsewhere in the lobby is not taken for the
  // coin counter.
  const nlohmann::json* coins = Named(*Named(lobby, "CoinObj"), "Label");
  ASSERT_NE(coins, nullptr);
  EXPECT_NE(coins->dump().find("1,000"), std::string::npos) << coins->dump();
  const nlohmann::json pyramid = Dump(headless.dir.path() / "pyramid.json");
  EXPECT_EQ(MainRoadFlow(pyramid), "PlayGame");
  EXPECT_NE(Named(pyramid, "GamePyramid"), nullptr);

  // The window path: the same run in a 1080 x 1920 window on a virtual screen of that size.
  const std::string xvfb = "/usr/bin/xvfb-run";
  // The headless half has been checked by now, so a machine without the tool misses just the
  // window comparison.
  if (!fs::exists(xvfb)) GTEST_SKIP() << "xvfb-run is not installed (scripts/packages lists it)";
  // A fresh folder with the same starting player, so nothing the headless run saved carries over.
  Folder window;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, window.data, Returning, &why)) << why;
  // The display's system libraries (D-Bus, the GL driver) keep allocations to the end; the
  // headless runs check the game's own memory.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards asan is tested
  // for null and no longer read.
  const std::string keptAsan = asan ? asan : "";
  // Options are joined by colons and a later one wins, so "abort_on_error=1" becomes
  // "abort_on_error=1:detect_leaks=0" and the caller's other choices stay.
  setenv("ASAN_OPTIONS", (keptAsan.empty() ? std::string("detect_leaks=0") : keptAsan + ":detect_leaks=0").c_str(), 1);
  const auto windowed = testing_support::RunProgram(
      xvfb, {"-a", "-s", "-screen 0 1080x1920x24", CARDSTEAD_EXE, "--window", "1080x1920", "--seed", "1", "--data-dir",
             window.data.string(), "--script", window.Script("returning.txt")});
  // Restored before the assertion below, which may leave the test early. A variable that was set
  // but empty goes back to empty, an unset one is removed.
  if (asan) setenv("ASAN_OPTIONS", keptAsan.c_str(), 1);
  else unsetenv("ASAN_OPTIONS");
  ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
  KeepShots(window.dir.path(), {"lobby.png", "pyramid.png"}, "2_window_");
  for (const char* name : {"lobby", "pyramid"}) {
    SCOPED_TRACE(name);
    nlohmann::json a = Dump(headless.dir.path() / (std::string(name) + ".json"));
    nlohmann::json b = Dump(window.dir.path() / (std::string(name) + ".json"));
    DropTiming(a);
    DropTiming(b);
    EXPECT_EQ(a, b);
    auto shotA = engine::Texture::FromFile((headless.dir.path() / (std::string(name) + ".png")).string());
    auto shotB = engine::Texture::FromFile((window.dir.path() / (std::string(name) + ".png")).string());
    ASSERT_TRUE(shotA && shotB);
    EXPECT_EQ(shotB->width(), shotA->width());
    EXPECT_EQ(shotB->height(), shotA->height());
    const Shade sa = ShadeOf(*shotA), sb = ShadeOf(*shotB);
    // A window filled with a single colour near the headless mean would pass the three checks
    // below; its spread of 0 fails here.
    EXPECT_GT(sb.spread, 0.05) << "the window's screenshot is not blank";
    EXPECT_NEAR(sb.r, sa.r, 0.04);
    EXPECT_NEAR(sb.g, sa.g, 0.04);
    EXPECT_NEAR(sb.b, sa.b, 0.04);
  }
}

}  // namespace
