#pragma once
#include <cstdint>

#include "foundation/json_helper.h"

namespace cardstead {

// The player's saved record of one farm object: its built form and its current product.
struct UserObjectInfo {
  int32_t oid = 0;
  int32_t step = 0;   // 0: known (a site or a pending record) but not built
  int64_t btime = 0;  // UTC ticks
  int32_t ctime = 0;  // minutes
  int32_t ccount = 0;

  void SetBuildStep(int32_t buildStep) { step = buildStep; }
  void SetProductInfo(int64_t build_time, int32_t product_time, int32_t product_count) {
    btime = build_time;
    ctime = product_time;
    ccount = product_count;
  }
  bool HasProduct() const { return ctime >= 1 && ccount > 0; }

  bool operator==(const UserObjectInfo&) const = default;

  static constexpr auto JsonFields() {
    using T = UserObjectInfo;
    return std::make_tuple(Field("UFS0", &T::oid), Field("UFS1", &T::step), Field("UFS2", &T::btime),
                           Field("UFS3", &T::ctime), Field("UFS4", &T::ccount));
  }
};

}  // namespace cardstead
