#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/farm_test_kit.h"
#include "farm/petmission/pet_mission_parts.h"
#include "farm/petmission/ui_popup_pets_info.h"
#include "farm/petmission/ui_popup_pets_mission.h"
#include "farm/pets/ui_popup_pet_unlock_noti.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "missions/petmission/ui_tab_control_pet_mission.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

struct MissionRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(1080, 1920);
  AppManager& app = *AppManager::Instance();
  UserPetMissionData& record = app.UserInfo().petMission;
  int closes = 0;
  UIPopupMsg result = UIPopupMsg::Ok;

  ~MissionRig() { UIPopupBase::Clear(); }
  void At(int gid, int num, std::vector<int32_t> data, bool complete) {
    record.gid = gid;
    record.num = num;
    record.data = std::move(data);
    record.complete = complete;
    record.is_view = true;
    record.scenario = true;
  }
  UIPopupPetsMission* OpenPopup() {
    auto* p = PushAppPopup<UIPopupPetsMission>("ui_popup_petsmission");
    p->onPopupMessage = [this](UIPopupBase* popup) {
      ++closes;
      result = popup->popupParam.msg;
      UIPopupBase::Pop(popup);
    };
    Run(0.6f);
    return p;
  }
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
};

const ExportPetMissionMain& Row(int gid, int num) { return *DataManager::Instance()->GetPetMissionMainByNum(gid, num); }

// A met goal shows a full bar and a capped count and has no shortcut; an unmet one with an
// action has a live one; a goal without an action never has.
TEST(PetMissionGoal, MetGoalsAndGoalsWithoutActionHaveNoShortcut) {
  MissionRig r;
  r.At(1, 2, {9, 1000}, false);  // mission 1002: win 5 in Klondike (action), earn 3000 coins (no action)
  UIPopupPetsMission* p = r.OpenPopup();
  ASSERT_EQ(p->goalItems.size(), 2u);
  UIPetsMissionGoal& met = *p->goalItems[0];
  EXPECT_EQ(met.shownValue, 5) << "clamped to the goal";
  EXPECT_FLOAT_EQ(met.ui_slider->fillAmount, 1.0f);
  EXPECT_EQ(met.ui_count->text(), "5/5");
  EXPECT_FALSE(met.playLive);
  UIPetsMissionGoal& coins = *p->goalItems[1];
  EXPECT_FALSE(coins.playLive) << "no action, no shortcut";
  EXPECT_EQ(coins.ui_count->text(), "1,000/3,000");
  r.At(1, 2, {2, 0}, false);
  p->Refresh();
  EXPECT_TRUE(p->goalItems[0]->playLive);
  EXPECT_NE(p->goalItems[0]->ui_subject->text().find('5'), std::string::npos) << "the target fills {0}";
}

// The frame grows by one goal height for every goal after the first; the strip shows the chain
// with the current mission marked.
TEST(PetMissionPopup, FrameGrowsWithTheGoalsAndTheStripMarksTheChain) {
  MissionRig r;
  r.At(2, 5, {}, false);  // mission 2005 has 4 goals
  UIPopupPetsMission* p = r.OpenPopup();
  ASSERT_EQ(p->goals.size(), 4u);
  const int goalHeight = p->goalItems[0]->gameObject()->GetComponent<engine::UIWidget>()->height();
  EXPECT_EQ(p->ui_bg->height(), p->baseHeight + 3 * goalHeight);
  ASSERT_EQ(p->grid_pets->transform().childCount(), 5);
  auto marker = [&](int i) {
    return p->grid_pets->transform().GetChild(i)->Find("ui_num")->gameObject()->GetComponent<engine::UISprite>()->spriteName();
  };
  EXPECT_EQ(marker(0), "rhomb_on");
  EXPECT_TRUE(p->grid_pets->transform().GetChild(0)->Find("ui_num/check")->gameObject()->activeSelf()) << "done";
  EXPECT_EQ(marker(4), "rhomb_on") << "current";
  r.At(2, 3, {}, false);
  p->Refresh();
  EXPECT_EQ(marker(4), "rhomb_off") << "ahead";
  EXPECT_TRUE(p->btn_ok->activeSelf());
  EXPECT_FALSE(p->btn_reward->activeSelf());
}

// Complete: the background closes with Cancel and grants nothing, leaving the reward waiting; the
// back key is left alone. The reward button's Ok shows the preview, whose Ok grants and advances.
TEST(PetMissionPopup, OnlyTheRewardButtonTakesTheReward) {
  MissionRig r;
  r.At(1, 1, {5}, true);  // mission 1001 pays table 1
  std::erase(r.app.UserItem().tableOwn, 1);
  UIPopupPetsMission* p = r.OpenPopup();
  EXPECT_TRUE(p->btn_reward->activeSelf());
  EXPECT_FALSE(p->btn_ok->activeSelf());
  EXPECT_FALSE(p->OnKeyBack()) << "back is left to the scene while the reward waits";
  const int recounts = r.app.petMissionRecounts;
  p->OnClickBackgroundPopup();
  r.Run(1.0f);
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(r.result, UIPopupMsg::Cancel);
  EXPECT_TRUE(r.record.complete) << "the reward waits";
  EXPECT_EQ(r.record.num, 1);
  EXPECT_EQ(r.app.petMissionRecounts, recounts + 1);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);

  p = r.OpenPopup();
  p->OnClickReward();
  r.Run(1.0f);
  auto* info = dynamic_cast<UIPopupPetsInfo*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ui_title->text(), pet_mission::Title(Row(1, 1)));
  info->OnClickOk();
  r.Run(1.0f);
  EXPECT_EQ(std::count(r.app.UserItem().tableOwn.begin(), r.app.UserItem().tableOwn.end(), 1), 1);
  EXPECT_EQ(r.record.num, 2);
  EXPECT_FALSE(r.record.complete);
}

// A goal's shortcut closes with Custom and keeps what the lobby is to start.
TEST(PetMissionPopup, APyramidShortcutKeepsItsGame) {
  MissionRig r;
  r.At(2, 2, {0, 0}, false);  // mission 2002: clear cards in Pyramid
  UIPopupPetsMission* p = r.OpenPopup();
  UIPetsMissionGoal* pyramid = nullptr;
  for (auto& g : p->goalItems)
    if (g->goalData->mode == GAME_MODE::PYRAMID) pyramid = g.get();
  ASSERT_NE(pyramid, nullptr);
  pyramid->OnClickPlay();
  // The opener reads the kept game when the popup closes.
  EXPECT_EQ(p->action, MISSION_ACTION::GAME);
  EXPECT_EQ(p->gameMode, GAME_MODE::PYRAMID);
  r.Run(1.0f);
  EXPECT_EQ(r.result, UIPopupMsg::Custom);
}

// Each reward kind reaches its record once; a reward that does not exist grants nothing.
TEST(PetMissionReward, EachKindIsGrantedOnce) {
  MissionRig r;
  auto row = [](REWARD_TYPE kind, int value) {
    ExportPetMissionMain m = Row(1, 1);
    m.reward_type = kind;
    m.reward_val = value;
    return m;
  };
  UserItemData& items = r.app.UserItem();
  std::erase(items.tableOwn, 2);
  std::erase(items.frontOwnDeck, 1002);
  std::erase(items.backOwnDeck, 2002);
  pet_mission::GrantReward(row(REWARD_TYPE::TABLE, 2));
  pet_mission::GrantReward(row(REWARD_TYPE::CARD_FRONT, 1002));
  pet_mission::GrantReward(row(REWARD_TYPE::CARD_BACK, 2002));
  EXPECT_EQ(std::count(items.tableOwn.begin(), items.tableOwn.end(), 2), 1);
  EXPECT_EQ(std::count(items.frontOwnDeck.begin(), items.frontOwnDeck.end(), 1002), 1);
  EXPECT_EQ(std::count(items.backOwnDeck.begin(), items.backOwnDeck.end(), 2002), 1);
  r.app.UserFarm().petList.clear();
  pet_mission::GrantReward(row(REWARD_TYPE::PETS, 32));
  r.Run(0.6f);
  EXPECT_EQ(r.app.UserFarm().petList, std::vector<int32_t>{32});
  auto* notice = dynamic_cast<UIPopupPetUnlockNoti*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->datas.front().id, 32);
  UIPopupBase::Clear();
  testing_support::LogCapture log;
  pet_mission::GrantReward(row(REWARD_TYPE::PETS, 99999));
  pet_mission::GrantReward(row(REWARD_TYPE::OBJECT, 99999));
  r.Run(0.3f);
  EXPECT_EQ(r.app.UserFarm().petList.size(), 1u) << "a missing pet grants nothing";
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_GE(log.Count(engine::LogLevel::Warning, "no pet 99999"), 1);
  // The chain still advances past a reward that did not exist.
  r.At(1, 1, {5}, true);
  EXPECT_TRUE(pet_mission::FinishReward(row(REWARD_TYPE::PETS, 99999)));
  EXPECT_EQ(r.record.num, 2);
}

// The special mission page in its popup.
struct TabRig : MissionRig {
  UIPopupMissionManage* manage = nullptr;
  UITabControlPetMission* tab = nullptr;
  void Open() {
    engine::GameObject* root = engine::GameObject::Create("ui_popup_missionmanage");
    manage = root->AddComponent<UIPopupMissionManage>();
    UIPopupBase::Push(root);
    engine::GameObject* page = engine::Instantiate("UI/UITabPetMission", root);
    tab = page->GetComponent<UITabControlPetMission>();
    tab->PopupParent = manage;
    Run(0.6f);
    tab->OnEnter();
    Run(0.2f);
  }
  UIPetMissionItemActive* Active(size_t i) { return tab->rows.at(i)->GetComponent<UIPetMissionItemActive>(); }
};

// Three chains with the player on the second: the first done, the second live, the third locked.
TEST(PetMissionTab, ThreeChainsWithThePlayerOnTheSecond) {
  TabRig r;
  r.At(2, 1, {5}, true);
  r.Open();
  ASSERT_GE(r.tab->rows.size(), 3u);
  UIPetMissionItemActive* first = r.Active(0);
  UIPetMissionItemActive* second = r.Active(1);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->IsClearMission());
  EXPECT_EQ(first->btnLabel->text(), DataManager::Instance()->GetGameText("missioncomplete").value_or(""));
  EXPECT_FALSE(first->rewardLive);
  EXPECT_EQ(r.tab->activeRow.get(), second);
  EXPECT_TRUE(second->rewardLive);
  auto* third = r.tab->rows[2]->GetComponent<UIPetMissionItemInactive>();
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->lock->activeSelf());
  EXPECT_GE(r.manage->noticeChecks, 1);
}

// On a finished farm a GET_FARM_COIN goal is met by opening the list.
TEST(PetMissionTab, AFinishedFarmMeetsItsCoinGoalOnOpening) {
  TabRig r;
  r.At(1, 4, {0, 0}, false);  // mission 1004 has a farm coin goal of 10
  r.app.UserFarm().lastBuildID = FarmGateFirstQuest(FarmGate::FARM_FINISHED);
  r.Open();
  UIPetMissionItemActive* row = r.Active(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(r.app.lastPetMission.type, PET_MISSION::GET_FARM_COIN);
  EXPECT_EQ(r.app.lastPetMission.value, 10);
  EXPECT_EQ(r.app.lastPetMission.mode, GAME_MODE::NONE);
}

// Mission 3's reward plays the check first; missions 1 and 2 go straight to the preview.
TEST(PetMissionTab, MissionThreePlaysItsCheckFirst) {
  for (int num : {2, 3}) {
    TabRig r;
    r.At(1, num, {}, true);
    r.Open();
    UIPetMissionItemActive* row = r.tab->activeRow.get();
    ASSERT_TRUE(row);
    row->OnClickReward();
    r.Run(0.1f);
    const bool preview = dynamic_cast<UIPopupPetsInfo*>(UIPopupBase::CurrentPopup()) != nullptr;
    EXPECT_EQ(row->complete->activeSelf(), num == 3) << num;
    EXPECT_EQ(preview, num != 3) << num;
    r.Run(1.5f);
    EXPECT_NE(dynamic_cast<UIPopupPetsInfo*>(UIPopupBase::CurrentPopup()), nullptr) << num;
  }
}

}  // namespace
}  // namespace cardstead
