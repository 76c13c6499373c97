#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/routine.h"
#include "engine/net/bundle.h"
#include "engine/net/http.h"
#include "foundation/crypt_util.h"
#include "foundation/singleton.h"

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

// The engine-cache identity of one version of a bundle.
struct CachedAssetBundle {
  std::string name;
  engine::BundleHash hash;
};

// One downloadable bundle: name, version and addresses, tried in turn.
class AssetBundleInfo {
 public:
  AssetBundleInfo(std::string name, uint32_t version, std::string url);
  AssetBundleInfo(std::string name, uint32_t version, std::string url1, std::string url2);
  const std::string& Name() const { return _name; }
  uint32_t Verison() const { return _version; }
  int UrlIndex() const { return _urlIndex; }
  int UrlCount() const { return static_cast<int>(_urlList.size()); }
  const CachedAssetBundle& CachedBundle() const { return _cachedBundle; }
  std::optional<std::string> Url() const;
  void AddUrlIndexCount();

 private:
  std::string _name;
  uint32_t _version = 0;
  int _urlIndex = 0;
  std::vector<std::string> _urlList;
  CachedAssetBundle _cachedBundle;
};

// Downloaded content bundles with reference counts, and single assets out of them. Every bundle
// is checked against its expected SHA-256 from the settings before it is held.
class AssetBundleManager : public ComponentSingleton<AssetBundleManager> {
 public:
  static constexpr const char* BundleBGM = "BGM";
  static constexpr const char* BundleCards = "Cards";
  static constexpr const char* BundleCardsShop = "CardsShop";
  static constexpr const char* BundleTables = "Tables";
  static constexpr const char* BundleTablesShop = "TablesShop";
  static constexpr const char* BundleKlondikeDeck = "KlondikeDeck";
  static constexpr const char* Bundletabletoucheff = "tabletoucheff";
  static constexpr const char* FileCryptHeader = "CryptData";

  using FinishDownload = std::function<void(bool success, int code, std::optional<std::string> error_msg)>;
  using DownloadProgress = std::function<void(float progress)>;

  struct AssetReference {
    std::shared_ptr<engine::Bundle> bundle;
    int32_t count = 0;
    int32_t Increase() { return ++count; }
    int32_t Decrease();
    void Dispose();
  };
  std::map<std::string, AssetReference> assetReferenceDic;
  std::map<std::string, std::shared_ptr<engine::HttpTransfer>> loadingAssetBunldeDic;
  // Transfers started, for tests of the cache.
  int transfersStarted = 0;

  std::vector<AssetBundleInfo> GetAssetBundleInfoList() const;
  engine::Routine DownloadAssetBundle(std::string bundleName, std::string url, uint32_t version,
                                      FinishDownload onFinishDownload, DownloadProgress onDownloadProgress);
  engine::Routine DownloadAssetBundle(std::string bundleName, std::string url, engine::BundleHash hash,
                                      FinishDownload onFinishDownload, DownloadProgress onDownloadProgress);
  float GetDownloadProgress(const std::string& bundleName) const;
  std::shared_ptr<engine::Bundle> GetAssetBundle(const std::string& bundleName) const;
  bool LoadAssetBundleFile(const std::string& bundleName, const std::string& bundlePath);
  void FreeAsset(const std::string& bundleName);
  void FreeAllAssets();
  engine::Routine WebResponseCheck(std::string url, std::function<void(bool)> onComplete);
  void LoadEditorAssetBundleList() {}

  // An asset of a held bundle as bytes (a std::string); none when not held. Static, as the
  // resource helper calls it: it asks the live manager and creates none.
  static LoadedAsset LoadAsset(std::string_view bundleName, std::string_view assetName);
  // Runs across frames and delivers the asset (none when not found) to `onLoaded`.
  static engine::Routine LoadAssetAsync(std::string bundleName, std::string assetName,
                                        std::function<void(LoadedAsset)> onLoaded);

  static bool IsAssetBundle(const std::string& url);
  static std::string GetBundleName(const std::string& url);
  static bool IsHeaderAssetBundle(const Bytes& dataBytes);
  static std::optional<Bytes> AssetEncrypt(const Bytes& dataBytes);
  static std::optional<Bytes> AssetDecrypt(const std::optional<Bytes>& dataBytes);
  static bool FileWriteAssetEncrypt(const std::string& path, const Bytes& dataBytes);
  static std::optional<Bytes> FileReadAssetDecrypt(const std::string& path);
  // The bundle hash of a content version: first half 0, second half the version.
  static engine::BundleHash HashOf(uint32_t version) { return {0, version}; }

 protected:
  void Init() override {}
  void OnDestroy() override { FreeAllAssets(); }

 private:
  // Opens checked bytes into a bundle (deciphering enciphered files first).
  static std::shared_ptr<engine::Bundle> Open(const std::string& bytes);
  static void LogFail(const std::string& message);
};

}  // namespace cardstead
