#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hub/shop_offer_handler.h"
#include "foundation/shop_table_rows.h"
#include "foundation/singleton.h"
#include "platform/billing.h"

namespace cardstead {

// The app's offer service: obtains shop items through the store's billing and grants what they
// hold. Every outcome reaches every registered handler, whichever screen asked.
class InAppManager : public ComponentSingleton<InAppManager>,
                     public platform::IBillingListener,
                     public IShopOfferHandler {
 public:
  // result, the billing layer's code, its message, and the shop item it was for (0 none known).
  using PurchaseHandler = std::function<void(bool result, int code, const std::string& message, int shopId)>;

  // The static outcome event; screens add themselves when they wake and remove themselves when
  // destroyed. Handlers added or removed while it runs take effect from the next outcome.
  class PurchaseEvent {
   public:
    void Add(const void* owner, PurchaseHandler handler) { handlers_.push_back({owner, std::move(handler)}); }
    void Remove(const void* owner);
    void Invoke(bool result, int code, const std::string& message, int shopId) const;
    size_t Count() const { return handlers_.size(); }

   private:
    std::vector<std::pair<const void*, PurchaseHandler>> handlers_;
  };
  static inline PurchaseEvent onPurchaseResult;

  // The billing layer from now on (tests hand in the fake); without one the desktop layer is made
  // from the settings on first use.
  void SetBilling(std::shared_ptr<platform::IBilling> billing);
  platform::IBilling& Billing();

  bool IsCountAnimation() const { return isCountAnimation_; }
  void SetIsCountAnimation(bool value) { isCountAnimation_ = value; }

  // Obtains a shop item: one with a product goes through billing and is granted only when its
  // payment is verified; one without is granted at once. The outcome is announced either way.
  void BuyShopItem(int shopId);
  void BuyShopOffer(int shopId) override { BuyShopItem(shopId); }
  // Products no shop item sells (the star bank's tiers): a feature registers the grant of its
  // product row, which grants and saves once the transaction is recorded; it answers false when
  // nothing was granted. Their outcomes carry ProductShopId(product row) as the shop item.
  using ProductGrant = std::function<bool(const ExportIAB& product)>;
  static void SetProductGrant(int iabId, ProductGrant grant);
  static constexpr int ProductShopId(int iabId) { return -iabId; }
  // Buys a registered product through billing; its grant runs only when the payment is verified.
  void BuyProduct(int iabId, const std::string& title);

  // Grants the item's contents, records it and saves (a null item does nothing).
  void GiveItmeFromShopData(const ExportShopItem* item);
  void GiveItmeFromShopDataById(int shopId);
  static void ExecuteResult(bool result, int code, const std::string& message, int shopId = 0);

  // Before the lobby: every paid, unfinished purchase is finished, granted first when its
  // transaction is not in the saved record. Answers how many were granted.
  int FinishPendingPurchases();

  void OnBillingResult(const platform::BillingResult& result) override;

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  // The grant of one verified transaction; false when nothing was granted.
  bool GrantTransaction(const platform::BillingResult& paid, int requestedShopId, int* shopId);
  void Grant(const ExportShopItem& item, const std::string& transactionId);
  int TakeRequest(const std::string& productId);

  std::shared_ptr<platform::IBilling> billing_;
  bool isCountAnimation_ = true;
  // Products asked for and the shop item each was bought from (packages may share a product).
  std::vector<std::pair<std::string, int>> requests_;
};

}  // namespace cardstead
