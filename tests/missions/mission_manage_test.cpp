// The mission manager: what its daily and achievement pages show, and the popup's own roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "missions/manage/achieve_tab_rules.h"
#include "missions/manage/daily_tab_rules.h"
#include "missions/manage/ui_popup_achieve_reward_list.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "missions/manage/ui_tab_control_achieve.h"
#include "missions/manage/ui_tab_control_daily.h"
#include "missions/manage/ui_tab_control_scenario.h"
#include "missions_fixture.h"
#include "support/test_engine.h"

using namespace cardstead;
using missions_test::Mission;

namespace {

// Builds five equal boxes and marks the first ones as claimed, as claiming in order would leave
// them. claimed must stay within 0 to 5, since the index is not checked.
std::vector<DailyMissionPointRewardData> Boxes(int claimed) {
  std::vector<DailyMissionPointRewardData> boxes(5, DailyMissionPointRewardData(ITEM_TYPE::COIN, 100));
  for (int i = 0; i < claimed; ++i) boxes[static_cast<size_t>(i)].isGetReward = true;
  return boxes;
}

// A box falls due every 20 points. The bar's value is points / 100, cut at 1, and the markers are
// the full twenties: 99 points give 0.99 and four markers.
TEST(DailyTabRules, TheBarItsMarkersAndTheRewardButton) {
  using daily_tab::RewardButton;
  struct Case {
    int points, claimed;
    float value;
    int markers;
    RewardButton button;
  };
  // The button looks at the next unclaimed box. At 35 points box 1 can be claimed, but with one
  // claimed box 2 needs 40 and the button goes inactive. Five claimed boxes read AllDone whatever
  // the points.
  for (const Case& c : {Case{35, 0, 0.35f, 1, RewardButton::Active}, Case{35, 1, 0.35f, 1, RewardButton::Inactive},
                        Case{100, 4, 1.0f, 5, RewardButton::Active}, Case{100, 5, 1.0f, 5, RewardButton::AllDone},
                        Case{130, 2, 1.0f, 5, RewardButton::Active}, Case{99, 4, 0.99f, 4, RewardButton::Inactive},
                        Case{0, 0, 0.0f, 0, RewardButton::Inactive}}) {
    // Adds the two inputs to a failure message, since the expectations in the loop do not name
    // their case.
    SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.claimed) + " claimed");
    const daily_tab::Bar bar = daily_tab::BarFor(c.points, Boxes(c.claimed));
    EXPECT_FLOAT_EQ(bar.value, c.value);
    EXPECT_EQ(bar.markers, c.markers);
    EXPECT_EQ(bar.button, c.button);
  }
}

TEST(DailyTabRules, BoxesGrowWhenTheirPointsAreThereAndCheckWhenClaimed) {
  const auto boxes = Boxes(1);
  // The arguments after the box are its index, the index of the next box to claim, and the points.
  const daily_tab::BoxLook claimed = daily_tab::BoxLookFor(boxes[0], 0, 1, 45);
  EXPECT_TRUE(claimed.check);
  EXPECT_FLOAT_EQ(claimed.scale, 1.0f);
  const daily_tab::BoxLook current = daily_tab::BoxLookFor(boxes[1], 1, 1, 45);
  // 45 points cover the 40 that box 2 needs, and it is next in line, so it plays its icon and
  // grows to 1.3.
  EXPECT_TRUE(current.iconPlaying);
  EXPECT_FLOAT_EQ(current.scale, 1.3f);
  const daily_tab::BoxLook later = daily_tab::BoxLookFor(boxes[2], 2, 1, 45);
  EXPECT_FALSE(later.activeFrame) << "60 points for box 3";
  EXPECT_FLOAT_EQ(later.scale, 1.0f);
  // At 60 points box 3 gets its frame although box 2 is still the next to claim.
  EXPECT_TRUE(daily_tab::BoxLookFor(boxes[2], 2, 1, 60).activeFrame);
}

TEST(DailyTabRules, CountdownShowsHoursAndMinutesAndZeroFromTheLastMinute) {
  const int64_t midnight = CivilToTicks(2026, 12, 30, 0, 0);
  struct Case {
    // Ticks from the moment shown until midnight; a negative value lies after it.
    int64_t before;
    const char* text;
  };
  // Seconds are dropped, not rounded: 61 seconds read 00:01 and 59 read 00:00. A time already past
  // also reads 00:00 and never a negative one.
  for (const Case& c : {Case{5 * kTicksPerHour + 30 * kTicksPerMinute, "05:30"}, Case{59 * kTicksPerSecond, "00:00"},
                        Case{61 * kTicksPerSecond, "00:01"}, Case{-kTicksPerMinute, "00:00"}})
    EXPECT_EQ(daily_tab::Countdown(midnight - c.before, midnight), c.text) << c.before;
}

TEST(DailyTabRules, TheListSortsClaimedLastThenByProgress) {
  std::vector<DailyMissionData> list = {Mission(DAILYMISSION_TYPE::PLAY_GAME, 5, 5, true),
                                        Mission(DAILYMISSION_TYPE::GET_COMBO, 1, 4),
                                        Mission(DAILYMISSION_TYPE::USE_HINT, 3, 3),
                                        Mission(DAILYMISSION_TYPE::USE_UNDO, 1, 2)};
  // Progress is compared as a share: 3 of 3 comes first, then 1 of 2 before 1 of 4 although both
  // counts are 1. The claimed 5 of 5 goes last in spite of its full share.
  daily_tab::SortMissions(list);
  std::vector<DAILYMISSION_TYPE> order;
  for (const auto& m : list) order.push_back(m.id);
  EXPECT_EQ(order, (std::vector<DAILYMISSION_TYPE>{DAILYMISSION_TYPE::USE_HINT, DAILYMISSION_TYPE::USE_UNDO,
                                                   DAILYMISSION_TYPE::GET_COMBO, DAILYMISSION_TYPE::PLAY_GAME}));
}

TEST(DailyTabRules, BoxIconsAndCropKinds) {
  // Mixed crop boxes have icons by number of kinds, one for two and another for four, while a
  // single crop has its own. A kind without an icon gives an empty name.
  EXPECT_EQ(daily_tab::BoxIconSprite({{ITEM_TYPE::DELIVERY_TOMATO, ITEM_TYPE::DELIVERY_CARROT}, 5}), "missionmanage_daily_item_21");
  EXPECT_EQ(daily_tab::BoxIconSprite({{ITEM_TYPE::DELIVERY_TOMATO, ITEM_TYPE::DELIVERY_POTATO, ITEM_TYPE::DELIVERY_CARROT,
                                        ITEM_TYPE::DELIVERY_LETTUCE},
                                       5}),
            "missionmanage_daily_item_20");
  EXPECT_EQ(daily_tab::BoxIconSprite({ITEM_TYPE::CHALLENGE_POINT, 5}), "missionmanage_daily_item_09");
  EXPECT_EQ(daily_tab::BoxIconSprite({ITEM_TYPE::DELIVERY_LETTUCE, 5}), "missionmanage_daily_item_12");
  EXPECT_EQ(daily_tab::BoxIconSprite({ITEM_TYPE::MOON, 5}), "");
  EXPECT_EQ(daily_tab::ConvertCrops(ITEM_TYPE::FEED_CHICKEN), DELIVERY_REWARD_KIND::FEED_CHICKEN);
  EXPECT_EQ(daily_tab::ConvertCrops(ITEM_TYPE::DELIVERY_LETTUCE), DELIVERY_REWARD_KIND::DELIVERY_LETTUCE);
  // COIN is no crop, and the conversion answers with DELIVERY_TOMATO. Callers cannot tell that
  // apart from real tomatoes.
  EXPECT_EQ(daily_tab::ConvertCrops(ITEM_TYPE::COIN), DELIVERY_REWARD_KIND::DELIVERY_TOMATO);
}

TEST(AchieveTabRules, StarAndTicketIconsByAmount) {
  struct Case {
    ITEM_TYPE type;
    int amount;
    const char* sprite;
  };
  // Each limit belongs to the lower icon: 150 stars still show 02 and 151 show 03. The pairs sit
  // on both sides of a limit to pin it exactly.
  for (const Case& c : {Case{ITEM_TYPE::STAR, 150, "02"}, Case{ITEM_TYPE::STAR, 151, "03"}, Case{ITEM_TYPE::STAR, 500, "03"},
                        Case{ITEM_TYPE::STAR, 501, "04"}, Case{ITEM_TYPE::STAR, 900, "04"}, Case{ITEM_TYPE::STAR, 901, "05"},
                        Case{ITEM_TYPE::SUPERLUCKYTICKET, 10, "06"}, Case{ITEM_TYPE::SUPERLUCKYTICKET, 11, "07"},
                        Case{ITEM_TYPE::ITEM_SET, 1, "01"}})
    EXPECT_EQ(achieve_tab::SetItemInfo(c.type, c.amount).sprite, std::string("missionmanage_mission_item_") + c.sprite)
        << c.amount;
  EXPECT_TRUE(achieve_tab::SetItemInfo(ITEM_TYPE::COIN, 5).sprite.empty());
}

TEST(AchieveTabRules, TheGaugeCapsTheShownExperienceAtTheNeed) {
  // 130 of 100 is shown as 100, so the text never reads more than the need; the surplus is dropped
  // from the display alone.
  const achieve_tab::Gauge full = achieve_tab::GaugeFor(130, 100, false);
  EXPECT_EQ(full.shown, 100);
  EXPECT_FLOAT_EQ(full.fraction, 1.0f);
  EXPECT_EQ(achieve_tab::BubbleText(full.shown, full.need), "[FEE33A]100[-]/100");
  // With the last argument true the gauge starts empty, whatever the 30 points would show.
  EXPECT_EQ(achieve_tab::GaugeFor(30, 100, true).shown, 0);
  EXPECT_FLOAT_EQ(achieve_tab::GaugeFor(-5, 100, false).fraction, 0.0f);
  // A need of 0 has to be handled before the division and gives an empty gauge.
  EXPECT_FLOAT_EQ(achieve_tab::GaugeFor(5, 0, false).fraction, 0.0f) << "a level without a reward row";
}

// Makes one achievement whose levels are numbered from 0 in the order of the targets, each paying
// 10 points.
ExportAchieveMain Main(int aid, ACHIEVE_TYPE kind, std::vector<int> targets) {
  ExportAchieveMain row;
  row.aid = aid;
  row.atype = kind;
  for (size_t i = 0; i < targets.size(); ++i) row.AchieveLevelList.push_back({aid, static_cast<int>(i), targets[i], 10});
  return row;
}

// Reduces rows to their ids so that a whole order can be compared in one expectation.
std::vector<int> Aids(const std::vector<ExportAchieveMain>& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.aid);
  return ids;
}

TEST(AchieveTabRules, TheFarmListHidesDeliveriesAndAnimalFarmsNotOpen) {
  const std::vector<ExportAchieveMain> farm = {Main(28, ACHIEVE_TYPE::DELIVERY_CROPS, {5}),
                                               Main(29, ACHIEVE_TYPE::DELIVERY_COMPLETED, {5}),
                                               Main(30, ACHIEVE_TYPE::ADOPT_HORSE, {1}), Main(33, ACHIEVE_TYPE::ADOPT_CATTLE, {1})};
  // The false flag hides the completed-deliveries row 29 but keeps the crops row 28. The callback
  // decides about animals: it accepts number 1, which keeps the horse row 30 and drops the cattle
  // row 33.
  EXPECT_EQ(Aids(achieve_tab::FilterFarm(farm, false, [](int animal) { return animal == 1; })),
            (std::vector<int>{28, 30}));
  // With the flag set and each farm open, all four rows stay in their given order.
  EXPECT_EQ(Aids(achieve_tab::FilterFarm(farm, true, [](int) { return true; })), (std::vector<int>{28, 29, 30, 33}));
}

TEST(AchieveTabRules, CompleteFirstByLevelThenProgressAndFinishedSink) {
  UserAchievementData record;
  std::vector<ExportAchieveMain> list = {Main(1, ACHIEVE_TYPE::PLAY_TIME, {10, 20}), Main(2, ACHIEVE_TYPE::WIN_TOTAL, {10}),
                                         Main(3, ACHIEVE_TYPE::WIN_SPIDER, {10, 20}), Main(4, ACHIEVE_TYPE::WIN_PYRAMID, {10}),
                                         Main(5, ACHIEVE_TYPE::WIN_FREECELL, {10})};
  // The values are the id, level, progress and complete flag, in that order.
  record.GetDetail(1) = {1, 0, 10, true};
  record.GetDetail(3) = {3, 1, 20, true};
  record.GetDetail(2) = {2, 1, 10, false};  // past its last level
  record.GetDetail(4) = {4, 0, 3, false};
  record.GetDetail(5) = {5, 0, 7, false};
  // Rows 3 and 1 can be claimed, and the higher level leads. Rows 5 and 4 follow with 7 and 3 of
  // 10. Row 2 has no level left and sinks to the end.
  achieve_tab::SortList(list, record);
  EXPECT_EQ(Aids(list), (std::vector<int>{3, 1, 5, 4, 2}));
  const achieve_tab::Row finished = achieve_tab::RowFor(list.back(), record.GetDetail(2));
  EXPECT_TRUE(finished.finished);
  // A finished row has no current level, so it shows the target of its last one.
  EXPECT_EQ(finished.shown, 10);
  EXPECT_FALSE(finished.claimable);
}

// ---- the popup ----

struct ManageRig {
  // Must stay above engine, which is built from its path. Members are destroyed in reverse order,
  // so the directory also outlives the engine.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  missions_test::FakeMissionsHost host;
  AppManager* app = nullptr;
  DataManager* data = nullptr;
  UIPopupMissionManage* popup = nullptr;
  // What the close handler saw: how often the popup closed, and the card it carried the last time.
  int closes = 0, closedCard = 0;

  ManageRig() {
    // The popup stack is static and may still hold entries of an earlier case.
    UIPopupBase::Clear();
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(720, 1280);
    app = AppManager::Instance();
    data = DataManager::Instance();
    data->LoadData();
    // Labels are later compared with English sentences, so the text table is loaded and the
    // language fixed to ENG.
    if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
      FoundationTables::GameText().Load(text->text);
    FoundationTables::GameText().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    SetMissionsHost(&host);
    UserDailyMissionData& daily = app->UserDailyMission();
    // The unfinished mission is put first on purpose of the sort: opening the page must move it to
    // the end.
    daily.currentDailyMission = {Mission(DAILYMISSION_TYPE::USE_UNDO, 1, 2), Mission(DAILYMISSION_TYPE::PLAY_GAME, 3, 3),
                                 Mission(DAILYMISSION_TYPE::GET_COMBO, 5, 5)};
    daily.currentDailyReward = {{ITEM_TYPE::COIN, 100}, {ITEM_TYPE::STAR, 3}, {ITEM_TYPE::CHALLENGE_POINT, 5},
                                {ITEM_TYPE::HINT, 2}, {ITEM_TYPE::MAGIC, 1}};
    // 15 points are just below the first box's 20, so a single mission claim can make that box
    // due.
    daily._dailyPoint = 15;
    // Midnight is five hours ahead, which keeps the new-day notice away unless a case moves this
    // time.
    daily.initTime = host.now + 5 * kTicksPerHour;
  }
  // Popups are cleared here because this body runs before the members go, while the engine is
  // still alive.
  ~ManageRig() { UIPopupBase::Clear(); }

  void Open() {
    popup = dynamic_cast<UIPopupMissionManage*>(UIPopupBase::Push("ui_popup_missionmanage"));
    // A failing ASSERT leaves this function but not the calling test, which would then go on with
    // a null popup.
    ASSERT_NE(popup, nullptr);
    // The handler captures this, so the popup must not outlive the rig; the destructor's Clear
    // sees to that.
    popup->onPopupMessage = [this](UIPopupBase* p) {
      ++closes;
      // The card is read before Pop, and popup is set to null, so a case must not touch r.popup
      // once the manager has closed.
      if (auto* m = dynamic_cast<UIPopupMissionManage*>(p)) closedCard = m->AchieveCard;
      popup = nullptr;
      UIPopupBase::Pop(p);
    };
    Wait(1.0f);
  }
  // Sixty steps make a second: 0.5 becomes 30. Rounding keeps a product such as 29.99 from losing
  // a step.
  void Wait(float seconds) { engine.Step(static_cast<int>(std::lround(seconds * 60))); }
  template <class T>
  T* PageOf(UIPopupMissionManage::TabMenu menu) {
    // Null when the page is of another class than T, which is why callers check the result first.
    return dynamic_cast<T*>(popup->Page(menu));
  }
};

TEST(MissionManage, OpensOnDailyAndTheAchievePageStartsOnGame) {
  ManageRig r;
  r.Open();
  ASSERT_EQ(r.popup->currentTabMenu, UIPopupMissionManage::TabMenu::DAILY);
  auto* daily = r.PageOf<UITabControlDaily>(UIPopupMissionManage::TabMenu::DAILY);
  auto* achieve = r.PageOf<UITabControlAchieve>(UIPopupMissionManage::TabMenu::ACHIEVE);
  auto* scenario = r.PageOf<UITabControlScenario>(UIPopupMissionManage::TabMenu::SCENARIO);
  ASSERT_NE(daily, nullptr);
  ASSERT_NE(achieve, nullptr);
  ASSERT_NE(scenario, nullptr);
  EXPECT_TRUE(daily->gameObject()->activeSelf());
  EXPECT_FALSE(achieve->gameObject()->activeSelf()) << "pages sleep until chosen";
  EXPECT_EQ(achieve->TabMenuType, UIPopupMissionManage::TabMenu::ACHIEVE);
  EXPECT_TRUE(daily->isSetData);
  // The list was sorted in place: the finished missions first.
  EXPECT_TRUE(r.app->UserDailyMission().currentDailyMission[0].CanGetReward());
  EXPECT_EQ(r.app->UserDailyMission().currentDailyMission.back().id, DAILYMISSION_TYPE::USE_UNDO);
  EXPECT_TRUE(r.popup->tabBadges[0] && r.popup->tabBadges[0]->activeSelf()) << "two missions to claim";

  // Input must be open before a tab is clicked.
  ASSERT_TRUE(r.popup->IsCanTouch());
  r.popup->OnClickTabAchieve();
  r.Wait(0.5f);
  EXPECT_EQ(r.popup->currentTabMenu, UIPopupMissionManage::TabMenu::ACHIEVE);
  EXPECT_TRUE(achieve->gameObject()->activeSelf());
  EXPECT_EQ(achieve->currentTabMenu, UITabControlAchieve::AchieveTabMenu::GAME);
  r.popup->OnClickTabScenario();
  r.Wait(0.5f);
  EXPECT_EQ(scenario->currentTabMenu, UITabControlScenario::ScenarioTabMenu::QUEST);
  ASSERT_TRUE(scenario->tabQuest);
  // The entry with id -1000 closes the list and is no quest, so code walking dataList has to
  // expect it.
  EXPECT_EQ(scenario->tabQuest->dataList.back().id, -1000) << "the manager's quest list always closes";
  r.popup->OnClickTabDaily();
  EXPECT_TRUE(daily->isSetData) << "each page is entered once an opening";
}

// The list starts with two finished missions worth 10 points each and one unfinished.
TEST(MissionManage, ARowClaimsEveryFinishedMissionAndTheButtonClaimsTheNextBox) {
  ManageRig r;
  r.Open();
  auto* daily = r.PageOf<UITabControlDaily>(UIPopupMissionManage::TabMenu::DAILY);
  ASSERT_NE(daily, nullptr);
  EXPECT_FALSE(daily->rewardBtn->hasCollider) << "15 points reach no box";
  // 15 + 10 + 10 gives 35 points. The wait afterwards lets the page sort the list again and fill
  // the bar.
  daily->DataMissionAllGet();
  r.Wait(1.0f);
  UserDailyMissionData& record = r.app->UserDailyMission();
  EXPECT_EQ(record._dailyPoint, 35);
  // The list has been reordered, so the indexes no longer match those of the constructor: the
  // unfinished mission has moved from the end to the front.
  EXPECT_TRUE(record.currentDailyMission[1].getReward && record.currentDailyMission[2].getReward)
      << "the claimed ones sink to the end";
  EXPECT_FALSE(record.currentDailyMission[0].getReward);
  EXPECT_EQ(daily->progressBar->fillAmount, 0.35f);
  EXPECT_TRUE(daily->rewardBtn->hasCollider) << "box 1 is there";

  const int coins = r.app->UserItem().coins;
  // sid serves as a save counter here; a greater value after the click means that the data was
  // saved.
  const int saves = r.app->UserInfo().sid;
  daily->OnClickRewardBtn();
  EXPECT_TRUE(record.currentDailyReward[0].isGetReward);
  EXPECT_EQ(r.app->UserItem().coins, coins + 100);
  // The index moves on at once, and 35 points do not reach the next box, so the button is switched
  // off again.
  EXPECT_EQ(daily->curRewardIndex, 1);
  EXPECT_FALSE(daily->rewardBtn->hasCollider) << "box 2 needs 40";
  EXPECT_GT(r.app->UserInfo().sid, saves) << "the box is saved";
}

TEST(MissionManage, AllBoxesClaimedReadsCompleteAndStaysOff) {
  ManageRig r;
  UserDailyMissionData& record = r.app->UserDailyMission();
  // The record is prepared before Open, because the page takes its state when it is entered.
  record._dailyPoint = 100;
  for (int i = 0; i < 4; ++i) record.currentDailyReward[static_cast<size_t>(i)].isGetReward = true;
  r.Open();
  auto* daily = r.PageOf<UITabControlDaily>(UIPopupMissionManage::TabMenu::DAILY);
  ASSERT_NE(daily, nullptr);
  // Index 4 is the fifth box, the one still unclaimed.
  EXPECT_EQ(daily->curRewardIndex, 4);
  ASSERT_TRUE(daily->rewardBtn->hasCollider);
  const int magic = r.app->UserItem().magic;
  daily->OnClickRewardBtn();
  EXPECT_EQ(r.app->UserItem().magic, magic + 1);
  EXPECT_EQ(daily->curRewardIndex, 5);
  EXPECT_FALSE(daily->rewardBtn->hasCollider);
  EXPECT_EQ(daily->rewardName->text(), "All done!");
  // Called past the disabled collider: with the index at 5 there is no box left, and the handler
  // must pay nothing instead of reading beyond the list.
  daily->OnClickRewardBtn();
  EXPECT_EQ(r.app->UserItem().magic, magic + 1);
}

TEST(MissionManage, OpenedAfterMidnightTheNoticeDrawsTheNewDayAndCloses) {
  ManageRig r;
  // One minute past its time, the list is out of date as soon as the page opens.
  r.app->UserDailyMission().initTime = r.host.now - kTicksPerMinute;
  const int draws = r.app->UserDailyMission().initDailyMissionCount;
  r.Open();
  auto* daily = r.PageOf<UITabControlDaily>(UIPopupMissionManage::TabMenu::DAILY);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->refreshNotices, 1);
  EXPECT_EQ(daily->timeLabel->text(), "00:00");
  UIPopupBase* notice = UIPopupBase::CurrentPopup();
  ASSERT_NE(notice, nullptr);
  // The notice lies on top of the manager, so the current popup must be a different one.
  ASSERT_NE(notice, r.popup);
  EXPECT_EQ(notice->PopupText().value_or(""), "A new day has begun! Today's missions are being drawn.");
  // Ok starts the draw and then closes the manager, so from here the record and the close count
  // are checked, not the popup.
  notice->OnPopupOk();
  r.Wait(1.0f);
  EXPECT_EQ(r.app->UserDailyMission().initDailyMissionCount, draws + 1);
  EXPECT_GT(r.app->UserDailyMission().initTime, r.host.now) << "the next midnight";
  EXPECT_EQ(r.closes, 1) << "the manager closed after the draw";
}

TEST(MissionManage, AFullGaugeLevelsUpToACardBackThatClosesForTheLobby) {
  ManageRig r;
  UserAchievementData& record = r.app->UserAchieve();
  record.achieveLevel = 9;  // its reward: card back 2005, for 130
  // Level 9 needs 130, so 170 is 40 too many. The label is capped at 130/130, and the 40 must turn
  // up again as the new level's experience.
  record.achieveExp = 170;
  r.Open();
  r.popup->OnClickTabAchieve();
  r.Wait(1.5f);
  auto* achieve = r.PageOf<UITabControlAchieve>(UIPopupMissionManage::TabMenu::ACHIEVE);
  ASSERT_NE(achieve, nullptr);
  EXPECT_EQ(achieve->expLabel->text(), "[FEE33A]130[-]/130");
  ASSERT_TRUE(achieve->rewardBtn->hasCollider);
  const int saves = r.app->UserInfo().sid;
  // Level, surplus, card and save are all checked before any time passes, so they cannot depend on
  // the animation that follows.
  achieve->OnClickRewardBtn();
  EXPECT_GT(r.app->UserInfo().sid, saves) << "the level and its reward are saved in the step";
  EXPECT_EQ(record.achieveLevel, 10);
  EXPECT_EQ(record.achieveExp, 40) << "the surplus carries over";
  const auto& backs = r.app->UserItem().backOwnDeck;
  EXPECT_NE(std::find(backs.begin(), backs.end(), 2005), backs.end()) << "granted with the level-up";
  // Gives the reward animation time to end; the manager then closes without another click.
  r.Wait(2.0f);
  EXPECT_EQ(r.closes, 1);
  EXPECT_TRUE(record.isPlayGaugeAni) << "the next opening shows the reward change";
  // Taken from the rig, where the close handler stored it, because the popup itself is gone by
  // now.
  EXPECT_EQ(r.closedCard, 2005) << "the lobby announces the back";
}

TEST(MissionManage, ARowClaimsEveryCompleteAchievementOfItsSubTabOnly) {
  ManageRig r;
  UserAchievementData& record = r.app->UserAchieve();
  const std::vector<ExportAchieveMain> play = r.data->GetAchieveMainList(0), farm = r.data->GetAchieveMainList(1);
  ASSERT_GE(play.size(), 2u);
  ASSERT_FALSE(farm.empty());
  // Pointers into the two lists, which stay unchanged until the end of the case. Two rows belong
  // to the first category and one to the farm.
  for (const ExportAchieveMain* row : {&play[0], &play[1], &farm[0]}) {
    UserAchieveDetail& d = record.GetDetail(row->aid);
    d.lv = 0;
    // The value is set to exactly the first target, then AchievementComplete raises the flag that
    // a claim needs.
    d.val = row->GetAchieveLevel(0)->val;
    ASSERT_TRUE(r.app->AchievementComplete(*row));
  }
  // Read after the setup, so the difference below comes from the claim alone.
  const int exp = record.achieveExp;
  r.Open();
  r.popup->OnClickTabAchieve();
  r.Wait(1.5f);
  auto* achieve = r.PageOf<UITabControlAchieve>(UIPopupMissionManage::TabMenu::ACHIEVE);
  ASSERT_NE(achieve, nullptr);
  ASSERT_EQ(achieve->currentTabMenu, UITabControlAchieve::AchieveTabMenu::GAME);
  // Works on the sub-tab being shown, GAME here. The farm row is just as complete but keeps its
  // level and its flag.
  achieve->AchieveAllGet();
  EXPECT_EQ(record.GetDetail(play[0].aid).lv, 1);
  EXPECT_EQ(record.GetDetail(play[1].aid).lv, 1);
  EXPECT_EQ(record.GetDetail(farm[0].aid).lv, 0) << "the FARM sub-tab keeps its own";
  EXPECT_TRUE(record.GetDetail(farm[0].aid).complete);
  // One level per row is paid, so the gain is the sum of the two level 0 rewards.
  EXPECT_EQ(record.achieveExp, exp + play[0].GetAchieveLevel(0)->reward + play[1].GetAchieveLevel(0)->reward);
}

TEST(MissionManage, TheRewardListNumbersByPosition) {
  ManageRig r;
  auto* list = dynamic_cast<UIPopupAchieveRewardList*>(UIPopupBase::Push("ui_popup_achieve_reward_list"));
  ASSERT_NE(list, nullptr);
  r.Wait(0.5f);
  ASSERT_TRUE(list->rewardList);
  // Reward ids must rise strictly, which also rules out doubles.
  for (size_t i = 1; i < list->rewardList->size(); ++i) EXPECT_LT((*list->rewardList)[i - 1].rid, (*list->rewardList)[i].rid);
  UIPopupAchieveRewardList::UIAchieveLevelRewardItem* row = nullptr;
  // A slot may have no object behind it, so the row is searched by its data index and the object
  // checked before use.
  for (const auto& slot : list->listView->GetList())
    if (slot.m_Index == 2 && slot.gameObject)
      row = slot.gameObject->GetComponent<UIPopupAchieveRewardList::UIAchieveLevelRewardItem>();
  ASSERT_NE(row, nullptr);
  // Index 2 reads "3": the number is the position plus one.
  EXPECT_EQ(row->value->text(), "3");
}

}  // namespace
