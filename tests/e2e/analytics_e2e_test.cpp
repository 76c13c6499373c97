/*
 * Runs the program three times on one data folder and compares what it prints and which events it
 * leaves in events.jsonl. The first run is a new player's, the second a returning player's, and
 * the third comes after the configuration peer is gone. The order matters, because each run builds
 * on the data the one before it left. The reader turns every log line into a short key for
 * searching and keeps the parsed line for its parameters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/config_peer.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::ConfigPeer;
using testing_support::RunGame;
using Json = nlohmann::ordered_json;

// The events a run left in the data folder, as "<sink>/<name>" in order, with their lines.
struct Events {
  // Both vectors grow together, so an index found in keys is valid in lines as well.
  std::vector<std::string> keys;
  std::vector<Json> lines;
  // Gives the first match, or -1 when there is none. The result is signed so that callers can
  // compare it with 0 and with other positions.
  long IndexOf(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return static_cast<long>(i);
    return -1;
  }
};
Events ReadEvents(const std::filesystem::path& dataDir) {
  Events events;
  std::ifstream in(dataDir / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    // With exceptions turned off, a bad line yields a discarded value; it fails the test, yet the
    // lines after it are still read.
    Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded()) {
      ADD_FAILURE() << "not JSON: " << line;
      continue;
    }
    events.keys.push_back(j.value("sink", "") + "/" + j.value("name", ""));
    events.lines.push_back(std::move(j));
  }
  return events;
}

}  // namespace

TEST(AnalyticsEndToEnd, ANewPlayerOpensOnceAndTheDefaultsHoldWithoutThePeer) {
  testing_support::TempDir dir;
  // Held by pointer so that the test can end the peer before the third run while the settings file
  // goes on naming its address.
  auto peer = std::make_unique<ConfigPeer>(dir.path(), Json{{"Config", testing_support::FixtureConfigTree()}});
  const std::string settings = (dir.path() / "settings.json").string();
  std::ofstream(settings) << Json{{"RealtimeDatabaseUrl", peer->url()},
                                  {"TrustedCaFile", peer->certificate().certFile.string()}}
                                 .dump();
  const std::filesystem::path data = dir.path() / "data";
  // Headless frames pass as fast as the machine allows, so the read's 15 s of game time can end
  // before a loopback answer arrives; saved frames take wall-clock time while game time stands.
  const std::string script = (dir.path() / "wait.txt").string();
  {
    std::ofstream out(script);
    out << "frames 1\n";
    // These eight shots are the saved frames that give the peer time to answer; the 240 frames
    // after them let game time move on.
    for (int i = 0; i < 8; ++i) out << "shot " << (dir.path() / ("frame" + std::to_string(i) + ".png")).string() << "\n";
    out << "frames 240\n";
  }
  const std::vector<std::string> args = {"--headless", "--script", script, "--data-dir", data.string(),
                                         "--settings", settings};

  const auto first = RunGame(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("remote configuration: applied"), std::string::npos) << first.output;
  const Events opened = ReadEvents(data);
  const long firstOpen = opened.IndexOf("attribution/first_open");
  const long appOpen = opened.IndexOf("attribution/af_app_open");
  const long onboarding = opened.IndexOf("analytics/Onboarding");
  ASSERT_GE(firstOpen, 0) << first.output;
  // A missing app open fails here too, since its -1 is never greater than a first open found at 0
  // or later.
  EXPECT_GT(appOpen, firstOpen) << "the first open goes before the app open";
  ASSERT_GE(onboarding, 0);
  EXPECT_EQ(opened.lines[size_t(onboarding)]["params"]["step_num"], 0);
  EXPECT_EQ(opened.lines[size_t(onboarding)]["params"]["funnel_name"], "sign_up");
  EXPECT_GE(opened.IndexOf("analytics/login"), 0) << "the analytics start";
  EXPECT_GE(opened.IndexOf("analytics/sign_up"), 0) << "a new player signs up";

  const auto second = RunGame(args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const Events reopened = ReadEvents(data);
  ASSERT_GT(reopened.keys.size(), opened.keys.size());
  // The second run appends to the same log, so its events start where the first run's ended: with
  // 6 lines before and 9 now, the slice is indexes 6 to 8. The assertion above ensures there is
  // something to slice.
  const std::vector<std::string> secondRun(reopened.keys.begin() + long(opened.keys.size()), reopened.keys.end());
  EXPECT_EQ(std::count(secondRun.begin(), secondRun.end(), "attribution/first_open"), 0);
  EXPECT_EQ(std::count(secondRun.begin(), secondRun.end(), "attribution/af_app_open"), 1);
  EXPECT_EQ(std::count(secondRun.begin(), secondRun.end(), "analytics/Onboarding"), 0) << "step 0 was sent";
  EXPECT_EQ(std::count(secondRun.begin(), secondRun.end(), "analytics/sign_up"), 0);
  EXPECT_EQ(std::count(secondRun.begin(), secondRun.end(), "analytics/login"), 1);

  peer.reset();
  const auto offline = RunGame(args);
  ASSERT_EQ(offline.exitCode, 0) << offline.output;
  EXPECT_NE(offline.output.find("using the defaults"), std::string::npos) << offline.output;
  EXPECT_EQ(offline.output.find("remote configuration: applied"), std::string::npos);
}
