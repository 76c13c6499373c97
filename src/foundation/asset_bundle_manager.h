#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/routine.h"

namespace cardstead {

// A loaded object of any resource type, with the type it was loaded as.
struct LoadedAsset {
  std::shared_ptr<const void> object;
  std::type_index type = std::type_index(typeid(void));

  explicit operator bool() const { return object != nullptr; }
  template <class T>
  static LoadedAsset Of(std::shared_ptr<const T> value) {
    return {value, std::type_index(typeid(T))};
  }
  // The object as T; null when it is absent or of another type.
  template <class T>
  std::shared_ptr<const T> As() const {
    return type == std::type_index(typeid(T)) ? std::static_pointer_cast<const T>(object) : nullptr;
  }
};

// The content bundles downloaded at run time. Until the content-bundle service exists there are
// no bundles: every asset answers none.
class AssetBundleManager {
 public:
  static LoadedAsset LoadAsset(std::string_view bundleName, std::string_view assetName);
  // Runs across frames and delivers the asset (none when not found) to `onLoaded`.
  static engine::Routine LoadAssetAsync(std::string bundleName, std::string assetName,
                                        std::function<void(LoadedAsset)> onLoaded);
};

}  // namespace cardstead
