#pragma once
#include <string>

namespace cardstead {

// Moments of a run that the benchmarks read from the optimised program itself: the first time
// the lobby takes touches, the first table on screen (its level choice) and the first dealt
// table, each in monotonic seconds (the clock a parent process starts its own watch on) and in
// game seconds. The script driver's
// `timings LABEL` prints them with the resident memory as one line beginning "timings ".
class RunTimings {
 public:
  // Called by the main scene each frame until every moment is taken.
  static void Watch();
  // The line `timings LABEL` prints: {"label", "now", "game", "rss_MiB", "peak_MiB", "marks"}.
  static std::string Report(const std::string& label);
  // Forgets the moments taken (tests).
  static void Reset();
};

}  // namespace cardstead
