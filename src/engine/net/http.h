#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

// One HTTP(S) exchange. Redirects are never followed, nothing is retried, and certificates are
// always checked: `caFile` only adds a PEM file of trusted roots (tests trust their own).
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int timeoutSeconds = 30;  // whole seconds for the whole exchange; 0 or less means none
  std::string caFile;
  // A reply body past this many bytes aborts the exchange as a transport failure.
  size_t maxBodyBytes = size_t{64} << 20;
};

struct HttpResponse {
  // The HTTP status; 0 when the transport failed, even if a status line had arrived.
  long status = 0;
  // The transport's error text; for a completed exchange with a status outside 2xx, "HTTP <status>".
  std::string error;
  std::string body;
  bool ok() const { return status >= 200 && status < 300; }
};

// A transfer under way. Its response and `done` change on the main thread only (through the
// action queue), so a routine can poll them between frames; progress is updated by the worker.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
 public:
  bool done() const { return done_; }
  const HttpResponse& response() const { return response_; }
  // Downloaded share of the body, 0..1; 0 while the size is unknown.
  float progress() const { return progress_.load(); }
  // Waits in a routine until the transfer has completed: co_await transfer->Wait();
  Until Wait() const;

 private:
  friend class HttpWorker;
  bool done_ = false;
  HttpResponse response_;
  std::atomic<float> progress_{0.0f};
};

// The transfers of the app, run by one worker thread over libcurl; any number may be in flight.
class Http {
 public:
  // Starts a transfer. `onDone` (optional) runs on the main thread once it has completed: the
  // completion goes through the running engine's action queue (with no engine, it is dropped).
  static std::shared_ptr<HttpTransfer> Send(HttpRequest request,
                                            std::function<void(const HttpResponse&)> onDone = {});
  // Transfers started and not yet handed back to the main thread.
  static size_t InFlight();
};

}  // namespace engine
