/*
 * Turns events into JSON lines, gathers them in a buffer and appends that buffer to a file in
 * batches. A line goes both to the waiting buffer, unless the log was opened without a folder, and
 * to a bounded list of recent lines that flushing does not touch. Public calls take the mutex and
 * leave the work to helpers that expect it to be held. Before the first Open a flush writes
 * nothing and keeps what is waiting.
 */
#include "platform/events_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace platform {
namespace {

// Lines kept while no file is open yet; beyond this the oldest waiting lines are dropped.
constexpr std::size_t kMaxPendingBeforeOpen = 1u << 20;

// Splits the time into whole seconds and a rest: 1500 ms after the epoch becomes
// "1970-01-01T00:00:01.500Z".
std::string UtcStamp(std::chrono::system_clock::time_point at) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis % 1000));
  return text;
}

}  // namespace

EventsLog::~EventsLog() {
  std::lock_guard lock(mutex_);
  FlushLocked();
}

EventsLog& EventsLog::Shared() {
  static EventsLog log;
  return log;
}

void EventsLog::Open(const std::filesystem::path& dataDir) {
  std::lock_guard lock(mutex_);
  // Must run before the path changes, so lines waiting for an earlier file end up there and not in
  // the new one.
  FlushLocked();
  opened_ = true;
  // A new file gets a warning of its own if it cannot be written.
  reportedFailure_ = false;
  file_ = dataDir.empty() ? std::filesystem::path() : dataDir / kFileName;
  if (file_.empty()) pending_.clear();
}

void EventsLog::Write(std::string_view sink, std::string_view name, const EventParams& params,
                      std::string_view token) {
  std::lock_guard lock(mutex_);
  nlohmann::ordered_json line;
  line["time"] = UtcStamp(NowLocked());
  line["sink"] = sink;
  line["name"] = name;
  // Starts as an object so that an event without parameters has {} and not null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) values[key] = value;
  line["params"] = std::move(values);
  if (!token.empty()) line["token"] = token;
  // Without an indent the dump is a single line, with line breaks in values escaped, so one event
  // stays one line. Bytes that are not valid UTF-8 are replaced; the default handler would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!opened_ || !file_.empty()) {
    if (!opened_ && pending_.size() + text.size() > kMaxPendingBeforeOpen) pending_.clear();
    pending_ += text;
    pending_ += '\n';
  }
  recent_.push_back(std::move(text));
  // One line is added per call, so dropping one is enough to keep the bound.
  if (recent_.size() > kRecentLines) recent_.pop_front();
}

void EventsLog::Flush() {
  std::lock_guard lock(mutex_);
  FlushLocked();
}

void EventsLog::FlushIfDue() {
  std::lock_guard lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  // The steady clock keeps this interval right when the system time is changed.
  if (now - lastFlush_ < std::chrono::seconds(1)) return;
  FlushLocked();
}

// The caller must hold the mutex; it is not recursive, so locking again here would hang.
void EventsLog::FlushLocked() {
  lastFlush_ = std::chrono::steady_clock::now();
  if (!opened_ || file_.empty() || pending_.empty()) return;
  std::error_code ec;
  // One older file is kept beside the current one, so the log never grows past twice the limit.
  if (std::filesystem::is_regular_file(file_, ec) && std::filesystem::file_size(file_, ec) >= kRotateBytes && !ec) {
    std::filesystem::path older = file_;
    // "events.jsonl" becomes "events.1.jsonl", and the rename replaces an older file of that name.
    // If the rename fails, the lines are still appended to the current file.
    older.replace_extension(".1.jsonl");
    std::filesystem::rename(file_, older, ec);
  }
  // Not blocking, and only into a regular file: a FIFO at the name would hold the game until
  // something read it.
  std::string why;
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  struct stat st {};
  bool written = false;
  if (fd < 0) {
    why = std::strerror(errno);
  } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else {
    written = true;
    for (size_t at = 0; at < pending_.size();) {
      const ssize_t n = ::write(fd, pending_.data() + at, pending_.size() - at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        why = std::strerror(errno);
        written = false;
        break;
      }
      // A write may take only part of the buffer: of 100 bytes it may accept 60, and the next
      // round sends the other 40.
      at += static_cast<size_t>(n);
    }
  }
  if (fd >= 0) ::close(fd);
  if (!written) {
    // Events are reports, not the player's data: after one warning they are dropped rather
    // than kept growing in memory.
    if (!reportedFailure_) engine::Log::Warning("events log: cannot write " + file_.string() + " (" + why + ")");
    reportedFailure_ = true;
  }
  pending_.clear();
}

std::filesystem::path EventsLog::file() const {
  std::lock_guard lock(mutex_);
  return file_;
}

std::vector<std::string> EventsLog::RecentLines() const {
  std::lock_guard lock(mutex_);
  return {recent_.begin(), recent_.end()};
}

void EventsLog::ClearRecent() {
  std::lock_guard lock(mutex_);
  recent_.clear();
}

void EventsLog::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

std::chrono::system_clock::time_point EventsLog::NowLocked() const {
  // Runs with the mutex held, so a clock that is set must not call back into this log. An empty
  // one brings back the system time.
  return clock_ ? clock_() : std::chrono::system_clock::now();
}

}  // namespace platform
