// The driver's "clock +M": a script that holds the clock (the setting FixedUtcNow) lets M minutes
// pass on it, so products ripen and days turn without waiting on the wall clock.
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "foundation/date_time.h"
#include "foundation/running_clock.h"

namespace cardstead {
namespace {

std::optional<std::string> ClockCommand(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].size() < 2 || args[0][0] != '+')
    return std::string("clock takes +MINUTES (clock +30)");
  const std::string number = args[0].substr(1);
  double minutes = 0;
  size_t used = 0;
  try {
    minutes = std::stod(number, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != number.size() || !std::isfinite(minutes) || minutes < 0)
    return "clock takes a finite number of minutes from 0 on: '" + args[0] + "'";
  const double ticks = std::round(minutes * static_cast<double>(kTicksPerMinute));
  const std::optional<int64_t> held = Clock::FrozenUtc();
  if (!held) {
    if (ticks <= static_cast<double>(kMaxTicks - Clock::UtcNowTicks()) && running_clock::ShiftRunningUtc(static_cast<int64_t>(ticks)))
      return std::nullopt;
    return std::string("clock needs a held or started clock (the setting FixedUtcNow or StartUtcNow)");
  }
  if (ticks > static_cast<double>(kMaxTicks - *held)) return "clock +" + number + " passes the last date";
  Clock::FreezeUtcForTests(*held + static_cast<int64_t>(ticks));
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("clock", &ClockCommand));

}  // namespace cardstead
