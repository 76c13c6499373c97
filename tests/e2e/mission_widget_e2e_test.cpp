// The lobby's daily-mission widget played through the real program: the day's first three
// missions in their bubbles, a won Pyramid deal finishing one of them, and its claim from the
// widget with the coins flying to the counter; the save holds the claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <ctime>

#include "dump_tree.h"
#include "foundation/date_time.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace mission_widget_e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;
using testing_support::Path;
using testing_support::Shown;
using cardstead::DAILYMISSION_TYPE;
using cardstead::ITEM_TYPE;

// Builds one unclaimed mission. The progress count and the claimed flag keep their defaults, so a
// test that wants a finished mission must set both itself. The content id is taken as the one
// after the title id, a placeholder pair that UseTableTexts later overwrites.
cardstead::DailyMissionData Mission(DAILYMISSION_TYPE kind, int title, int target, ITEM_TYPE reward, int amount) {
  cardstead::DailyMissionData m;
  m.id = kind;
  m.titleId = title;
  m.contentId = title + 1;
  m.descCount = target;
  m.pointValue = 10;
  m.type = reward;
  m.rewardCount = amount;
  return m;
}

// A quest-16 player with today's ten missions drawn: a Pyramid win first, the next draw a year off.
void MissionPlayer(cardstead::UserInfoData& player, cardstead::AppLanguage language) {
  // This call comes first so that the assignments below win over whatever it sets in the same
  // fields.
  testing_support::PastTheFirstTour(player);
  player.tutorial._backup = true;  // the settings' backup tour seen before
  player.tutorial._cards = true;
  player.userFarm.scenarioID = 1000;  // every farm story told
  player.playData.nextReviewOpenQuest = 1000;
  player.farmDelivery.isAniShow = true;  // the delivery depot, open since quest 16, shown already
  player.farmDelivery.isShowTutorial = true;
  player.tutorial.startFlow = cardstead::START_FLOW_STEP::FINISH;
  player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  player.playData.IsLuckyBonusTutorial = true;
  player.option.language = language;
  player.userFarm.lastBuildID = 16;
  player.tutorial._pIngame = {true, true, true};  // the Pyramid table's helps seen before
  player.item.coins = 10;  // too few to build: no quest popup over the lobby
  auto& daily = player.dailyMission;
  // The order matters: the first three entries fill bubbles 1 to 3, and the claim test taps bubble
  // 1 and then reads entry 0 of the save. WIN_PYRAMID with a target of 1 is therefore finished by
  // a single won deal.
  daily.currentDailyMission = {
      Mission(DAILYMISSION_TYPE::WIN_PYRAMID, 1, 1, ITEM_TYPE::COIN, 200),
      Mission(DAILYMISSION_TYPE::LUCKY_BONUS, 1, 3, ITEM_TYPE::HINT, 2),
      Mission(DAILYMISSION_TYPE::USE_UNDO, 1, 3, ITEM_TYPE::COIN, 100),
      Mission(DAILYMISSION_TYPE::WIN_KLONDIKE, 1, 2, ITEM_TYPE::MAGIC, 1),
      Mission(DAILYMISSION_TYPE::WIN_SPIDER, 1, 2, ITEM_TYPE::UNDO, 1),
      Mission(DAILYMISSION_TYPE::WIN_FREECELL, 1, 2, ITEM_TYPE::HINT, 1),
      Mission(DAILYMISSION_TYPE::WATCH_REWARD, 1, 2, ITEM_TYPE::COIN, 100),
      Mission(DAILYMISSION_TYPE::VISIT_SHOP, 1, 1, ITEM_TYPE::COIN, 100),
      Mission(DAILYMISSION_TYPE::USE_HINT, 1, 2, ITEM_TYPE::COIN, 100),
      Mission(DAILYMISSION_TYPE::NO_ITEM, 1, 2, ITEM_TYPE::COIN, 100),
  };
  // A draw time far ahead of the clock keeps these ten missions from being replaced during the
  // run. The cleared-day test overwrites it with a nearer one.
  daily.initTime = cardstead::CivilToTicks(2099, 1, 1);
}

// The table's text ids of each kind's first row, so the bubbles show real texts.
void UseTableTexts(cardstead::UserInfoData& player) {
  // Parsing runs with exceptions off, so a missing or malformed table gives a discarded value,
  // which is not an array. The function then returns and the placeholder ids stay in place.
  std::ifstream in(fs::path(CARDSTEAD_TEST_RESOURCES) / "JsonData" / "ExportDailyMission.json");
  const json rows = json::parse(in, nullptr, false);
  if (!rows.is_array()) return;
  for (auto& m : player.dailyMission.currentDailyMission)
    for (const json& row : rows)
      if (row.value("mid", 0) == static_cast<int>(m.id)) {
        // Several rows may share a kind; the break below makes the first one win. A row without
        // these keys gives id 0.
        m.titleId = row.value("tid", 0);
        m.contentId = row.value("cid", 0);
        break;
      }
}

// Turns a recorded replay into driver commands, one "line" command for each entry. Blank lines and
// those starting with # are dropped, and a file that cannot be opened yields an empty string, so
// the script would then go on without playing any moves.
std::string LineScript(const std::string& replay) {
  std::ifstream in(replay);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The pause depends on the entry's first letter: 1 second after D, 0.6 after F and 0.3 after
    // anything else. An entry "D" thus becomes "line D" followed by "wait 1".
    out << "line " << line << "\nwait " << (line[0] == 'D' ? "1" : line[0] == 'F' ? "0.6" : "0.3") << "\n";
  }
  return out.str();
}

// One script plays the whole story and dumps the widget tree at three moments: before the deal,
// after the win and after the claim. The checks run once the program has ended, first on those
// dumps and then on the saved player.
TEST(MissionWidgetE2E, TheDaysMissionsAWinThatFinishesOneAndItsClaimFromTheWidget) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data, [](cardstead::UserInfoData& p) {
    MissionPlayer(p, cardstead::AppLanguage::ENG);
    // Must follow MissionPlayer, since it rewrites the ids of the list filled there.
    UseTableTexts(p);
  }, &why)) << why;
  const fs::path shots = fs::current_path() / "e2e-shots" / "mission_widget";
  fs::create_directories(shots);
  const auto at = [&](const char* name) { return (shots / name).string(); };
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the program is started on the script. The first dump has to precede the deal to catch the
  // gauge at 0/1. The long wait and the three taps after the replay lead through the result
  // screens and the level-up reward back to the lobby, and the 9 frames after the claim catch the
  // coins in mid-flight.
  std::ofstream(dir.path() / "run.script")
      << "wait 8\ntap **/DailyMission/Panel/Bg/Bot\nwait 0.6\nshot " << at("1_bubbles_en.png") << "\ndump "
      << at("bubbles.json") << "\nwait 4\ndeal PYRAMID EASY 0\nwait 6\n"
      << LineScript(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/pyramid_one_easy0.txt")
      << "wait 28\ntap **/Next01Parent/btn\nwait 4\ntap **/Next02Parent/btn\nwait 4\ntap **/ui_popup_levelupreward/BtnObjs/ReceiveBtn\nwait 4\ntap **/DailyMission/1/Bg/CharBg/Bot\nwait 0.6\nshot " << at("2_complete_en.png")
      << "\ndump " << at("complete.json") << "\ntap **/DailyMission/1/Bg/Popup/rewardBtn/btn\nframes 9\nshot "
      << at("3_flight_en.png") << "\nwait 3\ndump " << at("claimed.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script",
                                             (dir.path() / "run.script").string()});
  // Stops here on a failed run, because the dumps read below may then not have been written.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json bubbles = Dump(at("bubbles.json"));
  const json* widget = Named(bubbles, "DailyMission");
  ASSERT_TRUE(Shown(widget));
  for (const char* slot : {"1", "2", "3"}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(Shown(Path(widget, {slot, "Bg", "Popup"}))) << "the panel button opened every bubble";
    EXPECT_FALSE(Path(widget, {slot, "Bg", "Popup", "Title"})->value("text", "").empty());
  }
  const json* gauge = Path(widget, {"1", "Bg", "Popup", "GuageBack", "Label"});
  ASSERT_NE(gauge, nullptr);
  // Progress over target: nothing is won yet and descCount is 1. The same label must read 1/1
  // after the deal.
  EXPECT_EQ(gauge->value("text", ""), "0/1");

  const json complete = Dump(at("complete.json"));
  const json* back = Named(complete, "DailyMission");
  ASSERT_TRUE(Shown(back)) << "the lobby is back";
  EXPECT_EQ(Path(back, {"1", "Bg", "Popup", "GuageBack", "Label"})->value("text", ""), "1/1");
  EXPECT_TRUE(Shown(Path(back, {"1", "Bg", "Popup"}))) << "the newly finished mission speaks up";

  const json claimed = Dump(at("claimed.json"));
  EXPECT_FALSE(Shown(Path(Named(claimed, "DailyMission"), {"1"}))) << "the claimed slot leaves";

  auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  // A claim marks the entry and leaves it in the list, so the Pyramid mission is still found at
  // index 0.
  const auto& first = player->dailyMission.currentDailyMission.at(0);
  EXPECT_EQ(first.id, DAILYMISSION_TYPE::WIN_PYRAMID);
  EXPECT_TRUE(first.getReward) << "claimed and saved";
  // The mission carries a pointValue of 10, so a claim that also paid points would show up here.
  EXPECT_EQ(player->dailyMission._dailyPoint, 0) << "the widget adds no points";
  // The player starts with 10 coins and the claim pays 200, which makes 210. The check is a lower
  // bound because the won deal pays coins of its own.
  EXPECT_GE(player->item.coins, 210) << "the mission's 200 coins on top of the deal's";
  // Mission() never sets the icon, so a value here was filled in by the program and saved with the
  // player.
  EXPECT_TRUE(first.charIcon.has_value());
}

// The bubbles with the longer texts of other languages, to look at.
TEST(MissionWidgetE2E, TheBubblesFitInGermanAndFrench) {
  for (const auto& [language, tag] : {std::pair{cardstead::AppLanguage::GER, "de"}, std::pair{cardstead::AppLanguage::FRA, "fr"}}) {
    SCOPED_TRACE(tag);
    // A fresh folder for each language keeps one run's save out of the next.
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    std::string why;
    // Lambdas cannot capture a structured binding before C++20, hence the plain copy.
    const auto lang = language;
    ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data, [lang](cardstead::UserInfoData& p) {
      MissionPlayer(p, lang);
      UseTableTexts(p);
    }, &why)) << why;
    const fs::path shots = fs::current_path() / "e2e-shots" / "mission_widget";
    fs::create_directories(shots);
    // The picture goes to the lasting shots folder under its language tag, such as
    // 1_bubbles_de.png, while the dump is only needed for the checks and stays in the temporary
    // folder.
    const std::string shot = (shots / (std::string("1_bubbles_") + tag + ".png")).string();
    const std::string dump = (dir.path() / "bubbles.json").string();
    std::ofstream(dir.path() / "run.script")
        << "wait 8\ntap **/DailyMission/Panel/Bg/Bot\nwait 0.6\nshot " << shot << "\ndump " << dump << "\n";
    const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script",
                                               (dir.path() / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json tree = Dump(dump);
    const json* title = Path(Named(tree, "DailyMission"), {"1", "Bg", "Popup", "Title"});
    // The assertions only establish that a title is shown and has text; whether it fits its bubble
    // is judged from the picture.
    ASSERT_TRUE(Shown(title));
    EXPECT_FALSE(title->value("text", "").empty());
  }
}

}  // namespace
}  // namespace mission_widget_e2e

namespace mission_widget_e2e {
namespace {

// With the day's missions all claimed the helpers leave and the ad bubble counts down to the next
// draw; its character opens its speech bubble.
TEST(MissionWidgetE2E, AClearedDayBringsTheAdBubbleWithItsCountdown) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, data, [](cardstead::UserInfoData& p) {
    MissionPlayer(p, cardstead::AppLanguage::ENG);
    for (auto& m : p.dailyMission.currentDailyMission) {
      // Count and flag are set together so that each of the ten missions is both finished and
      // claimed, leaving none for the helpers to show.
      m.currentCount = m.descCount;
      m.getReward = true;
    }
    // The next draw at tonight's local midnight, as a real day's draw sets it.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. Adding a day's ticks
    // to today's midnight also carries over month and year ends: 31 December 2026 becomes 1
    // January 2027 at 00:00.
    p.dailyMission.initTime =
        cardstead::CivilToTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + cardstead::kTicksPerDay;
  }, &why)) << why;
  const fs::path shots = fs::current_path() / "e2e-shots" / "mission_widget";
  fs::create_directories(shots);
  const std::string shot = (shots / "4_ads_en.png").string();
  const std::string dump = (dir.path() / "ads.json").string();
  std::ofstream(dir.path() / "run.script")
      << "wait 8\ntap **/DailyMission/ADs/Bg/CharBg\nwait 0.6\nshot " << shot << "\ndump " << dump << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const json tree = Dump(dump);
  const json* widget = Named(tree, "DailyMission");
  ASSERT_TRUE(Shown(widget));
  EXPECT_FALSE(Shown(Path(widget, {"Panel"})));
  EXPECT_TRUE(Shown(Path(widget, {"ADs", "Bg", "Popup"}))) << "the ad character speaks";
  const json* time = Path(widget, {"ADs", "Bg", "Time"});
  ASSERT_NE(time, nullptr);
  // The time left depends on when the test runs, so only the length is checked: two digits, a
  // separator and two digits, as in 07:30.
  EXPECT_EQ(time->value("text", "").size(), 5u) << "hours and minutes, or minutes and seconds, to midnight";
}

}  // namespace
}  // namespace mission_widget_e2e
