// The quest viewer's lists, its quest rows and its two tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "farm/story/quest_lists.h"
#include "farm/story/ui_mission_obj.h"
#include "farm/story/ui_popup_mission.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

namespace ql = quest_lists;

// The object id simply repeats the step id and the step number stays 1; the list tests depend only
// on the id, the kind and the scenario.
ExportFarmStep Step(int id, FARM_CATE cate, int scenario = 0) {
  ExportFarmStep s;
  s.id = id;
  s.oid = id;
  s.step = 1;
  s.cate = cate;
  s.scenario_id = scenario;
  return s;
}

// Reducing rows to their ids lets one comparison check which rows are present, how many there are
// and in what order.
std::vector<int> Ids(const std::vector<ExportFarmStep>& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.id);
  return ids;
}

TEST(QuestLists, QuestAndStoryRowsFollowTheKindsAndTheQuestNumber) {
  // The table holds each kind the filters must tell apart. Step 1 carries scenario 7 so that its
  // replacement by 1 in the story list can be seen.
  const std::vector<ExportFarmStep> table = {Step(1, FARM_CATE::NORMAL, 7), Step(2, FARM_CATE::SKIN, 9),
                                             Step(3, FARM_CATE::EVENT_SKIN, 4), Step(4, FARM_CATE::EVENT),
                                             Step(5, FARM_CATE::NORMAL)};
  // The quest list takes NORMAL and SKIN steps and drops both event kinds. The flag adds the
  // closing row, whose id is -1000.
  EXPECT_EQ(Ids(ql::QuestRows(table, true)), (std::vector<int>{1, 2, 5, -1000}));
  EXPECT_EQ(Ids(ql::QuestRows(table, false)), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(Ids(ql::StoryRows(table, 0)), (std::vector<int>{-1000})) << "nothing built";
  // The number is the last step built. Step 5 is of a fitting kind but lies beyond 4, so it stays
  // out; step 4 is within reach but is dropped for its kind.
  const std::vector<ExportFarmStep> story = ql::StoryRows(table, 4);
  EXPECT_EQ(Ids(story), (std::vector<int>{1, 2, 3, -1000})) << "EVENT_SKIN tells a story, EVENT does not";
  EXPECT_EQ(story.front().scenario_id, 1) << "the list opens with the first farm story";
  // Just the opening row has its scenario replaced; step 2 keeps the 9 from the table.
  EXPECT_EQ(story[1].scenario_id, 9);
}

TEST(QuestLists, CurrentRowAndTheRowAfterAStep) {
  const std::vector<ExportFarmStep> rows = ql::QuestRows({Step(1, FARM_CATE::NORMAL), Step(2, FARM_CATE::NORMAL),
                                                          Step(3, FARM_CATE::NORMAL)},
                                                         false);
  struct Case {
    int lastBuild;
    bool hasNext;
    int row;
  };
  // The current row is the one after the last built step, as an index from 0: with 1 built it is
  // 1. With all three built the index would be 3, past the end, so it is held at 2 whether or not
  // a next step is reported.
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 1}, Case{2, true, 2}, Case{3, true, 2}, Case{3, false, 2}})
    EXPECT_EQ(ql::CurrentQuestRow(rows, c.lastBuild, c.hasNext), c.row) << c.lastBuild;
  const std::vector<ExportFarmStep> done = ql::QuestRows({Step(1, FARM_CATE::NORMAL), Step(2, FARM_CATE::NORMAL)}, true);
  EXPECT_EQ(ql::CurrentQuestRow(done, 2, false), 2) << "a finished chain focuses its closing row";
  // The argument is a step id and the result a row index. Id 1 stands at index 0, so the next is
  // 1; id 3 stands at index 2 and has no row after it; an id that is not in the list falls back to
  // the first row.
  EXPECT_EQ(ql::RowAfter(rows, 1), 1);
  EXPECT_EQ(ql::RowAfter(rows, 3), 2) << "at most the last row";
  EXPECT_EQ(ql::RowAfter(rows, 99), 0);
}

TEST(QuestLists, PriceAndProgressFigures) {
  // Too few coins change the colour of the first figure only. Having exactly the price counts as
  // enough, so equal figures share one colour.
  EXPECT_EQ(ql::PriceText(1200, 5000), "[E34B5F]1,200[-][4C4C4C]/5,000[-]");
  EXPECT_EQ(ql::PriceText(5000, 5000), "[4C4C4C]5,000[-][4C4C4C]/5,000[-]");
  struct Case {
    int64_t coins, cost;
    int percent;
  };
  // The percentage is cut, not rounded: 999 of 1000 is 99.9 and shows 99, so 100 appears only once
  // the price is met. A cost of 0 gives 100 instead of dividing by zero, and a surplus such as
  // 7000 of 5000 stops at 100.
  for (const Case& c : {Case{999, 1000, 99}, Case{0, 0, 100}, Case{7000, 5000, 100}, Case{1, 4, 25}})
    EXPECT_EQ(ql::ProgressPercent(c.coins, c.cost), c.percent) << c.coins << "/" << c.cost;
  EXPECT_EQ(ql::SkinIconPosition(0), (engine::Vector3{0, 10, 0}));
  EXPECT_EQ(ql::SkinIconPosition(1), (engine::Vector3{-75, 10, 0}));
  EXPECT_EQ(ql::SkinIconPosition(2), (engine::Vector3{0, 85, 0}));
  EXPECT_EQ(ql::ConstructSize("obj_00_construction"), (engine::Vector2{140, 110}));
  // This name begins with the whole of the one before it yet has its own size, so a match on the
  // shared beginning alone would give the crane the wrong picture size.
  EXPECT_EQ(ql::ConstructSize("obj_00_construction_crane"), (engine::Vector2{128, 124}));
}

// Loads the farm with a chosen number of quests built. The managers are fetched after the engine
// and the stage because member initialisers run in the order of declaration.
struct ViewerRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  FarmManager* farm = FarmManager::Instance();
  DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();

  // The old map goes first and the quest number is set before loading, so that the objects are
  // created to match the new number and not the previous one.
  explicit ViewerRig(int quest) {
    farm->UnloadFarmMap();
    farm->SetLastBuildID(quest);
    farm->LoadFarmObject();
  }
  // The destructor's body runs before the members are destroyed, so the popups are cleared while
  // the engine still exists.
  ~ViewerRig() { UIPopupBase::Clear(); }
  // Gives null when the template cannot be created or lacks the component; callers assert on it
  // before use.
  UIMissionObj* Row() {
    engine::GameObject* go = engine::Instantiate("ObjectPool/MissionObj", stage);
    return go ? go->GetComponent<UIMissionObj>() : nullptr;
  }
  // An empty reference counts as not shown, so a check for a hidden part does not dereference
  // null.
  bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class W>
  bool Shown(const engine::Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
  }
  // Sixty frames make a second, and rounding keeps a product that falls just under a whole number
  // from losing a frame: 0.5 gives 30.
  void Wait(float seconds) { engine.Step(static_cast<int>(std::lround(seconds * 60))); }
};

// One row is initialised four times in turn, as the closing row, the quest being built, a built
// one and a locked one. Each Init therefore also has to undo what the look before it had switched
// on.
TEST(QuestRow, TheFourLooks) {
  ViewerRig r(40);
  ASSERT_TRUE(r.farm->nextBuildObject);
  const ExportFarmStep next = *r.farm->nextBuildObject->farmStepData;
  UIMissionObj* row = r.Row();
  ASSERT_NE(row, nullptr);
  UserItemData wallet;
  // The coins fall just short of the cost, for the 99% and the shortage colour below. Multiplying
  // comes first because 999 / 1000 alone is 0 in whole numbers.
  wallet.coins = static_cast<int32_t>(next.cost * 999 / 1000);
  std::vector<int> taps;
  auto tap = [&taps](const ExportFarmStep& s) { taps.push_back(s.id); };

  row->Init(ql::ClosingRow(), wallet, false, 9, tap);
  EXPECT_TRUE(r.Shown(row->updateObj));
  EXPECT_FALSE(r.Shown(row->missionObj));
  EXPECT_TRUE(row->ShownSkinIcons().empty());

  // The fourth argument is one below the step's id, as in the two later calls: 40 here goes with
  // the label "41".
  row->Init(next, wallet, false, 40, tap);
  EXPECT_TRUE(r.Shown(row->missionObj));
  EXPECT_TRUE(r.Shown(row->priceObj));
  EXPECT_FALSE(r.Shown(row->lockObj));
  EXPECT_EQ(row->numberLabel->text(), "41");
  EXPECT_EQ(row->progressLabel->text(), "99%");
  // Eight characters are exactly the opening colour tag, so the check does not depend on the
  // amount that follows.
  EXPECT_EQ(row->priceLabel->text().substr(0, 8), "[E34B5F]");
  row->OnClickCompleteObj();
  EXPECT_TRUE(taps.empty()) << "the quest being built does nothing when tapped";

  const ExportFarmStep* built = r.data->GetFarmStepById(12);  // the farmhouse's second step, a SKIN step
  row->Init(*built, wallet, false, 11, tap);
  EXPECT_FALSE(r.Shown(row->priceObj));
  EXPECT_FALSE(r.Shown(row->lockObj));
  const std::vector<engine::UISprite*> icons = row->ShownSkinIcons();
  ASSERT_EQ(icons.size(), r.data->GetFarmSkinList(2, false).size());
  // The three positions read below need at least three icons; asserting the count first avoids
  // indexing past the end.
  ASSERT_GE(icons.size(), 3u);
  EXPECT_EQ(icons[0]->transform().localPosition(), (engine::Vector3{0, 10, 0}));
  EXPECT_EQ(icons[1]->transform().localPosition(), (engine::Vector3{-75, 10, 0}));
  EXPECT_EQ(icons[2]->transform().localPosition(), (engine::Vector3{0, 85, 0}));
  row->OnClickCompleteObj();
  // The list was still empty after the tap on the quest being built, so a single 12 shows that
  // this tap, and no earlier one, reached the callback.
  EXPECT_EQ(taps, std::vector<int>{12});

  const ExportFarmStep* locked = r.data->GetFarmStepById(60);
  row->Init(*locked, wallet, false, 59, tap);
  EXPECT_TRUE(r.Shown(row->lockObj));
  // A locked row swaps its texts: the message takes the place of the content.
  EXPECT_TRUE(r.Shown(row->messageLabel));
  EXPECT_FALSE(r.Shown(row->contentLabel));
  // The kind of step 60 comes from the game's data, so the test for missing icons applies only
  // when it is not a SKIN step.
  if (locked->cate != FARM_CATE::SKIN) {
    EXPECT_TRUE(row->ShownSkinIcons().empty());
  }
}

TEST(QuestViewer, OpensOnTheCurrentQuestATitleTapJumpsAndABuiltTapClosesOntoTheFarm) {
  ViewerRig r(40);
  auto* popup = dynamic_cast<UIPopupMission*>(UIPopupBase::Push("ui_popup_mission"));
  ASSERT_NE(popup, nullptr);
  // The handler pops whichever popup sends the message, so the popup can leave the stack when it
  // reports back.
  popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  r.Wait(1.0f);
  EXPECT_EQ(popup->currentTabMenu, UIPopupMission::TabMenu::Quest);
  auto* quest = dynamic_cast<UITabControlQuest*>(popup->tabControlList[0].get());
  auto* story = dynamic_cast<UITabControlStory*>(popup->tabControlList[1].get());
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(story, nullptr);
  // Rows count from 0: the forty built steps fill rows 0 to 39, and row 40 is step 41, the one
  // being built.
  EXPECT_EQ(quest->focusRow, 40);
  EXPECT_EQ(quest->userViewQuestList.back().id == -1000, false) << "a chain still being built has no closing row";
  EXPECT_EQ(story->userViewStoryList.back().id, -1000);
  // Forty built steps plus the closing entry make 41.
  EXPECT_EQ(static_cast<int>(story->userViewStoryList.size()), 41);

  ASSERT_TRUE(popup->IsCanTouch());
  popup->OnClickTabStory();
  EXPECT_EQ(popup->currentTabMenu, UIPopupMission::TabMenu::Story);
  EXPECT_FALSE(quest->gameObject()->activeSelf());
  popup->OnClickStoryTitle(story->userViewStoryList[0]);
  EXPECT_EQ(popup->currentTabMenu, UIPopupMission::TabMenu::Quest);
  EXPECT_EQ(quest->focusRow, 1) << "the row after the first step";
  // A jump blocks touches at once and releases them within the next half second, so a second tap
  // cannot land while the list is still moving.
  EXPECT_FALSE(popup->IsCanTouch());
  r.Wait(0.5f);
  EXPECT_TRUE(popup->IsCanTouch());

  // The built tap below leads to object 2, so that object must be on the map; if loading did not
  // place it, step 31 does.
  if (!r.farm->GetFarmObject(2)) r.farm->AddFarmObject(r.data->GetFarmStepById(31), true);
  ASSERT_NE(r.farm->GetFarmObject(2), nullptr);
  const engine::Vector3 before = r.farm->cameraZoom->CameraPosition();
  // Step 12 belongs to the farmhouse, object 2. The call has to close the popup and also send the
  // camera there, and both are checked after a second.
  popup->OnCloseCallFromItem(*r.data->GetFarmStepById(12));
  r.Wait(1.0f);
  EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_mission"), nullptr);
  ASSERT_TRUE(r.farm->cameraZoom);
  EXPECT_NE(r.farm->cameraZoom->CameraPosition(), before) << "the camera goes to the farmhouse";
}

}  // namespace
}  // namespace cardstead
