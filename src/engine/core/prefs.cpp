/*
 * Keeps preferences as one JSON object in memory and saves it to a file on request. Setters go
 * through Change, which marks the store as changed only when a value really differs, and Flush
 * writes only a changed store. Loading decides whether saving is allowed: a file that could
 * neither be read nor moved aside leaves an error that blocks every later Flush. Saving writes a
 * temporary file and renames it over the target, so an interrupted save leaves the earlier file
 * whole. Prefs gives access to one bound store, or to a fallback when none is bound.
 */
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
#include "engine/core/own_file.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) { Load(); }

void PrefsStore::Load() {
  OwnFileRead read = ReadOwnFile(file_);
  // No file yet, as on a first run: the store starts without an error and may be saved.
  if (read.status == OwnFileRead::Absent) return;
  if (read.status == OwnFileRead::Unreadable) {
    // Remembering the error makes Flush refuse, so the file on disk is not replaced by a store
    // that never saw its contents.
    loadError_ = "the preferences file " + file_.string() + " cannot be read (" + read.reason +
                 "); it was left as it was";
    Log::Error(*loadError_);
    return;
  }
  bool tooDeep = false;
  json parsed = ParseJson(read.text, &tooDeep);
  if (!parsed.is_discarded() && parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  const std::string why = parsed.is_discarded() ? JsonRefusal(tooDeep) : std::string("not a JSON object");
  // Keep the player's file for inspection rather than overwrite it on the next flush.
  std::error_code ec;
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  fs::path aside = file_;
  aside += std::string(".unreadable-") + stamp;
  // Rename would silently replace an existing file, so a taken name gets -2, -3 and so on. The
  // link itself is examined, so even a dangling one counts as taken.
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = file_;
    aside += std::string(".unreadable-") + stamp + "-" + std::to_string(n);
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    // Never write over what could not be kept.
    loadError_ = "the preferences file " + file_.string() + " does not decode (" + why +
                 ") and cannot be moved aside: " + ec.message();
    Log::Error(*loadError_);
  } else {
    setAside_ = aside;
    Log::Warning("preferences " + file_.string() + " do not decode (" + why + "); kept as " + aside.string() +
                 ", starting empty");
  }
}

void PrefsStore::Change(const std::string& key, json value) {
  auto it = values_.find(key);
  // Storing an equal value leaves the store unmarked, and the next Flush has nothing to write.
  if (it != values_.end() && *it == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) { Change(key, value); }

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PrefsStore::SetInt(const std::string& key, int value) { Change(key, value); }

int PrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  // Decimals give the fallback too; they are not rounded.
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  const auto v = it->get<int64_t>();
  // A stored 3000000000 gives the fallback instead of wrapping to a negative number.
  return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : fallback;
}

// Widening to double is exact, so GetFloat returns the same float.
void PrefsStore::SetFloat(const std::string& key, float value) { Change(key, static_cast<double>(value)); }

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  // Whole numbers are accepted as well, since a hand-edited file may hold 1 for 1.0.
  return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.contains(key); }
void PrefsStore::DeleteKey(const std::string& key) {
  // Deleting a key that was not there does not count as a change.
  if (values_.erase(key) > 0) changed_ = true;
}
void PrefsStore::DeleteAll() {
  if (!values_.empty()) changed_ = true;
  values_ = json::object();
}

std::optional<json> PrefsStore::GetValue(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // A copy, so changing it does not touch the store; use SetValue to put it back.
  return *it;
}
void PrefsStore::SetValue(const std::string& key, json value) { Change(key, std::move(value)); }

std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_.items()) keys.push_back(key);
  return keys;
}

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
    // One write may take only part of the text, so go on from where it stopped.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

// Lists the entries that keep the store from being saved, for the error message. Each pair is
// dumped alone, so either a bad key or a bad value singles it out. The key is printed as escaped
// ASCII with bad bytes replaced, because it may be the broken part itself.
std::string PrefsStore::NonUtf8Keys() const {
  std::string keys;
  for (const auto& [key, value] : values_.items())
    if (!DumpUtf8(json{{key, value}}))
      keys += (keys.empty() ? "" : ", ") + json(key).dump(-1, ' ', true, json::error_handler_t::replace);
  return keys;
}

bool PrefsStore::Flush() {
  // A store without a path lives in memory only, and saving it counts as done.
  if (file_.empty()) return true;
  // Tested before the changed flag, so a blocked store answers false even when nothing was
  // altered.
  if (loadError_) {
    Log::Error("preferences not saved: " + *loadError_);
    return false;
  }
  // An unchanged store writes nothing, so a copy that merely ran never rewrites the file.
  if (!changed_) return true;
  if (batchDepth_ > 0) {
    // Inside a batch, true means the save is queued, not that it reached the disk.
    flushPending_ = true;
    return true;
  }
  return Write();
}

void PrefsStore::EndBatch() {
  // Only the outermost end saves. At depth 2 the first call leaves 1 and returns; the second
  // reaches 0 and writes, if a Flush was asked for meanwhile.
  if (--batchDepth_ > 0 || !flushPending_) return;
  flushPending_ = false;
  Flush();
}

bool PrefsStore::Write() {
  std::error_code ec;
  // Writes through a symbolic link to its target, as renaming over the link would replace the link
  // itself.
  const fs::path target = WriteTarget(file_);
  if (std::string why; !OwnFileWritable(target, &why)) {
    Log::Error("preferences not saved: " + target.string() + " is not a regular file (" + why + ")");
    return false;
  }
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  // Beside the target, so the rename stays within one file system and replaces the file in a
  // single step.
  temp += ".tmp";
  // Converted before anything is opened, so a text that cannot be saved leaves the disk untouched.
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
  // The data must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Kept because the close may change errno before the message is built.
  const int err = errno;
  ::close(fd);
  if (!written || std::rename(temp.c_str(), target.c_str()) != 0) {
    Log::Error("preferences not saved: " + std::string(std::strerror(written ? errno : err)));
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  // Cleared only after the rename, so after a failed save the next Flush tries again.
  changed_ = false;
  return true;
}

namespace {
PrefsStore*& Bound() {
  static PrefsStore* store = nullptr;
  return store;
}
}  // namespace

// The pointer is kept, not owned: the store must outlive its use here, or be unbound with null
// first.
void Prefs::Bind(PrefsStore* store) { Bound() = store; }

PrefsStore& Prefs::Store() {
  // Stands in while nothing is bound. Values set in it stay there and are not carried over to a
  // store bound later.
  static PrefsStore memory;
  return Bound() ? *Bound() : memory;
}

}  // namespace engine
