/*
 * Works out the time from a local tick count to the next midnight and writes it into a copy of the
 * caller's pattern.
 */
#include "farm/delivery/delivery_help_countdown.h"

#include "foundation/date_time.h"

namespace cardstead::delivery_help {

namespace {
// The search goes on behind the inserted value, so inserted text is never replaced again.
void Replace(std::string& text, const std::string& key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}
}  // namespace

std::string MidnightCountdownText(const std::string& format, int64_t localTicks) {
  // Floor division, so times before the epoch still count to their own midnight.
  int64_t day = localTicks / kTicksPerDay;
  if (localTicks % kTicksPerDay < 0) --day;
  // Exactly at midnight a whole day is left, shown as 24:0:0; 22:58:57 gives 1:1:3.
  const int64_t left = (day + 1) * kTicksPerDay - localTicks;
  const int64_t seconds = left / kTicksPerSecond;
  std::string text = format.empty() ? "{0}:{1}:{2}" : format;
  Replace(text, "{0}", std::to_string(seconds / 3600));
  Replace(text, "{1}", std::to_string(seconds / 60 % 60));
  Replace(text, "{2}", std::to_string(seconds % 60));
  return text;
}

}  // namespace cardstead::delivery_help
