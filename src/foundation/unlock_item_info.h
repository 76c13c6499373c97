#pragma once
#include <cstdint>

namespace cardstead {

// One look to announce in the unlock notice: a card design (front or back) or a table design.
struct UnlockItemInfo {
  bool _iscard = false;
  int32_t _id = 0;
  UnlockItemInfo() = default;
  UnlockItemInfo(bool iscard, int32_t id) : _iscard(iscard), _id(id) {}
  bool operator==(const UnlockItemInfo&) const = default;
};

}  // namespace cardstead
