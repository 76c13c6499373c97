/*
 * Starts the headless game with different settings arguments and judges it by its exit code, its
 * output and what it leaves in the data folder. A settings file that is missing or malformed has
 * to end the run with code 2 and a message naming the reason. Two runs over one folder then have
 * to leave the same enciphered session entry in prefs.json.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/crypt_util.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::RunGame;

// The stored session id entry (key: MD5 of "api_session"), still enciphered.
std::optional<std::string> StoredSession(const std::filesystem::path& dir) {
  std::ifstream in(dir / "prefs.json");
  // With exceptions off, a missing or broken file parses to a discarded value, which fails
  // is_object() and ends as nullopt.
  const nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
  const std::string key = cardstead::CryptUtil::GetMD5HashString("api_session");
  if (!prefs.is_object() || !prefs.contains(key) || !prefs[key].is_string()) return std::nullopt;
  return prefs[key].get<std::string>();
}

}  // namespace

TEST(NetFlags, ASettingsFileThatDoesNotReadStopsTheRun) {
  testing_support::TempDir dir;
  const std::string notJson = (dir.path() / "broken settings.json").string();
  // The temporary stream closes at the semicolon, so the text is on disk before the game starts.
  std::ofstream(notJson) << "[1, 2";
  struct Case {
    std::string file, says;
  };
  for (const Case& c : {Case{(dir.path() / "missing.json").string(), "cannot read the settings file"},
                        Case{notJson, "is not a JSON object"}}) {
    const auto run = RunGame({"--headless", "--frames", "5", "--data-dir", dir.path().string(), "--settings", c.file});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST(NetFlags, AnOfflineRunWithItsOwnSettingsKeepsTheClientIdentity) {
  testing_support::TempDir dir;
  const std::string settings = (dir.path() / "settings.json").string();
  // A server address nothing listens on: an offline run never sends to it.
  std::ofstream(settings) << R"({"GameServerUrl": "https://127.0.0.1:9"})";
  const std::vector<std::string> args = {"--headless", "--frames", "60",      "--data-dir",
                                         dir.path().string(), "--settings", settings, "--offline"};
  ASSERT_EQ(RunGame(args).exitCode, 0);
  const auto first = StoredSession(dir.path());
  // Without this stop, two empty results would compare equal below.
  ASSERT_TRUE(first) << "the client stored its session id";
  ASSERT_EQ(RunGame(args).exitCode, 0);
  EXPECT_EQ(StoredSession(dir.path()), first) << "the next run reads the same id back";
}
