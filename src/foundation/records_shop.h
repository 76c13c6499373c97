/*
 * Holds three shop records as plain values, with just enough logic to fill, clear and test them.
 * Each lists its stored fields in JsonFields, and none reads a clock itself. The caller passes the
 * time and must match the clock: UTC ticks for the resale offer, local ticks for the package
 * offer.
 */
#pragma once
#include <cstdint>
#include <string>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

namespace cardstead {

// One no-ads pass; the root record keeps at most one per kind.
struct UserNoAdsPass {
  NoAdsType noAdsType = NoAdsType::Base;
  DateTime startDate;
  DateTime endDate;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("NAP01", &UserNoAdsPass::noAdsType), Field("NAP02", &UserNoAdsPass::startDate),
                           Field("NAP03", &UserNoAdsPass::endDate));
  }
};

// The shop's resale offer.
struct UserResaleData {
  int32_t tId = 0;
  int32_t shopId = 0;
  int64_t expires = 0;  // UTC ticks; 0 none
  bool noti = false;

  // Leaves noti as it was, so clearing an offer does not clear that flag.
  void Reset() { tId = shopId = 0, expires = 0; }
  // Does not touch tId, which keeps its earlier value.
  void SetData(int shop_id, int64_t expires_) { shopId = shop_id, expires = expires_; }
  bool HasResaleData() const { return shopId >= 1 && expires >= 1; }
  // An offer with expires 0 never counts as expired, and one at exactly its end tick has not
  // expired yet.
  bool IsExpires(int64_t utcNowTicks) const { return expires > 0 && expires < utcNowTicks; }

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("RS01", &UserResaleData::tId), Field("RS02", &UserResaleData::shopId),
                           Field("RS03", &UserResaleData::expires), Field("RS04", &UserResaleData::noti));
  }
};

// One limited-time package offer.
struct UserLimitPackageData {
  int64_t endTime = -1;  // local ticks
  std::string endDate;
  DateTime endTimeDate = DateTime::MinValue();
  int32_t itemID = -1;
  bool isOpened = false;

  UserLimitPackageData() = default;
  // Only endTime and itemID are set, so endDate stays empty and endTimeDate stays at MinValue.
  UserLimitPackageData(int id, int hour, int64_t localNowTicks)
      : endTime(localNowTicks + hour * kTicksPerHour), itemID(id) {}

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("LP01", &UserLimitPackageData::endTime),
                           Field("endDate", &UserLimitPackageData::endDate),
                           Field("endTimeDate", &UserLimitPackageData::endTimeDate),
                           Field("LP02", &UserLimitPackageData::itemID), Field("LP03", &UserLimitPackageData::isOpened));
  }
};

}  // namespace cardstead
