// The older achievements popup and its daily panel, opened as the lobby's achievement action does.
#include <gtest/gtest.h>

#include "../lobby/lobby_fixture.h"
#include "missions/older/ui_popup_daily_mission.h"
#include "missions/older/ui_popup_main_mission.h"
#include "missions_fixture.h"

using namespace cardstead;

namespace {

struct OlderPopup : lobby_test::LobbyScene {
  missions_test::FakeMissionsHost host;
  UIPopupMainMission* popup = nullptr;

  OlderPopup() {
    SetMissionsHost(&host);
    app().UserAchieve() = UserAchievementData{};
  }
  void Open() {
    ui->isCanTouch = true;
    ui->OnClickAchieve();
    popup = dynamic_cast<UIPopupMainMission*>(UIPopupBase::CurrentPopup());
    Run(1);
  }
  UIPopupMissionAchieve* Page(UIPopupMainMission::TabMenu tab) { return popup->tab(tab).list.get(); }
};

TEST(OlderMissionPopup, TheCardPageListsOnlyCardAchievementsAndOpensWhenOnlyItsBadgeIsLit) {
  OlderPopup scene;
  // A finished card achievement and nothing finished among the general ones.
  const ExportAchieveMain* card = nullptr;
  for (const auto& row : DataManager::Instance()->GetAchieveMainListAll())
    if (row.aid >= UIPopupMissionAchieve::kCardIdFrom) {
      card = &row;
      break;
    }
  ASSERT_NE(card, nullptr);
  const int cardId = card->aid;
  scene.app().UserAchieve().GetDetail(cardId).complete = true;
  scene.app().UserAchieve().GetDetail(cardId).val = DataManager::Instance()->GetAchieveLevel(cardId, 0)->val;
  scene.Open();
  ASSERT_NE(scene.popup, nullptr);
  EXPECT_EQ(scene.popup->currentTabMenu, UIPopupMainMission::TabMenu::Card);
  UIPopupMissionAchieve* cards = scene.Page(UIPopupMainMission::TabMenu::Card);
  UIPopupMissionAchieve* general = scene.Page(UIPopupMainMission::TabMenu::Normal);
  ASSERT_TRUE(cards && general);
  ASSERT_FALSE(cards->achieveList.empty());
  for (const auto& row : cards->achieveList) EXPECT_GE(row.aid, 100000);
  for (const auto& row : general->achieveList) EXPECT_LE(row.aid, 99999);
  EXPECT_EQ(cards->achieveList.front().aid, cardId) << "a claimable row comes first";
  EXPECT_EQ(cards->rows().size(), cards->achieveList.size());
}

TEST(OlderMissionPopup, AClaimPaysTheLevelsPointsAsStarsAndNoExperience) {
  OlderPopup scene;
  UserAchievementData& record = scene.app().UserAchieve();
  record.GetDetail(3).val = 10;
  ASSERT_TRUE(scene.app().AchievementUpdate(ACHIEVE_TYPE::WIN_TOTAL, 0, 0));
  ASSERT_TRUE(record.GetDetail(3).complete);
  const int reward = DataManager::Instance()->GetAchieveLevel(3, 0)->reward;
  const int stars = scene.app().UserItem().star, exp = record.achieveExp;
  scene.Open();
  ASSERT_NE(scene.popup, nullptr);
  EXPECT_EQ(scene.popup->currentTabMenu, UIPopupMainMission::TabMenu::Normal);
  UIPopupMissionAchieve* general = scene.Page(UIPopupMainMission::TabMenu::Normal);
  ASSERT_TRUE(general && !general->rows().empty());
  auto* item = general->rows().front()->GetComponent<UIPopupMissionAchieve::UIAchieveItem>();
  ASSERT_EQ(item->row.aid, 3);
  ASSERT_TRUE(item->claimable());
  item->OnClickBtnReward();
  EXPECT_EQ(scene.app().UserItem().star, stars + reward);
  EXPECT_EQ(record.achieveExp, exp) << "stars, no experience";
  EXPECT_EQ(record.GetDetail(3).lv, 1);
  EXPECT_TRUE(scene.ui->isGetReward);
  scene.Run(3);
  EXPECT_TRUE(scene.popup->IsCanTouch()) << "touches back once the stars landed";
  scene.popup->OnClickClose();
  scene.Run(1);
  EXPECT_FALSE(scene.ui->isGetReward) << "the close runs the banner check and clears the flag";
}

TEST(OlderMissionPopup, TheDailyPanelClaimsForItsItemAndClaimedSlotsWait) {
  OlderPopup scene;
  UserDailyMissionData& daily = scene.app().UserDailyMission();
  daily.currentDailyMission = {missions_test::Mission(DAILYMISSION_TYPE::PLAY_GAME, 3, 3),
                               missions_test::Mission(DAILYMISSION_TYPE::GET_COMBO, 1, 5),
                               missions_test::Mission(DAILYMISSION_TYPE::USE_HINT, 2, 2, true)};
  daily.currentDailyMission[0].type = ITEM_TYPE::COIN;
  daily.currentDailyMission[0].rewardCount = 400;
  scene.Open();
  ASSERT_NE(scene.popup, nullptr);
  engine::Transform* node = scene.popup->transform().Find("ui_daily");
  ASSERT_NE(node, nullptr);
  node->gameObject()->SetActive(true);
  auto* panel = node->gameObject()->GetComponent<UIPopupDailyMission>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->waitingSlots(), std::vector<int>{2});
  const int coins = scene.app().UserItem().coins;
  panel->OnClickMission2();  // open
  EXPECT_EQ(scene.app().UserItem().coins, coins);
  panel->OnClickMission1();
  EXPECT_TRUE(daily.currentDailyMission[0].getReward);
  EXPECT_EQ(scene.app().UserItem().coins, coins + 400);
  EXPECT_EQ(panel->waitingSlots(), (std::vector<int>{2, 0}));
  scene.Run(2);
  ASSERT_EQ(panel->coinSteps.size(), 8u) << "eight coins fly";
  EXPECT_EQ(panel->coinSteps.front(), coins + 50);
  EXPECT_EQ(panel->coinSteps.back(), coins + 400);
}

}  // namespace
