#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_peer.h"

namespace testing_support {

// The fixture "Config" tree (tests/fixtures/remote_config/Config.json).
nlohmann::ordered_json FixtureConfigTree();

// A realtime-database REST peer on 127.0.0.1 over HTTPS for tests: GET "/<path>.json" answers
// from its tree, GET "/.json" with event-stream accept follows it with server-sent events.
class ConfigPeer {
 public:
  enum class Mode { Normal, Hold, Status500, Garbage, Huge };
  explicit ConfigPeer(const std::filesystem::path& dir, nlohmann::ordered_json tree);
  ~ConfigPeer();
  ConfigPeer(const ConfigPeer&) = delete;
  ConfigPeer& operator=(const ConfigPeer&) = delete;

  std::string url() const;
  const TestCertificate& certificate() const { return cert_; }
  void SetMode(Mode mode) { mode_ = mode; }
  // Lets a held read answer.
  void Release() { held_ = false; }
  // Sends a "put" of `data` at `path` ("/Config/AOS/WinExp") to every open stream.
  void Put(const std::string& path, const nlohmann::ordered_json& data);
  // Sends a raw event (tests of bad events).
  void Send(const std::string& event, const std::string& data);
  // Ends every open stream.
  void CloseStreams() { ++closeGeneration_; }
  int StreamOpens() const { return streamOpens_.load(); }
  int Reads() const { return reads_.load(); }

 private:
  TestCertificate cert_;
  struct Server;
  std::unique_ptr<Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<Mode> mode_{Mode::Normal};
  std::atomic<bool> held_{true};
  std::atomic<bool> stopping_{false};
  std::atomic<int> closeGeneration_{0};
  std::atomic<int> streamOpens_{0};
  std::atomic<int> reads_{0};
  mutable std::mutex mutex_;
  nlohmann::ordered_json tree_;
  std::vector<std::string> events_;  // every event sent so far, as wire text
};

}  // namespace testing_support
