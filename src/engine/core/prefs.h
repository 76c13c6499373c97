#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A key-value store of text, integer and float values kept as one JSON object file.
// Changes stay in memory until Flush, which replaces the file atomically.
class PrefsStore {
 public:
  // An in-memory store that never touches the disk.
  PrefsStore() = default;
  // A store backed by `file`. A file that was read but does not decode is moved aside and the
  // store starts empty. A file that is there but cannot be read (no permission, not a regular
  // file) is no damage: it is left alone, loadError() says why, and the store never writes it.
  explicit PrefsStore(std::filesystem::path file);

  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // An entry as stored, whatever its kind, for copies that must keep it exactly.
  std::optional<nlohmann::json> GetValue(const std::string& key) const;
  void SetValue(const std::string& key, nlohmann::json value);
  std::vector<std::string> Keys() const;

  // Writes the store when it changed since it was read or last written: temporary file, flush to
  // disk, rename over the old one (over a symbolic link's target, keeping the link). On failure (a
  // text value that is not UTF-8 among them) the old file stays whole and the answer is false.
  bool Flush();

  // While a batch lives, Flush only marks the store for writing and answers true; the end of
  // the outermost batch writes once (a failure is logged there). For runs of writes whose loss
  // on a crash is harmless because they are made again, such as the records written back at boot.
  class Batch {
   public:
    explicit Batch(PrefsStore& store) : store_(store) { ++store_.batchDepth_; }
    ~Batch() { store_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PrefsStore& store_;
  };

  const std::filesystem::path& file() const { return file_; }
  // Where an undecodable file was moved at load, if one was.
  const std::optional<std::filesystem::path>& setAsideFile() const { return setAside_; }
  // Why the file could not be read at load (it was left as it was), if it could not.
  const std::optional<std::string>& loadError() const { return loadError_; }
  bool changed() const { return changed_; }

 private:
  void Load();
  void EndBatch();
  bool Write();
  void Change(const std::string& key, nlohmann::json value);
  // The keys whose entries hold text that is not UTF-8, for the log.
  std::string NonUtf8Keys() const;

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
  std::optional<std::filesystem::path> setAside_;
  std::optional<std::string> loadError_;
  bool changed_ = false;
  int batchDepth_ = 0;
  bool flushPending_ = false;
};

// The preferences of the running app: a facade over the store the engine binds at start-up.
// With no store bound, an in-memory one serves, so nothing fails for want of a file.
class Prefs {
 public:
  static void Bind(PrefsStore* store);
  static PrefsStore& Store();

  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return Store().GetString(key, fallback);
  }
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static float GetFloat(const std::string& key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Flush(); }
};

}  // namespace engine
