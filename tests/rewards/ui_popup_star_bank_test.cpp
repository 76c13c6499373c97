/*
 * Runs the star bank popup against a fake billing service and a bank record that each test fills
 * before opening. Opening compares lastStarGage with saveStar, animates the gauge when they
 * differ, and blocks touches until the fill is over. Reward rows are then read by their state
 * names, and paid rows go through billing, whose answer the test supplies by hand. The last test
 * checks the countdown text alone, without a popup.
 */
#include <gtest/gtest.h>

#include "rewards/ui_popup_star_bank.h"
#include "shop/shop_test_kit.h"

using namespace cardstead;
using platform::FakeBilling;
using shop_test::Product;

namespace {

// The hub on Saturday 2025-11-29 with the bank's products and a bank this week.
class BankPopup : public shop_test::ShopFixture {
 public:
  BankPopup() {
    products = {Product(31, "cardstead.starbank_1", 1.99f, 2500), Product(41, "cardstead.starbank_2", 4.99f, 6500),
                Product(42, "cardstead.starbank_3", 9.99f, 12000)};
    Lay();
    // The order matters: the old record is cleared first, then Init builds this week's bank from
    // the frozen time. Changing only the stars would leave the dates of the earlier clock in
    // place.
    bank() = {};  // made on the frozen clock, not the one the record was first loaded on
    bank().Init(AppManager::Now());
  }
  UserStarBank& bank() { return app().UserStarBank(); }
  UIPopupStarBank* Open() {
    auto* popup = dynamic_cast<UIPopupStarBank*>(UIPopupBase::Push("ui_popup_starbank"));
    if (popup) popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    return popup;
  }
  // Indexes without a bounds check, so the list must already hold the row; the first test asserts
  // its size of 7 before using this.
  static std::string State(UIPopupStarBank& popup, int id) { return popup.rewardItemList[size_t(id)]->State(); }
};

}  // namespace

TEST(StarBankPopup, AFillFrom250To520FiresTheFirstTwoMarksOnceAndRevealsTheTiers) {
  BankPopup f;
  // Different values make the popup animate from the old amount to the new one. Both must be set
  // before Open, which overwrites lastStarGage with 520 at once, so a second opening would have
  // nothing to fill.
  f.bank().lastStarGage = 250;
  f.bank().saveStar = 520;
  UIPopupStarBank* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->rewardItemList.size(), 7u);
  EXPECT_TRUE(popup->changeStar);
  EXPECT_EQ(f.bank().lastStarGage, 520) << "remembered at once";
  EXPECT_TRUE(f.bank().isView);
  EXPECT_TRUE(f.bank().openMaxStar);
  f.Run(0.8f);
  EXPECT_FALSE(popup->IsCanTouch()) << "no touches while the gauge fills";
  // The gauge counts 1000 stars as 1, so the fill runs from 0.25 to 0.52. A value strictly between
  // them shows the animation is under way, neither unstarted nor finished.
  EXPECT_GT(popup->gaugeValue, 0.25f);
  EXPECT_LT(popup->gaugeValue, 0.52f);
  f.Run(3);
  EXPECT_TRUE(popup->IsGaugeDone());
  EXPECT_TRUE(popup->IsCanTouch());
  EXPECT_FLOAT_EQ(popup->gaugeValue, 0.52f);
  // The entries are counts, not flags: 1 means the mark fired once during the fill, and a 2 would
  // reveal a repeat.
  EXPECT_EQ(popup->markFired, (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ(BankPopup::State(*popup, 0), "claimable");
  EXPECT_EQ(BankPopup::State(*popup, 3), "reached") << "not the current tier";
  EXPECT_EQ(BankPopup::State(*popup, 5), "locked");
  EXPECT_EQ(BankPopup::State(*popup, 1), "locked");

  popup->rewardItemList[3]->OnClickInfoBtn();  // a locked row refuses
  EXPECT_TRUE(f.billing->bought.empty());
  EXPECT_TRUE(popup->IsCanTouch());
}

TEST(StarBankPopup, TheFirstOpeningWithNothingBankedFillsNothingAndTakesTouches) {
  BankPopup f;
  UIPopupStarBank* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->changeStar);
  f.Run(1);
  EXPECT_TRUE(popup->IsCanTouch());
  EXPECT_EQ(popup->markFired, (std::array<int, 3>{0, 0, 0}));
  for (int id = 0; id < 7; ++id) EXPECT_EQ(BankPopup::State(*popup, id), "locked") << id;
}

TEST(StarBankPopup, APaidTierFliesOpensItsBonusRowsAndTheNextTierAndACancelChangesNothing) {
  BankPopup f;
  // Equal amounts mean no fill, so the popup is ready for touches sooner and the test can go
  // straight to buying.
  f.bank().lastStarGage = f.bank().saveStar = 520;
  UIPopupStarBank* popup = f.Open();
  ASSERT_NE(popup, nullptr);
  f.Run(1.5f);
  ASSERT_EQ(BankPopup::State(*popup, 0), "claimable");

  popup->rewardItemList[0]->OnClickInfoBtn();
  ASSERT_EQ(f.billing->bought.size(), 1u);
  EXPECT_FALSE(popup->IsCanTouch());
  // Until billing answers, touches stay blocked. A cancel has to release them and leave both the
  // bank and the row as they were, so that the same row can be bought again below.
  f.billing->Answer({platform::BillingOutcome::Cancelled, 1, "", "cardstead.starbank_1", ""});
  EXPECT_TRUE(popup->IsCanTouch());
  EXPECT_TRUE(f.bank().CanSaveStar);
  EXPECT_EQ(BankPopup::State(*popup, 0), "claimable");

  // Read after the cancelled attempt, so the difference of 300 belongs to the verified purchase
  // alone. It is checked before Run, which shows that the grant doesn't wait for the animation.
  const int stars = f.wallet().star;
  popup->rewardItemList[0]->OnClickInfoBtn();
  f.billing->Answer(FakeBilling::Verified("cardstead.starbank_1", "SB-P1"));
  EXPECT_EQ(f.wallet().star, stars + 300) << "granted before the flight";
  f.Run(6);
  EXPECT_TRUE(popup->IsCanTouch());
  EXPECT_EQ(BankPopup::State(*popup, 0), "obtained");
  EXPECT_EQ(BankPopup::State(*popup, 1), "claimable");
  EXPECT_EQ(BankPopup::State(*popup, 2), "claimable");
  EXPECT_EQ(BankPopup::State(*popup, 3), "claimable") << "tier 1 is reached already";

  // A copy of the wallet, not a reference; otherwise the comparisons below would read the already
  // changed values on both sides.
  const UserItemData before = f.wallet();
  popup->rewardItemList[2]->OnClickInfoBtn();  // one item set
  EXPECT_EQ(f.wallet().hint, before.hint + 1);
  EXPECT_EQ(f.wallet().undo, before.undo + 1);
  EXPECT_EQ(f.wallet().magic, before.magic + 1);
  f.Run(2);
  EXPECT_EQ(BankPopup::State(*popup, 2), "obtained");
  EXPECT_TRUE(popup->IsCanTouch());
}

TEST(StarBankPopup, TheCountdownShowsDaysOrSecondsAndZeroPastTheEnd) {
  struct Case {
    int64_t left;
    const char* text;
  };
  // From one day up the text shows days, hours and minutes and drops the 5 seconds; below a day it
  // shows hours, minutes and seconds. The -1 case shows that an overdue bank stays at zero instead
  // of counting negative.
  const Case cases[] = {{2 * kTicksPerDay + 3 * kTicksPerHour + 4 * kTicksPerMinute + 5 * kTicksPerSecond, "2d 3h 4m"},
                        {5 * kTicksPerHour + 6 * kTicksPerMinute + 7 * kTicksPerSecond, "5h 6m 7s"},
                        {0, "0h 0m 0s"},
                        {-1, "0h 0m 0s"}};
  for (const Case& c : cases) EXPECT_EQ(UIPopupStarBank::FormatRemaining(c.left, "d", "h", "m", "s"), c.text);
}
