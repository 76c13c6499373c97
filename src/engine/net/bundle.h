#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Our content-bundle format: the five letters "CSBND", a little-endian u32 entry count, then per
// entry a u16 path length, the path, a u64 offset and a u64 size (offsets count from the end of
// the index), then the bytes.
class Bundle {
 public:
  static constexpr std::string_view kMagic = "CSBND";

  // Packs resources (path, bytes) into one bundle file's bytes.
  static std::string Pack(const std::vector<std::pair<std::string, std::string>>& entries);
  // Reads a bundle from its bytes; none when the index is damaged or points past the end.
  static std::shared_ptr<Bundle> FromBytes(std::string bytes);
  static std::shared_ptr<Bundle> LoadFile(const std::filesystem::path& file);

  bool Contains(std::string_view path) const;
  // The bytes of one resource; none when the bundle does not hold it or was unloaded.
  std::optional<std::string> Read(std::string_view path) const;
  std::vector<std::string> Paths() const;
  // Frees the bytes; resources read before stay alive.
  void Unload();
  bool loaded() const { return loaded_; }

 private:
  std::string bytes_;
  std::map<std::string, std::pair<uint64_t, uint64_t>, std::less<>> index_;
  bool loaded_ = true;
};

// The 128-bit identity of one version of a bundle in the cache.
struct BundleHash {
  uint64_t high = 0, low = 0;
  std::string Hex() const;
  bool operator==(const BundleHash&) const = default;
};

// Downloaded bundles kept in the data folder, keyed by name and hash: "<dir>/<name>_<hash hex>".
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // The cache of the running app: "bundles" in its data folder.
  static BundleCache App();
  bool ready() const { return true; }
  std::filesystem::path PathOf(const std::string& name, const BundleHash& hash) const;
  bool Has(const std::string& name, const BundleHash& hash) const;
  // Marks a held version as recently used.
  void Touch(const std::string& name, const BundleHash& hash) const;
  // Stores bytes atomically (temporary file, rename); answers whether they were written.
  bool Store(const std::string& name, const BundleHash& hash, const std::string& bytes) const;
  void Remove(const std::string& name, const BundleHash& hash) const;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Lower-case hex SHA-256 of bytes.
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
