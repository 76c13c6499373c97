#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// The shop's offer service as the features beside it reach it: the shop registers it while it
// runs, so an offer shown elsewhere is obtained and granted by the shop alone.
class IShopOfferHandler : public IEventHandler {
 public:
  // Obtains shop item `shopId` as the shop's own buttons do (billing first when it has a product);
  // the outcome reaches every IShopOfferListener.
  virtual void BuyShopOffer(int shopId) = 0;
};

// Hears the outcome of every offer the shop obtains or fails to, while registered.
class IShopOfferListener : public IEventHandler {
 public:
  virtual void OnShopOfferResult(bool result, int code, int shopId) = 0;
};

}  // namespace cardstead
