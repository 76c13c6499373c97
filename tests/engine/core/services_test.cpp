#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "engine/core/random.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

TEST(Resources, CachesFoundPathsAndRetriesMisses) {
  TempDir dir;
  Resources res({dir.path()});
  EXPECT_EQ(res.LoadText("JsonData/Table"), nullptr);
  fs::create_directories(dir.path() / "JsonData");
  std::ofstream(dir.path() / "JsonData" / "Table.json") << "[1]";
  auto first = res.LoadText("JsonData/Table");
  ASSERT_NE(first, nullptr) << "a miss is not cached";
  EXPECT_EQ(first->text, "[1]");
  EXPECT_EQ(res.LoadText("JsonData/Table"), first);
  EXPECT_EQ(res.loadCount(), 2u);
  res.ClearCache();
  EXPECT_NE(res.LoadText("JsonData/Table"), first);
  EXPECT_EQ(res.loadCount(), 3u);
  for (const char* bad : {"../secret", "/etc/passwd", "JsonData/../../x", ""})
    EXPECT_FALSE(res.Locate(bad, {""}).has_value()) << bad;
}

TEST(Resources, UnloadUnusedKeepsWhatIsStillHeld) {
  TempDir dir;
  fs::create_directories(dir.path() / "JsonData");
  std::ofstream(dir.path() / "JsonData" / "Held.json") << "[1]";
  std::ofstream(dir.path() / "JsonData" / "Dropped.json") << "[2]";
  Resources res({dir.path()});
  auto held = res.LoadText("JsonData/Held");
  res.LoadText("JsonData/Dropped");
  res.UnloadUnused();
  EXPECT_EQ(res.cachedCount(), 1u);
  EXPECT_EQ(res.LoadText("JsonData/Held"), held);
  EXPECT_EQ(res.loadCount(), 2u);
  EXPECT_EQ(res.LoadText("JsonData/Dropped")->text, "[2]");
  EXPECT_EQ(res.loadCount(), 3u);
}

TEST(ActionQueue, DrainsOldestFirstIncludingWorkAddedDuringTheDrain) {
  TestEngine engine;
  std::vector<int> order;
  MainThread::Post([&] {
    order.push_back(1);
    MainThread::Post([&] { order.push_back(3); });
  });
  MainThread::Post([&] { order.push_back(2); });
  engine.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) MainThread::Post([&] { ++ran; });
    });
  for (auto& t : threads) t.join();
  engine.Step();
  EXPECT_EQ(ran.load(), 1000);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
  Random::InitState(99);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
    seen.insert(v);
    const float f = Random::Range(1.5f, 2.5f);
    EXPECT_GE(f, 1.5f);
    EXPECT_LE(f, 2.5f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(DataDir, CommandLineThenEnvironmentThenXdgThenHome) {
  const DataDirNames names{"TESTGAME_DATA", "testgame"};
  ::setenv("TESTGAME_DATA", "/tmp/env-data", 1);
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(ResolveDataDir(std::string("/tmp/cli"), names), fs::path("/tmp/cli"));
  EXPECT_EQ(ResolveDataDir(std::nullopt, names), fs::path("/tmp/env-data"));
  ::unsetenv("TESTGAME_DATA");
  EXPECT_EQ(ResolveDataDir(std::nullopt, names), fs::path("/tmp/xdg/testgame"));
  ::unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(ResolveDataDir(std::nullopt, names), fs::path(home) / ".local/share/testgame");
  }
}

}  // namespace
