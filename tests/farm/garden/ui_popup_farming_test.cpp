/*
 * Plays the garden popup from the card pick to the payout and compares what it shows with the
 * stored record. The fixture opens the popup with a fixed random seed; tests press a button, then
 * step the engine until touch comes back, since presses during an animation are ignored. The pages
 * add up base coins, card bonus and pet factor in that order. The harvest can be granted by the
 * last press or earlier by a completed ad, and the tests hold it to one grant. The last test
 * covers the tutorial popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "farm/garden/garden_fixture.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"

namespace cardstead {
namespace {

using garden_test::AnsweringAds;
using garden_test::Garden;

// A null object counts as not shown, so a missing widget fails a positive check instead of
// crashing it.
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

// Takes the slot by value so the coroutine keeps its own reference; the flag is a pointer into the
// test, which must outlive the routine.
engine::Routine WatchWait(UIPopupFarming* popup, engine::Ref<engine::GameObject> slot, bool* ended) {
  std::vector<engine::Ref<engine::GameObject>> slots{slot};
  co_await popup->WaitFlown(std::move(slots));
  *ended = true;
}

TEST(GardenPopup, APickDuringTheDealOutIsIgnoredAndAnyCardShowsTheDaysCrop) {
  for (int card = 0; card < UIPopupFarming::kCropCards; ++card) {
    SCOPED_TRACE(card);
    // A fresh garden for each card, because a day allows a single pick.
    Garden g;
    ASSERT_NE(g.popup, nullptr);
    // A tenth of a second is still inside the deal-out; Pick waits another 1.2 seconds before it
    // presses.
    g.Run(0.1f);
    g.popup->OnClickCropCard(card);
    EXPECT_EQ(g.popup->selectCardIdx, -1) << "the cards are still being dealt";
    ASSERT_TRUE(g.Pick(card));
    EXPECT_EQ(g.popup->selectCardIdx, card);
    // The remainder keeps the index on a real card: after card 3 comes card 0.
    g.popup->OnClickCropCard((card + 1) % 4);
    EXPECT_EQ(g.popup->selectCardIdx, card) << "one pick a day";
    const int crop = g.record()._cropsType;
    ASSERT_TRUE(crop >= 0 && crop < 4);
    EXPECT_EQ(g.popup->cropsID, crop);
    // The chosen card only turns up the crop already rolled for the day; the choice itself has no
    // influence on it.
    EXPECT_EQ(g.popup->cards[static_cast<size_t>(card)]->spriteName(), g.popup->CropsSpr[static_cast<size_t>(crop)]);
    EXPECT_EQ(g.popup->cropsName->text(), FoundationTables::GameText().TextOrKey("crops_" + std::to_string(crop)));
    EXPECT_EQ(g.popup->nextLabel->text(), FoundationTables::GameText().TextOrKey("growing_0"));
    EXPECT_TRUE(Shown(g.popup->nextBtn.get()));
  }
}

TEST(GardenPopup, OwnedDesignsFillThatManyCardSlotsEachOnceAndTheTotalIsBuiltInOrder) {
  // The decks are filled before the popup is pushed, so it counts them on opening: 2 fronts, 1
  // back and no table make 3.
  Garden g([](AppManager& app) {
    app.UserItem().frontOwnDeck = {1001, 1002};
    app.UserItem().backOwnDeck = {2001};
    app.UserItem().tableOwn = {};
  });
  ASSERT_NE(g.popup, nullptr);
  ASSERT_TRUE(g.Pick());
  EXPECT_EQ(g.popup->cardCount, 3);
  g.popup->OnClickNext();  // the garden opens with the base coins
  ASSERT_TRUE(g.RunUntilTouch());
  EXPECT_EQ(g.popup->rewardCoin, UserFarmingData::BaseCoin(g.popup->cropsID));
  EXPECT_EQ(g.popup->lastPop, -1) << "the base coins on an empty total pop nothing";
  EXPECT_EQ(g.popup->nextLabel->text(), FoundationTables::GameText().TextOrKey("growing_1"));
  g.popup->OnClickNext();  // the card bonus
  ASSERT_TRUE(g.RunUntilTouch());
  // The size and the set are checked together: three entries that form a set of three cannot
  // contain a design twice.
  ASSERT_EQ(g.popup->shownDesigns.size(), 3u);
  EXPECT_EQ(std::set<int32_t>(g.popup->shownDesigns.begin(), g.popup->shownDesigns.end()),
            (std::set<int32_t>{1001, 1002, 2001}));
  EXPECT_EQ(g.popup->lastPop, 0);
  EXPECT_EQ(g.popup->rewardCoin, UserFarmingData::BaseCoin(g.popup->cropsID) + g.popup->cardBonusValue);
  // Zero means each flown card hid by itself and no wait had to run into its time limit.
  EXPECT_EQ(g.popup->flightWaitsAbandoned, 0);
  for (const auto& slot : g.popup->bonusCards) EXPECT_FALSE(Shown(slot.get())) << "every flown card went in";
  EXPECT_EQ(g.popup->nextLabel->text(), FoundationTables::GameText().TextOrKey("growing_2"));
}

TEST(GardenPopup, WithoutPetsNoPetSlotShowsAndTheStoredMultiplierStillApplies) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  ASSERT_TRUE(g.ToResult());
  EXPECT_TRUE(g.popup->shownPets.empty());
  for (const auto& slot : g.popup->petSlots) EXPECT_FALSE(Shown(slot.get()));
  // With no pets to show, the total still includes the factor from the record, so it must equal
  // the full formula without the ad.
  EXPECT_EQ(g.popup->rewardCoin, g.Expected(false));
  EXPECT_EQ(g.popup->lastPop, 1);
  EXPECT_TRUE(Shown(g.popup->adBtn.get()));
  EXPECT_EQ(g.popup->nextLabel->text(), FoundationTables::GameText().TextOrKey("growing_3"));
}

TEST(GardenPopup, TheLastPressGrantsTheHarvestOnceAndCloses) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  ASSERT_TRUE(g.ToResult());
  const int coins = g.app().UserItem().coins;
  // Read on the result page, when the day's rolls have already been saved, so the one step up in
  // sid belongs to the grant alone.
  const int64_t sid = g.app().UserInfo().sid;
  const int32_t total = g.popup->rewardCoin;
  g.popup->OnClickNext();
  g.Run(1.5f);
  EXPECT_EQ(g.app().UserItem().coins, coins + total);
  EXPECT_EQ(g.app().UserInfo().sid, sid + 1) << "one save";
  EXPECT_FALSE(g.record()._isCanReceive);
  EXPECT_EQ(g.record()._rewardCount, 1);
  // Taking the harvest clears the rolled parts, so the next day rolls new ones.
  EXPECT_EQ(g.record()._cropsType, -1);
  EXPECT_EQ(g.record()._todayCardBonus, -1);
  EXPECT_EQ(g.record()._todayPetBonus, -1.0f);
  EXPECT_GE(g.lobby.coinFlights, 1);
  EXPECT_EQ(g.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
  const auto names = g.reports->Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "currency_log"), names.end());
}

TEST(GardenPopup, WithNoAdReadyTheNoAdNoticeOpensAndNothingChanges) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  ASSERT_TRUE(g.ToResult());
  const int32_t total = g.popup->rewardCoin;
  g.popup->OnClickAd();
  // The notice lies on top of the garden popup, which stays open beneath it.
  EXPECT_EQ(UIPopupBase::PopupCount(), 2);
  EXPECT_FALSE(g.popup->isShowAD);
  EXPECT_EQ(g.popup->rewardCoin, total);
  EXPECT_TRUE(g.record()._isCanReceive);
}

TEST(GardenPopup, ACompletedAdSavesTheDoubledHarvestAtOnceAndALaterPressAddsNothing) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  // The ad is made ready before the walk through the pages, so it is loaded by the time the button
  // is pressed.
  auto ads = g.ReadyAds(true);
  ASSERT_TRUE(g.ToResult());
  const int coins = g.app().UserItem().coins;
  // The expected total is worked out before the press, while the popup still holds the values the
  // ad will double.
  const int32_t doubled = g.Expected(true);
  const int64_t sid = g.app().UserInfo().sid;
  const int passes = g.app().passMissionUpdates;
  g.popup->OnClickAd();
  g.Run(1.0f);
  // The app may stop here: the doubled coins are already granted and saved.
  EXPECT_EQ(g.app().UserItem().coins, coins + doubled);
  EXPECT_GT(g.app().UserInfo().sid, sid);
  EXPECT_FALSE(g.record()._isCanReceive);
  // The count rises by two and the gardener's update comes last, so the order of the two calls
  // matters here.
  EXPECT_EQ(g.app().passMissionUpdates, passes + 2) << "the harvest's and the gardener's";
  EXPECT_EQ(g.app().lastPassMission.kind, PASS_MISSION::SECRET_GARDEN_STEVE);
  ASSERT_TRUE(g.RunUntilTouch());
  EXPECT_EQ(g.popup->rewardCoin, doubled);
  // The pops are numbered by stage: 0 for the card bonus, 1 for the pet factor, 2 for the ad's
  // doubling.
  EXPECT_EQ(g.popup->lastPop, 2);
  g.popup->OnClickNext();
  g.Run(1.5f);
  EXPECT_EQ(g.app().UserItem().coins, coins + doubled) << "the last press only flies the coins";
  // Still 1: had the last press taken the harvest again, this count would have gone up too.
  EXPECT_EQ(g.record()._rewardCount, 1);
  EXPECT_EQ(g.answers, std::vector<UIPopupMsg>{UIPopupMsg::Ok});
}

TEST(GardenPopup, AnAdNotCompletedDoublesNothing) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  // With false, the ad closes without ever reporting a reward.
  auto ads = g.ReadyAds(false);
  ASSERT_TRUE(g.ToResult());
  const int32_t total = g.popup->rewardCoin;
  const int coins = g.app().UserItem().coins;
  g.popup->OnClickAd();
  // Touch has to come back within two seconds even without a reward, or the player would be stuck
  // on the result page.
  ASSERT_TRUE(g.RunUntilTouch(2.0f));
  EXPECT_FALSE(g.popup->isShowAD);
  EXPECT_EQ(g.popup->rewardCoin, total);
  EXPECT_EQ(g.app().UserItem().coins, coins);
  EXPECT_TRUE(g.record()._isCanReceive);
}

TEST(GardenPopup, AWaitOnAFlownSlotThatNeverHidesGivesUpOnce) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  g.Run(1.0f);
  // A slot a broken clip keeps on screen after its flight.
  engine::Ref<engine::GameObject> stuck(engine::GameObject::Create("stuck", g.popup->gameObject()));
  bool over = false;
  g.popup->StartRoutine(WatchWait(g.popup, stuck, &over));
  // Looks half a second before the limit and then about half a second past it, so both a wait that
  // gives up early and one that never does are caught.
  g.Run(UIPopupFarming::kFlightWaitLimit - 0.5f);
  EXPECT_FALSE(over);
  g.Run(1.0f);
  EXPECT_TRUE(over);
  EXPECT_EQ(g.popup->flightWaitsAbandoned, 1);
}

TEST(GardenPopup, OnlyACardShopVisitThatAddedDesignsRollsTheCardBonusAgain) {
  for (const bool bought : {false, true}) {
    SCOPED_TRACE(bought);
    Garden g;
    ASSERT_NE(g.popup, nullptr);
    ASSERT_TRUE(g.Pick());
    g.popup->OnClickNext();
    ASSERT_TRUE(g.RunUntilTouch());
    const int32_t count = g.popup->cardCount;
    const int64_t sid = g.app().UserInfo().sid;
    g.record()._todayCardBonus = 1200;  // a value a re-roll is sure to replace in a high decile
    // The popup's copy and the record get the same value. After a purchase they can only agree
    // again below if the popup takes over the new roll.
    g.popup->cardBonusValue = 1200;
    g.popup->OnClickCardShop();
    UIPopupBase* shop = UIPopupBase::CurrentPopup();
    ASSERT_NE(shop, g.popup);
    // Adding the design while the shop is open stands in for a purchase; the garden notices it by
    // counting the designs again when the shop closes.
    if (bought) g.app().UserItem().frontOwnDeck.push_back(1002);
    // Gives the shop time to open before it is answered; the longer run after it covers the
    // closing and the repeated counter.
    g.Run(0.6f);
    shop->OnPopupOk();
    g.Run(1.5f);
    EXPECT_EQ(UIPopupBase::CurrentPopup(), g.popup);
    EXPECT_EQ(g.popup->cardCount, bought ? count + 1 : count);
    // A visit without a purchase must not save at all, and one with a purchase saves once.
    EXPECT_EQ(g.app().UserInfo().sid, bought ? sid + 1 : sid);
    EXPECT_EQ(g.popup->cardBonusValue, g.record()._todayCardBonus);
    if (bought) {
      EXPECT_TRUE(g.record().IsCardBonusRolled());
      EXPECT_EQ(g.popup->cardBonusCount->text(), std::to_string(count + 1)) << "the counter ran again";
    } else {
      EXPECT_EQ(g.record()._todayCardBonus, 1200);
    }
    EXPECT_TRUE(g.popup->IsCanTouch());
  }
}

TEST(GardenPopup, ClosingEarlyGrantsNothingAndKeepsTheRolledParts) {
  Garden g;
  ASSERT_NE(g.popup, nullptr);
  ASSERT_TRUE(g.Pick());
  // A copy, because record() returns a reference to the live data and would show later changes on
  // both sides.
  const UserFarmingData before = g.record();
  const int coins = g.app().UserItem().coins;
  g.popup->OnClickClose();
  g.Run(1.0f);
  EXPECT_EQ(g.answers, std::vector<UIPopupMsg>{UIPopupMsg::Cancel});
  EXPECT_EQ(g.app().UserItem().coins, coins);
  EXPECT_TRUE(g.record()._isCanReceive);
  EXPECT_EQ(g.record()._cropsType, before._cropsType);
  EXPECT_EQ(g.record()._todayCardBonus, before._todayCardBonus);
}

TEST(GardenTutorial, TwoNextsSlideAndTheThirdClosesWithCancel) {
  Garden g;
  // The garden serves here only for its engine, tables and texts; its own popup is cleared so the
  // tutorial stands alone on the stack.
  UIPopupBase::Clear();
  auto* tutorial = PushAppPopup<UIPopupFarmingTutorial>(UIPopupFarmingTutorial::kTemplate);
  ASSERT_NE(tutorial, nullptr);
  std::vector<UIPopupMsg> answers;
  tutorial->onPopupMessage = [&answers](UIPopupBase* closed) {
    answers.push_back(closed->popupParam.msg);
    UIPopupBase::Pop(closed);
  };
  g.Run(0.8f);
  ASSERT_TRUE(tutorial->scrollTrans);
  tutorial->OnClickNext();
  // This press does not count, so it takes four presses in the test to make the three that matter.
  tutorial->OnClickNext();  // during the slide: ignored
  EXPECT_EQ(tutorial->curPage, 1);
  g.Run(0.5f);
  // One page forward moves the strip left by exactly one page width.
  EXPECT_FLOAT_EQ(tutorial->scrollTrans->transform().localPosition().x, -tutorial->scrollWidth);
  tutorial->OnClickNext();
  g.Run(0.5f);
  // The second counted press only slides; no answer may arrive before the third.
  EXPECT_TRUE(answers.empty());
  tutorial->OnClickNext();
  g.Run(1.0f);
  EXPECT_EQ(answers, std::vector<UIPopupMsg>{UIPopupMsg::Cancel});
}

}  // namespace
}  // namespace cardstead
