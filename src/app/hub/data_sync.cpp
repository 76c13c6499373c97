/*
 * Builds the sync question's text from each copy's counter and save date, with ShortDate cutting
 * the ISO form down to minutes, or giving "-" for a date of zero or less.
 */
#include "app/hub/data_sync.h"

#include "foundation/date_time.h"

namespace cardstead {
namespace {
std::string ShortDate(int64_t ticks) {
  if (ticks <= 0) return "-";
  std::string iso = DateTime{ticks, DateTimeKind::Unspecified}.ToIso();
  // Sixteen characters end at the minutes, as in 2024-05-01T10:30.
  if (iso.size() > 16) iso.resize(16);
  for (char& c : iso)
    if (c == 'T') c = ' ';
  return iso;
}
}  // namespace

std::string DataSyncQuestionText(const std::string& askText, int64_t localSid, int64_t localDate, int64_t cloudSid,
                                 int64_t cloudDate) {
  return askText + "\n" + std::to_string(localSid) + " (" + ShortDate(localDate) + ") / " + std::to_string(cloudSid) +
         " (" + ShortDate(cloudDate) + ")";
}

}  // namespace cardstead
