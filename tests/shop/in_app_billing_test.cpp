/*
 * Tests purchases from BuyShopItem to the grant, with FakeBilling in place of the store. Buying
 * only records a request; the wallet changes when the fake answers with a verified payment, whose
 * transaction id is then saved and finished. Payments still pending after a restart go through
 * FinishPendingPurchases, where the saved ids keep them from being granted twice. BillingShop lays
 * the items, packages and products, and collects what onPurchaseResult reports.
 */
#include <gtest/gtest.h>

#include "shop_test_kit.h"

using namespace shop_test;
using platform::BillingOutcome;
using platform::BillingResult;
using platform::FakeBilling;

namespace {

struct Outcome {
  bool result;
  int code;
  int shopId;
};

// Two packages on one product, a star pack on another.
class BillingShop : public ShopFixture {
 public:
  BillingShop() {
    ExportShopItem pack = Item(202, Category::Star, 0, 12);
    // One purchase of this pack is worth 550 + 50 = 600 stars, the step used in the sums below.
    pack.val = 550;
    pack.bonus = 50;
    // Items 120 and 121 both name product 20, so the product alone can't tell which package was
    // bought.
    items = {pack, Item(120, Category::Package, 0, 20), Item(121, Category::Package, 0, 20)};
    // The two packages give different items, hints and undos, so the wallet shows which one was
    // granted.
    packages = {{1, 120, cardstead::ITEM_TYPE::HINT, 5}, {2, 121, cardstead::ITEM_TYPE::UNDO, 7}};
    products = {Product(12, "cardstead.star_550", 4.99f, 6000), Product(20, "cardstead.pkg", 2.99f, 3300)};
    Lay();
    Listen();
  }
  // Runs after Lay and stores the code and shop id of each result, so tests can also check that no
  // result was reported.
  void Listen() {
    cardstead::InAppManager::onPurchaseResult.Add(this, [this](bool result, int code, const std::string&, int shopId) {
      outcomes.push_back({result, code, shopId});
    });
  }
  std::vector<Outcome> outcomes;
};

TEST(InAppBilling, VerifiedPaymentGrantsOnceAndFinishesItsTransaction) {
  BillingShop f;
  const int stars = f.wallet().star;
  f.shop().BuyShopItem(202);
  ASSERT_EQ(f.billing->bought.size(), 1u);
  EXPECT_EQ(f.billing->bought[0].productId, "cardstead.star_550");
  EXPECT_EQ(f.billing->bought[0].price, "$ 4.99");
  EXPECT_EQ(f.wallet().star, stars) << "nothing before the answer";

  f.billing->Answer(FakeBilling::Verified("cardstead.star_550", "T1"));
  EXPECT_EQ(f.wallet().star, stars + 600);
  EXPECT_EQ(f.billing->finished, std::vector<std::string>{"T1"});
  ASSERT_EQ(f.outcomes.size(), 1u);
  EXPECT_TRUE(f.outcomes[0].result);
  EXPECT_EQ(f.outcomes[0].shopId, 202);

  // T1 is already in the wallet's list of granted transactions, so the replay adds no stars and
  // reports no result.
  f.billing->Answer(FakeBilling::Verified("cardstead.star_550", "T1"));  // replayed
  EXPECT_EQ(f.wallet().star, stars + 600);
  EXPECT_EQ(f.outcomes.size(), 1u);
  // The wallet is read again after the restart, so both the stars and the transaction id must have
  // been saved.
  f.RestartApp();
  EXPECT_EQ(f.wallet().star, stars + 600) << "the grant was saved";
  EXPECT_TRUE(f.wallet().HasGrantedTransaction("T1"));
}

TEST(InAppBilling, CancelFailureAndBadReceiptGrantNothingAndCarryTheCode) {
  // The bad receipt has a transaction id and the other two have none; an id alone must not lead to
  // a grant.
  const BillingResult answers[] = {
      {BillingOutcome::Cancelled, platform::kBillingCancelled, "Cancelled", "cardstead.pkg", ""},
      {BillingOutcome::Failed, platform::kBillingDeclined, "Declined", "cardstead.pkg", ""},
      {BillingOutcome::Failed, platform::kBillingBadReceipt, "Receipt", "cardstead.pkg", "T9"},
  };
  for (const BillingResult& a : answers) {
    SCOPED_TRACE(a.message);
    // A fresh shop for each answer, so the outcomes and the purchase list start empty.
    BillingShop f;
    const int hints = f.wallet().hint;
    f.shop().BuyShopItem(120);
    f.billing->Answer(a);
    EXPECT_EQ(f.wallet().hint, hints);
    EXPECT_TRUE(f.wallet().purchaseList.empty());
    ASSERT_EQ(f.outcomes.size(), 1u);
    EXPECT_FALSE(f.outcomes[0].result);
    EXPECT_EQ(f.outcomes[0].code, a.code);
    EXPECT_EQ(f.outcomes[0].shopId, 120);
  }
}

TEST(InAppBilling, SharedProductGrantsThePackageBoughtAndStrayAnswersNothing) {
  BillingShop f;
  const int hints = f.wallet().hint, undo = f.wallet().undo;
  // 121 is bought because 120 comes first among the items with this product. Picking the first
  // match would grant hints and not undos.
  f.shop().BuyShopItem(121);
  f.billing->Answer(FakeBilling::Verified("cardstead.pkg", "T2"));
  EXPECT_EQ(f.wallet().undo, undo + 7);
  EXPECT_EQ(f.wallet().hint, hints);
  ASSERT_EQ(f.outcomes.size(), 1u);
  EXPECT_EQ(f.outcomes[0].shopId, 121);

  testing_support::LogCapture log;
  // Three answers that match no purchase: an unknown product, a known product without a
  // transaction id, and a failure nobody is waiting for. Each must leave a warning and report no
  // result.
  f.billing->Answer(FakeBilling::Verified("cardstead.unknown", "T3"));
  f.billing->Answer(FakeBilling::Verified("cardstead.pkg", ""));
  f.billing->Answer({BillingOutcome::Failed, 2, "x", "cardstead.pkg", ""});  // nobody asked
  EXPECT_EQ(f.outcomes.size(), 1u);
  EXPECT_EQ(f.wallet().purchaseList, std::vector<int32_t>{121});
  EXPECT_EQ(f.billing->finished, std::vector<std::string>{"T2"}) << "an unknown product stays unfinished";
  EXPECT_GE(log.Count(engine::LogLevel::Warning, "shop:"), 3);
}

TEST(InAppBilling, PendingAtStartGrantedOnceUnlessTheSaveAlreadyHoldsIt) {
  BillingShop f;
  const int stars = f.wallet().star;
  // A stop after the grant's save, before the store heard the finish.
  f.shop().BuyShopItem(202);
  f.billing->Answer(FakeBilling::Verified("cardstead.star_550", "T1"));
  // A stop before anything was saved.
  f.billing->pending = {FakeBilling::Verified("cardstead.star_550", "T1"),
                        FakeBilling::Verified("cardstead.star_550", "T4"),
                        {BillingOutcome::Failed, platform::kBillingBadReceipt, "", "cardstead.star_550", "T5"}};
  // Forgets the finish of T1 made above, so the list shows only what is finished after the
  // restart.
  f.billing->finished.clear();
  f.RestartApp();
  EXPECT_EQ(f.wallet().star, stars + 600);
  // The result counts grants, not payments seen. T1 is already in the save and is only finished,
  // T4 is granted and finished, and T5 has a bad receipt and is neither.
  EXPECT_EQ(f.shop().FinishPendingPurchases(), 1);
  // 600 from the first purchase and 600 from T4.
  EXPECT_EQ(f.wallet().star, stars + 1200);
  EXPECT_EQ(f.billing->finished, (std::vector<std::string>{"T1", "T4"}));
  EXPECT_EQ(f.shop().FinishPendingPurchases(), 0) << "a third start grants nothing";
  EXPECT_EQ(f.wallet().star, stars + 1200);
}

TEST(InAppBilling, ItemWithoutProductIsGrantedAtOnceAndAnUnknownItemFails) {
  BillingShop f;
  f.items.push_back(Item(130, Category::Package));
  f.packages.push_back({3, 130, cardstead::ITEM_TYPE::MAGIC, 2});
  // The items and packages were changed after the constructor laid them, so they have to be laid
  // again to take effect.
  f.Lay();
  const int magic = f.wallet().magic;
  f.shop().BuyShopItem(130);
  // No item has this id. The purchase fails with a reported result, and the store isn't asked.
  f.shop().BuyShopItem(999);
  EXPECT_TRUE(f.billing->bought.empty());
  EXPECT_EQ(f.wallet().magic, magic + 2);
  ASSERT_EQ(f.outcomes.size(), 2u);
  EXPECT_TRUE(f.outcomes[0].result);
  EXPECT_FALSE(f.outcomes[1].result);
}

}  // namespace
