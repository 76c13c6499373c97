#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "support/test_engine.h"

namespace {

int RunGame(const std::string& args) {
  const std::string cmd = std::string(CARDSTEAD_EXE) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Headless, RunsTheGivenFramesAndSavesPreferencesOnExit) {
  testing_support::TempDir dir;
  EXPECT_EQ(RunGame("--headless --frames 30 --data-dir " + dir.path().string()), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json"));
}

TEST(Headless, RejectsUnknownArguments) {
  EXPECT_EQ(RunGame("--headless --frames"), 2);
  EXPECT_EQ(RunGame("--no-such-flag"), 2);
}

}  // namespace
