#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Engine and game diagnostics go to standard error; a test may capture them.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  // Replaces the sink; an empty sink restores standard error. Answers the previous sink.
  static Sink SetSink(Sink sink);
  // The app's own log hook, called with every entry besides the sink; an empty hook removes it.
  static void SetHook(Sink hook);
};

}  // namespace engine
