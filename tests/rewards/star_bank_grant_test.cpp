/*
 * Follows a star bank purchase from the button press to the granted stars, with a fake store
 * answering in place of the real one. PressMainRow starts the payment and stops banking; the
 * verified answer grants the tier, moves the bank to the next one and saves. Cancelled, failed,
 * replayed and left-over payments are each checked for what they may change. Bonus rows take no
 * payment and go through GrantBonusRow.
 */
#include <gtest/gtest.h>

#include "rewards/star_bank_grant.h"
#include "shop/shop_test_kit.h"

using namespace cardstead;
using platform::BillingOutcome;
using platform::FakeBilling;
using shop_test::Product;

namespace {

struct Outcome {
  bool result;
  int shopId;
};

// The hub on Saturday 2025-11-29 with the bank's three products and an open cycle.
class BankShop : public shop_test::ShopFixture {
 public:
  BankShop() {
    products = {Product(31, "cardstead.starbank_1", 1.99f, 2500), Product(41, "cardstead.starbank_2", 4.99f, 6500),
                Product(42, "cardstead.starbank_3", 9.99f, 12000)};
    Lay();
    // Registered under this fixture's address, which the destructor uses to remove it again.
    InAppManager::onPurchaseResult.Add(this, [this](bool result, int, const std::string&, int shopId) {
      outcomes.push_back({result, shopId});
    });
    bank() = {};  // made on the frozen clock, not the one the record was first loaded on
    bank().Init(AppManager::Now());
  }
  // The event is static and the handler captures this, so leaving it registered would let a later
  // purchase write into a destroyed list.
  ~BankShop() { InAppManager::onPurchaseResult.Remove(this); }
  UserStarBank& bank() { return app().UserStarBank(); }
  std::vector<Outcome> outcomes;
};

}  // namespace

TEST(StarBankGrant, ATierIsGrantedOnlyOnItsVerifiedPaymentOncePerTransactionAndSaved) {
  BankShop f;
  ASSERT_TRUE(f.bank().IsStarBankValidate(AppManager::Now()));
  // Exactly the price in stars of the first tier.
  f.bank().saveStar = 300;
  const int stars = f.wallet().star;
  ASSERT_TRUE(StarBankGrant::PressMainRow(f.bank()));
  ASSERT_EQ(f.billing->bought.size(), 1u);
  EXPECT_EQ(f.billing->bought[0].productId, "cardstead.starbank_1");
  EXPECT_FALSE(f.bank().CanSaveStar);
  EXPECT_FALSE((*f.bank().rewardList)[0].isSetCheck) << "nothing is marked before the payment";
  f.app().AddStar(20, false, false);
  EXPECT_EQ(f.bank().saveStar, 300) << "no banking while the tier is being paid";

  f.billing->Answer(FakeBilling::Verified("cardstead.starbank_1", "SB-T1"));
  // The 20 stars added during the payment went to the wallet only; the other 300 are the tier's
  // own.
  EXPECT_EQ(f.wallet().star, stars + 20 + 300);
  EXPECT_EQ(f.bank().saveStar, 300) << "the tier's own stars are not banked";
  // The current tier has moved on to index 1, while buyTier holds the index just bought, 0.
  EXPECT_EQ(f.bank().currentTier, 1);
  EXPECT_EQ(f.bank().buyTier, 0);
  EXPECT_TRUE(f.bank().CanSaveStar);
  for (int id : {0, 1, 2}) {
    const StarBankReward& row = (*f.bank().rewardList)[size_t(id)];
    EXPECT_TRUE(row.isSetActive && row.isSetUnlock) << id;
    // The payment opens all three rows of the tier but ticks off only the main one. The two bonus
    // rows are still to be claimed.
    EXPECT_EQ(row.isSetCheck, id == 0) << id;
  }
  EXPECT_TRUE(f.wallet().hasPurchaseItem(31));
  EXPECT_EQ(f.billing->finished, std::vector<std::string>{"SB-T1"});
  ASSERT_EQ(f.outcomes.size(), 1u);
  EXPECT_TRUE(f.outcomes[0].result);
  EXPECT_EQ(f.outcomes[0].shopId, InAppManager::ProductShopId(31));

  // The same transaction id arrives again, as a store may repeat it. Neither the tier nor the
  // wallet may move a second time.
  f.billing->Answer(FakeBilling::Verified("cardstead.starbank_1", "SB-T1"));  // replayed
  EXPECT_EQ(f.bank().currentTier, 1);
  EXPECT_EQ(f.wallet().star, stars + 320);

  // Reads the bank and wallet back after a restart, which also shows that the transaction id
  // itself was saved. It is what lets a replay be recognized later.
  f.RestartApp();
  EXPECT_EQ(f.app().UserStarBank().currentTier, 1) << "the tier was saved with its grant";
  EXPECT_EQ(f.wallet().star, stars + 320);
  EXPECT_TRUE(f.wallet().HasGrantedTransaction("SB-T1"));
}

TEST(StarBankGrant, ACancelledOrFailedPaymentChangesNothingButLetsStarsBeBankedAgain) {
  for (BillingOutcome outcome : {BillingOutcome::Cancelled, BillingOutcome::Failed}) {
    BankShop f;
    f.bank().saveStar = 320;
    const int stars = f.wallet().star;
    ASSERT_TRUE(StarBankGrant::PressMainRow(f.bank()));
    f.billing->Answer({outcome, outcome == BillingOutcome::Cancelled ? 1 : 2, "", "cardstead.starbank_1", ""});
    ASSERT_EQ(f.outcomes.size(), 1u);
    EXPECT_FALSE(f.outcomes[0].result);
    EXPECT_EQ(f.outcomes[0].shopId, InAppManager::ProductShopId(31));
    // The failed answer alone doesn't reopen banking in this test, because no popup is there to
    // react to it.
    StarBankGrant::PurchaseEnded(f.bank());  // what the popup does with the answer
    EXPECT_TRUE(f.bank().CanSaveStar);
    EXPECT_EQ(f.bank().currentTier, 0);
    EXPECT_EQ(f.wallet().star, stars);
    EXPECT_FALSE((*f.bank().rewardList)[0].isSetCheck);
    EXPECT_FALSE(f.wallet().hasPurchaseItem(31));
  }
}

TEST(StarBankGrant, APaymentLeftPendingOverAStopIsGrantedAtTheNextStart) {
  BankShop f;
  f.bank().saveStar = 510;
  // The first tier is already bought and 510 stars cover the 500 of the second. The payment is
  // placed straight into the store's pending list, with no button press in this run.
  f.bank().currentTier = 1;
  f.bank().buyTier = 0;
  f.billing->pending = {FakeBilling::Verified("cardstead.starbank_2", "SB-P1")};
  const int stars = f.wallet().star;
  EXPECT_EQ(f.shop().FinishPendingPurchases(), 1);
  // The tier pays its fixed 500 stars, not the 510 that were saved.
  EXPECT_EQ(f.wallet().star, stars + 500);
  EXPECT_EQ(f.bank().currentTier, 2);
  EXPECT_EQ(f.billing->finished, std::vector<std::string>{"SB-P1"});
  // A tier's product paid when that tier is no longer the current one still pays its stars.
  f.billing->pending = {FakeBilling::Verified("cardstead.starbank_1", "SB-P2")};
  EXPECT_EQ(f.shop().FinishPendingPurchases(), 1);
  // 500 from the second tier and 300 from the late first one. The late payment must not move the
  // bank back or forward.
  EXPECT_EQ(f.wallet().star, stars + 800);
  EXPECT_EQ(f.bank().currentTier, 2);
}

TEST(StarBankGrant, ABonusRowGrantsOnceWhenClaimableAndEndsTheExtension) {
  BankShop f;
  StarBankReward& row = (*f.bank().rewardList)[4];  // five item sets
  // A copy, not a reference, so the amounts before the grant stay available for comparison.
  const UserItemData before = f.wallet();
  EXPECT_FALSE(StarBankGrant::GrantBonusRow(f.bank(), row)) << "a locked row refuses";
  // Both flags are set to make the row claimable.
  row.isPlayActive = row.isPlayUnlock = true;
  // Acts as if an extension were running, so that the grant has one to end.
  f.bank().isBuyableTime = true;
  ASSERT_TRUE(StarBankGrant::GrantBonusRow(f.bank(), row));
  EXPECT_EQ(f.wallet().hint, before.hint + 5);
  EXPECT_EQ(f.wallet().undo, before.undo + 5);
  EXPECT_EQ(f.wallet().magic, before.magic + 5);
  EXPECT_TRUE(row.isPlayCheck);
  EXPECT_LT(f.bank().buyEndDate, AppManager::Now()) << "the extension ends with the row";
  EXPECT_FALSE(StarBankGrant::GrantBonusRow(f.bank(), row)) << "once";
  EXPECT_EQ(f.wallet().hint, before.hint + 5);
}
