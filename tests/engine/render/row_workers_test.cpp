/*
 * Puts one pool through 200 short rounds, then a round with a throwing item, then an ordinary
 * round, all on the same workers, so anything a round leaves behind shows up in a later one.
 */
#include "engine/render/row_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(RowWorkers, RunsEveryItemOnceARoundAndHandsBackAFailure) {
  engine::RowWorkers workers(3);
  EXPECT_EQ(workers.threads(), 4);
  // Many short rounds: a worker waking late must never run a finished round's items.
  for (int round = 0; round < 200; ++round) {
    // Rounds hold 1 to 9 items (round 8 gives 9), both fewer and more than the 4 threads.
    std::vector<std::atomic<int>> ran(static_cast<size_t>(round % 9 + 1));
    const std::function<void(int)> work = [&ran](int i) { ++ran[static_cast<size_t>(i)]; };
    workers.Run(static_cast<int>(ran.size()), work);
    for (const auto& n : ran) ASSERT_EQ(n.load(), 1) << "round " << round;
  }
  std::atomic<int> done{0};
  const std::function<void(int)> failing = [&done](int i) {
    if (i == 5) throw std::runtime_error("band 5");
    ++done;
  };
  EXPECT_THROW(workers.Run(8, failing), std::runtime_error);
  EXPECT_EQ(done.load(), 7);  // the other items still ran
  std::atomic<int> after{0};
  const std::function<void(int)> count = [&after](int) { ++after; };
  workers.Run(6, count);
  EXPECT_EQ(after.load(), 6);
}

}  // namespace
