/*
 * Plays the game with seeded random touches from two starting points, an unprepared data folder
 * and a written save with a deal left open, and fails when RunMonkey reports a fault. PlanFor
 * settles seed and length, and PlayMonkey runs the plan and prints what is needed to replay it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/player_folder.h"
#include "e2e/monkey.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::MonkeyPlan;

// The short form by default; scripts/monkey sets the long one.
MonkeyPlan PlanFor(uint32_t defaultSeed) {
  // Both environment variables apply to both tests, so a seed set there replaces the separate
  // defaults 1 and 2.
  MonkeyPlan plan;
  plan.seed = defaultSeed;
  if (const char* n = std::getenv("CARDSTEAD_MONKEY_ACTIONS")) plan.actions = std::atoi(n);
  if (const char* s = std::getenv("CARDSTEAD_MONKEY_SEED")) plan.seed = static_cast<uint32_t>(std::strtoul(s, nullptr, 10));
  return plan;
}

void PlayMonkey(const std::filesystem::path& data, const testing_support::TempDir& dir, const MonkeyPlan& plan,
          const char* who, const std::vector<std::string>& firstArgs = {}) {
  const auto run = testing_support::RunMonkey(CARDSTEAD_EXE, data, dir.path(), plan, firstArgs);
  // The lower bound on the seconds keeps the rate from dividing by zero.
  std::printf("monkey %s seed %u: %d actions in %.1f s (%.0f a second), %d starts\n", who, plan.seed,
              run.actionsDone, run.seconds, run.actionsDone / std::max(run.seconds, 0.001), run.starts);
  EXPECT_TRUE(run.fault.empty()) << "monkey " << who << " seed " << plan.seed << ": " << run.fault << " after "
                                 << run.actionsDone << " actions; replay with scripts/monkey --seed " << plan.seed
                                 << " --actions " << plan.actions << "\n"
                                 << run.output;
}

TEST(MonkeyEndToEnd, RandomTouchesFromANewPlayersFirstStart) {
  testing_support::TempDir dir;
  // Nothing is written to the folder beforehand, so the program has to create the player itself.
  PlayMonkey(dir.path() / "data", dir, PlanFor(1), "new player");
}

// Back with a farm quest under way, coins to spend and a deal left open, which the first start
// resumes.
TEST(MonkeyEndToEnd, RandomTouchesFromAReturningPlayersSavedDeal) {
  testing_support::TempDir dir;
  const auto data = dir.path() / "data";
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, data,
      [](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.userFarm.lastBuildID = 13;
        for (int oid = 1; oid <= 10; ++oid) player.userFarm.objInfoList.push_back({oid, 1, 0, 0, 0});
        player.item.coins = 4000;
      },
      &why))
      << why;
  const MonkeyPlan plan = PlanFor(2);
  // The seed also picks the game, so other seeds resume other tables: seed 2 gives 2 % 4 = 2,
  // PYRAMID.
  static const char* kGames[] = {"KLONDIKE", "SPIDER", "PYRAMID", "FREECELL"};
  const auto left = dir.path() / "leave.script";
  std::ofstream(left) << "deal " << kGames[plan.seed % 4] << " EASY 0\nwait 3\nfocus off\nwait 1\n";
  // This separate run must end with status 0 before the monkey starts, as it leaves behind the
  // deal that --resume picks up. RunMonkey passes that argument to its first start only.
  const auto leave = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--script", left.string()});
  ASSERT_EQ(leave.exitCode, 0) << leave.output;
  PlayMonkey(data, dir, plan, "returning player", {"--resume"});
}

}  // namespace
