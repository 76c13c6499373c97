// Starts of the real program killed at random points, saves included: after each, every record in
// prefs.json reads and the player's coins never go back. CARDSTEAD_KILL_RUNS sets the number of
// starts (50 unless told; 200 for the full harness).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace kill_harness_test {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using testing_support::StartGame;
using testing_support::WaitProgram;

int Runs() {
  const char* text = std::getenv("CARDSTEAD_KILL_RUNS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 50;
}

// What every start must leave: a prefs.json that reads, each enciphered record deciphering to a
// JSON object, nothing set aside, and the coins the player had.
void ExpectWhole(const fs::path& data, int coins, int run) {
  SCOPED_TRACE("after start " + std::to_string(run));
  const nlohmann::json prefs = testing_support::PlayerPrefs(data);
  ASSERT_TRUE(prefs.is_object()) << "prefs.json does not read";
  for (const char* name : {"UserInfo", "UserSystem", "UserSeasonEvent"}) {
    const std::string key = cardstead::CryptUtil::GetMD5HashString(name);
    ASSERT_TRUE(prefs.contains(key) && prefs[key].is_string()) << name;
    auto text = cardstead::CryptUtil::AesDecryptBase64(prefs[key].get<std::string>(), ShippedSettings().CryptDataKey);
    ASSERT_TRUE(text && text.value()) << name << " does not decipher";
    EXPECT_TRUE(nlohmann::json::parse(*text.value(), nullptr, false).is_object()) << name;
  }
  for (const auto& [key, value] : prefs.items())
    EXPECT_EQ(key.find(".unreadable"), std::string::npos) << key << ": a record had to be kept aside";
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_EQ(e.path().filename().string().find(".unreadable"), std::string::npos) << e.path();
  const auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.coins, coins) << "the coins went back";
}

// The player earns between starts: the record is sealed again with more coins, written whole.
void Earn(const fs::path& data, int coins) {
  auto player = testing_support::ReadPlayer(data);
  ASSERT_TRUE(player);
  player->item.coins = coins;
  nlohmann::json prefs = testing_support::PlayerPrefs(data);
  prefs[testing_support::PlayerRecordKey()] = *cardstead::CryptUtil::AesEncryptBase64(
      cardstead::JsonHelper::SerializeObject(*player), ShippedSettings().CryptDataKey);
  std::ofstream(data / "earned.tmp") << prefs.dump();
  fs::rename(data / "earned.tmp", data / "prefs.json");
}

TEST(KillHarness, StartsKilledAtRandomPointsLeaveEveryRecordWholeAndNoCoinGoesBack) {
  testing_support::TempDir dir;
  const fs::path data = dir.path() / "data";
  const std::vector<std::string> args = {"--headless", "--frames", "20", "--data-dir", data.string()};
  // One whole start, which stores the player, also measures how long a start lasts here: the
  // kills are spread over that span, so they fall in the boot saves and the quit save alike.
  const auto began = Clock::now();
  ASSERT_EQ(WaitProgram(StartGame(args)), 0);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int64_t> at(0, span.count());
  int coins = 0;
  const int runs = Runs();
  for (int run = 1; run <= runs && !HasFatalFailure(); ++run) {
    coins += 7;
    Earn(data, coins);
    const pid_t pid = StartGame(args);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
    kill(pid, SIGKILL);
    WaitProgram(pid);
    ExpectWhole(data, coins, run);
  }
  // The killed starts left the folder unlocked and the player whole.
  EXPECT_EQ(WaitProgram(StartGame(args)), 0);
  ExpectWhole(data, coins, runs + 1);
}

}  // namespace kill_harness_test
