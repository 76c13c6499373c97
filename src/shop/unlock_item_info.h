#pragma once
#include <cstdint>
#include <vector>

namespace cardstead {

// One look to announce in the unlock notice: a card design (front or back) or a table design.
struct UnlockItemInfo {
  bool _iscard = false;
  int32_t _id = 0;
  UnlockItemInfo() = default;
  UnlockItemInfo(bool iscard, int32_t id) : _iscard(iscard), _id(id) {}
  bool operator==(const UnlockItemInfo&) const = default;
};

// least body until the card and table catalogue is built (features): the designs that have become
// available to buy are whatever `purchasable` holds (nothing in play).
struct DesignCatalogue {
  static std::vector<UnlockItemInfo> CanPurchaseUnlockItem() { return purchasable; }
  static inline std::vector<UnlockItemInfo> purchasable;
};

}  // namespace cardstead
