/*
 * Drives the mission manager through scripts from a prepared player and checks its pages, the
 * claimed rewards and the saved result. MissionPlayer builds the starting state, partly from the
 * game's own JSON tables, and each test writes it before the run. A fixed clock in a settings file
 * keeps the day's missions independent of the real date. The first test walks through claims and
 * pages and then reads the player back; the second opens the manager in two languages and compares
 * its title.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "foundation/date_time.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// One content number serves as both text ids; the table lookup in MissionPlayer replaces them. The
// claimed flag keeps its default.
cardstead::DailyMissionData DayMission(cardstead::DAILYMISSION_TYPE kind, int current, int target, int points, int content) {
  cardstead::DailyMissionData m;
  m.id = kind;
  m.currentCount = current;
  m.descCount = target;
  m.pointValue = points;
  m.contentId = content;
  m.titleId = content;
  return m;
}

// A player at quest 16 whose day holds two finished missions worth 35 points, the first box
// within reach once they are claimed, and a full achievement gauge whose level leaves a card back.
void MissionPlayer(cardstead::UserInfoData& player, int64_t midnight) {
  using cardstead::DAILYMISSION_TYPE;
  using cardstead::ITEM_TYPE;
  testing_support::PastTheFirstTour(player);
  player.tutorial._backup = true;
  player.playData.nextReviewOpenQuest = 1000;
  player.userFarm.lastBuildID = 16;
  // The chain's objects stand at the steps quest 16 reached and their stories are told, so no
  // story or tour holds the lobby on arrival.
  std::ifstream steps(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  std::map<int, int> reached;
  for (const json& row : json::parse(steps)) {
    const int id = row["id"], cate = row["cate"];
    // The limit is 17 here and 16 below: the story of the quest after the last built one counts as
    // told too. Taking the maximum makes the row order irrelevant, and a row without a scenario
    // counts as 0.
    if (id <= 17) player.userFarm.scenarioID = std::max(player.userFarm.scenarioID, row.value("scenario_id", 0));
    if (id > 16 || (cate != 0 && cate != 1)) continue;
    // Keeps the highest step for each object, whatever the row order: steps 1, 3 and 2 for one oid
    // leave 3. A first lookup inserts 0, so max has something to compare with.
    reached[row["oid"]] = std::max(reached[row["oid"]], row["step"].get<int>());
  }
  // The map yields one entry per object, in rising oid order.
  for (const auto& [oid, step] : reached) player.userFarm.objInfoList.push_back({oid, step, 0, 0, 0});
  player.farmDelivery.isAniShow = true;
  player.farmDelivery.isShowTutorial = true;
  auto& daily = player.dailyMission;
  // Any missions already in the player are removed, so the indices used below refer to this list
  // alone.
  daily.currentDailyMission.clear();
  const DAILYMISSION_TYPE kinds[] = {DAILYMISSION_TYPE::USE_UNDO, DAILYMISSION_TYPE::PLAY_GAME, DAILYMISSION_TYPE::GET_COMBO,
                                     DAILYMISSION_TYPE::USE_HINT, DAILYMISSION_TYPE::USE_MAGIC, DAILYMISSION_TYPE::WIN_STREAK,
                                     DAILYMISSION_TYPE::WIN_KLONDIKE, DAILYMISSION_TYPE::WIN_SPIDER,
                                     DAILYMISSION_TYPE::WIN_PYRAMID, DAILYMISSION_TYPE::WIN_FREECELL};
  // Each kind's own texts, from the shipped table.
  std::ifstream table(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportDailyMission.json");
  const json rows = json::parse(table);
  // Takes the texts of the first table row with this kind. Without such a row both ids stay 0.
  auto mission = [&rows](DAILYMISSION_TYPE kind, int current, int target, int points) {
    cardstead::DailyMissionData m = DayMission(kind, current, target, points, 0);
    for (const json& row : rows)
      if (row.value("mid", 0) == static_cast<int>(kind)) {
        m.titleId = row.value("tid", 0);
        m.contentId = row.value("cid", 0);
        break;
      }
    return m;
  };
  // i % 3 gives 0, 1 or 2 of 3, so none of these ten is finished; the two replaced below are the
  // finished ones.
  for (int i = 0; i < 10; ++i) daily.currentDailyMission.push_back(mission(kinds[i], i % 3, 3, 10));
  // These keep the kinds that indices 1 and 2 already had, so no kind appears twice. Their 20 and
  // 15 points make the 35 that the test expects.
  daily.currentDailyMission[1] = mission(DAILYMISSION_TYPE::PLAY_GAME, 3, 3, 20);
  daily.currentDailyMission[2] = mission(DAILYMISSION_TYPE::GET_COMBO, 5, 5, 15);
  daily.currentDailyReward = {{ITEM_TYPE::COIN, 300}, {ITEM_TYPE::STAR, 3}, {ITEM_TYPE::CHALLENGE_POINT, 5},
                              {ITEM_TYPE::HINT, 2}, {ITEM_TYPE::MAGIC, 1}};
  // Starting at zero, the whole total after the run comes from the claims.
  daily._dailyPoint = 0;
  daily.initTime = midnight;
  player.achieve.achieveLevel = 9;  // its reward: card back 2005, for 130
  // Paying 130 out of 170 leaves 40 at level 10, and the test looks for both numbers in the saved
  // player.
  player.achieve.achieveExp = 170;
}

// The lobby's mission button opens the manager on its daily page; a row claims both finished
// missions, the reward button the first box; the achievement page's full gauge levels up to a card
// back, which closes the manager for the lobby's unlock notice; reopened, the story page lists the
// quests and stories; the close button shuts it.
TEST(MissionManageE2E, DailyClaimsABoxALevelUpToACardBackAndTheStoryPage) {
  testing_support::TempDir dir;
  const int64_t midnight = cardstead::CivilToTicks(2026, 12, 31, 0, 0, 0);  // past any zone's next midnight
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(), [midnight](cardstead::UserInfoData& p) { MissionPlayer(p, midnight); }, &why))
      << why;
  // Dumps go here along with the screenshots, so they outlast the temporary folder that holds the
  // player, the settings and the script.
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "mission_manage";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  const std::string settings = (dir.path() / "settings.json").string();
  // The inner pair becomes one key and value of a JSON object. The clock it fixes is 38 hours
  // before the midnight given to the player.
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T10:00:00Z"}}.dump();
  std::ofstream script(dir.path() / "run.script");
  // The order carries the test. The missions are claimed before the box, which needs their points,
  // and the unlock notice is closed before the mission button is tapped again. The until step
  // waits for the manager's tabs, so the first shot is not taken of a lobby still opening it.
  script << "wait 5\ntap **/MenuIcon/Achieve/back\nuntil **/ui_popup_missionmanage/ui_anchor/ui_tabs 5\nwait 1.5\nshot " << at("1_daily.png") << "\ndump " << at("daily.json")
         << "\ntap **/ui_daily/List/0/btn_reward\nwait 1.5\nshot " << at("2_claimed.png") << "\ndump " << at("claimed.json")
         << "\ntap **/ui_daily/Top/btn_reward\nwait 2\nshot " << at("3_box.png")
         << "\ntap **/ui_popup_missionmanage/ui_anchor/ui_tabs/btn_achieve\nwait 2\nshot " << at("4_achieve.png")
         << "\ndump " << at("achieve.json") << "\ntap **/ui_achieve/Top/btn_reward\nwait 3\nshot " << at("5_notice.png")
         << "\ndump " << at("notice.json") << "\ntap **/ui_popup_unlocknoti/Back/Close\nwait 1.5"
         << "\ntap **/MenuIcon/Achieve/back\nwait 1.5\ntap **/ui_popup_missionmanage/ui_anchor/ui_tabs/btn_scenario\nwait 1.5\nshot "
         << at("6_quests.png") << "\ntap **/ui_scenario/Top/btn_story\nwait 1.5\nshot " << at("7_stories.png") << "\ndump "
         << at("stories.json") << "\ntap **/ui_popup_missionmanage/ui_anchor/ui_title/btn_close\nwait 1.5\ndump "
         << at("closed.json") << "\n";
  // This stream has a name and would stay open until the end of the test; closing it puts the
  // buffered text on disk before the game reads it.
  script.close();
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--settings", settings,
                                             "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json daily = Dump(at("daily.json"));
  ASSERT_NE(Named(daily, "ui_popup_missionmanage"), nullptr);
  EXPECT_TRUE(testing_support::Active(daily, "ui_daily"));
  EXPECT_FALSE(testing_support::Active(daily, "ui_achieve")) << "the manager opens on its daily page";
  const json claimed = Dump(at("claimed.json"));
  const json* points = Named(claimed, "Label_point");
  ASSERT_NE(points, nullptr);
  // 20 + 15 from the two finished missions, after a tap on a single row.
  EXPECT_EQ(points->value("text", ""), "35");
  const json achieve = Dump(at("achieve.json"));
  EXPECT_TRUE(testing_support::Active(achieve, "ui_achieve"));
  const json notice = Dump(at("notice.json"));
  EXPECT_EQ(Named(notice, "ui_popup_missionmanage"), nullptr) << "the card back closed the manager";
  EXPECT_NE(Named(notice, "ui_popup_unlocknoti"), nullptr) << "the lobby announces it";
  const json stories = Dump(at("stories.json"));
  EXPECT_TRUE(testing_support::Active(stories, "ui_story"));
  EXPECT_EQ(Named(Dump(at("closed.json")), "ui_popup_missionmanage"), nullptr);

  // The dumps show what the screen said; this reads what the game actually stored in the data
  // directory.
  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->dailyMission._dailyPoint, 35);
  // 35 points pay for the first box and it was tapped; the second must remain unclaimed.
  EXPECT_TRUE(saved->dailyMission.currentDailyReward[0].isGetReward);
  EXPECT_FALSE(saved->dailyMission.currentDailyReward[1].isGetReward);
  const int claimedCount = static_cast<int>(std::count_if(saved->dailyMission.currentDailyMission.begin(),
                                                          saved->dailyMission.currentDailyMission.end(),
                                                          [](const cardstead::DailyMissionData& m) { return m.getReward; }));
  EXPECT_EQ(claimedCount, 2);
  // The list was written with an unfinished mission last (index 9, at 0 of 3), so a claimed one at
  // the back shows that the sorting reached the save.
  EXPECT_TRUE(saved->dailyMission.currentDailyMission.back().getReward) << "the saved order is the sorted one";
  EXPECT_EQ(saved->achieve.achieveLevel, 10);
  EXPECT_EQ(saved->achieve.achieveExp, 40);
  const auto& backs = saved->item.backOwnDeck;
  EXPECT_NE(std::find(backs.begin(), backs.end(), 2005), backs.end());
}

// In other languages the manager's pages carry their own texts, and its layout holds.
TEST(MissionManageE2E, ThePagesSpeakThePlayersLanguage) {
  // The name labels failures and prefixes the output files; the title is the text expected in the
  // manager's heading.
  struct Case {
    cardstead::AppLanguage language;
    const char* name;
    const char* title;
  };
  for (const Case& c : {Case{cardstead::AppLanguage::KOR, "ko", "미션"}, Case{cardstead::AppLanguage::GER, "de", "Missionen"}}) {
    SCOPED_TRACE(c.name);
    // Each language gets its own folder and newly written player. An assertion that fails in the
    // first pass ends the whole test, so the second language is then not run.
    testing_support::TempDir dir;
    const int64_t midnight = cardstead::CivilToTicks(2026, 12, 31, 0, 0, 0);
    std::string why;
    ASSERT_TRUE(testing_support::WritePlayer(
        CARDSTEAD_EXE, dir.path(),
        [&c, midnight](cardstead::UserInfoData& p) {
          // The shared state comes first, and the language and terms are set on top of it.
          MissionPlayer(p, midnight);
          p.option.language = c.language;
          p.tutorial._agree = true;  // a Korean player's terms, asked before the main scene
        },
        &why))
        << why;
    const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "mission_manage";
    std::filesystem::create_directories(shots);
    // The prefix gives ko_daily.json and de_daily.json, so the languages overwrite neither each
    // other's files nor those of the test above.
    const auto at = [&](const std::string& name) { return (shots / (std::string(c.name) + "_" + name)).string(); };
    const std::string settings = (dir.path() / "settings.json").string();
    std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T10:00:00Z"}}.dump();
    std::ofstream script(dir.path() / "run.script");
    // The same way into the manager as in the test above, but nothing is claimed. The daily page
    // is dumped and checked, while the other two pages leave screenshots to look at.
    script << "wait 5\ntap **/MenuIcon/Achieve/back\nuntil **/ui_popup_missionmanage/ui_anchor/ui_tabs 5\nwait 1.5\nshot " << at("daily.png") << "\ndump " << at("daily.json")
           << "\ntap **/ui_popup_missionmanage/ui_anchor/ui_tabs/btn_achieve\nwait 2\nshot " << at("achieve.png")
           << "\ntap **/ui_popup_missionmanage/ui_anchor/ui_tabs/btn_scenario\nwait 1.5\nshot " << at("story.png") << "\n";
    script.close();
    const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--settings", settings,
                                               "--script", (dir.path() / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json daily = Dump(at("daily.json"));
    const json* popup = Named(daily, "ui_popup_missionmanage");
    ASSERT_NE(popup, nullptr);
    // The search narrows from popup to title to label, so a label on one of the pages is not
    // mistaken for the heading.
    const json* title = Named(*popup, "ui_title");
    ASSERT_NE(title, nullptr);
    const json* label = Named(*title, "label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value("text", ""), c.title);
  }
}

}  // namespace
