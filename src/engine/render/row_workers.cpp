#include "engine/render/row_workers.h"

#include <utility>

namespace engine {

RowWorkers::RowWorkers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

RowWorkers::~RowWorkers() {
  {
    std::lock_guard<std::mutex> held(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RowWorkers::Run(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  std::unique_lock<std::mutex> held(lock_);
  work_ = &work;
  count_ = count;
  next_ = finished_ = 0;
  const uint64_t round = ++round_;
  wake_.notify_all();
  Drain(held, round);
  done_.wait(held, [this] { return finished_ == count_; });
  work_ = nullptr;
  if (failed_) std::rethrow_exception(std::exchange(failed_, nullptr));
}

void RowWorkers::Loop() {
  std::unique_lock<std::mutex> held(lock_);
  uint64_t seen = round_;
  for (;;) {
    wake_.wait(held, [&] { return stop_ || round_ != seen; });
    if (stop_) return;
    seen = round_;
    Drain(held, seen);
  }
}

void RowWorkers::Drain(std::unique_lock<std::mutex>& held, uint64_t round) {
  // Items are taken under the lock and only within their own round, so a worker waking late
  // never runs a finished round's work.
  while (round_ == round && next_ < count_) {
    const int item = next_++;
    const std::function<void(int)>& work = *work_;
    held.unlock();
    std::exception_ptr failed;
    try {
      work(item);
    } catch (...) {
      failed = std::current_exception();  // handed to Run's caller, not lost on a worker
    }
    held.lock();
    if (failed && !failed_) failed_ = failed;
    if (++finished_ == count_) done_.notify_all();
  }
}

}  // namespace engine
