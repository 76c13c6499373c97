#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

namespace {

TEST(Headless, ScriptsShootDumpAndReportTheirFailures) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "run.script";
  const auto shot = dir.path() / "shot.png";
  const auto dump = dir.path() / "tree.json";
  std::ofstream(script) << "frames 3\nshot " << shot.string() << "\ndump " << dump.string() << "\n";
  EXPECT_EQ(RunGame("--headless --data-dir " + dir.path().string() + " --script " + script.string()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(std::filesystem::exists(dump));

  std::ofstream(script) << "tap no/such/object\n";
  EXPECT_EQ(RunGame("--headless --data-dir " + dir.path().string() + " --script " + script.string()), 1);
  EXPECT_EQ(RunGame("--headless --script " + (dir.path() / "missing.script").string()), 2);
}

TEST(Headless, ScreenshotAfterFrames) {
  testing_support::TempDir dir;
  const auto shot = dir.path() / "last.png";
  EXPECT_EQ(RunGame("--headless --frames 2 --data-dir " + dir.path().string() + " --screenshot " + shot.string()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
