#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A self-signed certificate for 127.0.0.1, made at test time: PEM files in `dir`.
struct TestCertificate {
  std::filesystem::path certFile;
  std::filesystem::path keyFile;
  static TestCertificate Make(const std::filesystem::path& dir, const std::string& name = "peer");
};

// A game server on 127.0.0.1 over HTTPS for tests. It speaks the envelope with its own code over
// OpenSSL and zlib (not the client's classes) and answers the commands the app sends.
class LoopbackPeer {
 public:
  struct Keys {
    std::string appKey, appIV, defaultKey, defaultIV;
  };
  // How the next replies go wrong, if at all.
  enum class Mode { Normal, Maintenance, Garbage, CutBody, WrongKey, Silent, Status404, Status500, Redirect };
  // One request as the peer decoded it.
  struct Seen {
    std::string query;
    nlohmann::ordered_json outer;  // the outer envelope
    nlohmann::ordered_json inner;  // the command envelope
    std::string dataText;          // the request record's JSON text as sent
    std::string cmd;
    int seed = 0;
  };

  LoopbackPeer(Keys keys, const std::filesystem::path& dir);
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  std::string url() const;  // https://127.0.0.1:<port>
  const TestCertificate& certificate() const { return cert_; }
  void SetMode(Mode mode) { mode_ = mode; }
  // Milliseconds to hold the reply to a request of a given seed.
  void SetDelay(std::function<int(int seed)> delay);
  std::vector<Seen> Received() const;
  // Serves `bytes` for GET `path` (a content file); answers how often files were fetched.
  void ServeFile(const std::string& path, std::string bytes);
  int FileFetches() const { return fileFetches_.load(); }
  // Puts a player on board `bid` in `round` (0 the running round, -1 the last, above 0 that round)
  // with `points`, as if it had sent its score.
  void AddBoardEntry(const std::string& bid, int round, const std::string& userId, int points);
  // The boards' running round and its open window (UTC ticks). Requests name rounds relative to
  // it (0, -1) or absolutely; replies carry the absolute round and the window. Round 0 by default.
  // A score update naming another round outright is refused with 2005 (that round is over);
  // each accepted update adds its points and counts one game of its kind (Count1 or Count2).
  void SetRound(int64_t round, int64_t startTicks, int64_t endTicks);
  // The boards move on to the next round, with its window; the running round becomes the last.
  void RollOver(int64_t startTicks, int64_t endTicks);
  int64_t CurrentRound() const;
  // The save held for a sync id: sid and base64, or sid -1.
  std::pair<int64_t, std::string> Save(const std::string& uid) const;
  // Scripted answers: the next requests of `cmd` get these, in order, before the peer's own rules
  // answer again. A reply carries `record` (with the peer's clock when it has none); a refusal
  // carries the server's code and message.
  void ScriptReply(const std::string& cmd, nlohmann::ordered_json record);
  void ScriptRefusal(const std::string& cmd, int code, const std::string& message);
  // How many requests of `cmd` the peer has received.
  int Count(const std::string& cmd) const;

  // The envelope as the peer builds and opens it, for tests of the client's decoder.
  std::string SealReply(const nlohmann::ordered_json& result, const std::string* recordJson) const;
  bool OpenRequest(const std::string& body, Seen& seen) const;

 private:
  struct Board {
    std::map<std::string, nlohmann::ordered_json> entries;  // by UserID
  };
  std::string Answer(const Seen& seen);
  std::string Ok(const nlohmann::ordered_json& record) const;
  // A board entry, made empty when new; under the lock.
  nlohmann::ordered_json& BoardEntry(const std::string& bid, int64_t round, const std::string& userId);
  std::string Refuse(int code, const std::string& message) const;
  // A round as asked (0 or below: relative to the running one) as the absolute round; under the lock.
  int64_t AbsoluteRound(int64_t asked) const { return asked <= 0 ? round_ + asked : asked; }

  Keys keys_;
  TestCertificate cert_;
  struct Server;
  std::unique_ptr<Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<Mode> mode_{Mode::Normal};
  mutable std::mutex mutex_;
  std::function<int(int)> delay_;
  std::vector<Seen> received_;
  std::map<std::string, std::pair<int64_t, std::string>> saves_;
  std::map<std::string, std::vector<std::string>> couponsUsed_;  // by coupon: uids
  std::map<std::string, Board> boards_;                          // by "BID/Round"
  int64_t round_ = 0, roundStart_ = 0, roundEnd_ = 0;
  std::map<std::string, std::deque<std::string>> scripted_;      // by command: sealed bodies
  std::atomic<bool> stopping_{false};
  std::atomic<int> fileFetches_{0};
  std::map<std::string, std::string> files_;
};

// Steps the engine until `done` holds, for at most `maxMillis` of wall time (network replies need
// real time). Answers whether it held.
class TestEngine;
bool StepUntil(TestEngine& engine, const std::function<bool()>& done, int maxMillis = 10000);

}  // namespace testing_support
