/*
 * Takes delivery orders through their life on the reward tab: sent, sped up, collected and
 * replaced, with the confirm dialog between the steps that cost something. The tests write
 * straight into the user's delivery data, refresh the tab, click, and run simulated time until the
 * card has turned to its next face. What is paid is compared with the order's state, since the two
 * must change together. The last test covers the help popup with its tabs, dots and countdown.
 */
#include <gtest/gtest.h>

#include <string>

#include "farm/delivery/delivery_help_countdown.h"
#include "farm/delivery/delivery_popup_rig.h"
#include "farm/delivery/ui_farm_delivery_reward_button.h"
#include "farm/delivery/ui_popup_delivery_confirm.h"
#include "farm/delivery/ui_popup_delivery_help.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// A face counts as shown only if its parents are active too. A missing card or an unknown path
// gives false, so a wrong path fails the checks that expect a face.
bool Shown(UIFarmDeliveryRewardButton* card, const char* path) {
  engine::GameObject* go = card ? Node(card->transform(), path) : nullptr;
  return go && go->activeInHierarchy();
}

TEST(DeliveryOrderCards, MaterialSlotsSitByTheirCount) {
  struct Case {
    int count, i;
    float card, confirm;
  };
  // The same slot sits at different places on the card and in the wider dialog: three materials
  // spread 75 to each side on the card and 110 in the dialog. A single one is slightly left of the
  // centre.
  for (const Case& c : {Case{1, 0, -8, -7}, Case{2, 0, -50, -50}, Case{2, 1, 50, 50}, Case{3, 0, -75, -110},
                        Case{3, 1, 0, 0}, Case{3, 2, 75, 110}}) {
    EXPECT_EQ(UIFarmDeliveryRewardButton::MaterialX(c.count, c.i), c.card) << c.count << " " << c.i;
    EXPECT_EQ(UIPopupDeliveryConfirm::MaterialX(c.count, c.i), c.confirm) << c.count << " " << c.i;
  }
  // 3723 seconds are 1 h, 2 min and 3 s. The 5 extra ticks are dropped, and a time already past
  // shows as zero.
  EXPECT_EQ(UIFarmDeliveryRewardButton::TimeText(3723 * kTicksPerSecond + 5), "01:02:03");
  EXPECT_EQ(UIFarmDeliveryRewardButton::TimeText(-5), "00:00:00");
}

// An order sent with the Quinn bike, sped up for stars and collected: each step through the
// confirm dialog, the card turning to the next face, and the slot's spare sliding in at the end.
TEST(DeliveryOrderCards, AnOrderGoesOutComesBackAndIsCollected) {
  DeliveryRig r;
  UserFarmDelivery& d = r.delivery();
  auto* popup = r.Open(DeliveryState::SELECT_REWARD);
  FarmDeliveryTabReward& tab = *popup->rewardTab;
  ASSERT_EQ(tab.rewardBtnList.size(), 8u);
  StockedOrder(d, 2, DELIVERY_REWARD_KIND::STAR, 7);
  // The two lists run in parallel: 4 tomatoes and 2 potatoes. Only the tomatoes are stocked at
  // first, so the slot at index 1 is the short one.
  d.rewardList[2].materialIDs = {DELIVERY_REWARD_KIND::DELIVERY_TOMATO, DELIVERY_REWARD_KIND::DELIVERY_POTATO};
  d.rewardList[2].materialAmount = {4, 2};
  d.cropsInventory[DELIVERY_REWARD_KIND::DELIVERY_TOMATO] = 4;
  tab.Refresh();
  UIFarmDeliveryRewardButton* card = tab.Card(2);
  ASSERT_TRUE(card && card->buyBtnSpr && card->materialAmount[1]);
  EXPECT_TRUE(Shown(card, "root/ui_normalBg"));
  EXPECT_FALSE(card->buyBtnSpr->hasCollider) << "a short material greys the send button";
  EXPECT_EQ(card->materialAmount[1]->color.r, UIFarmDeliveryRewardButton::buyMatDisableColor.r);
  EXPECT_EQ(card->materialInfo[1]->transform().localPosition().x, 50.0f);
  d.cropsInventory[DELIVERY_REWARD_KIND::DELIVERY_POTATO] = 2;
  // The stock was changed directly in the data, so the tab is refreshed to bring the card up to
  // date.
  tab.Refresh();
  EXPECT_TRUE(card->buyBtnSpr->hasCollider);

  tab.OnClickRewardBtn(2);
  auto* confirm = dynamic_cast<UIPopupDeliveryConfirm*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(confirm);
  tab.OnClickRewardBtn(3);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), confirm) << "one confirm dialog at a time";
  r.Run(0.6f);
  EXPECT_TRUE(Node(confirm->transform(), "ui_bg/btn_quinn")->activeSelf()) << "the bike is home";
  EXPECT_FALSE(Node(confirm->transform(), "ui_bg/btn_star")->activeSelf());
  confirm->OnClickUseQuinn();
  r.Run(0.6f);
  // This holds the slot of the order the bike is carrying, and -1 while it is at home.
  EXPECT_EQ(d.quinnDeliveryIndex, 2);
  EXPECT_EQ(d.GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_TOMATO), 0) << "paid";
  EXPECT_TRUE(Shown(card, "root/ui_deliveryBg")) << "the card turned to its countdown";
  EXPECT_EQ(card->deliveryIcon->spriteName(), "icon_bike_quinn");

  r.app().UserItem().star = 10;
  tab.OnClickDeliveryFastBtn(2);
  confirm = dynamic_cast<UIPopupDeliveryConfirm*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(confirm);
  r.Run(0.6f);
  EXPECT_EQ(confirm->layout, UIPopupDeliveryConfirm::Layout::Fast);
  EXPECT_FALSE(Node(confirm->transform(), "ui_bg/btn_quinn")->activeSelf());
  confirm->OnClickUseStarRider();
  // Speeding up costs exactly the 10 stars given above, and they are taken at the click. The
  // order's state is read after the wait.
  EXPECT_EQ(r.app().UserItem().star, 0);
  r.Run(1.4f);
  EXPECT_EQ(d.rewardList[2].curState, DeliveryRewardState::GET_REWARD) << "within a second, then the turn";
  EXPECT_EQ(d.quinnDeliveryIndex, -1) << "the bike is home again";
  EXPECT_TRUE(Shown(card, "root/ui_finishBg"));

  // Saved before the collecting click, since the balance is compared once the reward has landed:
  // the order was stocked with 7 stars.
  const int stars = r.app().UserItem().star;
  card->OnClickFinishBtn();
  EXPECT_FALSE(card->IsCanTouch);
  card->OnClickFinishBtn();  // ignored while it flies
  EXPECT_FALSE(popup->OnKeyBack()) << "the back key waits for the landing";
  r.Run(1.0f);
  EXPECT_EQ(r.app().UserItem().star, stars + 7);
  EXPECT_EQ(d.rewardList[2].curState, DeliveryRewardState::ADD_ORDER);
  // Fetched again because the card that flew off no longer stands for slot 2; the old pointer must
  // not be used to check the new face.
  UIFarmDeliveryRewardButton* fresh = tab.Card(2);
  ASSERT_NE(fresh, card) << "the spare took the slot";
  EXPECT_TRUE(Shown(fresh, "root/ui_orderBg")) << "an empty slot with the new-order button";
  EXPECT_FALSE(popup->IsPlayingFlyAni());

  // The speed-up emptied the balance and collecting brought only 7, so the 10 stars for a new
  // order are set again.
  r.app().UserItem().star = 10;
  tab.OnClickAddOrderBtn(2);
  confirm = dynamic_cast<UIPopupDeliveryConfirm*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(confirm);
  r.Run(0.6f);
  EXPECT_EQ(confirm->layout, UIPopupDeliveryConfirm::Layout::NewOrder);
  confirm->OnClickUseStarRider();
  r.Run(0.6f);
  // NONE is the state of an order waiting to be sent; a slot without an order is in ADD_ORDER.
  EXPECT_EQ(d.rewardList[2].curState, DeliveryRewardState::NONE) << "a new order in the slot";
  EXPECT_TRUE(Shown(fresh, "root/ui_normalBg"));
}

TEST(DeliveryOrderCards, TooFewStarsOpenTheLackBoxAndTakeNothing) {
  DeliveryRig r;
  UserFarmDelivery& d = r.delivery();
  auto* popup = r.Open(DeliveryState::SELECT_REWARD);
  StockedOrder(d, 0, DELIVERY_REWARD_KIND::STAR, 7);
  // The slot, its state and its finish time are set together, so that the data describes a real
  // trip. With 20 minutes left it does not come back during the test.
  d.quinnDeliveryIndex = 5;  // the bike is out with another order
  d.rewardList[5].curState = DeliveryRewardState::IN_DELIVERY;
  d.rewardList[5].finishTime = AppManager::Now() + 20 * kTicksPerMinute;
  popup->rewardTab->OnClickRewardBtn(0);
  auto* confirm = dynamic_cast<UIPopupDeliveryConfirm*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(confirm);
  r.Run(0.6f);
  EXPECT_FALSE(Node(confirm->transform(), "ui_bg/btn_quinn")->activeSelf()) << "only hired riders";
  EXPECT_TRUE(Node(confirm->transform(), "ui_bg/btn_star")->activeSelf());
  // One star short of the price.
  r.app().UserItem().star = 9;
  confirm->OnClickUseStarRider();
  EXPECT_TRUE(confirm->lackOfStarsShown);
  EXPECT_EQ(r.app().UserItem().star, 9);
  // The order can still be sent after the refusal.
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::NONE);
}

TEST(DeliveryOrderCards, AFestivalOrderPastItsEventPaysCoinsForGood) {
  DeliveryRig r;
  UserFarmDelivery& d = r.delivery();
  auto* popup = r.Open(DeliveryState::SELECT_REWARD);
  // The date check follows the current clock, and the change to coins needs a time without an
  // event, so the test is skipped while one runs.
  if (r.app().IsEventDateValidate()) GTEST_SKIP() << "a season event is running on this clock";
  StockedOrder(d, 1, DELIVERY_REWARD_KIND::EVENT_COIN, 30);
  // Refresh does more than redraw: it writes the new reward into the order itself, which the
  // checks below read from the data.
  popup->rewardTab->Refresh();
  ASSERT_TRUE(d.rewardList[1].rewardData);
  EXPECT_EQ(d.rewardList[1].rewardData->itemtype, DELIVERY_REWARD_KIND::COIN);
  EXPECT_EQ(d.rewardList[1].amount, 30) << "the same amount, in coins";
}

TEST(DeliveryHelp, OpensOnTheOrdersPageAndCountsToMidnight) {
  DeliveryRig r;
  auto* popup = r.Open(DeliveryState::SELECT_REWARD);
  popup->OnClickHelp();
  auto* help = dynamic_cast<UIPopupDeliveryHelp*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(help);
  r.Run(0.6f);
  EXPECT_EQ(help->currentTabMenu, UIPopupDeliveryHelp::TabMenu::Delivery) << "the orders' help";
  ASSERT_TRUE(help->arrTabText[1]);
  // In both colour tables index 0 is for the selected entry; the dots below show index 1 on the
  // one that is not.
  EXPECT_EQ(help->arrTabText[1]->color.g, UIPopupDeliveryHelp::SPRITE_COLOR[0].g);
  help->CheckDots(1);
  EXPECT_EQ(help->_dots[1]->color.r, help->dotCol[0].r);
  EXPECT_EQ(help->_dots[0]->color.r, help->dotCol[1].r);

  help->OnClickTabCollect();
  EXPECT_EQ(help->currentTabMenu, UIPopupDeliveryHelp::TabMenu::Collect);
  r.Run(1.2f);
  // The pages are stored in tab order, Collect at 0 and Delivery at 1, and each has its own
  // control type, so the cast also checks the order.
  auto* collect = dynamic_cast<UITabControlCollect*>(help->tabControlList[0].get());
  ASSERT_TRUE(collect && collect->_timeLabel);
  const std::string format = FoundationTables::GameText().TextOrKey("collect_help_2");
  // The expected text is built by the same function as in the midnight test, from the game's own
  // format string, so this checks that the page uses both.
  EXPECT_EQ(collect->_timeLabel->text(), delivery_help::MidnightCountdownText(format, AppManager::Now()));
  auto* grades = dynamic_cast<UITabControlDelivery*>(help->tabControlList[1].get());
  ASSERT_TRUE(grades && grades->grades[2]);
  // Grades are numbered from 1 on screen and from 0 in the array.
  EXPECT_EQ(grades->grades[2]->text(), "Grade 3 orders");
  EXPECT_TRUE(help->OnKeyBack());
}

}  // namespace
}  // namespace cardstead
