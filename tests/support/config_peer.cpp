/*
 * Serves a JSON tree over local HTTPS in two ways: single reads by path, answered as the mode
 * says, and event streams that send a snapshot and then the later events. Put changes the tree and
 * appends an event, which each stream picks up by polling the shared list from a server thread, so
 * mutex_ guards both tree and list.
 */
#include "support/config_peer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace testing_support {

nlohmann::ordered_json FixtureConfigTree() {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/remote_config/Config.json");
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::ordered_json::parse(s.str());
}

struct ConfigPeer::Server {
  httplib::SSLServer https;
  explicit Server(const TestCertificate& c) : https(c.certFile.c_str(), c.keyFile.c_str()) {}
};

ConfigPeer::ConfigPeer(const std::filesystem::path& dir, nlohmann::ordered_json tree)
    : cert_(TestCertificate::Make(dir, "config_peer")), tree_(std::move(tree)) {
  server_ = std::make_unique<Server>(cert_);
  server_->https.Get("/.json", [this](const httplib::Request&, httplib::Response& res) {
    ++streamOpens_;
    // CloseStreams raises the counter, so a stream that remembers an older number ends at its next
    // poll, while streams opened later go on.
    const int generation = closeGeneration_.load();
    auto sent = std::make_shared<size_t>(0);
    {
      std::lock_guard lock(mutex_);
      *sent = events_.size();  // a new stream starts from the snapshot, not the history
    }
    auto first = std::make_shared<bool>(true);
    res.set_chunked_content_provider("text/event-stream", [this, generation, sent, first](size_t, httplib::DataSink& sink) {
      if (stopping_ || closeGeneration_ != generation) return false;
      std::string out;
      {
        std::lock_guard lock(mutex_);
        if (*first) {
          out = "event: put\ndata: " + nlohmann::ordered_json{{"path", "/"}, {"data", tree_}}.dump() + "\n\n";
          *first = false;
        }
        // The position belongs to this stream, so several streams can each work through the shared
        // list at their own pace.
        for (; *sent < events_.size(); ++*sent) out += events_[*sent];
      }
      // Written outside the lock, so a slow reader does not block Put or other streams.
      if (!out.empty() && !sink.write(out.data(), out.size())) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return true;
    });
  });
  server_->https.Get(R"(/(.+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
    ++reads_;
    const Mode mode = mode_.load();
    // Waits at most 3000 * 10 ms = 30 s, then answers normally. Release is lasting: later reads in
    // this mode no longer wait.
    if (mode == Mode::Hold)
      for (int i = 0; i < 3000 && held_ && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (mode == Mode::Status500) {
      res.status = 500;
      return;
    }
    if (mode == Mode::Garbage) {
      res.set_content("<html>@@</html>", "text/html");
      return;
    }
    if (mode == Mode::Huge) {
      res.set_content("[\"" + std::string(size_t{5} << 20, 'x') + "\"]", "application/json");
      return;
    }
    std::lock_guard lock(mutex_);
    const nlohmann::ordered_json* node = &tree_;
    std::string path = req.matches[1];
    size_t at = 0;
    // Follows "Config/AOS/WinExp" key by key; a missing key ends the walk and is answered with a
    // JSON null, not an error status.
    while (node && at <= path.size()) {
      size_t end = path.find('/', at);
      if (end == std::string::npos) end = path.size();
      const std::string key = path.substr(at, end - at);
      node = node->contains(key) ? &(*node)[key] : nullptr;
      at = end + 1;
    }
    res.set_content(node ? node->dump() : "null", "application/json");
  });
  // Binding comes before the thread starts, so url() has its port once the constructor returns.
  port_ = server_->https.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->https.listen_after_bind(); });
  for (int i = 0; i < 500 && !server_->https.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

ConfigPeer::~ConfigPeer() {
  // Set first so that held reads and open streams give up; the join then keeps handlers from
  // outliving the members they use.
  stopping_ = true;
  server_->https.stop();
  if (thread_.joinable()) thread_.join();
}

std::string ConfigPeer::url() const { return "https://127.0.0.1:" + std::to_string(port_); }

void ConfigPeer::Put(const std::string& path, const nlohmann::ordered_json& data) {
  {
    std::lock_guard lock(mutex_);
    tree_[nlohmann::ordered_json::json_pointer(path)] = data;
  }
  // Send takes the same non-recursive mutex, so the lock above must be released first.
  Send("put", nlohmann::ordered_json{{"path", path}, {"data", data}}.dump());
}

void ConfigPeer::Send(const std::string& event, const std::string& data) {
  std::lock_guard lock(mutex_);
  events_.push_back("event: " + event + "\ndata: " + data + "\n\n");
}

}  // namespace testing_support
