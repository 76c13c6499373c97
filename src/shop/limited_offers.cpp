/*
 * Keeps an offer's record in the wallet and turns remaining ticks into the countdown texts of the
 * offer popups.
 */
#include "shop/limited_offers.h"

#include <string>

#include "app/popup/counter_flight.h"
#include "foundation/date_time.h"

namespace cardstead::limited_offer {

bool Create(UserItemData& wallet, int id, int hours, int64_t localNow) {
  if (wallet.GetLimitpackageData(id)) return false;
  wallet.AddLimitPackage(UserLimitPackageData(id, hours, localNow));
  return true;
}

std::string TimeText(int64_t remainingTicks, const Units& u) {
  const int64_t totalSeconds = remainingTicks / kTicksPerSecond;
  // Hours, minutes and seconds are remainders: 90061 seconds split into 1 day, 1 hour, 1 minute, 1
  // second.
  const int64_t days = totalSeconds / 86400, hours = totalSeconds / 3600 % 24, minutes = totalSeconds / 60 % 60,
                seconds = totalSeconds % 60;
  const std::string fmt = "{0}{1} {2}{3} {4}{5}";
  // Seconds are dropped from one day up and days below it. Numbers are not padded, so 5 minutes
  // read "5".
  if (remainingTicks >= kTicksPerDay)
    return FillArgs(fmt, {std::to_string(days), u.day, std::to_string(hours), u.hour, std::to_string(minutes), u.min});
  return FillArgs(fmt, {std::to_string(hours), u.hour, std::to_string(minutes), u.min, std::to_string(seconds), u.sec});
}

std::string ZeroTimeText(const Units& u) { return FillArgs("0{0} 0{1} 0{2}", {u.hour, u.min, u.sec}); }

}  // namespace cardstead::limited_offer
