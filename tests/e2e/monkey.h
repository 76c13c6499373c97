#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/monkey_script.h"
#include "e2e/player_folder.h"

extern char** environ;

namespace testing_support {

// How a run went: empty `fault` when the program took every action without a sanitizer report,
// a crash or a hang, and the player's record read back afterwards.
struct MonkeyRun {
  std::string fault;
  std::string output;  // the tail of the program's output, and any sanitizer report whole
  int actionsDone = 0;
  int starts = 0;  // a tap on the exit question's OK ends the program; the run starts it again
  double seconds = 0;
};

namespace monkey_detail {

struct Start {
  int exitCode = -1, signal = 0;
  bool hung = false;
  int lastMark = -1;
  std::string output;
};

inline bool SanitizerReport(const std::string& out) {
  for (const char* m : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "ERROR: UndefinedBehaviorSanitizer"})
    if (out.find(m) != std::string::npos) return true;
  return false;
}

// The CPU time the child has used so far (user and system), or -1 when /proc cannot tell.
inline long ChildCpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');  // the name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  const long ticks = sysconf(_SC_CLK_TCK);
  return ticks > 0 ? static_cast<long>((utime + stime) * 1000 / static_cast<unsigned long long>(ticks)) : -1;
}

// Reads the marks as they come; a start that spends too much CPU, or too long, without a line
// is a hang and is killed.
inline Start RunOnce(const std::string& program, const std::vector<std::string>& args) {
  Start run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    run.output = "could not start " + program;
    return run;
  }
  std::string all, line;
  bool inReport = false;
  char buffer[4096];
  auto quietSince = std::chrono::steady_clock::now();
  long cpuAtLastLine = ChildCpuMs(pid);
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, 500);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      const long cpu = ChildCpuMs(pid);
      const auto quietMs =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - quietSince).count();
      if ((cpu >= 0 && cpuAtLastLine >= 0 && cpu - cpuAtLastLine >= kHangCpuMs) || quietMs >= kHangWallMs) {
        run.hung = true;
        kill(pid, SIGKILL);
        break;
      }
      continue;
    }
    quietSince = std::chrono::steady_clock::now();
    cpuAtLastLine = ChildCpuMs(pid);
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] != '\n') {
        line += buffer[i];
        continue;
      }
      const size_t at = line.find("\"label\":\"monkey:");
      if (at != std::string::npos) {
        run.lastMark = std::atoi(line.c_str() + at + 16);
      } else {
        // A sanitizer report is kept whole; other lines only as a tail.
        if (line.find("==ERROR") != std::string::npos || line.find("runtime error:") != std::string::npos) inReport = true;
        all += line + "\n";
        if (!inReport && all.size() > 2 * kTailBytes) all.erase(0, all.size() - kTailBytes);
      }
      line.clear();
    }
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.output = all + line;
  return run;
}

}  // namespace monkey_detail

// Plays the plan on `program` with its data in `data`; `firstArgs` are added to the first start
// only (--resume for a saved deal). A sanitizer report, a death by a signal, no frame mark for
// 10 s of the program's CPU time (or 3 min of wall time), an exit but 0 or three starts in a row
// without progress is a fault.
inline MonkeyRun RunMonkey(const std::string& program, const std::filesystem::path& data,
                           const std::filesystem::path& work, const MonkeyPlan& plan,
                           const std::vector<std::string>& firstArgs = {}) {
  MonkeyRun result;
  const auto began = std::chrono::steady_clock::now();
  const std::vector<std::string> actions = MonkeyActions(plan);
  const std::filesystem::path script = work / "monkey.script";
  int stalls = 0;
  while (result.actionsDone < plan.actions && result.fault.empty()) {
    std::ofstream(script) << MonkeyScript(actions, result.actionsDone);
    std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--seed", std::to_string(plan.seed),
                                  "--window", std::to_string(plan.width) + "x" + std::to_string(plan.height),
                                  "--script", script.string()};
    if (result.starts == 0) args.insert(args.end(), firstArgs.begin(), firstArgs.end());
    // A later start may meet a popup that holds the intro (the terms agreement in some
    // languages): the touches go on from the first frame.
    else args.push_back("--script-from-launch");
    const monkey_detail::Start run = monkey_detail::RunOnce(program, args);
    ++result.starts;
    result.output = run.output;
    const int before = result.actionsDone;
    if (run.lastMark > result.actionsDone) result.actionsDone = run.lastMark;
    if (monkey_detail::SanitizerReport(run.output)) result.fault = "a sanitizer report";
    else if (run.hung) result.fault = "a hang: no frame for 10 s of its CPU time";
    else if (run.signal) result.fault = "killed by signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")";
    else if (run.exitCode != 0) result.fault = "exit status " + std::to_string(run.exitCode);
    // An exit of 0 before the end is the exit question answered: start again where it stopped.
    else if (result.actionsDone > before) stalls = 0;
    else if (++stalls >= 3) result.fault = "three starts in a row took no action";
  }
  if (result.fault.empty() && !ReadPlayer(data)) result.fault = "the player's record does not read back";
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return result;
}

}  // namespace testing_support
