#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cardstead {

// Instants are stored as 64-bit tick counts: 100 ns units since 0001-01-01 00:00.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the largest representable instant.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;  // ticks below one second
};

CivilTime TicksToCivil(int64_t ticks);
// Ticks of a calendar date and time; no range check beyond what the caller passes.
int64_t CivilToTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The wall clocks. Tests may freeze them; the app hub's clocks are built on these.
class Clock {
 public:
  static int64_t UtcNowTicks();
  static int64_t LocalNowTicks();
  // Local time minus UTC at the UTC instant `utcTicks`, in ticks.
  static int64_t LocalOffsetTicks(int64_t utcTicks);
  // Freezes the UTC clock at `utcTicks`; nullopt lets it run again.
  static void FreezeUtcForTests(std::optional<int64_t> utcTicks);
  // The instant the UTC clock is held at, or none while it runs.
  static std::optional<int64_t> FrozenUtc();
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date-time value as saved records hold it: ticks plus whether they are UTC, local or neither.
// In JSON it is ISO 8601 text that reads back exactly.
struct DateTime {
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime MinValue() { return {0, DateTimeKind::Unspecified}; }
  static DateTime MaxValue() { return {kMaxTicks, DateTimeKind::Unspecified}; }
  static DateTime LocalNow() { return {Clock::LocalNowTicks(), DateTimeKind::Local}; }
  static DateTime UtcNow() { return {Clock::UtcNowTicks(), DateTimeKind::Utc}; }

  // "2024-05-06T07:08:09.123+09:00": up to seven fraction digits with trailing zeros dropped,
  // then the offset for local time, "Z" for UTC, nothing for unspecified.
  std::string ToIso() const;
  static std::optional<DateTime> ParseIso(std::string_view text);
  // A table's or the remote settings' start date: "yyyy-MM-dd HH:mm:ss" or the same with a 'T',
  // read as local time; none when it does not read.
  static std::optional<DateTime> ParseTableDate(std::string_view text);

  bool operator==(const DateTime&) const = default;
};

}  // namespace cardstead
