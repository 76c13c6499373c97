#pragma once
#include <cstdint>

namespace cardstead {

struct UserFarmingData;

// Granting the day's garden harvest and reporting its doubling ad, in the order the ledger, the
// bubble and the missions expect.
struct FarmingHarvest {
  // The ledger's source for the harvest.
  static constexpr const char* kCurrencySource = "garden";
  static constexpr const char* kAdDoubleEvent = "FARMING_COIN_DOUBLE";

  // Takes the harvest of `coins`: the ledger (before the grant, so it reads the old balance), the
  // coins, the record's reset, the bubble, the missions and one save.
  static void Take(UserFarmingData& record, int32_t coins);
  // A completed doubling ad: its pass mission, analytics and attribution reports.
  static void ReportAdDouble();
};

}  // namespace cardstead
