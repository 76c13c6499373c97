#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace platform {

using DatabaseJson = nlohmann::ordered_json;

// The outcome of one read: the sub-tree (null when the path holds nothing), or a fault.
struct DatabaseRead {
  bool faulted = true;
  std::string error;
  DatabaseJson value;
};

// The online realtime database, read-only: one-time reads and child-change listeners. Every
// callback runs on a worker thread of the layer, never on the main thread.
class IRealtimeDatabase {
 public:
  using ReadDone = std::function<void(DatabaseRead)>;
  // One added or changed child of a followed path: its key and its new value.
  using ChildChanged = std::function<void(const std::string& key, const DatabaseJson& value)>;

  virtual ~IRealtimeDatabase() = default;
  // Whether a database is configured at all; without one nothing is read.
  virtual bool HasRoot() const = 0;
  // Reads `path` ("Config", "Config/AOS") once; `done` runs once.
  virtual void Read(const std::string& path, ReadDone done) = 0;
  // Follows the children of `path` for the life of this object.
  virtual void ListenChildren(const std::string& path, ChildChanged onChild) = 0;
};

// A realtime-database REST interface at a configurable address: a read is one GET of
// "<url>/<path>.json"; changes come from one server-sent event stream on the root ("put" and
// "patch" events), reopened after a delay that doubles up to a ceiling. Listeners hear only the
// children whose value differs from what the layer last knew, so the stream's opening snapshot
// of a tree just read is silent.
class DesktopRealtimeDatabase : public IRealtimeDatabase {
 public:
  struct Options {
    std::string url;     // empty: no database
    std::string caFile;  // extra trusted roots (tests); certificates are always checked
    size_t maxReadBytes = size_t{4} << 20;
    int readTimeoutSeconds = 30;
    int firstReopenDelayMillis = 1000;
    int maxReopenDelayMillis = 60000;
  };
  explicit DesktopRealtimeDatabase(Options options);
  ~DesktopRealtimeDatabase() override;
  DesktopRealtimeDatabase(const DesktopRealtimeDatabase&) = delete;
  DesktopRealtimeDatabase& operator=(const DesktopRealtimeDatabase&) = delete;

  bool HasRoot() const override { return !options_.url.empty(); }
  void Read(const std::string& path, ReadDone done) override;
  void ListenChildren(const std::string& path, ChildChanged onChild) override;

  // How often the stream has been opened; for tests of the reopen delay.
  int StreamOpens() const;

  // A read's reply body as a read result: text that is not JSON is a fault.
  static DatabaseRead DecodeRead(const std::string& body);
  // One server-sent event applied to the mirror; answers false for an event it ignores. Public
  // for the decoder's tests and fuzzing.
  bool ApplyEvent(const std::string& event, const std::string& data);

 private:
  void StreamLoop();
  bool Stopping() const;
  bool SleepUnlessStopped(int millis);

  Options options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::atomic<bool> stopFlag_{false};  // read by transfers without the lock
  DatabaseJson mirror_ = DatabaseJson::object();
  std::vector<std::pair<std::vector<std::string>, ChildChanged>> listeners_;
  std::vector<std::thread> readers_;
  std::thread stream_;
  int streamOpens_ = 0;
};

// Records reads and listeners; a test answers the reads and pushes changes, on any thread.
class FakeRealtimeDatabase : public IRealtimeDatabase {
 public:
  bool hasRoot = true;
  bool HasRoot() const override { return hasRoot; }
  void Read(const std::string& path, ReadDone done) override;
  void ListenChildren(const std::string& path, ChildChanged onChild) override;

  std::vector<std::string> ReadPaths() const;
  std::vector<std::string> ListenedPaths() const;
  // Answers the oldest unanswered read; false when none is waiting.
  bool AnswerRead(DatabaseRead result);
  // Hands (key, value) to the listeners of `path`.
  void Change(const std::string& path, const std::string& key, const DatabaseJson& value);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> readPaths_;
  std::vector<ReadDone> pending_;
  std::multimap<std::string, ChildChanged> listeners_;
};

}  // namespace platform
