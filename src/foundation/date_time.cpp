/*
 * Converts between tick counts and calendar fields, supplies the UTC and local clocks, and writes
 * and reads ISO 8601 text. The UTC clock takes its time from a frozen instant if there is one,
 * then from a running source of seconds, then from the system; local time adds the platform's zone
 * offset to it. The frozen instant and the running source are file-level state shared by every
 * caller and held without a lock. Text is parsed into fields, turned into ticks and given a kind,
 * and ToIso uses that kind to choose the suffix.
 */
#include "foundation/date_time.h"
#include "foundation/running_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace cardstead {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the end.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. The adjustment makes the division round down for negative
  // years too.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days since 1 March: for 6 May the months give (153 * 2 + 2) / 5 = 61, and the day adds 5,
  // making 66.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 306 = days from 0000-03-01 to 0001-01-01
}

std::optional<int64_t> frozenUtc;
// A clock started at an instant and run on a source of seconds: its start, the source's reading
// then, and the source.
int64_t runStartUtc = 0;
double runStartSeconds = 0;
std::function<double()> runSeconds;

}  // namespace

// The inverse of CivilToTicks for counts from zero up. Division truncates toward zero, so a
// negative count would leave negative time fields.
CivilTime TicksToCivil(int64_t ticks) {
  CivilTime c;
  int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  const int64_t z = days + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term keeps day 146096, the final day
  // of an era, in year 399 instead of 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // For ticks 0, doy is 306 and mp is 10, which becomes month 1, day 1 and, with the January carry
  // below, year 1.
  const int64_t mp = (5 * doy + 2) / 153;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
  c.hour = static_cast<int>(rest / kTicksPerHour);
  rest %= kTicksPerHour;
  c.minute = static_cast<int>(rest / kTicksPerMinute);
  rest %= kTicksPerMinute;
  c.second = static_cast<int>(rest / kTicksPerSecond);
  c.fraction = rest % kTicksPerSecond;
  return c;
}

int64_t CivilToTicks(int year, int month, int day, int hour, int minute, int second) {
  // The 64-bit constants widen each product; a single day of ticks already exceeds 32 bits.
  return DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
         second * kTicksPerSecond;
}

int64_t Clock::UtcNowTicks() {
  if (frozenUtc) return *frozenUtc;
  if (runSeconds)
    return runStartUtc + static_cast<int64_t>((runSeconds() - runStartSeconds) * static_cast<double>(kTicksPerSecond));
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 nanoseconds, hence the division.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int64_t Clock::LocalOffsetTicks(int64_t utcTicks) {
  const std::time_t secs = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  // If the platform cannot convert the time, local time equals UTC.
  if (!localtime_r(&secs, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

int64_t Clock::LocalNowTicks() {
  // One reading serves both the time and its offset, so they describe the same instant.
  const int64_t utc = UtcNowTicks();
  return utc + LocalOffsetTicks(utc);
}

void Clock::FreezeUtcForTests(std::optional<int64_t> utcTicks) { frozenUtc = utcTicks; }
std::optional<int64_t> Clock::FrozenUtc() { return frozenUtc; }

// The source is read once before it is moved away, and later readings count from that value. An
// empty function ends the running clock, and a frozen instant still takes precedence.
void running_clock::RunUtcFrom(int64_t utcTicks, std::function<double()> seconds) {
  runStartUtc = utcTicks;
  runStartSeconds = seconds ? seconds() : 0;
  runSeconds = std::move(seconds);
}

// Moves the start rather than the source, so elapsed seconds keep counting. Returns false when no
// source is running.
bool running_clock::ShiftRunningUtc(int64_t ticks) {
  if (!runSeconds) return false;
  runStartUtc += ticks;
  return true;
}

std::string DateTime::ToIso() const {
  const CivilTime c = TicksToCivil(ticks);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                        c.second);
  std::string out(buf, static_cast<size_t>(n));
  if (c.fraction != 0) {
    char frac[16];
    // Padding to seven digits keeps leading zeros: 50000 ticks becomes "0050000" and is then
    // trimmed to "005".
    std::snprintf(frac, sizeof frac, "%07lld", static_cast<long long>(c.fraction));
    std::string f(frac);
    while (!f.empty() && f.back() == '0') f.pop_back();
    out += "." + f;
  }
  if (kind == DateTimeKind::Utc) {
    out += "Z";
  } else if (kind == DateTimeKind::Local) {
    // The offset in force at this local instant (taken at the same wall reading as UTC; close enough
    // except inside a daylight-saving jump).
    const int64_t off = Clock::LocalOffsetTicks(ticks) / kTicksPerMinute;
    // The sign is printed separately, so -210 minutes reads "-03:30".
    const int64_t a = off < 0 ? -off : off;
    std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", off < 0 ? '-' : '+', static_cast<long long>(a / 60),
                  static_cast<long long>(a % 60));
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseTableDate(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::string iso(text);
  if (iso.size() > 10 && iso[10] == ' ') iso[10] = 'T';
  std::optional<DateTime> out = ParseIso(iso);
  // Only text without a zone is taken as local; a trailing "Z" keeps its UTC kind.
  if (out && out->kind == DateTimeKind::Unspecified) out->kind = DateTimeKind::Local;
  return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
  // Checks its own bounds and writes the result only when all the characters are digits.
  auto digits = [&](size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
  };
  int y, mo, d, h, mi, se;
  // The length test comes before the direct indexing, and short-circuiting keeps that order.
  if (!digits(0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d) ||
      s[10] != 'T' || !digits(11, 2, h) || s[13] != ':' || !digits(14, 2, mi) || s[16] != ':' ||
      !digits(17, 2, se)) {
    return std::nullopt;
  }
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  size_t pos = 19;
  int64_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int count = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      // Digits past the seventh are read but dropped without rounding.
      if (count < 7) {
        fraction = fraction * 10 + (s[pos] - '0');
        ++count;
      }
      ++pos;
    }
    if (count == 0) return std::nullopt;
    // Scales short fractions to ticks: ".5" becomes 5000000.
    for (; count < 7; ++count) fraction *= 10;
  }
  DateTime out;
  out.ticks = CivilToTicks(y, mo, d, h, mi, se) + fraction;
  if (pos == s.size()) return out;
  if (s[pos] == 'Z' && pos + 1 == s.size()) {
    out.kind = DateTimeKind::Utc;
    return out;
  }
  int oh, om;
  if ((s[pos] != '+' && s[pos] != '-') || pos + 6 != s.size() || !digits(pos + 1, 2, oh) || s[pos + 3] != ':' ||
      !digits(pos + 4, 2, om)) {
    return std::nullopt;
  }
  const int64_t offset = (s[pos] == '-' ? -1 : 1) * (oh * kTicksPerHour + om * kTicksPerMinute);
  // A written offset names a local time: convert it to this device's local time.
  const int64_t utc = out.ticks - offset;
  // "07:08:09+09:00" is 22:08:09 UTC the day before; on a device at +02:00 it becomes 00:08:09 on
  // the written day.
  out.ticks = utc + Clock::LocalOffsetTicks(utc);
  out.kind = DateTimeKind::Local;
  return out;
}

}  // namespace cardstead
