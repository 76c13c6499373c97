#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One event's parameters, in the order the caller gives them.
using EventParams = std::vector<std::pair<std::string, nlohmann::json>>;

// The desktop stand-in for the phone's reporting services: every event the analytics,
// attribution, push, games-service and social layers send becomes one JSON line of
// "events.jsonl" in the data folder. Lines are buffered and written at most once a second
// (and on pause and quit) so that reporting never costs a disk write per event. Any thread may
// write; the file is this object's alone.
class EventsLog {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr std::uintmax_t kRotateBytes = 4u << 20;
  static constexpr std::size_t kRecentLines = 2000;
  static constexpr const char* kFileName = "events.jsonl";

  EventsLog() = default;
  ~EventsLog();
  EventsLog(const EventsLog&) = delete;
  EventsLog& operator=(const EventsLog&) = delete;

  // The run's log.
  static EventsLog& Shared();

  // Lines go to "events.jsonl" in `dataDir`; an empty folder keeps them in memory only. Lines
  // written before the first Open wait for it.
  void Open(const std::filesystem::path& dataDir);
  void Write(std::string_view sink, std::string_view name, const EventParams& params = {},
             std::string_view token = {});
  void Flush();
  // Flushes when a second has passed since the last flush; called every frame.
  void FlushIfDue();

  std::filesystem::path file() const;
  // The lines written this run, newest last (the last kRecentLines of them).
  std::vector<std::string> RecentLines() const;
  void ClearRecent();
  // Tests fix the time stamps.
  void SetClock(Clock clock);

 private:
  void FlushLocked();
  std::chrono::system_clock::time_point NowLocked() const;

  mutable std::mutex mutex_;
  std::filesystem::path file_;
  bool opened_ = false;
  bool reportedFailure_ = false;
  std::string pending_;
  std::deque<std::string> recent_;
  std::chrono::steady_clock::time_point lastFlush_{};
  Clock clock_;
};

}  // namespace platform
