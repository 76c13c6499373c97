#include "platform/billing.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_label.h"
#include "support/test_engine.h"

using platform::BillingOutcome;
using platform::BillingResult;
using platform::DesktopBilling;

namespace {

// Keeps the answers in order, so a test can check how many came as well as what they said. Billing
// is given a plain pointer to it, so tests declare the recorder before the billing object and it
// is destroyed later.
struct Recorder : platform::IBillingListener {
  void OnBillingResult(const BillingResult& r) override { answers.push_back(r); }
  std::vector<BillingResult> answers;
};

// Sends the click straight to the handlers of the object found by path, so no pointer position or
// frame is involved.
void Click(const std::string& path) {
  engine::GameObject* button = engine::GameObject::Find(path);
  ASSERT_TRUE(button) << path;
  engine::UIEventSystem::Notify(button, [](engine::UIEventHandler& h) { h.OnClick(); });
}

DesktopBilling::Options Keyed() {
  DesktopBilling::Options o;
  o.receiptKey = "test-receipt-key";
  return o;
}

std::shared_ptr<DesktopBilling> Make(DesktopBilling::Options o, Recorder& r) {
  auto billing = std::make_shared<DesktopBilling>(std::move(o));
  billing->SetListener(&r);
  return billing;
}

// One billing object goes through a refused second purchase, a cancel and a completed purchase.
// The answer indexes 0, 1 and 2 follow that order.
TEST(DesktopBilling, SheetShowsTheProductAndItsButtonsAnswer) {
  testing_support::TestEngine engine;
  Recorder r;
  auto billing = Make(Keyed(), r);
  billing->Buy({"cardstead.star_550", "550 Stars", "$ 4.99"});
  ASSERT_TRUE(billing->SheetShown());
  EXPECT_EQ(engine::GameObject::Find("Billing Sheet/title")->GetComponent<engine::UILabel>()->text(), "550 Stars");
  EXPECT_EQ(engine::GameObject::Find("Billing Sheet/price")->GetComponent<engine::UILabel>()->text(), "$ 4.99");
  // The refusal arrives at once, and the first sheet stays open so its cancel button can still be
  // clicked below.
  billing->Buy({"other", "", ""});  // one sheet at a time
  ASSERT_EQ(r.answers.size(), 1u);
  EXPECT_EQ(r.answers[0].code, platform::kBillingBusy);

  Click("Billing Sheet/btn_cancel");
  engine.Step();
  ASSERT_EQ(r.answers.size(), 2u);
  EXPECT_EQ(r.answers[1].outcome, BillingOutcome::Cancelled);
  EXPECT_TRUE(r.answers[1].transactionId.empty());
  EXPECT_TRUE(billing->PendingPurchases().empty());

  billing->Buy({"cardstead.star_550", "550 Stars", "$ 4.99"});
  Click("Billing Sheet/btn_buy");
  ASSERT_EQ(r.answers.size(), 3u);
  // Taken as a copy, so it stays valid if a later answer makes the vector grow and move its
  // elements.
  const BillingResult paid = r.answers[2];
  EXPECT_EQ(paid.outcome, BillingOutcome::Verified);
  EXPECT_EQ(paid.productId, "cardstead.star_550");
  EXPECT_FALSE(paid.transactionId.empty());
  ASSERT_EQ(billing->PendingPurchases().size(), 1u) << "paid and not finished";
  billing->Finish(paid.transactionId);
  EXPECT_TRUE(billing->PendingPurchases().empty());
}

// A declined payment and a receipt that fails its check both end as Failed and are told apart only
// by code. Neither may stay pending, or it would be listed again as a purchase to deliver.
TEST(DesktopBilling, SettingsDeclineOrFailTheReceiptAndLeaveNothingPending) {
  struct Case {
    const char* name;
    bool decline, failVerification;
    int code;
  };
  for (const Case& c : {Case{"declined", true, false, platform::kBillingDeclined},
                        Case{"bad receipt", false, true, platform::kBillingBadReceipt}}) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine engine;
    Recorder r;
    DesktopBilling::Options o = Keyed();
    o.decline = c.decline;
    o.failVerification = c.failVerification;
    auto billing = Make(o, r);
    billing->Buy({"p", "t", "$ 1"});
    // Confirm returns true although the purchase then fails, so its return value does not tell
    // whether the payment succeeded.
    ASSERT_TRUE(billing->Confirm());
    ASSERT_EQ(r.answers.size(), 1u);
    EXPECT_EQ(r.answers[0].outcome, BillingOutcome::Failed);
    EXPECT_EQ(r.answers[0].code, c.code);
    EXPECT_TRUE(billing->PendingPurchases().empty());
  }
}

// Each engine on the shared directory stands for one run of the program. The directory is declared
// outside the blocks, so the stored purchase outlives the engine that wrote it.
TEST(DesktopBilling, HeldPurchaseIsListedOnTheNextRunAndATamperedOneFails) {
  testing_support::TempDir dir;
  std::string transaction;
  {
    testing_support::TestEngine engine(dir.path());
    Recorder r;
    DesktopBilling::Options o = Keyed();
    // The purchase is stored but its answer is held back, as if the program had ended before the
    // answer came.
    o.holdVerification = true;
    auto billing = Make(o, r);
    billing->Buy({"p", "t", "$ 1"});
    billing->Confirm();
    EXPECT_TRUE(r.answers.empty()) << "no answer on this run";
  }
  {
    testing_support::TestEngine engine(dir.path());
    Recorder r;
    auto billing = Make(Keyed(), r);
    const auto pending = billing->PendingPurchases();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].outcome, BillingOutcome::Verified);
    EXPECT_EQ(pending[0].productId, "p");
    transaction = pending[0].transactionId;
    // Another key than the one that signed it: the receipt no longer checks.
    DesktopBilling::Options other = Keyed();
    other.receiptKey = "another key";
    // The purchase is still listed under the wrong key, but as Failed, so a caller must look at
    // the outcome and not just at the presence of an entry.
    EXPECT_EQ(Make(other, r)->PendingPurchases()[0].outcome, BillingOutcome::Failed);
    // Garbled storage lists nothing rather than failing.
    const std::string kept = engine::Prefs::GetString(DesktopBilling::kPendingKey);
    engine::Prefs::SetString(DesktopBilling::kPendingKey, "{not json");
    EXPECT_TRUE(billing->PendingPurchases().empty());
    // Puts the saved text back, since Finish needs the stored entry in order to remove it.
    engine::Prefs::SetString(DesktopBilling::kPendingKey, kept);
    billing->Finish(transaction);
  }
  // A third run shows that Finish changed the stored list and not just the memory of the second
  // run.
  testing_support::TestEngine engine(dir.path());
  Recorder r;
  EXPECT_TRUE(Make(Keyed(), r)->PendingPurchases().empty());
}

// Equal inputs must give equal signatures, or a receipt stored in one run could not be checked in
// the next. Each later line changes a single argument, so a signature that ignored one of them
// would be caught.
TEST(DesktopBilling, ReceiptSignatureDependsOnKeyTransactionAndProduct) {
  const std::string base = DesktopBilling::Sign("k", "T1", "p");
  EXPECT_EQ(base.size(), 64u);
  EXPECT_EQ(base, DesktopBilling::Sign("k", "T1", "p"));
  EXPECT_NE(base, DesktopBilling::Sign("k2", "T1", "p"));
  EXPECT_NE(base, DesktopBilling::Sign("k", "T2", "p"));
  EXPECT_NE(base, DesktopBilling::Sign("k", "T1", "q"));
}

}  // namespace
