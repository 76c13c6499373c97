#pragma once
#include <pthread.h>

#include <functional>

namespace dealgen {

// Runs `work` on a thread with a large stack: the recursive searches can go tens of thousands
// of moves deep. Only the pages touched are ever committed.
inline void RunWithBigStack(const std::function<void()>& work, size_t bytes = size_t(1) << 30) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, bytes);
  pthread_t thread;
  auto trampoline = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  if (pthread_create(&thread, &attr, trampoline, const_cast<std::function<void()>*>(&work)) != 0) {
    work();  // no thread to be had: run here and hope the stack suffices
  } else {
    pthread_join(thread, nullptr);
  }
  pthread_attr_destroy(&attr);
}

}  // namespace dealgen
