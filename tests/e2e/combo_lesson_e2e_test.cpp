// The combo lesson of a player who has not seen it, played through the real program on the stored
// Klondike deal while the fixture's update notice stays open over the table: put off in the middle
// of the deal, the lesson follows it and is answered; left open to the win, no lesson comes over the
// win show or the result, and the lesson is still owed in the saved record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "foundation/user_info_data.h"
#include "player_folder.h"
#include "quiet_config.h"
#include "support/run_program.h"
#include "support/test_engine.h"

// Its own namespace: the folder's tests are compiled a few to a file.
namespace combo_lesson_e2e {
namespace {

namespace fs = std::filesystem;
using testing_support::Dump;
using testing_support::Named;

constexpr const char* kLine = "klondike_easy_10003.txt";
// Moves played with the notice open before it is put off: the deal's first combo cards are made by then.
constexpr size_t kMovesUnderTheNotice = 60;

std::vector<std::string> LineMoves() {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/" + kLine);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);)
    if (!row.empty() && row[0] != '#') rows.push_back(row);
  return rows;
}

std::string Moves(const std::vector<std::string>& rows, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < rows.size(); ++i) out += "line " + rows[i] + "\nwait 0.6\n";
  return out;
}

using testing_support::ShownNamed;

struct Road {
  testing_support::TempDir dir;
  fs::path data = dir.path() / "data";
  fs::path shots = fs::current_path() / "e2e-shots" / "combo_lesson";

  Road() {
    std::string why;
    EXPECT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data,
                                             [](cardstead::UserInfoData& p) {
                                               p.tutorial._agree = true;
                                               p.tutorial._kGamePlay = true;
                                               p.tutorial._kIngame = {true, false};  // the combo lesson is owed
                                               p.item.coins = 0;
                                               testing_support::PastTheFirstTour(p);
                                             },
                                             &why))
        << why;
    fs::create_directories(shots);
  }
  std::string Shot(const char* name) const { return (shots / name).string(); }
  std::string File(const char* name) const { return (dir.path() / name).string(); }
  testing_support::ProgramRun Play(const std::string& script, const testing_support::QuietConfig& config) const {
    std::ofstream(dir.path() / "run.script") << script;
    return testing_support::RunGame({"--headless", "--seed", "5", "--data-dir", data.string(), "--settings",
                                     config.settings, "--script", (dir.path() / "run.script").string()});
  }
};

TEST(ComboLessonE2E, TheNoticePutOffMidDealLetsTheLessonShowAndTheDealGoesOnToTheWin) {
  Road road;
  const testing_support::QuietConfig config(road.dir.path());
  const std::vector<std::string> rows = LineMoves();
  ASSERT_GT(rows.size(), kMovesUnderTheNotice);
  const std::string script =
      "deal KLONDIKE EASY 10003\nuntil **/ui_popup_appupdate/btn_cancel 20\n" + Moves(rows, 0, kMovesUnderTheNotice) +
      "dump " + road.File("held.json") + "\ntap **/ui_popup_appupdate/btn_cancel\n" +
      "until **/ui_popup_ingamehelp/Ok 5\nwait 0.6\nshot " + road.Shot("lesson_en.png") + "\ndump " +
      road.File("lesson.json") + "\ntap **/ui_popup_ingamehelp/Ok\nwait 1\n" +
      Moves(rows, kMovesUnderTheNotice, rows.size()) + "until **/Win 60\nuntil **/ui_popup_result 30\nwait 2\ndump " +
      road.File("result.json") + "\n";
  const auto run = road.Play(script, config);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json held = Dump(road.File("held.json"));
  EXPECT_NE(ShownNamed(held, "ui_popup_appupdate"), nullptr);
  EXPECT_EQ(ShownNamed(held, "ui_popup_ingamehelp"), nullptr) << "the lesson waits behind the notice";
  const nlohmann::json lesson = Dump(road.File("lesson.json"));
  EXPECT_NE(ShownNamed(lesson, "ui_popup_ingamehelp"), nullptr);
  EXPECT_EQ(testing_support::CountNamed(lesson, "ui_popup_ingamehelp"), 1) << "one lesson";
  EXPECT_TRUE(engine::Texture::FromFile(road.Shot("lesson_en.png")));

  const nlohmann::json result = Dump(road.File("result.json"));
  EXPECT_NE(ShownNamed(result, "ui_popup_result"), nullptr);
  EXPECT_EQ(ShownNamed(result, "ui_popup_ingamehelp"), nullptr);
  const std::optional<cardstead::UserInfoData> player = testing_support::ReadPlayer(road.data);
  ASSERT_TRUE(player);
  ASSERT_GT(player->tutorial._kIngame.size(), 1u);
  EXPECT_TRUE(player->tutorial._kIngame[1]) << "the lesson is saved as seen";
  EXPECT_EQ(player->playData.k_winGameCount, 1);
}

TEST(ComboLessonE2E, ADealWonUnderTheNoticeShowsNoLessonOverTheWinShowAndStillOwesIt) {
  Road road;
  const testing_support::QuietConfig config(road.dir.path());
  const std::vector<std::string> rows = LineMoves();
  // The show plays under the notice; the tap that puts the notice off also skips the show to the
  // result, and everything the result does runs.
  const std::string script = "deal KLONDIKE EASY 10003\nuntil **/ui_popup_appupdate/btn_cancel 20\n" +
                             Moves(rows, 0, rows.size()) + "until **/Win 60\nwait 0.5\nshot " +
                             road.Shot("win_show_en.png") + "\ndump " + road.File("show.json") +
                             "\ntap **/ui_popup_appupdate/btn_cancel\nwait 1.5\nshot " + road.Shot("after_notice_en.png") +
                             "\ndump " + road.File("after.json") + "\nuntil **/ui_popup_result 30\nwait 3\ndump " +
                             road.File("result.json") + "\n";
  const auto run = road.Play(script, config);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  for (const char* file : {"show.json", "after.json", "result.json"}) {
    SCOPED_TRACE(file);
    const nlohmann::json tree = Dump(road.File(file));
    EXPECT_EQ(Named(tree, "ui_popup_ingamehelp"), nullptr) << "no lesson over the win";
    const nlohmann::json* table = Named(tree, "GameKlondike");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->value("state", ""), "FINISH") << "the finished deal is never held for a lesson";
  }
  const nlohmann::json show = Dump(road.File("show.json"));
  EXPECT_TRUE(ShownNamed(show, "Win") && ShownNamed(show, "ui_popup_appupdate")) << "the show plays under the notice";
  EXPECT_NE(ShownNamed(Dump(road.File("result.json")), "ui_popup_result"), nullptr);
  EXPECT_TRUE(engine::Texture::FromFile(road.Shot("win_show_en.png")));
  const std::optional<cardstead::UserInfoData> player = testing_support::ReadPlayer(road.data);
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->tutorial._kIngame.size() < 2 || !player->tutorial._kIngame[1]) << "the lesson is still owed";
  EXPECT_EQ(player->playData.k_winGameCount, 1) << "the win was saved";
}

}  // namespace
}  // namespace combo_lesson_e2e
