// The optimised program started as a player starts it: launch to the first intro frame, the peak
// resident memory once the main scene runs, and the CPU the main scene takes while it idles at its
// frame cap in a window. Windowed cases need a display (scripts/bench runs them under Xvfb).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_engine.h"

extern char** environ;

namespace {

struct Run {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  double peakMiB = 0;
  int status = -1;
};

// Runs the game for `frames` frames on a new data folder.
Run RunGame(bool headless, long frames) {
  testing_support::TempDir data;
  std::vector<std::string> args{CARDSTEAD_EXE, "--frames", std::to_string(frames), "--data-dir", data.path().string()};
  if (headless) args.push_back("--headless");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // No sound device is wanted for a measurement, and none may exist.
  std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) {
    posix_spawn_file_actions_destroy(&quiet);
    return run;
  }
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool NeedDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display: run under xvfb-run (scripts/bench does)");
  return false;
}

// Launch to the end of the first frame; the time includes the program's exit, so it is an upper
// bound on launch to first frame.
void LaunchToFirstIntroFrame(benchmark::State& state, bool headless) {
  if (!headless && !NeedDisplay(state)) return;
  for (auto _ : state) {
    const Run run = RunGame(headless, 1);
    if (run.status != 0) {
      state.SkipWithError("the game did not run its first frame");
      return;
    }
    state.SetIterationTime(run.wallSeconds);
  }
}
void BM_LaunchToFirstIntroFrameHeadless(benchmark::State& state) { LaunchToFirstIntroFrame(state, true); }
void BM_LaunchToFirstIntroFrameWindowed(benchmark::State& state) { LaunchToFirstIntroFrame(state, false); }
BENCHMARK(BM_LaunchToFirstIntroFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaunchToFirstIntroFrameWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Peak resident memory of a run that has reached the main scene and idled in it.
void BM_MainScenePeakMemory(benchmark::State& state) {
  const bool headless = state.range(0) != 0;
  if (!headless && !NeedDisplay(state)) return;
  Run run;
  for (auto _ : state) run = RunGame(headless, 600);
  if (run.status != 0) state.SkipWithError("the game did not run to its end");
  state.counters["peak_resident_MiB"] = run.peakMiB;
}
BENCHMARK(BM_MainScenePeakMemory)->Arg(1)->Arg(0)->ArgName("headless")->Unit(benchmark::kMillisecond)->Iterations(1);

// The main scene's share of one core at the frame cap: two windowed runs of different lengths,
// both long past the intro, so that start-up cancels out of the difference.
void BM_MainSceneIdleCpuWindowed(benchmark::State& state) {
  if (!NeedDisplay(state)) return;
  double share = 0;
  for (auto _ : state) {
    const Run shortRun = RunGame(false, 420);
    const Run longRun = RunGame(false, 780);
    if (shortRun.status != 0 || longRun.status != 0) {
      state.SkipWithError("the game did not run to its end");
      return;
    }
    const double wall = longRun.wallSeconds - shortRun.wallSeconds;
    share = wall > 0 ? (longRun.cpuSeconds - shortRun.cpuSeconds) / wall : 0;
  }
  state.counters["core_percent"] = share * 100;
}
BENCHMARK(BM_MainSceneIdleCpuWindowed)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
