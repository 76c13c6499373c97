/*
 * Turns names and ids into paths, loads what lies there and remembers it in two process-wide maps,
 * one for built-in resources by path and one for bundle assets by "bundle:asset". The typed
 * loaders and the card and table getters all end in LoadResource, which asks the engine only on a
 * cache miss. Bundle loads check their own map first; the asynchronous one fills it when the load
 * finishes and needs the component instance to run its routine. The maps have no lock, so calls
 * are expected from one thread at a time.
 */
#include "foundation/resource_helper.h"

#include "engine/core/template.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace cardstead {

// Built on first use, so a load during static initialisation already finds a working map.
ResourceHelper::Cache& ResourceHelper::cacheResDic() {
  static Cache cache;
  return cache;
}

ResourceHelper::Cache& ResourceHelper::cacheBundleDic() {
  static Cache cache;
  return cache;
}

std::shared_ptr<const engine::Template> ResourceHelper::LoadAssetPrefab(std::string_view path) {
  return LoadResource<engine::Template>(path);
}

namespace {
// A whole image as a sprite resource, so it caches per path like the other kinds.
struct ImageSprite {
  engine::AtlasSprite sprite;
  static std::shared_ptr<ImageSprite> LoadResource(engine::Resources& resources, std::string_view path) {
    auto texture = resources.Load<engine::Texture>(path);
    if (!texture) return nullptr;
    auto made = std::make_shared<ImageSprite>();
    // The sprite is named after the last path part: "X/Y" gives "Y", and a path without a slash is
    // used whole.
    const size_t slash = path.rfind('/');
    made->sprite.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    made->sprite.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moved last, because the rect above still reads the texture's size.
    made->sprite.texture = std::move(texture);
    return made;
  }
};
}  // namespace

// The returned pointer aims at the inner sprite but shares ownership of the whole image, so it
// stays valid after the cache is cleared. The path is cached as an ImageSprite; LoadAssetTexture
// on the same path answers null until it is unloaded.
std::shared_ptr<const engine::AtlasSprite> ResourceHelper::LoadAssetSprite(std::string_view path) {
  auto image = LoadResource<ImageSprite>(path);
  return image ? std::shared_ptr<const engine::AtlasSprite>(image, &image->sprite) : nullptr;
}

std::shared_ptr<const engine::Texture> ResourceHelper::LoadAssetTexture(std::string_view path) {
  return LoadResource<engine::Texture>(path);
}

// Returns a copy of the text, so the caller's string does not depend on the cached asset. An empty
// asset gives an empty string, a missing one nullopt.
std::optional<std::string> ResourceHelper::LoadAssetText(std::string_view path) {
  auto asset = LoadResource<engine::TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->text;
}

std::optional<std::vector<uint8_t>> ResourceHelper::LoadAssetBytes(std::string_view path) {
  auto asset = LoadResource<engine::BinaryAsset>(path);
  if (!asset) return std::nullopt;
  return asset->bytes;
}

void ResourceHelper::UnLoadObject(std::string_view path) {
  auto& cache = cacheResDic();
  auto it = cache.find(path);
  // A path this cache does not hold never reaches the engine's Unload.
  if (it == cache.end()) return;
  cache.erase(it);
  if (auto* resources = engine::Resources::current()) resources->Unload(path);
}

void ResourceHelper::ClearCache() {
  // Both maps let go before the engine clears, since their references would otherwise keep the
  // entries in use.
  cacheResDic().clear();
  cacheBundleDic().clear();
  // Objects still held by screens stay alive through their own references.
  if (auto* resources = engine::Resources::current()) resources->ClearCache();
}

std::string ResourceHelper::BundleKey(std::string_view bundleName, std::string_view assetName) {
  return std::string(bundleName) + ":" + std::string(assetName);
}

LoadedAsset ResourceHelper::LoadBundleAsset(std::string_view bundleName, std::string_view assetName) {
  auto& cache = cacheBundleDic();
  const std::string key = BundleKey(bundleName, assetName);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  LoadedAsset asset = AssetBundleManager::LoadAsset(bundleName, assetName);
  // A failed load is not remembered, so the next request tries again.
  if (asset) cache.emplace(key, asset);
  return asset;
}

// On a cache hit the callback runs before this call returns, so callers must have their state
// ready beforehand. Requests for one key that overlap each start a load of their own.
void ResourceHelper::LoadBundleAssetAsync(std::string_view bundleName, std::string_view assetName,
                                          std::function<void(LoadedAsset)> onFinishLoad) {
  const std::string key = BundleKey(bundleName, assetName);
  if (auto it = cacheBundleDic().find(key); it != cacheBundleDic().end()) {
    if (onFinishLoad) onFinishLoad(it->second);
    return;
  }
  // Holds its own key and callback, because the caller's string views may be gone when the load
  // ends.
  auto deliver = [key, onFinishLoad = std::move(onFinishLoad)](LoadedAsset asset) {
    if (asset) cacheBundleDic().try_emplace(key, asset);  // an entry that arrived meanwhile stays
    if (onFinishLoad) onFinishLoad(std::move(asset));
  };
  ResourceHelper* host = Instance();
  if (!host) {
    // Without the component no routine can run; the callback still gets an empty asset, so its
    // caller is not left waiting.
    deliver({});
    return;
  }
  // The names are copied into strings for the same reason: the routine can outlast the views.
  host->StartRoutine(AssetBundleManager::LoadAssetAsync(std::string(bundleName), std::string(assetName), std::move(deliver)));
}

// Ids from 2000 up are card backs: 1999 gives "Cards/Card1999", 2000 gives "Cards/CardBack". All
// backs therefore share one cache entry.
std::string ResourceHelper::CardAtlasPath(int cardId) {
  // Every card back shares one atlas.
  return cardId < 2000 ? "Cards/Card" + std::to_string(cardId) : std::string("Cards/CardBack");
}

std::string ResourceHelper::FrontDecoObjectPath(std::string_view name, int id) {
  return "Cards/CardObject/" + std::to_string(id) + "/" + std::string(name) + "_deco";
}

std::shared_ptr<const engine::Atlas> ResourceHelper::GetCardAtlas(int cardId) {
  return LoadResource<engine::Atlas>(CardAtlasPath(cardId));
}

std::shared_ptr<const engine::Atlas> ResourceHelper::GetTableAtlas(int tableId) {
  return LoadResource<engine::Atlas>(TableAtlasPath(tableId));
}

std::shared_ptr<const engine::Texture> ResourceHelper::GetCardShopImage(int cardId) {
  return LoadAssetTexture("CardsShop/" + std::to_string(cardId) + "_SHOP");
}

std::shared_ptr<const engine::Texture> ResourceHelper::GetTableShopImage(int tableId) {
  return LoadAssetTexture("TablesShop/" + std::to_string(tableId) + "_SHOP");
}

std::shared_ptr<const engine::Texture> ResourceHelper::GetTableEffectImage(int tableId) {
  return LoadAssetTexture("TableTouchEff/" + std::to_string(tableId));
}

std::shared_ptr<const engine::Texture> ResourceHelper::GetSpecialMission(std::string_view res) {
  return LoadAssetTexture("SpecialMission/" + std::string(res));
}

std::shared_ptr<const engine::Template> ResourceHelper::GetTableDecoObject(int id) {
  return LoadAssetPrefab("Tables/TableObject/deco_" + std::to_string(id));
}

std::shared_ptr<const engine::Template> ResourceHelper::GetFrontDecoObject(std::string_view name, int id) {
  return LoadAssetPrefab(FrontDecoObjectPath(name, id));
}

// Shares its folder with GetTableEffectImage. The cache knows only the path, so a name equal to a
// table id would collide with that table's image.
std::shared_ptr<const engine::Template> ResourceHelper::GetTouchEffectObject(std::string_view name) {
  return LoadAssetPrefab("TableTouchEff/" + std::string(name));
}

}  // namespace cardstead
