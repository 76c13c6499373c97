/*
 * Runs short scripts with the clock command on a test engine and reads the clock back in ticks.
 * Play ticks the script from the engine's input callback, one engine step at a time, while the
 * tests put the clock in a running, held or started state beforehand. That state is static and
 * outlasts a test, so tests that change it put it back at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/driver/screen_host.h"
#include "engine/driver/script.h"
#include "foundation/date_time.h"
#include "foundation/running_clock.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

constexpr int64_t kHeld = 638'000'000'000'000'000;

// Plays a script to its end; answers its failure, empty when it passed.
std::string Play(testing_support::TestEngine& engine, const std::string& source) {
  std::string error;
  std::unique_ptr<engine::Script> script = engine::Script::Parse(source, &error);
  if (!script) return "unreadable: " + error;
  engine::ScreenScriptHost host;
  // The callback refers to the local script and host, so it has to be cleared after the loop,
  // before both go out of scope.
  engine->onInput = [&] { script->Tick(host); };
  for (int i = 0; i < 60 && !script->finished(); ++i) engine.Step();
  engine->onInput = nullptr;
  return script->error();
}

TEST(ClockCommand, MovesTheHeldClockOnByMinutes) {
  testing_support::TestEngine engine;
  Clock::FreezeUtcForTests(kHeld);
  EXPECT_EQ(Play(engine, "clock +30\nclock +0.5\n"), "");
  EXPECT_EQ(Clock::UtcNowTicks(), kHeld + 30 * kTicksPerMinute + 30 * kTicksPerSecond);
  Clock::FreezeUtcForTests(std::nullopt);
}

TEST(ClockCommand, RefusesARunningClockAndMinutesThatAreNotAFiniteForwardNumber) {
  testing_support::TestEngine engine;
  EXPECT_NE(Play(engine, "clock +5\n").find("line 1: clock needs a held or started clock"), std::string::npos);
  Clock::FreezeUtcForTests(kHeld);
  // The last two fail for different reasons: 1e400 is beyond a double, while 1e300 is finite but
  // far too many minutes for 64-bit ticks.
  for (const char* line : {"clock +inf", "clock +nan", "clock +ten", "clock 30", "clock +-5", "clock +5m", "clock",
                           "clock +1e400", "clock +1e300"}) {
    const std::string error = Play(engine, std::string(line) + "\n");
    EXPECT_NE(error.find("line 1: clock"), std::string::npos) << line << ": " << error;
    EXPECT_EQ(Clock::UtcNowTicks(), kHeld) << line;
  }
  Clock::FreezeUtcForTests(std::nullopt);
}

TEST(ClockCommand, AStartedClockRunsOnItsSourceAndMovesOn) {
  testing_support::TestEngine engine;
  double seconds = 100;
  running_clock::RunUtcFrom(kHeld, [&seconds] { return seconds; });
  // Time is measured from the source's value at the start, so 112.5 - 100 gives 12.5 seconds.
  seconds = 112.5;
  EXPECT_EQ(Clock::UtcNowTicks(), kHeld + 12 * kTicksPerSecond + kTicksPerSecond / 2);
  EXPECT_EQ(Play(engine, "clock +2\n"), "");
  EXPECT_EQ(Clock::UtcNowTicks(), kHeld + 2 * kTicksPerMinute + 12 * kTicksPerSecond + kTicksPerSecond / 2);
  // A held clock wins over a started one.
  Clock::FreezeUtcForTests(kHeld);
  EXPECT_EQ(Clock::UtcNowTicks(), kHeld);
  Clock::FreezeUtcForTests(std::nullopt);
  // The source lambda refers to the local seconds, so it is replaced before the test returns.
  running_clock::RunUtcFrom(0, {});
}

}  // namespace
}  // namespace cardstead
