#include "platform/realtime_database.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/json_util.h"
#include "engine/core/log.h"

namespace platform {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    if (end > begin) parts.push_back(path.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

const DatabaseJson* NodeAt(const DatabaseJson& root, const std::vector<std::string>& parts) {
  const DatabaseJson* node = &root;
  for (const std::string& part : parts) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

// Sets the node at `parts`; a null value removes it, as the database stores no nulls.
void SetNode(DatabaseJson& root, const std::vector<std::string>& parts, const DatabaseJson& value) {
  if (parts.empty()) {
    root = value.is_null() ? DatabaseJson::object() : value;
    return;
  }
  DatabaseJson* node = &root;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (!node->is_object()) *node = DatabaseJson::object();
    node = &(*node)[parts[i]];
  }
  if (!node->is_object()) *node = DatabaseJson::object();
  if (value.is_null())
    node->erase(parts.back());
  else
    (*node)[parts.back()] = value;
}

// The curl transfer of one read or one stream; aborts when the owner stops.
struct Transfer {
  const std::atomic<bool>* stop;
  size_t limit;
  std::string body;
  bool tooLarge = false;
  std::function<bool(const char*, size_t)> sink;  // streaming: false aborts

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->sink) return t->sink(data, n) ? n : 0;
    if (t->body.size() + n > t->limit) {
      t->tooLarge = true;
      return 0;
    }
    t->body.append(data, n);
    return n;
  }
  static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
  }

  // Runs the transfer; answers the error text, empty on success.
  std::string Run(const std::string& url, const std::string& caFile, int timeoutSeconds, bool stream) {
    CURL* e = curl_easy_init();
    if (!e) return "no transfer handle";
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    if (!caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 15L);
    if (timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_slist* headers = nullptr;
    if (stream) {
      headers = curl_slist_append(headers, "Accept: text/event-stream");
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
      // The server sends a keep-alive every half minute; a silent stream is dead.
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 90L);
    }
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(e);
    curl_easy_cleanup(e);
    curl_slist_free_all(headers);
    if (code == CURLE_OK) return {};
    if (tooLarge) return "reply larger than " + std::to_string(limit) + " bytes";
    return errorText[0] ? errorText : curl_easy_strerror(code);
  }
};

}  // namespace

DesktopRealtimeDatabase::DesktopRealtimeDatabase(Options options) : options_(std::move(options)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  while (!options_.url.empty() && options_.url.back() == '/') options_.url.pop_back();
}

DesktopRealtimeDatabase::~DesktopRealtimeDatabase() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopFlag_ = true;
  wake_.notify_all();
  for (std::thread& t : readers_) t.join();
  if (stream_.joinable()) stream_.join();
}

bool DesktopRealtimeDatabase::Stopping() const {
  std::lock_guard lock(mutex_);
  return stop_;
}

bool DesktopRealtimeDatabase::SleepUnlessStopped(int millis) {
  std::unique_lock lock(mutex_);
  return !wake_.wait_for(lock, std::chrono::milliseconds(millis), [this] { return stop_; });
}

int DesktopRealtimeDatabase::StreamOpens() const {
  std::lock_guard lock(mutex_);
  return streamOpens_;
}

void DesktopRealtimeDatabase::Read(const std::string& path, ReadDone done) {
  if (!HasRoot()) {
    done({true, "no database", nullptr});
    return;
  }
  std::lock_guard lock(mutex_);
  readers_.emplace_back([this, path, done = std::move(done)] {
    Transfer transfer{&stopFlag_, options_.maxReadBytes, {}, false, {}};
    DatabaseRead result;
    result.error = transfer.Run(options_.url + "/" + path + ".json", options_.caFile, options_.readTimeoutSeconds, false);
    if (result.error.empty()) {
      result = DecodeRead(transfer.body);
      if (!result.faulted) {
        std::lock_guard inner(mutex_);
        SetNode(mirror_, SplitPath(path), result.value);
      }
    }
    if (Stopping()) return;
    done(std::move(result));
  });
}

DatabaseRead DesktopRealtimeDatabase::DecodeRead(const std::string& body) {
  DatabaseRead result;
  bool tooDeep = false;
  result.value = engine::ParseJson<DatabaseJson>(body, &tooDeep);
  if (result.value.is_discarded()) {
    result.value = nullptr;
    result.error = tooDeep ? "reply refused: " + engine::JsonRefusal(true) : "reply is not JSON";
  } else {
    result.faulted = false;
  }
  return result;
}

void DesktopRealtimeDatabase::ListenChildren(const std::string& path, ChildChanged onChild) {
  if (!HasRoot()) return;
  std::lock_guard lock(mutex_);
  listeners_.emplace_back(SplitPath(path), std::move(onChild));
  if (!stream_.joinable()) stream_ = std::thread([this] { StreamLoop(); });
}

bool DesktopRealtimeDatabase::ApplyEvent(const std::string& event, const std::string& data) {
  if (event == "keep-alive") return true;
  if (event != "put" && event != "patch") return false;
  bool tooDeep = false;
  const DatabaseJson parsed = engine::ParseJson<DatabaseJson>(data, &tooDeep);
  if (tooDeep) engine::Log::Warning("realtime database: a stream event refused: " + engine::JsonRefusal(true));
  if (!parsed.is_object()) return false;
  auto path = parsed.find("path");
  auto value = parsed.find("data");
  if (path == parsed.end() || !path->is_string() || value == parsed.end()) return false;
  const std::string& text = path->get_ref<const std::string&>();
  if (text.empty() || text[0] != '/') return false;
  if (event == "patch" && !value->is_object()) return false;
  const std::vector<std::string> at = SplitPath(text);
  // The path nests the mirror as deep as the value would.
  if (at.size() > static_cast<size_t>(engine::kMaxJsonDepth)) {
    engine::Log::Warning("realtime database: a stream event refused: its path nests deeper than " +
                         std::to_string(engine::kMaxJsonDepth) + " levels");
    return false;
  }

  std::vector<std::pair<const ChildChanged*, std::pair<std::string, DatabaseJson>>> heard;
  {
    std::lock_guard lock(mutex_);
    std::vector<DatabaseJson> before;
    before.reserve(listeners_.size());
    for (const auto& [parts, fn] : listeners_) {
      const DatabaseJson* node = NodeAt(mirror_, parts);
      before.push_back(node ? *node : DatabaseJson());
    }
    if (event == "put") {
      SetNode(mirror_, at, *value);
    } else {
      for (const auto& [key, child] : value->items()) {
        std::vector<std::string> childPath = at;
        for (std::string& part : SplitPath(key)) childPath.push_back(std::move(part));
        if (childPath.size() > static_cast<size_t>(engine::kMaxJsonDepth)) continue;
        SetNode(mirror_, childPath, child);
      }
    }
    for (size_t i = 0; i < listeners_.size(); ++i) {
      const DatabaseJson* now = NodeAt(mirror_, listeners_[i].first);
      if (!now || !now->is_object()) continue;
      const DatabaseJson& old = before[i];
      for (const auto& [key, child] : now->items()) {
        const bool same = old.is_object() && old.contains(key) && old[key] == child;
        if (!same) heard.push_back({&listeners_[i].second, {key, child}});
      }
    }
  }
  // Listeners are never removed, so their functions outlive the lock.
  for (const auto& [fn, change] : heard) (*fn)(change.first, change.second);
  return true;
}

void DesktopRealtimeDatabase::StreamLoop() {
  int delay = std::max(1, options_.firstReopenDelayMillis);
  while (!Stopping()) {
    {
      std::lock_guard lock(mutex_);
      ++streamOpens_;
    }
    bool heardEvent = false;
    std::string line, event, data;
    Transfer transfer{&stopFlag_, 0, {}, false, {}};
    transfer.sink = [&](const char* bytes, size_t n) {
      for (size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\n') {
          line.push_back(c);
          if (line.size() > options_.maxReadBytes) return false;  // a runaway line: reopen
          continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
          if (!event.empty()) {
            if (ApplyEvent(event, data)) heardEvent = true;
            else engine::Log::Warning("realtime database: ignored a stream event \"" + event + "\"");
          }
          event.clear();
          data.clear();
        } else if (line.rfind("event:", 0) == 0) {
          event = line.substr(line.size() > 6 && line[6] == ' ' ? 7 : 6);
        } else if (line.rfind("data:", 0) == 0) {
          if (!data.empty()) data.push_back('\n');
          data += line.substr(line.size() > 5 && line[5] == ' ' ? 6 : 5);
          if (data.size() > options_.maxReadBytes) return false;
        }
        line.clear();
      }
      return true;
    };
    const std::string error = transfer.Run(options_.url + "/.json", options_.caFile, 0, true);
    if (Stopping()) break;
    if (heardEvent) delay = std::max(1, options_.firstReopenDelayMillis);
    engine::Log::Info("realtime database: stream closed (" + (error.empty() ? std::string("ended") : error) +
                      "), reopening in " + std::to_string(delay) + " ms");
    if (!SleepUnlessStopped(delay)) break;
    delay = std::min(delay * 2, std::max(delay, options_.maxReopenDelayMillis));
  }
}

void FakeRealtimeDatabase::Read(const std::string& path, ReadDone done) {
  std::lock_guard lock(mutex_);
  readPaths_.push_back(path);
  pending_.push_back(std::move(done));
}

void FakeRealtimeDatabase::ListenChildren(const std::string& path, ChildChanged onChild) {
  std::lock_guard lock(mutex_);
  listeners_.emplace(path, std::move(onChild));
}

std::vector<std::string> FakeRealtimeDatabase::ReadPaths() const {
  std::lock_guard lock(mutex_);
  return readPaths_;
}

std::vector<std::string> FakeRealtimeDatabase::ListenedPaths() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  for (const auto& [path, fn] : listeners_) paths.push_back(path);
  return paths;
}

bool FakeRealtimeDatabase::AnswerRead(DatabaseRead result) {
  ReadDone done;
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return false;
    done = std::move(pending_.front());
    pending_.erase(pending_.begin());
  }
  done(std::move(result));
  return true;
}

void FakeRealtimeDatabase::Change(const std::string& path, const std::string& key, const DatabaseJson& value) {
  std::vector<ChildChanged> fns;
  {
    std::lock_guard lock(mutex_);
    auto [begin, end] = listeners_.equal_range(path);
    for (auto it = begin; it != end; ++it) fns.push_back(it->second);
  }
  for (const ChildChanged& fn : fns) fn(key, value);
}

}  // namespace platform
