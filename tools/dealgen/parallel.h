#pragma once
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace dealgen {

// Runs work(i, worker) for i in [0, count) on `threads` workers; results must not depend on
// which worker ran an item, so every item derives its randomness from its own index.
inline void ParallelFor(int count, int threads, const std::function<void(int, int)>& work) {
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  int n = std::max(1, threads);
  for (int w = 0; w < n; ++w)
    pool.emplace_back([&, w] {
      for (int i; (i = next.fetch_add(1)) < count;) work(i, w);
    });
  for (auto& t : pool) t.join();
}

// A 32-bit seed for item `index` of stream `stream` under the run's master seed.
inline int32_t ItemSeed(uint64_t master, uint64_t stream, uint64_t index) {
  uint64_t x = master * 0x9E3779B97F4A7C15ull ^ (stream << 40) ^ index;
  x = (x ^ (x >> 31)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 29)) * 0x94D049BB133111EBull;
  return int32_t(uint32_t(x ^ (x >> 32)) & 0x7FFFFFFF);
}

}  // namespace dealgen
