// The game holds no key of its own: without usable settings it stops at start with one message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/test_engine.h"

namespace {
namespace fs = std::filesystem;

// Each case puts one bad settings resource into a folder of its own and runs the real program on
// it through the shell. The exit code, the text on stderr and the absence of prefs.json in the
// data folder then show that the program stopped early.
TEST(StartupSettings, AnUnusableSettingsResourceStopsTheGameBeforeItTouchesTheSave) {
  // The second string of a pair must appear in the message. The first text breaks off after the
  // colon and does not parse. The second parses but has a five-character key, and the third has a
  // sixteen-character one, so there the blame moves on to IntPrefsCheckKeys.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"CryptDataKey\": ", "not valid JSON"},
      {"{\"CryptDataKey\": \"short\", \"IntPrefsCheckKeys\": [\"k\"]}", "CryptDataKey"},
      {"{\"CryptDataKey\": \"0123456789abcdef\"}", "IntPrefsCheckKeys"},
  };
  for (const auto& [text, why] : cases) {
    testing_support::TempDir dir;
    fs::create_directories(dir.path() / "res" / "Settings");
    std::ofstream(dir.path() / "res" / "Settings" / "GameSettings.json") << text;
    const fs::path err = dir.path() / "stderr.txt";
    const std::string cmd = std::string(CARDSTEAD_EXE) + " --headless --frames 5 --data-dir " +
                            (dir.path() / "data").string() + " --resources " + (dir.path() / "res").string() +
                            " >/dev/null 2>" + err.string();
    // std::system returns a wait status and not the exit code, so WIFEXITED has to hold before
    // WEXITSTATUS means anything.
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 1) << text;
    std::ifstream in(err);
    std::stringstream message;
    message << in.rdbuf();
    EXPECT_NE(message.str().find("\"Settings/GameSettings\""), std::string::npos) << message.str();
    EXPECT_NE(message.str().find(why), std::string::npos) << message.str();
    // Only the second case holds this word, as its key, so it is the case that proves the message
    // names the field without quoting its value.
    EXPECT_EQ(message.str().find("short"), std::string::npos) << "no key is shown";
    EXPECT_FALSE(fs::exists(dir.path() / "data" / "prefs.json")) << "nothing was saved";
  }
}

// A run's own settings file (--settings) is judged as itself: an empty one is empty, not
// unreadable, and a key it gets wrong is blamed on it rather than on the shipped resource.
TEST(StartupSettings, ASettingsFileIsNamedForWhatIsWrongWithIt) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "run settings.json";
  // The expected exit code depends on how far the file gets: 2 when it is empty or refused as
  // JSON, 1 when it parses but its key is unusable, and 0 when only an optional field has the
  // wrong type, which is reported while the run goes on.
  const struct {
    std::string text;
    int status;
    std::string says;
  } cases[] = {
      {"", 2, "the settings file " + file.string() + " is empty"},
      {std::string(100000, '['), 2, "the settings file " + file.string() + " is refused: JSON nested deeper than 1024"},
      {R"({"CryptDataKey": "short"})", 1, "the settings file " + file.string() + " cannot be used: CryptDataKey"},
      {R"({"GameServerUrl": 5})", 0, "settings: GameServerUrl is not of its type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the program starts.
    std::ofstream(file, std::ios::trunc) << c.text;
    const auto run = testing_support::RunGame(
        {"--headless", "--frames", "5", "--data-dir", (dir.path() / "data").string(), "--settings", file.string()});
    EXPECT_EQ(run.exitCode, c.status);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Settings/GameSettings"), std::string::npos) << "the shipped resource is not blamed";
    EXPECT_EQ(run.output.find("short"), std::string::npos) << "no key is shown";
  }
}

}  // namespace
