/*
 * Launches the real program without a window and checks which scene a start leads to: intro,
 * lobby, a saved deal, the exit question or a failed start. Most tests write a small script
 * through RunScript, let the program play it to the end, and then read the JSON trees and pictures
 * it left in a temporary folder. FindIn searches such a tree for a node by key, or by key and
 * value. The data folder is the only state that passes from one launch to the next, so a test that
 * needs a new player takes a fresh folder, and one that needs a returning player reuses or
 * prepares it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::RunGame;

// Player data lives in "data" under the given folder, so a second call with the same folder
// continues as the same player, while run.script is written anew. The extra arguments go after the
// common ones.
testing_support::ProgramRun RunScript(const testing_support::TempDir& dir, const std::string& script,
                                std::vector<std::string> extra = {}) {
  const auto file = dir.path() / "run.script";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the program is launched.
  std::ofstream(file) << script;
  std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", file.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunGame(args);
}

// With exceptions turned off in the parser, a missing or malformed file gives a discarded value
// instead of throwing here.
nlohmann::json Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// Looks at the node itself before its children, depth first. An empty value accepts whatever the
// key holds, which is how the tests look for "mainFlow" without knowing the flow; with a value, as
// in "name" and "ui_title", the match must be exact.
const nlohmann::json* Find(const nlohmann::json& node, const std::string& key, const std::string& value = {}) {
  if (node.is_object() && node.contains(key) && (value.empty() || node[key] == value)) return &node;
  for (const auto& child : node.value("children", nlohmann::json::array()))
    if (const auto* found = Find(child, key, value)) return found;
  return nullptr;
}
// Tries the roots under "objects" in turn and stops at the first that holds a match; null means
// that no root does.
const nlohmann::json* FindIn(const nlohmann::json& tree, const std::string& key, const std::string& value = {}) {
  for (const auto& root : tree["objects"])
    if (const auto* found = Find(root, key, value)) return found;
  return nullptr;
}

TEST(ScenesEndToEnd, ANewPlayerSeesTheIntroAnimateThenReachesTheLobby) {
  testing_support::TempDir dir;
  const std::string out = dir.path().string();
  // The flag starts the script at launch. Without it the script waits for the main scene, and the
  // intro would be over before the first shot.
  auto intro = RunScript(dir, "wait 1.2\nshot " + out + "/intro.png\ndump " + out + "/intro.json\n", {"--script-from-launch"});
  ASSERT_EQ(intro.exitCode, 0) << intro.output;
  const auto introTree = Load(dir.path() / "intro.json");
  EXPECT_NE(FindIn(introTree, "name", "ui_title"), nullptr);
  EXPECT_EQ(FindIn(introTree, "mainFlow"), nullptr) << "still in the intro";
  auto introShot = engine::Texture::FromFile(out + "/intro.png");
  ASSERT_TRUE(introShot);
  // The splash sky at the top, the title's golden plate above the middle.
  const engine::Color sky = introShot->PixelAt(540, 60), plate = introShot->PixelAt(200, 766);
  // Channels run from 0 to 1, so the sky must be clearly bluer than it is red, with a margin of
  // 0.2 instead of one exact colour.
  EXPECT_TRUE(sky.b > sky.r + 0.2f) << sky.r << " " << sky.g << " " << sky.b;
  EXPECT_TRUE(plate.r > 0.8f && plate.b < 0.5f) << plate.r << " " << plate.g << " " << plate.b;

  // A second empty folder, so that this launch meets a new player as well and not the one the
  // intro run has just left behind.
  testing_support::TempDir fresh;
  const std::string out2 = fresh.path().string();
  // The first-start tour runs the farm's first tutorial first: Bob's story (skipped) and the first
  // quest's preview (closed); then the game cards rise over the farm, which the tour darkens.
  auto mainRun = RunScript(fresh, "dump " + out2 + "/main.json\n"
                                  "until **/ui_popup_scenario/ui_box/SkipWidget/btn_skip 10\nwait 0.5\n"
                                  "dump " + out2 + "/story.json\n"
                                  "tap **/ui_popup_scenario/ui_box/SkipWidget/btn_skip\n"
                                  "until **/ui_popup_farmbuild/btn_ok 10\nwait 0.5\n"
                                  "tap **/ui_popup_farmbuild/btn_ok\n"
                                  "until MainScene/**/GameStartKlondike/CardParent/Card 10\nwait 1.5\n"
                                  "dump " + out2 + "/tour.json\nshot " + out2 + "/tour.png\n");
  ASSERT_EQ(mainRun.exitCode, 0) << mainRun.output;
  // Dumped as the script's first step, before any tap, so it shows the main scene as the player
  // arrives in it.
  const auto mainTree = Load(fresh.path() / "main.json");
  const auto* scene = FindIn(mainTree, "mainFlow");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ((*scene)["mainFlow"], "Lobby");
  EXPECT_EQ((*scene)["prevFlow"], "Intro");
  EXPECT_EQ(FindIn(mainTree, "name", "ui_title"), nullptr) << "the intro scene is gone";
  EXPECT_NE(FindIn(mainTree, "name", "ui_popup_helpstart"), nullptr) << "a new player arrives with the tour open";
  const auto storyTree = Load(fresh.path() / "story.json");
  EXPECT_NE(FindIn(storyTree, "name", "ui_popup_scenario"), nullptr) << "the farm tutorial tells the first story";
  EXPECT_NE(FindIn(storyTree, "name", "chara_tutorial"), nullptr) << "with the guides on the farm";
  const auto tourTree = Load(fresh.path() / "tour.json");
  EXPECT_NE(FindIn(tourTree, "name", "ui_popup_helpstart"), nullptr);
  EXPECT_EQ(FindIn(tourTree, "name", "chara_tutorial"), nullptr) << "the guides left with the tutorial's end";
  auto mainShot = engine::Texture::FromFile(out2 + "/tour.png");
  ASSERT_TRUE(mainShot);
  // Grass beside the tour's welcome card, darkened under the tour.
  for (auto [x, y] : {std::pair{60, 960}, std::pair{1040, 960}}) {
    const engine::Color c = mainShot->PixelAt(x, y);
    // Green has to lead, as on grass, yet stay under 0xc9 / 255, about 0.79, which is the sign
    // that the tour's shade lies over it.
    EXPECT_TRUE(c.g > c.r + 0.05f && c.g > c.b && c.g < 0xc9 / 255.0f) << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
  }
}

// A Korean player without the agreement: the splash asks, both ticks and the notice's button
// answer it, and the start goes on into the lobby.
TEST(ScenesEndToEnd, AKoreanPlayerAgreesToTheTermsAndReachesTheLobby) {
  testing_support::TempDir dir;
  const std::string out = dir.path().string();
  const char* locales[] = {"LC_ALL", "LANG"};
  std::vector<std::optional<std::string>> saved;
  // Copies the values before they are replaced, since setenv may invalidate the pointer getenv
  // returned. An empty optional marks a variable that was not set at all, which is different from
  // one set to an empty text.
  for (const char* name : locales) {
    const char* value = std::getenv(name);
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    setenv(name, "ko_KR.UTF-8", 1);
  }
  // Started from launch because the agreement is asked before the main scene opens. The two ticks
  // come first, then the button of the notice that follows them.
  auto run = RunScript(dir,
                       "wait 7\nshot " + out + "/agree.png\ndump " + out + "/asked.json\n"
                       "tap **/ui_privacy/btn_ok\ntap **/ui_terms/btn_ok\nwait 2\n"
                       "tap **/ui_popup_agree_kor/ui_privacy/btn_ok\nwait 5\ndump " + out + "/main.json\n",
                       {"--script-from-launch"});
  // Put back before the first assertion: a failing ASSERT leaves the function at once, and the
  // Korean locale would then stay on for the tests that run after this one in the same process.
  for (size_t i = 0; i < saved.size(); ++i)
    saved[i] ? setenv(locales[i], saved[i]->c_str(), 1) : unsetenv(locales[i]);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(FindIn(Load(dir.path() / "asked.json"), "name", "ui_popup_agree"), nullptr) << "the splash asks";
  const auto mainTree = Load(dir.path() / "main.json");
  const auto* scene = FindIn(mainTree, "mainFlow");
  ASSERT_NE(scene, nullptr) << run.output;
  EXPECT_EQ((*scene)["mainFlow"], "Lobby");
  EXPECT_EQ(FindIn(mainTree, "name", "ui_popup_agree"), nullptr);
}

TEST(ScenesEndToEnd, ASavedDealGoesStraightToPlayGame) {
  testing_support::TempDir dir;
  const std::string out = dir.path().string();
  // Leaves a deal unfinished in the data folder. The launch below shares that folder and nothing
  // else, so finding the deal there proves that it was saved.
  auto played = RunScript(dir, "deal KLONDIKE HARD 10004\nwait 2\nfocus off\nframes 2\n");
  ASSERT_EQ(played.exitCode, 0) << played.output;
  auto next = RunScript(dir, "dump " + out + "/next.json\n");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  const auto nextTree = Load(dir.path() / "next.json");
  const auto* scene = FindIn(nextTree, "mainFlow");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ((*scene)["mainFlow"], "PlayGame");
  // The previous flow tells a direct start from one that passed through the lobby, which would
  // also end in PlayGame.
  EXPECT_EQ((*scene)["prevFlow"], "Intro") << "no lobby on the way";
}

TEST(ScenesEndToEnd, EscapeAsksTheExitQuestionAndItsOkEndsTheRunWithZero) {
  testing_support::TempDir dir;
  const std::string out = dir.path().string();
  // A returning player: a new one's first key press meets the first-start tour.
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path() / "data", [](cardstead::UserInfoData& player) { testing_support::PastTheFirstTour(player); }, &why))
      << why;
  // The second dump is there to be missed: if the OK ends the run as it should, the script never
  // gets that far and after.json is not written.
  auto run = RunScript(dir, "key back\nwait 1\ndump " + out + "/ask.json\ntap **/ui_popup_common/btn_ok\nwait 2\ndump " + out +
                          "/after.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto ask = Load(dir.path() / "ask.json");
  EXPECT_NE(FindIn(ask, "text", "Do you want to quit the game?"), nullptr) << ask.dump().substr(0, 2000);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "after.json")) << "the OK ended the run";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.json"));
}

TEST(ScenesEndToEnd, ABrokenSceneTemplateIsNamedAndTheRunFails) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "res" / "Scenes");
  // Well-formed JSON, but an array where a scene is expected, so the failure has to come from
  // reading the template and not from the parser.
  std::ofstream(dir.path() / "res" / "Scenes" / "IntroScene.json") << "[1, 2]";
  // Goes to RunGame directly, as there is no script to play; the 30 frames bound the run should
  // the scene load after all.
  auto run = RunGame({"--headless", "--frames", "30", "--data-dir", (dir.path() / "data").string(), "--resources",
                      (dir.path() / "res").string()});
  EXPECT_NE(run.exitCode, 0);
  // A failing exit code alone could have other causes, so the output must also name the template.
  EXPECT_NE(run.output.find("Scenes/IntroScene"), std::string::npos) << run.output;
}

}  // namespace
