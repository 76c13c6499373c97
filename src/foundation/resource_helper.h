#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/atlas.h"
#include "foundation/asset_bundle_manager.h"
#include "foundation/singleton.h"

namespace engine {
class Atlas;
class Template;
class Texture;
}  // namespace engine

namespace cardstead {

// Built-in resources by path and content-bundle assets, each kept in a cache of its own so a
// second request costs nothing. All operations are static; the component only hosts the
// background bundle loads.
class ResourceHelper : public ComponentSingleton<ResourceHelper> {
 public:
  // The cached object when the path is cached; else the engine's, cached when found. A miss is
  // not cached. A path cached as another type answers none.
  template <class T>
  static std::shared_ptr<const T> LoadResource(std::string_view path) {
    auto& cache = cacheResDic();
    if (auto it = cache.find(path); it != cache.end()) return it->second.As<T>();
    engine::Resources* resources = engine::Resources::current();
    if (!resources) return nullptr;
    std::shared_ptr<const T> loaded = resources->Load<T>(path);
    if (loaded) cache.emplace(std::string(path), LoadedAsset::Of(loaded));
    return loaded;
  }

  // LoadResource under the name the card engine uses for its typed loads.
  template <class T>
  static std::shared_ptr<const T> LoadObject(std::string_view path) {
    return LoadResource<T>(path);
  }
  static std::shared_ptr<const engine::Template> LoadAssetPrefab(std::string_view path);
  // A single image used as one sprite ("X/Y" is X/Y.png), pivot in the middle.
  static std::shared_ptr<const engine::AtlasSprite> LoadAssetSprite(std::string_view path);
  static std::shared_ptr<const engine::Texture> LoadAssetTexture(std::string_view path);
  static std::optional<std::string> LoadAssetText(std::string_view path);
  static std::optional<std::vector<uint8_t>> LoadAssetBytes(std::string_view path);

  static void UnLoadObject(std::string_view path);
  // Empties both caches and releases every resource the engine holds that nobody uses.
  static void ClearCache();
  static bool IsCached(std::string_view path) { return cacheResDic().count(path) > 0; }

  // Content-bundle assets under the key "{bundle}:{asset}".
  static LoadedAsset LoadBundleAsset(std::string_view bundleName, std::string_view assetName);
  template <class T>
  static std::shared_ptr<const T> LoadBundleAsset(std::string_view bundleName, std::string_view assetName) {
    return LoadBundleAsset(bundleName, assetName).As<T>();
  }
  static void LoadBundleAssetAsync(std::string_view bundleName, std::string_view assetName,
                                   std::function<void(LoadedAsset)> onFinishLoad);

  // Design resources.
  static std::string KlondikeDeckPath(std::string_view name) { return "KlondikeDeck/" + std::string(name); }
  static std::string CardAtlasPath(int cardId);
  static std::string TableAtlasPath(int tableId) { return "Tables/Table_" + std::to_string(tableId); }
  static std::string FrontDecoObjectPath(std::string_view name, int id);

  static std::optional<std::string> GetKlondikeDeck(std::string_view name) { return LoadAssetText(KlondikeDeckPath(name)); }
  static std::shared_ptr<const engine::Atlas> GetCardAtlas(int cardId);
  static std::shared_ptr<const engine::Atlas> GetTableAtlas(int tableId);
  static std::shared_ptr<const engine::Texture> GetCardShopImage(int cardId);
  static std::shared_ptr<const engine::Texture> GetTableShopImage(int tableId);
  static std::shared_ptr<const engine::Texture> GetTableEffectImage(int tableId);
  static std::shared_ptr<const engine::Texture> GetSpecialMission(std::string_view res);
  static std::shared_ptr<const engine::Template> GetTableDecoObject(int id);
  static std::shared_ptr<const engine::Template> GetFrontDecoObject(std::string_view name, int id);
  static std::shared_ptr<const engine::Template> GetTouchEffectObject(std::string_view name);

 protected:
  void Init() override {}

 private:
  using Cache = std::map<std::string, LoadedAsset, std::less<>>;
  static Cache& cacheResDic();
  static Cache& cacheBundleDic();
  static std::string BundleKey(std::string_view bundleName, std::string_view assetName);
};

}  // namespace cardstead
