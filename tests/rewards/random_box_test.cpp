/*
 * Covers the random box from its rules to its popups: when a gift is due, what is drawn, and how
 * the player receives it. The rule tests pass ticks, rolls and flags in directly and need no
 * running hub. The popup tests open real popups, advance time with Run, let a fake ad answer, and
 * catch the outcome in onPopupMessage. The gift popup chooses the gift and updates the box record,
 * while the reward popup adds it to the wallet in Init, so each is tested separately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/game_settings.h"
#include "app/hub/hub_fixture.h"
#include "engine/core/animation.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "online/ads_manager.h"
#include "platform/ads.h"
#include "rewards/random_box_rules.h"
#include "rewards/ui_popup_random_box.h"
#include "ui/child_find.h"

using namespace cardstead;

namespace {

using Gift = RandomBoxRules::Gift;

// Answers an ad inside the ShowRewarded call itself. The reward is reported before the ad is
// hidden, and a failed ad is a hide with no reward before it.
struct AnsweringAds : platform::FakeAds {
  bool succeed = true;
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    if (succeed) listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

// Installs the fake with its unit id in the settings, which has to match the id reported as
// loaded. When ready is false the SDK is initialized but no ad is loaded. The returned pointer
// lets a test change succeed afterwards.
std::shared_ptr<AnsweringAds> UseRewardedAd(bool ready) {
  GameSettings settings = GameSettings::Current();
  settings.AdsRewardedUnitId = "unit-reward";
  GameSettings::SetCurrent(settings);
  auto ads = std::make_shared<AnsweringAds>();
  AdsManager::Instance()->SetAds(ads);
  // SetAds must come first, as the listener used here is dereferenced straight away.
  ads->listener->OnSdkInitialized();
  if (ready) ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, "unit-reward");
  return ads;
}

// The rule tests measure their expectations as offsets from this instant.
constexpr int64_t kNow = 639000000000000000;

}  // namespace

TEST(RandomBoxDue, ANewPlayerWinsAndTheHourDecideAsTheRuleSays) {
  UserRandomBox box;
  // A box that was never taken is due even with no wins, both flags false and the highest
  // threshold.
  EXPECT_TRUE(box.IsShowRandomBox(kNow, false, false, 10)) << "never taken: due at every check";
  box.SetCondition(true, kNow);
  EXPECT_EQ(box._nextOpenTick, kNow + 60 * kTicksPerMinute);
  const int64_t later = kNow + 60 * kTicksPerMinute;
  // The hour's end is inclusive: one tick before it the box is not due, at exactly that tick it
  // is.
  EXPECT_FALSE(box.IsShowRandomBox(later - 1, true, true, 5)) << "within the hour";
  EXPECT_TRUE(box.IsShowRandomBox(later, true, true, 5));
  EXPECT_FALSE(box.IsShowRandomBox(later, false, true, 5)) << "the four first deals unplayed";
  EXPECT_FALSE(box.IsShowRandomBox(later, true, false, 5)) << "no ad ready";
  // Reaching the win threshold bypasses the other conditions. The next check uses kNow, which lies
  // inside the hour, with both flags false, and still expects the box to be due.
  for (int i = 0; i < 7; ++i) box.AddClearCount();
  EXPECT_TRUE(box.IsShowRandomBox(kNow, false, false, 7)) << "seven wins reach a threshold of 7";
  EXPECT_FALSE(box.IsShowRandomBox(kNow, false, false, 8));
  box.SetCondition(false, later);
  EXPECT_EQ(box._clearCount, 7) << "a gift left untaken changes nothing";

  // Two below the 32-bit maximum of 2147483647. The first call adds one and the second must leave
  // the count alone, so it can't overflow into a negative number.
  box._clearCount = 2147483645;
  box.AddClearCount();
  box.AddClearCount();
  EXPECT_EQ(box._clearCount, 2147483646) << "the count stops below the 32-bit maximum";
}

// Since no threshold exceeds 10, ten wins satisfy whichever one is drawn.
TEST(RandomBoxDue, ThresholdsAreFiveToTenAndTenWinsAreAlwaysDue) {
  bool seen[11] = {};
  for (int i = 0; i < 400; ++i) {
    const int t = RandomBoxRules::DrawThreshold();
    ASSERT_GE(t, 5);
    ASSERT_LE(t, 10);
    seen[t] = true;
  }
  for (int t = 5; t <= 10; ++t) EXPECT_TRUE(seen[t]) << t;
  // The first value after seeding with 9 is noted, then the seed is set again with a threshold
  // draw in between. Equal values show that the draw took nothing from the shared sequence.
  engine::Random::InitState(9);
  const uint32_t before = engine::Random::NextUInt();
  engine::Random::InitState(9);
  RandomBoxRules::DrawThreshold();
  EXPECT_EQ(engine::Random::NextUInt(), before) << "the lobby's checks leave the shared source alone";
}

TEST(RandomBoxGift, RowsRatesAndCoinBonusFollowTheTable) {
  // One roll r from 0 to 99 with the farm state and collect bonus that go with it, then the gift
  // expected. All cases are run as gift number 1, so the special third gift doesn't interfere.
  struct Case {
    int r;
    bool finished;
    int bonus;
    ITEM_TYPE type;
    int amount;
  };
  // Rolls 39 and 40 sit on either side of the step from 500 to 1000 coins, and 57 and 58 on either
  // side of the step from coins to stars. The bonus raises coin amounts only: roll 58 with bonus 7
  // still gives 10 stars. On a finished farm a coin roll turns into 2 stars.
  const Case cases[] = {
      {0, false, 0, ITEM_TYPE::COIN, 500},     {39, false, 0, ITEM_TYPE::COIN, 500},
      {40, false, 0, ITEM_TYPE::COIN, 1000},   {55, false, 0, ITEM_TYPE::COIN, 1500},
      {58, false, 0, ITEM_TYPE::STAR, 10},     {88, false, 0, ITEM_TYPE::STAR, 15},
      {98, false, 0, ITEM_TYPE::STAR, 30},     {99, false, 0, ITEM_TYPE::STAR, 30},
      {40, false, 7, ITEM_TYPE::COIN, 1018},   {0, false, 7, ITEM_TYPE::COIN, 509},
      {0, false, 5, ITEM_TYPE::COIN, 506},     {57, false, 3, ITEM_TYPE::COIN, 1515},
      {0, true, 7, ITEM_TYPE::STAR, 2},        {57, true, 7, ITEM_TYPE::STAR, 2},
      {58, true, 7, ITEM_TYPE::STAR, 10},
  };
  for (const Case& c : cases) {
    const Gift g = RandomBoxRules::Pick(c.r, c.finished, c.bonus, 1);
    EXPECT_EQ(g.type, c.type) << c.r << " " << c.finished;
    EXPECT_EQ(g.amount, c.amount) << c.r << " " << c.finished << " bonus " << c.bonus;
  }
  int twoStars = 0;
  for (int r = 0; r < 100; ++r) {
    const Gift g = RandomBoxRules::Pick(r, true, 4, 2);
    EXPECT_EQ(g.type, ITEM_TYPE::STAR) << "a finished farm never gives coins";
    twoStars += g.amount == 2;
  }
  // Rolls 0 to 57 are the coin rows, and each becomes 2 stars when the farm is finished.
  EXPECT_EQ(twoStars, 58);
  // Roll 0 gives 500 coins by the rates, so an amount of 30 would mean that the third-gift rule
  // had been applied to the wrong gift.
  for (int taken : {-1, 1, 2, 4})
    EXPECT_NE(RandomBoxRules::Pick(0, false, 0, taken).amount, 30) << "gift " << taken << " follows the rates";
  // The third gift overrides everything else: the roll is a coin roll, the bonus is 9 and both
  // farm states are tried.
  for (bool finished : {false, true}) {
    const Gift third = RandomBoxRules::Pick(0, finished, 9, 3);
    EXPECT_EQ(third.type, ITEM_TYPE::STAR);
    EXPECT_EQ(third.amount, 30) << "the third gift ever";
  }
}

namespace {

class RandomBoxPopups : public hub_test::HubFixture {
 public:
  RandomBoxPopups() { engine::Random::InitState(3); }
  // Returns null when the popup can't be pushed or is of another type, so callers assert before
  // using it.
  UIPopupRandomBox* OpenGift() {
    auto* popup = dynamic_cast<UIPopupRandomBox*>(UIPopupBase::Push("ui_popup_randombox"));
    if (popup) popup->onPopupMessage = [this](UIPopupBase* p) {
      closedParam = p->popupParam.param;
      // The gift is copied out before Pop, while the popup is still open; tests read the copy
      // after it has closed.
      if (auto* gift = dynamic_cast<UIPopupRandomBox*>(p)) reward = gift->GetReward();
      UIPopupBase::Pop(p);
    };
    return popup;
  }
  CRecieveItem reward;
  UIPopupRandomBoxReward* OpenReward() {
    auto* popup = dynamic_cast<UIPopupRandomBoxReward*>(UIPopupBase::Push("ui_popup_random_reward_item"));
    if (popup) popup->onPopupMessage = [this](UIPopupBase* p) {
      rewardMsg = static_cast<int>(p->popupParam.msg);
      UIPopupBase::Pop(p);
    };
    return popup;
  }
  // Minus one means no answer yet. That keeps an open popup apart from one closed without a gift
  // (0) or with one (1).
  int closedParam = -1;
  int rewardMsg = -1;
};

}  // namespace

TEST(RandomBoxPopup, AWatchedAdTakesTheGiftAndRestartsTheHour) {
  RandomBoxPopups f;
  auto ads = UseRewardedAd(true);
  UserRandomBox& box = f.app().UserInfo().userRandomBox;
  // Starts above zero so that the reset to 0 after the ad is visible.
  box._clearCount = 8;
  UIPopupRandomBox* popup = f.OpenGift();
  ASSERT_NE(popup, nullptr);
  f.Run(0.5f);
  engine::GameObject* info = Node(popup->transform(), "Back/Info");
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->activeSelf());
  // Together with the half second above this makes 1.3 s, so the two checks fall on either side of
  // the one-second delay.
  f.Run(0.8f);
  EXPECT_TRUE(info->activeSelf()) << "shown after 1 s";
  const std::string guide = Child<engine::UILabel>(popup->transform(), "Back/Bob/textbg/guide")->text();
  EXPECT_FALSE(guide.empty());
  // A message with no text would show its key, so the label must not begin with the key's prefix.
  EXPECT_EQ(guide.rfind("randombox_message", 0), std::string::npos) << "a shipped message, not its key";

  popup->OnClickOk();
  f.Run(0.5f);
  EXPECT_EQ(f.closedParam, 1);
  EXPECT_EQ(box._clearCount, 0);
  EXPECT_GT(box._nextOpenTick, 0);
  // A taken gift is reported once as an achievement, and also to the pass and pet missions.
  EXPECT_EQ(f.app().achievementUpdates, 1);
  EXPECT_EQ(f.app().lastAchievement.type, ACHIEVE_TYPE::GET_RANDOMBOX);
  EXPECT_EQ(f.app().lastPassMission.kind, PASS_MISSION::BOB_GIFT_COUNT);
  EXPECT_EQ(f.app().lastPetMission.type, PET_MISSION::BOB_GIFT_COUNT);
}

TEST(RandomBoxPopup, NoAdOrAFailedAdLeavesTheGiftUntakenAndTheRecordUnchanged) {
  // Two ways to end up without a reward: no ad is loaded, or a loaded ad is hidden without paying.
  for (bool ready : {false, true}) {
    RandomBoxPopups f;
    auto ads = UseRewardedAd(ready);
    ads->succeed = false;
    UserRandomBox& box = f.app().UserInfo().userRandomBox;
    box._clearCount = 4;
    UIPopupRandomBox* popup = f.OpenGift();
    ASSERT_NE(popup, nullptr);
    f.Run(0.5f);
    popup->OnClickOk();
    f.Run(1.5f);  // a failed ad answers after a second
    EXPECT_FALSE(popup->_isReward) << ready;
    EXPECT_EQ(f.closedParam, -1) << "the popup stays open";
    EXPECT_TRUE(popup->IsCanTouch() || !ready) << "touches come back after the ad";
    // Without an ad, a notice lies on top of the gift popup. It is removed so that the gift popup
    // is the current one when back is pressed; the second condition stops the loop on an empty
    // stack.
    while (UIPopupBase::CurrentPopup() != popup && UIPopupBase::CurrentPopup()) {
      UIPopupBase::Pop(UIPopupBase::CurrentPopup());  // the no-ad notice
    }
    popup->OnKeyBack();
    f.Run(0.5f);
    EXPECT_EQ(f.closedParam, 0);
    EXPECT_EQ(box._clearCount, 4);
    // Minus one is the value of a box that was never taken, so the next check is due again.
    EXPECT_EQ(box._nextOpenTick, -1);
  }
}

TEST(RandomBoxReward, InitGrantsAndSavesAndTheTakeButtonWaitsForTheArt) {
  RandomBoxPopups f;
  const int stars = f.app().UserItem().star;
  UIPopupRandomBoxReward* popup = f.OpenReward();
  ASSERT_NE(popup, nullptr);
  CRecieveItem gift;
  gift.SetStar(15);
  // The gift is added and saved before the animation ends. Stopping the app while the take button
  // is still blocked therefore loses nothing.
  popup->Init(gift);
  EXPECT_EQ(f.app().UserItem().star, stars + 15) << "granted at Init";
  EXPECT_FALSE(popup->CanTake()) << "the star art plays first";
  f.Restart();
  EXPECT_EQ(f.app().UserItem().star, stars + 15) << "saved";
}

TEST(RandomBoxReward, CoinArtWithoutAClipMayBeTakenAtOnceAndTakingConfirms) {
  RandomBoxPopups f;
  const int coins = f.app().UserItem().coins;
  UIPopupRandomBoxReward* popup = f.OpenReward();
  ASSERT_NE(popup, nullptr);
  engine::GameObject* art = Node(popup->transform(), "ui_item/RandomRewardObj/ui_coin0");
  ASSERT_NE(art, nullptr);
  // Takes the clip away before Init runs, so there is nothing for the take button to wait for.
  engine::Destroy(art->GetComponent<engine::Animation>());
  f.Run(0.1f);
  CRecieveItem gift;
  gift.SetCoin(1018);
  popup->Init(gift);
  EXPECT_TRUE(popup->CanTake());
  EXPECT_EQ(Child<engine::UILabel>(popup->transform(), "ui_info")->text().find("1,018") != std::string::npos, true);
  EXPECT_EQ(f.app().UserItem().coins, coins + 1018);
  f.Run(0.6f);
  popup->OnKeyBack();
  // A second press in the same frame must neither disturb the answer nor add the coins again.
  popup->OnKeyBack();
  f.Run(2.0f);
  EXPECT_EQ(f.rewardMsg, static_cast<int>(UIPopupMsg::Ok));
  EXPECT_EQ(f.app().UserItem().coins, coins + 1018) << "taking grants nothing more";
}

TEST(RandomBoxPopup, TheThirdGiftIsThirtyStarsOnlyWithTheAchievementRow) {
  // The number of gifts taken is kept under the achievement row's id. Without the row the popup
  // can't tell that this is the third gift, and it follows the rates.
  for (bool hasRow : {false, true}) {
    RandomBoxPopups f;
    auto& rows = DataManager::Instance()->exportAchieveMainList;
    rows.clear();
    if (hasRow) {
      ExportAchieveMain row;
      row.aid = 77;
      row.atype = ACHIEVE_TYPE::GET_RANDOMBOX;
      rows.push_back(row);
    }
    f.app().UserInfo().achieve.completeData[77].val = 2;  // two gifts before; opening counts the third
    UIPopupRandomBox* popup = f.OpenGift();
    ASSERT_NE(popup, nullptr);
    f.Run(0.5f);
    // Roll 0 means coins by the rates, so 30 stars can only come from the third-gift rule.
    popup->SetReward(0);  // the first coin row by the rates
    f.Run(0.5f);
    EXPECT_EQ(f.closedParam, 1);
    EXPECT_EQ(f.reward._star, hasRow ? 30 : 0) << hasRow;
    const int bonus = DataManager::Instance()->GetCurrentCollectBonus().currentBonus;
    EXPECT_EQ(f.reward._coin, hasRow ? 0 : RandomBoxRules::GiftOf(0, bonus).amount) << "500 and the collect bonus";
  }
}
