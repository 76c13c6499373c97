#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// A seeded stream of random touches for the script driver: taps and drags anywhere on the
// screen, a back key every ~700 actions and a focus loss every ~3,000. The same seed and count
// give the same script.
struct MonkeyPlan {
  uint32_t seed = 1;
  int actions = 2500;
  int width = 360, height = 640;  // the headless frame the touches land on
};

namespace monkey_detail {

constexpr int kMarkEvery = 5;
// A hang is judged by the program's own CPU time, so a loaded machine that gives it little CPU
// is not taken for one; a program that spends no CPU at all (a deadlock) is caught by the wall
// clock, with room for a start that waits its turn on a busy machine.
constexpr int kHangCpuMs = 10000;
constexpr int kHangWallMs = 180000;
constexpr size_t kTailBytes = 16384;

class Dice {
 public:
  explicit Dice(uint32_t seed) : rng_(seed) {}
  // Whole numbers in [lo, hi], from the generator's raw words: the distributions differ between
  // standard libraries and the script must not.
  int In(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<uint32_t>(hi - lo + 1)); }
  bool Chance(int percent) { return In(0, 99) < percent; }

 private:
  std::mt19937 rng_;
};

inline std::string Point(Dice& d, const MonkeyPlan& p) {
  return std::to_string(d.In(0, p.width - 1)) + "," + std::to_string(d.In(0, p.height - 1));
}

}  // namespace monkey_detail

// One script line (or a few) per action, in order.
inline std::vector<std::string> MonkeyActions(const MonkeyPlan& plan) {
  monkey_detail::Dice d(plan.seed);
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(plan.actions));
  // The first focus loss comes early enough for a short run to meet one.
  int nextBack = d.In(600, 800), nextFocus = d.In(1200, 2400);
  for (int i = 0; i < plan.actions; ++i) {
    if (i == nextBack) {
      nextBack += d.In(600, 800);
      out.push_back("key back");
    } else if (i == nextFocus) {
      nextFocus += d.In(2700, 3300);
      out.push_back("focus off\nframes " + std::to_string(d.In(2, 30)) + "\nfocus on");
    } else if (d.Chance(15)) {
      const int ms = d.In(30, 250);
      out.push_back("drag " + Point(d, plan) + " " + Point(d, plan) + " " + std::to_string(ms / 1000.0).substr(0, 5));
    } else if (d.Chance(3)) {
      out.push_back("frames " + std::to_string(d.In(5, 30)));
    } else {
      std::string tap = "tap " + Point(d, plan);
      // Most taps come in a burst; some let a show or a flight run on a little.
      if (d.Chance(20)) tap += "\nframes " + std::to_string(d.In(1, 4));
      out.push_back(tap);
    }
  }
  return out;
}

// The script from action `from` on, with a `timings monkey:N` mark after every few actions so a
// watcher sees how far the run got.
inline std::string MonkeyScript(const std::vector<std::string>& actions, int from) {
  std::string s;
  for (int i = from; i < static_cast<int>(actions.size()); ++i) {
    s += actions[static_cast<size_t>(i)] + "\n";
    if ((i + 1) % monkey_detail::kMarkEvery == 0 || i + 1 == static_cast<int>(actions.size()))
      s += "timings monkey:" + std::to_string(i + 1) + "\n";
  }
  return s;
}

}  // namespace testing_support
