#include "foundation/asset_bundle_manager.h"

namespace cardstead {

LoadedAsset AssetBundleManager::LoadAsset(std::string_view, std::string_view) { return {}; }

engine::Routine AssetBundleManager::LoadAssetAsync(std::string, std::string, std::function<void(LoadedAsset)> onLoaded) {
  co_await engine::NextFrame();
  if (onLoaded) onLoaded({});
}

}  // namespace cardstead
