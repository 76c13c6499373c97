#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace platform {

enum class BillingOutcome { Verified = 0, Cancelled = 1, Failed = 2 };

// Codes of the answers; 0 only with Verified.
enum BillingCode : int {
  kBillingOk = 0,
  kBillingCancelled = 1,
  kBillingDeclined = 2,
  kBillingBadReceipt = 3,
  kBillingBusy = 4,
};

// One answer of the store: the product, the store's transaction (empty when nothing was paid) and,
// for a paid one, the receipt the layer checked.
struct BillingResult {
  BillingOutcome outcome = BillingOutcome::Failed;
  int code = kBillingOk;
  std::string message;
  std::string productId;
  std::string transactionId;
};

// What the buyer is shown.
struct BillingProduct {
  std::string productId;
  std::string title;
  std::string price;
};

// Hears every answer, on the main thread.
class IBillingListener {
 public:
  virtual ~IBillingListener() = default;
  virtual void OnBillingResult(const BillingResult& result) = 0;
};

// The store's purchase service. A paid transaction stays pending until the app finishes it, also
// across runs, so a grant lost to a stop can be made on the next start.
class IBilling {
 public:
  virtual ~IBilling() = default;
  virtual void SetListener(IBillingListener* listener) = 0;
  // Answers once through the listener: verified, cancelled or failed. A held verification answers
  // on no run: the purchase is listed pending on the next start.
  virtual void Buy(const BillingProduct& product) = 0;
  // Paid and not finished, each answered verified or (a receipt that does not check) failed.
  virtual std::vector<BillingResult> PendingPurchases() = 0;
  virtual void Finish(const std::string& transactionId) = 0;
};

// Desktop: no store. Buy shows a sheet on a root of its own above every popup ("Billing Sheet":
// title, price, "btn_buy", "btn_cancel"). Buy signs a receipt with the key, keeps the transaction
// pending in the preferences (flushed) and checks the receipt before it answers. The options make
// it decline, fail verification (the receipt is signed with another key) or hold the answer to the
// next start.
class DesktopBilling : public IBilling, public std::enable_shared_from_this<DesktopBilling> {
 public:
  struct Options {
    std::string receiptKey;
    bool decline = false;
    bool failVerification = false;
    bool holdVerification = false;
  };
  static constexpr const char* kPendingKey = "billing_pending";
  static constexpr const char* kSheetName = "Billing Sheet";

  explicit DesktopBilling(Options options) : options_(std::move(options)) {}
  ~DesktopBilling() override;

  void SetListener(IBillingListener* listener) override { listener_ = listener; }
  void Buy(const BillingProduct& product) override;
  std::vector<BillingResult> PendingPurchases() override;
  void Finish(const std::string& transactionId) override;

  // The sheet's buttons; false when no sheet shows.
  bool Confirm();
  bool Cancel();
  bool SheetShown() const { return sheet_.get() != nullptr; }

  // HMAC-SHA256 of the transaction and product under `key`, lower-case hex.
  static std::string Sign(const std::string& key, const std::string& transactionId, const std::string& productId);

 private:
  struct Pending {
    std::string transactionId;
    std::string productId;
    std::string receipt;
  };
  std::vector<Pending> LoadPending() const;
  void SavePending(const std::vector<Pending>& list) const;
  BillingResult Check(const Pending& p) const;
  void CloseSheet();
  void Report(const BillingResult& r) {
    if (listener_) listener_->OnBillingResult(r);
  }

  Options options_;
  IBillingListener* listener_ = nullptr;
  engine::Ref<engine::GameObject> sheet_;
  BillingProduct onSheet_;
};

// Tests: records the calls; the test answers through `listener` (or Answer).
class FakeBilling : public IBilling {
 public:
  void SetListener(IBillingListener* l) override { listener = l; }
  void Buy(const BillingProduct& product) override { bought.push_back(product); }
  std::vector<BillingResult> PendingPurchases() override { return pending; }
  void Finish(const std::string& transactionId) override;
  void Answer(const BillingResult& result) {
    if (listener) listener->OnBillingResult(result);
  }
  static BillingResult Verified(const std::string& productId, const std::string& transactionId) {
    return {BillingOutcome::Verified, kBillingOk, "", productId, transactionId};
  }

  IBillingListener* listener = nullptr;
  std::vector<BillingProduct> bought;
  std::vector<BillingResult> pending;
  std::vector<std::string> finished;
};

}  // namespace platform
