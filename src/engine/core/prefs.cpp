#include "engine/core/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/json_util.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) { Load(); }

void PrefsStore::Load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (in && !parsed.is_discarded() && parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  // Keep the player's file for inspection rather than overwrite it on the next flush.
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  fs::path aside = file_;
  aside += std::string(".unreadable-") + stamp;
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = file_;
    aside += std::string(".unreadable-") + stamp + "-" + std::to_string(n);
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error("preferences " + file_.string() + " cannot be read and cannot be moved aside: " + ec.message());
  } else {
    setAside_ = aside;
    Log::Warning("preferences " + file_.string() + " cannot be read; kept as " + aside.string() +
                 ", starting empty");
  }
}

void PrefsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PrefsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

int PrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  const auto v = it->get<int64_t>();
  return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : fallback;
}

void PrefsStore::SetFloat(const std::string& key, float value) { values_[key] = static_cast<double>(value); }

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.contains(key); }
void PrefsStore::DeleteKey(const std::string& key) { values_.erase(key); }
void PrefsStore::DeleteAll() { values_ = json::object(); }

namespace {
bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

std::string PrefsStore::NonUtf8Keys() const {
  std::string keys;
  for (const auto& [key, value] : values_.items())
    if (!DumpUtf8(json{{key, value}}))
      keys += (keys.empty() ? "" : ", ") + json(key).dump(-1, ' ', true, json::error_handler_t::replace);
  return keys;
}

bool PrefsStore::Flush() {
  if (file_.empty()) return true;
  if (batchDepth_ > 0) {
    flushPending_ = true;
    return true;
  }
  return Write();
}

void PrefsStore::EndBatch() {
  if (--batchDepth_ > 0 || !flushPending_) return;
  flushPending_ = false;
  Write();
}

bool PrefsStore::Write() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  fs::path temp = file_;
  temp += ".tmp";
  const std::optional<std::string> dumped = DumpUtf8(values_);
  if (!dumped) {
    Log::Error("preferences not saved: a text value is not UTF-8 (" + NonUtf8Keys() + ")");
    return false;
  }
  const std::string& text = *dumped;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("preferences not saved: cannot write " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!written || std::rename(temp.c_str(), file_.c_str()) != 0) {
    Log::Error("preferences not saved: " + std::string(std::strerror(written ? errno : err)));
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(file_.has_parent_path() ? file_.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

namespace {
PrefsStore*& Bound() {
  static PrefsStore* store = nullptr;
  return store;
}
}  // namespace

void Prefs::Bind(PrefsStore* store) { Bound() = store; }

PrefsStore& Prefs::Store() {
  static PrefsStore memory;
  return Bound() ? *Bound() : memory;
}

}  // namespace engine
