// The driver's "network" command. Scripts run on game time and replies come on the wall clock, so
// a script that taps something sending requests says "network" to let them finish first.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "engine/net/http.h"

namespace cardstead {
namespace {

// Waits until no transfer is in flight and runs the completions they queued (again while those send
// more at once); the routines waiting on them go on from the next frame. Fails when transfers are
// still running after the limit (seconds, 15 unless given).
std::optional<std::string> NetworkCommand(const std::vector<std::string>& args) {
  if (args.size() > 1) return std::string("network takes at most a limit in seconds");
  double limit = 15;
  if (!args.empty()) {
    try {
      size_t used = 0;
      limit = std::stod(args[0], &used);
      if (used != args[0].size() || !(limit >= 0 && limit <= 600)) throw std::invalid_argument(args[0]);
    } catch (const std::exception&) {
      return "network takes a limit of 0 to 600 seconds: '" + args[0] + "'";
    }
  }
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return std::string("network needs a running engine");
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  for (;;) {
    while (engine::Http::InFlight() > 0) {
      if (std::chrono::steady_clock::now() > until)
        return std::to_string(engine::Http::InFlight()) + " transfers still running after " +
               (args.empty() ? std::string("15") : args[0]) + " seconds";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (engine->actions().size() == 0) return std::nullopt;
    engine->actions().Drain();
  }
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("network", &NetworkCommand));

}  // namespace cardstead
