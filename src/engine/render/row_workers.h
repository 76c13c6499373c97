#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads kept for drawing the parts of one frame at once.
class RowWorkers {
 public:
  // `threads` besides the caller's.
  explicit RowWorkers(int threads);
  ~RowWorkers();
  RowWorkers(const RowWorkers&) = delete;
  RowWorkers& operator=(const RowWorkers&) = delete;

  // Runs work(0) .. work(count - 1) on the workers and the calling thread, in no set order, and
  // returns once all are done; the first item that throws has its exception rethrown here. One
  // caller at a time.
  void Run(int count, const std::function<void(int)>& work);
  int threads() const { return static_cast<int>(threads_.size()) + 1; }

 private:
  void Loop();
  // Takes items of round `round` until none are left.
  void Drain(std::unique_lock<std::mutex>& held, uint64_t round);

  std::mutex lock_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  uint64_t round_ = 0;
  int count_ = 0, next_ = 0, finished_ = 0;
  bool stop_ = false;
  std::exception_ptr failed_;
  std::vector<std::thread> threads_;
};

}  // namespace engine
