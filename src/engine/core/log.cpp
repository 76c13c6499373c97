/*
 * Sends each log entry to the sink, or to standard error while the sink is empty, and then to the
 * hook. Both are process-wide and guarded by one mutex, which stays locked while the sink runs, so
 * entries arrive there one at a time and a sink must not log.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
Log::Sink& CurrentHook() {
  static Log::Sink hook;
  return hook;
}
void Write(LogLevel level, const std::string& message) {
  Log::Sink hook;
  {
    std::lock_guard lock(SinkMutex());
    // Copied under the lock, so a SetHook on another thread cannot destroy the function while it
    // is being called below.
    hook = CurrentHook();
    if (CurrentSink()) {
      CurrentSink()(level, message);
    } else {
      const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
      std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
    }
  }
  // Outside the lock, so a hook that logs does not wait on itself.
  if (hook) hook(level, message);
}
}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

void Log::SetHook(Sink hook) {
  std::lock_guard lock(SinkMutex());
  CurrentHook() = std::move(hook);
}

}  // namespace engine
