/*
 * Checks the level table and the grade, experience and tutorial records that build on it. A level
 * id runs from 1 to 35; five ids make a grade, and the level shown inside a grade counts down from
 * 5 to 1. Most grade tests replace the shipped rows with even ones through the fixture, so the
 * expected sums can be worked out by hand. The tutorial repair then reads the same ids to decide
 * which games are past their first level.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/records_game.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

class GradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene is loaded before the data manager is fetched, so the manager is first asked for
    // with a scene in place.
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
  }
  // Ids 1 to `count`, each needing `exp` from the one before, numbered 5 down to 1 in a grade.
  void Rows(int count, int exp) {
    data->exportUserLevelList.clear();
    // Id 1 gets level 5 and no cost, id 5 gets level 1, and id 6 starts again at 5. The cost of a
    // step sits in the row it leads to.
    for (int id = 1; id <= count; ++id) data->exportUserLevelList.push_back({id, 5 - (id - 1) % 5, id == 1 ? 0 : exp});
  }
  TestEngine engine;
  DataManager* data = nullptr;
};

TEST(Grade, FiveIdsAGradeAndBronzePastTheTop) {
  struct Case {
    int id;
    Grade grade;
  };
  for (const Case& c : {Case{1, Grade::BRONZE}, Case{5, Grade::BRONZE}, Case{6, Grade::SILVER}, Case{11, Grade::GOLD},
                        Case{16, Grade::PLATINUM}, Case{25, Grade::DIAMOND}, Case{26, Grade::KINGOFCARD},
                        Case{35, Grade::ACE}, Case{36, Grade::BRONZE}, Case{0, Grade::BRONZE},
                        Case{-9, Grade::BRONZE}})
    EXPECT_EQ(DataManager::CalcGrade(c.id), c.grade) << c.id;
}

TEST_F(GradeTest, ShippedTableNumbersEachGradeFiveDownToOne) {
  const auto& rows = data->exportUserLevelList;
  ASSERT_EQ(rows.size(), 35u);
  for (const auto& r : rows) EXPECT_EQ(r.lv, 5 - (r.id - 1) % 5) << r.id;
  EXPECT_EQ(rows[1].exp, 100);  // experience kept as it was
}

TEST_F(GradeTest, ViewOfALevelIdAndOfTheTopRow) {
  Rows(35, 100);
  const GradeInfo first = data->GetGradeInfo(1);
  EXPECT_EQ(first.level, 5);
  EXPECT_EQ(first.requireExpForNextLevel, 100);
  EXPECT_TRUE(first.canLevelUp && first.existNextLevel);
  const GradeInfo top = data->GetGradeInfo(35);
  EXPECT_EQ(top.grade, Grade::ACE);
  EXPECT_EQ(top.level, 1);
  // With no row after the top one, this reads 35 and not the 100 of the other steps. The two flags
  // below tell that no step is left.
  EXPECT_EQ(top.requireExpForNextLevel, 35);
  EXPECT_FALSE(top.canLevelUp || top.existNextLevel);
}

TEST_F(GradeTest, AddExpMovesOneLevelACallAndNeverPastTheTop) {
  Rows(35, 100);
  struct Case {
    int startId, startExp, gain;
    int answer, id, exp;
  };
  // A call takes at most one step and returns what is left over: 95 + 100 = 195, minus 100 leaves
  // 95 on id 2. A gain of 250 leaves 150, although that would pay for another step. The answer 0
  // is a level gained with nothing over, while -1 means no level gained, so callers must compare
  // with -1. At the top, experience still adds up: 40 + 5000 = 5040.
  for (const Case& c : {Case{1, 95, 100, 95, 2, 95}, Case{1, 0, 250, 150, 2, 150}, Case{1, 0, 99, -1, 1, 99},
                        Case{1, 0, 100, 0, 2, 0}, Case{35, 40, 5000, -1, 35, 5040}}) {
    UserGrade g;
    g.Init();
    g._spiderLevelId = c.startId;
    g._spiderExp = c.startExp;
    EXPECT_EQ(g.AddExp(GAME_MODE::SPIDER, c.gain), c.answer) << c.startId << "+" << c.gain;
    EXPECT_EQ(g.GetLevelId(GAME_MODE::SPIDER), c.id);
    EXPECT_EQ(g.GetExp(GAME_MODE::SPIDER), c.exp);
    EXPECT_EQ(g.GetLevelId(GAME_MODE::KLONDIKE), 1);  // other games untouched
  }
}

TEST_F(GradeTest, ModesOutsideTheFourGames) {
  Rows(35, 100);
  UserGrade g;
  g.Init();
  g._freecellLevelId = 12;
  g._freecellExp = 7;
  EXPECT_EQ(g.GetLevelId(GAME_MODE::NONE), 0);
  EXPECT_EQ(g.GetExp(GAME_MODE::MAX), 0);
  // The grade view of an unknown mode falls back to the freecell record, unlike the two reads
  // above, which answer 0. Adding experience has no such fallback and leaves freecell at 7.
  EXPECT_EQ(g.GetGradeInfo(GAME_MODE::NONE).id, 12);
  EXPECT_EQ(g.GetGradeInfo(GAME_MODE::NONE).grade, Grade::GOLD);
  EXPECT_EQ(g.AddExp(GAME_MODE::NONE, 10000), -1);
  EXPECT_EQ(g._freecellExp, 7);
}

TEST_F(GradeTest, ASavedIdWithoutARowReadsTheNearestRowAndSaysSoOnce) {
  Rows(35, 100);
  // The capture has to exist before the first read, since the warning for an id is logged once and
  // the second read stays silent.
  LogCapture log;
  const GradeInfo high = data->GetGradeInfo(90);
  data->GetGradeInfo(90);
  EXPECT_EQ(high.id, 35);
  EXPECT_FALSE(high.canLevelUp);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "level id 90"), 1);
  // Init is left out on purpose here, as it would set the ids to 1.
  UserGrade g;  // a damaged record: every id 0
  EXPECT_EQ(g.GetGradeInfo(GAME_MODE::KLONDIKE).id, 1);
  EXPECT_EQ(g.AddExp(GAME_MODE::KLONDIKE, 100), 0);
  EXPECT_EQ(g._klondikeLevelId, 2);  // moved from the row it read, onto a real row
}

TEST_F(GradeTest, TutorialRepairMarksGamesPastTheirFirstLevel) {
  Rows(35, 100);
  UserGrade g;
  g.Init();
  g._klondikeLevelId = 2;  // BRONZE, level 4
  g._spiderLevelId = 6;    // SILVER
  UserTutorialInfo t;
  EXPECT_FALSE(t.VersionCheck(g, 1, false, 2));
  EXPECT_TRUE(t._kGamePlay);
  EXPECT_TRUE(t._sGamePlay);
  EXPECT_FALSE(t._pGamePlay || t._fGamePlay);  // still on the first level
  EXPECT_FALSE(t._luckyBonus || t._shopBonus || t._isShowPlayMsg);
  // Both numbers go up by one and the bool turns on, which marks these three flags together.
  t.VersionCheck(g, 2, true, 3);
  EXPECT_TRUE(t._luckyBonus && t._shopBonus && t._isShowPlayMsg);
  t._fGamePlay = true;  // flags never go back
  // An empty grade record with zeros must not clear what was marked earlier.
  t.VersionCheck(UserGrade{}, 0, false, 0);
  EXPECT_TRUE(t._fGamePlay && t._kGamePlay && t._luckyBonus);
}

TEST(UserTutorialInfo, HelpStepListsGrowAndOtherModesAnswerTrue) {
  UserTutorialInfo t;
  t._sIngame = {true};
  // Even a read lengthens the list: asking for step 2 pads one entry to three with false.
  EXPECT_FALSE(t.GetIngameTutorialIndex(GAME_MODE::SPIDER, 2));
  EXPECT_EQ(t._sIngame, (std::vector<bool>{true, false, false}));
  t.SetIngameTutorialIndex(GAME_MODE::SPIDER, 2);
  EXPECT_TRUE(t.GetIngameTutorialIndex(GAME_MODE::SPIDER, 2));
  // A mode without its own list answers true, as if the step had been seen, so no help is shown
  // for it.
  EXPECT_TRUE(t.GetIngameTutorialIndex(GAME_MODE::NONE, 0));
  t.SetIngameTutorialIndex(GAME_MODE::NONE, 0);  // nothing to mark, nothing breaks
  EXPECT_TRUE(t._kIngame.empty());

  struct Flow {
    START_FLOW_STEP step;
    bool missions;
  };
  for (const Flow& f : {Flow{START_FLOW_STEP::FINISH, true}, Flow{START_FLOW_STEP::FIRST_TUTORIAL_END, false},
                        Flow{START_FLOW_STEP::FOUR_GAME_TUTORIAL_END, false}, Flow{START_FLOW_STEP::FIVE_GAME_END, true}}) {
    t.SetStartFlow(f.step);
    EXPECT_EQ(t.ShowDailyMission(), f.missions) << static_cast<int>(f.step);
  }
  // Onboarding covers 0 to 1299, both included.
  for (auto [step, on] : {std::pair{-1, false}, {0, true}, {1299, true}, {1300, false}}) {
    t._onboardingStep = step;
    EXPECT_EQ(t.IsPlayOnboarding(), on) << step;
  }
  EXPECT_FALSE(t.IsTutorialPlayClearAll());
  for (GAME_MODE m : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL})
    t.SetTutorialPlayMode(m, true);
  // Marking NONE is ignored; the four games alone make the set complete.
  t.SetTutorialPlayMode(GAME_MODE::NONE, true);
  EXPECT_TRUE(t.IsTutorialPlayClearAll());
  EXPECT_FALSE(t.GetTutorialPlayMode(GAME_MODE::NONE));
  EXPECT_TRUE(t.IsPlayBackupTutorial(5));
  EXPECT_FALSE(t.IsPlayBackupTutorial(4));
}

}  // namespace
