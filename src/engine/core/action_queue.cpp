/*
 * Runs queued functions one at a time, logging a std::exception and going on with the next, while
 * MainThread forwards posts to the bound queue or drops them when none is bound.
 */
#include "engine/core/action_queue.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine {

void ActionQueue::Push(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

void ActionQueue::Drain() {
  for (;;) {
    // Taken out under the lock but run outside it, so an action may itself push without
    // deadlocking.
    std::function<void()> next;
    {
      std::lock_guard lock(mutex_);
      if (actions_.empty()) return;
      next = std::move(actions_.front());
      actions_.pop_front();
    }
    try {
      next();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread action failed: ") + e.what());
    }
  }
}

size_t ActionQueue::size() const {
  std::lock_guard lock(mutex_);
  return actions_.size();
}

namespace {
std::atomic<ActionQueue*> bound{nullptr};
}

void MainThread::Bind(ActionQueue* queue) { bound.store(queue); }

void MainThread::Post(std::function<void()> action) {
  if (ActionQueue* q = bound.load()) q->Push(std::move(action));
}

}  // namespace engine
