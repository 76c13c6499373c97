/*
 * Checks the program's command line from outside, by its exit code and the files it leaves. A good
 * run ends with 0, a script step that fails with 1, and arguments or a script file that cannot be
 * used with 2. Each test works in its own temporary folder, so no preferences carry over between
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::RunGame;

// Keeps the exit code and drops the output; call RunGame directly where the message matters too.
int ExitOf(const std::vector<std::string>& args) { return RunGame(args).exitCode; }

TEST(Headless, RunsTheGivenFramesAndSavesPreferencesOnExit) {
  testing_support::TempDir dir;
  // The test never creates this folder, so the program has to make it before it can save.
  const auto data = dir.path() / "a data folder";  // passed as one argument, spaces and all
  EXPECT_EQ(ExitOf({"--headless", "--frames", "30", "--data-dir", data.string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.json"));
}

TEST(Headless, RejectsUnknownArguments) {
  // Here the flag is known but its value is missing, which counts as a usage error just like an
  // unknown flag.
  EXPECT_EQ(ExitOf({"--headless", "--frames"}), 2);
  EXPECT_EQ(ExitOf({"--no-such-flag"}), 2);
}

}  // namespace

namespace {

TEST(Headless, ScriptsShootDumpAndReportTheirFailures) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "run.script";
  const auto shot = dir.path() / "shot.png";
  const auto dump = dir.path() / "tree.json";
  std::ofstream(script) << "frames 3\nshot " << shot.string() << "\ndump " << dump.string() << "\n";
  EXPECT_EQ(ExitOf({"--headless", "--data-dir", dir.path().string(), "--script", script.string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(std::filesystem::exists(dump));

  // Reopening the file truncates it, so the tap is the whole script.
  std::ofstream(script) << "tap no/such/object\n";
  EXPECT_EQ(ExitOf({"--headless", "--data-dir", dir.path().string(), "--script", script.string()}), 1);
  EXPECT_EQ(ExitOf({"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "missing.script").string()}), 2);
  // A folder opens as a stream that reads nothing; it is no script.
  const auto folder = RunGame({"--headless", "--data-dir", dir.path().string(), "--script", dir.path().string()});
  EXPECT_EQ(folder.exitCode, 2);
  EXPECT_NE(folder.output.find("it is a folder"), std::string::npos) << folder.output;
}

TEST(Headless, ScreenshotAfterFrames) {
  testing_support::TempDir dir;
  const auto shot = dir.path() / "last.png";
  EXPECT_EQ(ExitOf({"--headless", "--frames", "2", "--data-dir", dir.path().string(), "--screenshot", shot.string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
