#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
  int exitCode = -1;   // the program's exit status; -1 when it could not start or died of a signal
  std::string output;  // standard output and standard error, interleaved as written
};

// Runs a program with an argument list (no shell: spaces and quotes in arguments are plain text)
// and waits for it.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

// Starts a program with its output thrown away and does not wait: the process id, or -1.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args);
// Waits for a started program: its exit status, or -1 when it died of a signal.
int WaitProgram(pid_t pid);

#ifdef CARDSTEAD_EXE
// The game program built with the tests.
inline ProgramRun RunGame(const std::vector<std::string>& args) { return RunProgram(CARDSTEAD_EXE, args); }
inline pid_t StartGame(const std::vector<std::string>& args) { return StartProgram(CARDSTEAD_EXE, args); }
#endif

}  // namespace testing_support
