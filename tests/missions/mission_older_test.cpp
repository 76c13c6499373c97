// The older achievements popup and its daily panel, opened as the lobby's achievement action does.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

#include "../lobby/lobby_fixture.h"
#include "missions/older/ui_popup_daily_mission.h"
#include "missions/older/ui_popup_main_mission.h"
#include "missions_fixture.h"

using namespace cardstead;

namespace {

// popup is null until Open has run, and stays null if the current popup is of another type, so a
// test must assert it before using Page or ScrollX, which dereference it unchecked.
struct OlderPopup : lobby_test::LobbyScene {
  missions_test::FakeMissionsHost host;
  UIPopupMainMission* popup = nullptr;

  OlderPopup() {
    SetMissionsHost(&host);
    app().UserAchieve() = UserAchievementData{};
  }
  // User data and device flags must be written before this call: the popup picks its first tab and
  // its layout from them as it opens. The second of frames afterwards lets the opening settle.
  void Open() {
    ui->isCanTouch = true;
    ui->OnClickAchieve();
    popup = dynamic_cast<UIPopupMainMission*>(UIPopupBase::CurrentPopup());
    Run(1);
  }
  UIPopupMissionAchieve* Page(UIPopupMainMission::TabMenu tab) { return popup->tab(tab).list.get(); }
  // Position of the node that carries both pages: 0 shows the general page, minus one pageWidth
  // the card page.
  float ScrollX() { return popup->pageScroll()->transform().localPosition().x; }
};

// The background's top below the screen's: the top bar's room, the banner's unless the player owns
// the no-banner entitlement, and a notch's.
TEST(OlderMissionPopup, TheBackgroundLeavesRoomForTheBannerAndTheNotch) {
  struct Case {
    bool noBanner, notch;
    float below;
  };
  // Without banner or notch the room is 160; the banner adds 100 and the notch 70. A player who
  // has both gets 160 + 100 + 70 = 330, one with the entitlement and a notch 160 + 70 = 230.
  for (const Case& c : {Case{false, false, 260}, Case{true, false, 160}, Case{false, true, 330}, Case{true, true, 230}}) {
    SCOPED_TRACE(testing::Message() << "no banner " << c.noBanner << ", notch " << c.notch);
    OlderPopup scene;
    scene.app().UserItem().hasNoBanner = c.noBanner;
    scene.app().isIphoneX = c.notch;
    scene.Open();
    ASSERT_NE(scene.popup, nullptr);
    scene.Run(1);
    engine::Transform* bgNode = scene.popup->transform().Find("ui_bg");
    ASSERT_NE(bgNode, nullptr);
    auto* bg = bgNode->gameObject()->GetComponent<engine::UIWidget>();
    // Both tops are measured from the centre, so half a height is added to a position. With an
    // active height of 1280 the screen's top is 640, and the first case wants the background's top
    // at 380.
    const float screenTop = engine::UIRoot::Find(scene.popup->gameObject())->activeSize().y / 2;
    const float bgTop = bgNode->localPosition().y + static_cast<float>(bg->height()) / 2;
    EXPECT_NEAR(screenTop - bgTop, c.below, 1.0f);
    // The lists take the height the background gives them.
    auto* area = scene.popup->transform().Find("ui_anchor")->gameObject()->GetComponent<engine::UIWidget>();
    EXPECT_NEAR(static_cast<float>(area->height()), static_cast<float>(bg->height()) - 240, 1.0f);
  }
}

// A tab click springs the pages over at strength 20; an instant switch stops a running spring; the
// drag area always drives the shown page's list, and a page's list goes to its top on its first
// showing only.
TEST(OlderMissionPopup, TabsSpringThePagesAndTheDragAreaFollowsTheShownPage) {
  OlderPopup scene;
  scene.Open();
  ASSERT_NE(scene.popup, nullptr);
  scene.Run(1);
  UIPopupMissionAchieve* general = scene.Page(UIPopupMainMission::TabMenu::Normal);
  UIPopupMissionAchieve* cards = scene.Page(UIPopupMainMission::TabMenu::Card);
  ASSERT_TRUE(general && cards && scene.popup->dragArea());
  EXPECT_EQ(scene.popup->dragArea()->scrollView.get(), general->scrollView());
  EXPECT_FLOAT_EQ(scene.ScrollX(), 0);
  // The general list scrolled down a little; it keeps that place across the switches.
  general->scrollView()->MoveRelative({0, 120, 0});
  // Read after the move, so it is the scrolled place and not the top; a second reset of this list
  // would show as a change from it.
  const float generalY = general->scrollView()->transform().localPosition().y;

  const float width = scene.popup->pageWidth();
  scene.popup->OnClickTabCard();
  EXPECT_FLOAT_EQ(scene.ScrollX(), 0) << "nothing jumps";
  scene.engine.Step(1);
  // A spring of strength 20 closes 1 - e^(-20/60), about 28 percent, of the remaining gap in one
  // 1/60 s frame. A page 720 wide would stand near -204 after it.
  EXPECT_NEAR(scene.ScrollX(), -width * (1 - std::exp(-20.0f / 60)), 2.0f) << "one frame of a strength-20 spring";
  EXPECT_EQ(scene.popup->dragArea()->scrollView.get(), cards->scrollView());
  scene.Run(1);
  EXPECT_FLOAT_EQ(scene.ScrollX(), -width);

  scene.popup->OnClickTabNormal();
  // Two frames leave the pages on their way back to 0, so the instant switch meets a spring that
  // is still running.
  scene.engine.Step(2);
  scene.popup->SetTabMenuChange(UIPopupMainMission::TabMenu::Card, true);
  EXPECT_FLOAT_EQ(scene.ScrollX(), -width);
  // Checking x right after the switch is not enough: a spring left alive would pull the pages
  // towards 0 during these frames.
  scene.Run(0.5f);
  EXPECT_FLOAT_EQ(scene.ScrollX(), -width) << "the instant switch stopped the spring back";

  scene.popup->OnClickTabNormal();
  scene.Run(1);
  EXPECT_EQ(scene.popup->dragArea()->scrollView.get(), general->scrollView());
  EXPECT_FLOAT_EQ(general->scrollView()->transform().localPosition().y, generalY) << "reset on its first showing only";
  // A drag on the area moves the shown page's list, not the other one's.
  const float cardY = cards->scrollView()->transform().localPosition().y;
  scene.popup->dragArea()->OnPress(true);
  scene.popup->dragArea()->OnDrag({0, 60});
  scene.popup->dragArea()->OnPress(false);
  EXPECT_NE(general->scrollView()->transform().localPosition().y, generalY);
  EXPECT_FLOAT_EQ(cards->scrollView()->transform().localPosition().y, cardY);
}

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
  // The general page is the one opened when it holds the finished row, as the claim test below
  // shows; here nothing is finished there, so the card page wins.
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
  // Looked up for level 0 before the claim, because the claim raises lv to 1 and the payment
  // belongs to the level just finished.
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
  // The stars are credited inside this call; the flight only shows them, and touches come back
  // when it has ended.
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
  // Slot 0 is finished and unclaimed, slot 1 stands at 1 of 5 and slot 2 is already claimed, so
  // one day covers the three states a slot can have.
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
  // Slots join in the order they were claimed, not by index: 2 was waiting from the start and 0
  // follows it.
  EXPECT_EQ(panel->waitingSlots(), (std::vector<int>{2, 0}));
  // The coins leave 0.05 s apart and fly alike, so they land 0.05 s (three frames) apart.
  std::vector<int> landedAt;
  // The bound of 120 frames, two seconds, turns a missing coin into a failed count below instead
  // of an endless loop.
  for (int frame = 1; frame <= 120 && panel->coinSteps.size() < 8; ++frame) {
    const size_t before = panel->coinSteps.size();
    scene.engine.Step(1);
    for (size_t i = before; i < panel->coinSteps.size(); ++i) landedAt.push_back(frame);
  }
  ASSERT_EQ(panel->coinSteps.size(), 8u) << "eight coins fly";
  // 400 coins over eight flights make 50 a step, so the counter runs from coins + 50 to coins +
  // 400, the balance already credited.
  EXPECT_EQ(panel->coinSteps.front(), coins + 50);
  EXPECT_EQ(panel->coinSteps.back(), coins + 400);
  ASSERT_EQ(landedAt.size(), 8u);
  EXPECT_NEAR(landedAt.back() - landedAt.front(), 21, 1) << "seven gaps of 0.05 s";
  // The total alone would accept uneven landings; each gap must be at least two frames, one less
  // than the nominal three to allow for rounding.
  for (size_t i = 1; i < landedAt.size(); ++i) EXPECT_GE(landedAt[i] - landedAt[i - 1], 2);
}

}  // namespace
