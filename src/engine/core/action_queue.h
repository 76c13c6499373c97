#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Work handed to the main thread. Any thread may push; the frame loop drains it oldest first,
// and work pushed during a drain runs in that same drain.
class ActionQueue {
 public:
  void Push(std::function<void()> action);
  void Drain();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

// The running engine's queue; safe to call from any thread while the engine lives.
class MainThread {
 public:
  static void Post(std::function<void()> action);
  static void Bind(ActionQueue* queue);
};

}  // namespace engine
