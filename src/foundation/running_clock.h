#pragma once
#include <cstdint>
#include <functional>

namespace cardstead::running_clock {

// Starts the UTC clock (Clock::UtcNowTicks) at `utcTicks` and runs it on `seconds`, the game's
// time, so a scripted run can reach a moment and watch countdowns pass; an empty source lets
// the system clock run again. A held clock (FreezeUtcForTests) wins over a started one.
void RunUtcFrom(int64_t utcTicks, std::function<double()> seconds);
// Moves a started clock on; false when none runs.
bool ShiftRunningUtc(int64_t ticks);

}  // namespace cardstead::running_clock
