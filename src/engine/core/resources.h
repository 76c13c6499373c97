#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A text resource (a table, a deal file, a template source).
struct TextAsset {
  std::string text;
  static std::shared_ptr<TextAsset> LoadResource(class Resources& resources, std::string_view path);
};

// Raw bytes of a resource.
struct BinaryAsset {
  std::vector<uint8_t> bytes;
  static std::shared_ptr<BinaryAsset> LoadResource(class Resources& resources, std::string_view path);
};

// Built-in resources by path ("UIPopup/ui_popup_base"), found under one or more root folders
// and cached per path and type. A missing resource answers null and is not cached, so a later
// request looks again. Main thread only.
class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> roots = {});
  ~Resources();
  static Resources* current();

  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  void AddRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }

  // The file behind a resource path: the first root that has it, trying the extensions in order
  // ("" is the path as given). Paths that leave the roots are refused.
  std::optional<std::filesystem::path> Locate(std::string_view path, const std::vector<std::string>& extensions) const;
  std::optional<std::string> ReadFile(std::string_view path, const std::vector<std::string>& extensions) const;

  // Loads through the cache; T provides static LoadResource(Resources&, path).
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    const Key key{std::string(path), std::type_index(typeid(T))};
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<const T>(it->second);
    std::shared_ptr<const T> loaded = T::LoadResource(*this, path);
    if (loaded) cache_[key] = loaded;
    ++loads_;
    return loaded;
  }

  std::shared_ptr<const TextAsset> LoadText(std::string_view path) { return Load<TextAsset>(path); }
  std::shared_ptr<const BinaryAsset> LoadBytes(std::string_view path) { return Load<BinaryAsset>(path); }

  // Drops one path (every type) from the cache.
  void Unload(std::string_view path);
  void ClearCache() { cache_.clear(); }
  // Drops what nothing but the cache holds (a scene's art once the scene is gone); a later load
  // reads it again.
  void UnloadUnused();
  size_t cachedCount() const { return cache_.size(); }
  // How many loads reached the disk, for tests of the cache.
  size_t loadCount() const { return loads_; }

  // Extensions tried for text resources, in order.
  static const std::vector<std::string>& TextExtensions();

 private:
  using Key = std::pair<std::string, std::type_index>;
  std::vector<std::filesystem::path> roots_;
  std::map<Key, std::shared_ptr<const void>> cache_;
  size_t loads_ = 0;
  Resources* previous_;
};

}  // namespace engine
