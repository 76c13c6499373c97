/*
 * Drives the farm delivery popup through whole sessions: opening on a tab, the midnight reset, the
 * back key, sending and collecting orders, and the card-matching game with its dialogs. A test
 * builds a rig, opens the popup, sets record fields directly, then calls the popup's or a tab's
 * handlers as a tap would and lets frames pass with Run. Frames move animations and dialogs, while
 * the clock stands still until Advance moves it, so a countdown does not run out by itself. The
 * game tests share OpenSelection, then Choose to pay and deal, and MissAll to use up the tries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "farm/delivery/delivery_popup_rig.h"
#include "farm/farm_test_kit.h"
#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "farm/delivery/ui_popup_delivery_dialogs.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

using Rig = DeliveryRig;

TEST(DeliveryPopup, OpensOnTheTabItsOpenerAsks) {
  Rig r;
  auto* game = r.Open();
  ASSERT_TRUE(game->inited);
  EXPECT_EQ(game->curState, DeliveryState::SELECT_GAME);
  EXPECT_EQ(game->timeTitle, "Cards refill in");
  ASSERT_TRUE(game->timeValue);
  EXPECT_EQ(game->timeValue->text().rfind("Cards refill in ", 0), 0u) << game->timeValue->text();
  UIPopupBase::Clear();

  auto* orders = r.Open(DeliveryState::SELECT_REWARD);
  EXPECT_EQ(orders->curState, DeliveryState::SELECT_REWARD);
  EXPECT_EQ(orders->timeTitle, "New orders in");
  EXPECT_GE(orders->rewardTab->refreshes, 2) << "the set-up and the tab both refresh the orders";
  EXPECT_TRUE(r.delivery().setReward);
  EXPECT_EQ(r.delivery().rewardList.size(), 8u);
}

TEST(DeliveryPopup, ACountdownReachingZeroResetsTheDayOnScreen) {
  Rig r;
  auto* popup = r.Open();
  UserFarmDelivery& d = r.delivery();
  // Two seconds ahead of the held clock. The frames run below do not use them up, so the first
  // check comes before the deadline and only the three-second Advance passes it.
  d.refreshTime = AppManager::Now() + 2 * kTicksPerSecond;
  // ADD_ORDER serves as a tracer: regenerating an order puts it back to NONE, so the state tells
  // whether the reset has run.
  d.rewardList[0].curState = DeliveryRewardState::ADD_ORDER;
  popup->refreshSecTimer = 1.0f;
  r.Run(1.2f);
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::ADD_ORDER) << "not yet midnight";
  r.Advance(3 * kTicksPerSecond);
  r.Run(1.2f);
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::NONE) << "the orders were regenerated";
  EXPECT_GT(d.refreshTime, AppManager::Now()) << "counting to the following midnight";
  EXPECT_TRUE(d.setPlayCost) << "today's prices were rolled again";
}

TEST(DeliveryPopup, TheBackKeyWithTheInventoryOpenOnlyClosesIt) {
  Rig r;
  auto* popup = r.Open();
  popup->SwitchInven();
  ASSERT_TRUE(popup->IsInvenOn);
  r.Run(0.5f);
  // The first back key is spent on the inventory, so it returns false and neither the close
  // handler nor the farm hub is reached.
  EXPECT_FALSE(popup->OnKeyBack());
  EXPECT_FALSE(popup->IsInvenOn);
  EXPECT_EQ(r.closes, 0);
  EXPECT_FALSE(popup->handedToFarmHub);
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup);

  popup->SetPlayingFlyAni(true, 3);
  popup->OnKeyBack();
  r.Run(0.5f);
  EXPECT_EQ(r.closes, 0) << "not while a reward flies";
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup);
  popup->SetPlayingFlyAni(false, 3);
}

TEST(DeliveryPopup, LeavingAfterADepartureClosesElseTheFarmHubTakesOver) {
  {
    // Each case has its own block, so the first rig's destructor clears the popups and releases
    // the clock before the second rig sets them up.
    Rig r;
    auto* popup = r.Open();
    // Order 2's rider counts as just departed; -1 would mean no departure.
    popup->playRiderOutIdx = 2;
    popup->OnKeyBack();
    r.Run(0.5f);
    EXPECT_EQ(r.closes, 1) << "the opener's close handler plays the departure";
    const auto& packages = r.app().UserItem().GetLimitpackageDataList();
    EXPECT_EQ(std::count_if(packages.begin(), packages.end(), [](const auto& p) { return p.itemID == 125; }), 1);
  }
  {
    Rig r;
    auto* popup = r.Open();
    // The popup may be destroyed while frames run, so it is later tested through the Ref and not
    // through the raw pointer.
    engine::Ref<UIPopupFarmDelivery> ref(popup);
    popup->OnKeyBack();
    // Read before the frames run, since the popup may be gone afterwards. It decides the expected
    // outcome: 0 closes with the hub, 1 without.
    const bool hub = popup->handedToFarmHub;
    r.Run(0.5f);
    EXPECT_EQ(r.closes, hub ? 0 : 1) << "the hub replaces the popup without its close handler";
    EXPECT_FALSE(ref && UIPopupBase::CurrentPopup() == ref.get()) << "the back key leads out, hub or not";
    if (UIPopupBase* farmHub = UIPopupBase::GetPopupTagName("ui_popup_farmmanage")) {
      farmHub->OnMessageParam(UIPopupMsg::Cancel, 0, {});
      r.Run(0.5f);
      EXPECT_EQ(UIPopupBase::GetPopupTagName("ui_popup_farmmanage"), nullptr) << "the hub closes off the stack too";
    }
  }
}

// PanelHeight takes the rows beyond the basic four: 276 for none, 347 for one, 419 for two. It
// stops growing there, so four extra rows still give 419. Progress 30 shows 5 rows and thus a
// panel of PanelHeight(5 - 4) = 347.
TEST(DeliveryPopup, TheInventoryIsAsHighAsItsRows) {
  EXPECT_EQ(FarmDeliveryTabInven::PanelHeight(0), 276);
  EXPECT_EQ(FarmDeliveryTabInven::PanelHeight(1), 347);
  EXPECT_EQ(FarmDeliveryTabInven::PanelHeight(2), 419);
  EXPECT_EQ(FarmDeliveryTabInven::PanelHeight(4), 419);
  for (const auto& [quest, rows] : {std::pair{20, 4}, std::pair{30, 5}, std::pair{50, 6}}) {
    Rig r;
    r.app().UserFarm().lastBuildID = quest;
    r.delivery().cropsInventory[DELIVERY_REWARD_KIND::FEED_HORSE] = 1234567;
    auto* popup = r.Open();
    ASSERT_TRUE(popup->invenTab && popup->invenTab->back) << quest;
    EXPECT_EQ(popup->invenTab->shownRows, rows) << quest;
    EXPECT_EQ(popup->invenTab->back->height(), FarmDeliveryTabInven::PanelHeight(rows - 4)) << quest;
    popup->SwitchInven();
    r.Run(0.6f);
    EXPECT_TRUE(popup->invenTab->gameObject()->activeSelf());
    // Cell 4 shows the FEED_HORSE stock set above. Cell 1 has no stock entry and must read 0, not
    // stay blank.
    EXPECT_EQ(popup->invenTab->cropsCount[4]->text(), "1234567") << "no digit grouping";
    EXPECT_EQ(popup->invenTab->cropsCount[1]->text(), "0");
  }
}

TEST(DeliveryOrders, TheBikeGoesFirstAndAShortMaterialRefuses) {
  Rig r;
  auto* popup = r.Open(DeliveryState::SELECT_REWARD);
  FarmDeliveryTabReward& tab = *popup->rewardTab;
  UserFarmDelivery& d = r.delivery();
  StockedOrder(d, 2, DELIVERY_REWARD_KIND::STAR, 7);
  StockedOrder(d, 3, DELIVERY_REWARD_KIND::STAR, 7);
  EXPECT_TRUE(tab.OffersQuinn()) << "the bike is home: it is offered";
  // One short of the 4 tomatoes an order asks for, so the refusal must come before any payment.
  d.cropsInventory[DELIVERY_REWARD_KIND::DELIVERY_TOMATO] = 3;
  EXPECT_FALSE(tab.OnSendConfirmed(2, FarmDeliveryTabReward::kParamQuinn));
  EXPECT_EQ(d.GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_TOMATO), 3) << "nothing is paid";
  EXPECT_FALSE(popup->playQuinnOutAni);

  // Exactly enough for both orders: 4 go with the bike and 4 with the hired rider, which leaves
  // the 0 checked below.
  d.cropsInventory[DELIVERY_REWARD_KIND::DELIVERY_TOMATO] = 8;
  ASSERT_TRUE(tab.OnSendConfirmed(2, FarmDeliveryTabReward::kParamQuinn));
  EXPECT_TRUE(popup->playQuinnOutAni);
  EXPECT_FALSE(tab.OffersQuinn()) << "the bike is out: a hired rider is offered";
  // The second argument picks the carrier: kParamQuinn above is the bike, while 3 here sends a
  // hired rider.
  ASSERT_TRUE(tab.OnSendConfirmed(3, 3));
  EXPECT_EQ(popup->playRiderOutIdx, 3);
  EXPECT_EQ(d.GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_TOMATO), 0);
  EXPECT_EQ(r.app().lastPetMission.type, PET_MISSION::DELIVERY_ADD_RIDER);

  // A speed-up is done within a second; the rider's return frees its slot mark.
  tab.OnSpeedUpConfirmed(3);
  r.Run(1.0f);
  EXPECT_EQ(d.rewardList[3].curState, DeliveryRewardState::GET_REWARD);
  EXPECT_EQ(d.rewardList[3].finishTime, -1);
  EXPECT_EQ(popup->playRiderOutIdx, -1);
  EXPECT_EQ(d.rewardList[2].curState, DeliveryRewardState::IN_DELIVERY) << "the bike is still out";
  // A delivery takes 20 minutes, so 21 bring the bike home. Until now its finish time lay ahead on
  // the held clock, which kept it out while the rider's order ended.
  r.Advance(21 * kTicksPerMinute);
  r.Run(1.0f);
  EXPECT_EQ(d.rewardList[2].curState, DeliveryRewardState::GET_REWARD);
  EXPECT_EQ(d.quinnDeliveryIndex, -1);
}

TEST(DeliveryOrders, CollectingEndsForEveryKindAndAMarkedOrderIsReplaced) {
  Rig r;
  auto* popup = r.Open(DeliveryState::SELECT_REWARD);
  FarmDeliveryTabReward& tab = *popup->rewardTab;
  UserFarmDelivery& d = r.delivery();
  // For a design reward the amount is the design's id, so 1002 is what must be owned afterwards,
  // not a quantity.
  StockedOrder(d, 0, DELIVERY_REWARD_KIND::CARD_FRONT, 1002);
  d.rewardList[0].curState = DeliveryRewardState::GET_REWARD;
  StockedOrder(d, 1, DELIVERY_REWARD_KIND::STAR, 5);
  d.rewardList[1].curState = DeliveryRewardState::GET_REWARD;
  // The mark asks for a replacement once collected. Order 0 lacks it and so ends in ADD_ORDER,
  // while this one goes to NONE with a fresh order.
  d.rewardList[1].refreshItem = true;
  const int stars = r.app().UserItem().star;

  tab.OnClickGetReward(0);
  tab.OnClickGetReward(1);
  EXPECT_TRUE(popup->IsPlayingFlyAni());
  EXPECT_FALSE(popup->OnKeyBack());
  tab.OnClickGetReward(1);  // a second tap while it flies claims nothing
  r.Run(0.7f);
  EXPECT_EQ(r.closes, 0) << "the back key waits for the flights";
  EXPECT_EQ(UIPopupBase::CurrentPopup(), popup);
  EXPECT_FALSE(popup->IsPlayingFlyAni());
  EXPECT_TRUE(r.app().UserItem().IsCardDeckOwn(1002)) << "the design is granted";
  EXPECT_EQ(d.rewardList[0].curState, DeliveryRewardState::ADD_ORDER);
  EXPECT_EQ(r.app().UserItem().star, stars + 5);
  EXPECT_EQ(d.rewardList[1].curState, DeliveryRewardState::NONE) << "a marked order gives a new one at once";
  EXPECT_FALSE(d.rewardList[1].refreshItem);
}


// A popup on the game selection with today's prices fixed and `designs` owned.
UIPopupFarmDelivery* OpenSelection(Rig& r, int myCard, std::vector<int32_t> designs) {
  // Opened before the values are fixed, because the daily reset writes its own card count and
  // prices and could replace them.
  UIPopupFarmDelivery* popup = r.Open();
  UserItemData& item = r.app().UserItem();
  item.frontOwnDeck = std::move(designs);
  item.backOwnDeck.clear();
  item.tableOwn.clear();
  r.delivery().myCard = myCard;
  // The index is the game button: game 1 costs 8 cards and game 2 costs 12. The tab's shownCost
  // gets the same numbers, so the prices shown and held agree.
  r.delivery().playCost = {6, 8, 12, 16};
  popup->selectTab->shownCost = {6, 8, 12, 16};
  return popup;
}

// A game chosen and played through its play dialog: the cards are paid once it closes.
FarmDeliveryTabSelect::Choice Choose(Rig& r, UIPopupFarmDelivery* popup, int idx) {
  const auto choice = popup->selectTab->OnClickGameButton(idx);
  if (choice != FarmDeliveryTabSelect::Choice::Asked) return choice;
  auto* play = dynamic_cast<UIPopupDeliveryPlay*>(UIPopupBase::CurrentPopup());
  // EXPECT with a null check of its own, because ASSERT returns without a value and cannot be used
  // in a function that returns one.
  EXPECT_TRUE(play);
  if (!play) return choice;
  r.Run(1.0f);
  // cardCount is the stock and not the price: the fail test owns 12 cards and picks a game costing
  // 6, and this check has to hold there too.
  EXPECT_EQ(r.delivery().myCard, play->cardCount) << "nothing paid before the dialog's Ok";
  play->OnClickPlay();
  r.Run(1.0f);
  return choice;
}

TEST(DeliveryCropGame, AGameShortOfCardsOrDesignsIsRefusedUnpaid) {
  Rig r;
  auto* popup = OpenSelection(r, 7, {1001, 1002, 1003, 2001, 2002});
  using Choice = FarmDeliveryTabSelect::Choice;
  EXPECT_EQ(popup->selectTab->OnClickGameButton(1), Choice::LackOfCards) << "8 cards, 7 owned";
  // Now the price of 12 is met exactly, so the only thing short is the designs, 5 for 6 pairs.
  r.delivery().myCard = 12;
  EXPECT_EQ(popup->selectTab->OnClickGameButton(2), Choice::LackOfCards) << "6 pairs need 6 designs";
  // Four entries but only two distinct designs, one fewer than the three with which the other
  // tests play game 0.
  r.app().UserItem().frontOwnDeck = {1001, 1002, 1002, 1002};
  EXPECT_EQ(popup->selectTab->OnClickGameButton(0), Choice::LackOfCards) << "repeats count once";
  EXPECT_EQ(r.delivery().myCard, 12);
  EXPECT_EQ(popup->curState, DeliveryState::SELECT_GAME);
}

TEST(DeliveryCropGame, AWonGamePaysItsCardsAndGrantsItsCrops) {
  Rig r;
  auto* popup = OpenSelection(r, 12, {1001, 1002, 1003, 2001, 2002, 2003});
  const int before = r.delivery().GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_CARROT);
  ASSERT_EQ(Choose(r, popup, 2), FarmDeliveryTabSelect::Choice::Asked);
  EXPECT_EQ(r.delivery().myCard, 0) << "paid before the deal";
  EXPECT_EQ(popup->curState, DeliveryState::PLAY_GAME);
  auto& game = popup->gameTab->game;
  ASSERT_EQ(game.Size(), 12);
  EXPECT_EQ(game.TryCount(), 6);
  r.Run(FarmDeliveryTabGame::kDealTime + delivery_game::MatchTimes::kPreview + 0.5f);
  ASSERT_TRUE(game.IsCanPlay());
  EXPECT_TRUE(popup->IsCanTouch()) << "touches come back after the preview";

  // Reads the designs to play without a miss. Searching only after `a` is enough: a twin before it
  // would have been paired already, and `a` skipped as found.
  for (int a = 0; a < game.Size(); ++a) {
    if (game.IsFound(a)) continue;
    for (int b = a + 1; b < game.Size(); ++b)
      if (game.Design(b) == game.Design(a)) {
        popup->gameTab->ClickGameCard(a);
        r.Run(0.1f);
        popup->gameTab->ClickGameCard(b);
        r.Run(0.1f);
        break;
      }
  }
  // The last crop lands, the fireworks run a second, then the result; its closing grants.
  r.Run(3.0f);
  auto* result = dynamic_cast<UIPopupDeliveryResult*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(result) << "the result dialog opens";
  EXPECT_EQ(r.delivery().GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_CARROT), before) << "granted when it closes";
  if (ObjectPoolManager::Instance()) {
    EXPECT_FALSE(popup->gameTab->fireWorkList.empty()) << "fireworks while it is open";
  }
  result->OnMessageParam(UIPopupMsg::Ok, 0, {});
  r.Run(1.5f);
  EXPECT_TRUE(popup->gameTab->fireWorkList.empty());
  EXPECT_EQ(r.delivery().GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_CARROT), before + 6);
  EXPECT_EQ(r.app().lastAchievement.type, ACHIEVE_TYPE::DELIVERY_CROPS);
  EXPECT_EQ(popup->curState, DeliveryState::SELECT_GAME);
  EXPECT_EQ(r.delivery().myCard, 0) << "nothing refunded";
}

TEST(DeliveryCropGame, GivingUpGrantsNothing) {
  Rig r;
  auto* popup = OpenSelection(r, 6, {1001, 1002, 1003});
  ASSERT_EQ(Choose(r, popup, 0), FarmDeliveryTabSelect::Choice::Asked);
  popup->gameTab->OnClickExitBtn();
  EXPECT_EQ(popup->curState, DeliveryState::PLAY_GAME) << "refused while dealing";
  r.Run(FarmDeliveryTabGame::kDealTime + delivery_game::MatchTimes::kPreview + 0.5f);
  popup->gameTab->OnClickExitBtn();
  auto* exit = dynamic_cast<UIPopupDeliveryExit*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(exit);
  r.Run(1.0f);
  EXPECT_TRUE(exit->OnKeyBack());
  r.Run(1.0f);
  EXPECT_EQ(popup->curState, DeliveryState::PLAY_GAME) << "the back key keeps playing";
  popup->gameTab->OnClickExitBtn();
  // Looked up again, because the back key closed the first dialog and the old pointer may be
  // stale.
  exit = dynamic_cast<UIPopupDeliveryExit*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(exit);
  r.Run(1.0f);
  exit->OnClickGiveUp();
  r.Run(1.0f);
  EXPECT_EQ(popup->curState, DeliveryState::SELECT_GAME);
  EXPECT_EQ(r.delivery().GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_TOMATO), 0);
  EXPECT_EQ(r.delivery().myCard, 0);
}


// Misses until the tries run out: each wrong pair judged and turned back before the next.
void MissAll(Rig& r, UIPopupFarmDelivery* popup) {
  // Needs a playable game with nothing matched yet. If taps were not accepted, TryCount would stay
  // above 0 and the loop would not end.
  auto& game = popup->gameTab->game;
  while (game.TryCount() > 0) {
    // Card 0 is half of every wrong pair. A design lies on two cards, so b stops at 1, or at 2
    // when card 1 is the twin.
    int b = 1;
    while (game.Design(b) == game.Design(0)) ++b;
    popup->gameTab->ClickGameCard(0);
    r.Run(0.1f);
    popup->gameTab->ClickGameCard(b);
    r.Run(1.0f);
  }
}

TEST(DeliveryCropGame, OutOfTriesTheFailDialogSellsFiveForTenStars) {
  Rig r;
  auto* popup = OpenSelection(r, 12, {1001, 1002, 1003});
  ASSERT_EQ(Choose(r, popup, 0), FarmDeliveryTabSelect::Choice::Asked);
  r.Run(FarmDeliveryTabGame::kDealTime + delivery_game::MatchTimes::kPreview + 0.5f);
  r.app().UserItem().star = 9;
  MissAll(r, popup);
  auto* fail = dynamic_cast<UIPopupDeliveryFail*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(fail) << "the fail dialog opens once the tries are gone";
  EXPECT_FALSE(fail->isKeyBackUsed);
  // Enough stars on purpose: the tap is ignored because the dialog is still opening, not for want
  // of stars.
  r.app().UserItem().star = 10;
  fail->OnClickStar();
  EXPECT_EQ(r.app().UserItem().star, 10) << "nothing taken while it opens";
  r.app().UserItem().star = 9;
  r.Run(1.0f);

  fail->OnClickStar();
  EXPECT_TRUE(fail->lackOfStarsShown);
  EXPECT_EQ(r.app().UserItem().star, 9) << "nothing taken";
  if (UIPopupBase::CurrentPopup() != fail) UIPopupBase::Pop(UIPopupBase::CurrentPopup());  // the lack box
  ASSERT_EQ(UIPopupBase::CurrentPopup(), fail) << "the fail dialog stays open";
  r.app().UserItem().star = 10;
  fail->OnClickStar();
  r.Run(1.0f);
  EXPECT_EQ(r.app().UserItem().star, 0);
  EXPECT_EQ(popup->gameTab->game.TryCount(), 5);
  EXPECT_TRUE(popup->gameTab->game.IsShowAllTime()) << "a preview of the cards still on the board";
  EXPECT_EQ(popup->curState, DeliveryState::PLAY_GAME);

  // The preview that comes with the bought tries must end before MissAll can tap again.
  r.Run(delivery_game::MatchTimes::kPreview + 0.5f);
  MissAll(r, popup);
  fail = dynamic_cast<UIPopupDeliveryFail*>(UIPopupBase::CurrentPopup());
  ASSERT_TRUE(fail) << "and again the next time they run out";
  r.Run(1.0f);
  fail->OnClickGiveUp();
  r.Run(1.0f);
  EXPECT_EQ(popup->curState, DeliveryState::SELECT_GAME) << "closing without buying gives up";
  EXPECT_EQ(r.delivery().GetCropsCount(DELIVERY_REWARD_KIND::DELIVERY_TOMATO), 0);
}

}  // namespace
}  // namespace cardstead
