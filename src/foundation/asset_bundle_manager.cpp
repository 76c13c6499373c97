/*
 * Fetches content bundles, checks and opens them, and holds them by name for the asset calls. A
 * download first looks for a bundle already held, then for a running transfer, then in the disk
 * cache, and goes to the network last. What it opens goes into assetReferenceDic, where LoadAsset
 * finds it and FreeAsset lets it go. Bundle bytes may be plain or encrypted; the digest is taken
 * over the bytes as they are stored, before decryption.
 */
#include "foundation/asset_bundle_manager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/game_settings.h"

namespace cardstead {

AssetBundleInfo::AssetBundleInfo(std::string name, uint32_t version, std::string url)
    : _name(std::move(name)), _version(version), _urlList{std::move(url)},
      _cachedBundle{_name, AssetBundleManager::HashOf(version)} {}

AssetBundleInfo::AssetBundleInfo(std::string name, uint32_t version, std::string url1, std::string url2)
    : _name(std::move(name)), _version(version), _urlList{std::move(url1), std::move(url2)},
      _cachedBundle{_name, AssetBundleManager::HashOf(version)} {}

// No value when the list is empty, so callers need not check the index.
std::optional<std::string> AssetBundleInfo::Url() const {
  if (_urlList.empty()) return std::nullopt;
  return _urlList[static_cast<size_t>(_urlIndex)];
}

// Moves to the next address and wraps round: with two, 0 becomes 1 and then 0 again. One or none
// stays at 0, which also avoids a division by zero.
void AssetBundleInfo::AddUrlIndexCount() {
  _urlIndex = _urlList.size() > 1 ? (_urlIndex + 1) % static_cast<int>(_urlList.size()) : 0;
}

// Unloads the bundle when the last reference goes. The count is returned so that FreeAsset knows
// whether to remove the entry.
int32_t AssetBundleManager::AssetReference::Decrease() {
  if (--count <= 0) Dispose();
  return count;
}

void AssetBundleManager::AssetReference::Dispose() {
  if (bundle) bundle->Unload();
  bundle.reset();
}

// The number beside each name becomes the cache hash through HashOf, separately from the folder in
// the path. Raising it makes the cache look for a new copy.
std::vector<AssetBundleInfo> AssetBundleManager::GetAssetBundleInfoList() const {
  const GameSettings& s = GameSettings::Current();
  auto at = [&](const char* path) { return s.ContentServerUrl + "/" + path + s.BundleExtension; };
  return {{BundleBGM, 7, at("1.8.3/bgm")},
          {BundleCards, 23, at("1.9.5/cards")},
          {BundleCardsShop, 23, at("1.9.5/cardsshop")},
          {BundleTables, 23, at("1.9.5/tables")},
          {BundleTablesShop, 23, at("1.9.5/tablesshop")},
          {BundleKlondikeDeck, 1, at("1.7.1/klondikedeck")},
          {Bundletabletoucheff, 1, at("1.9.9/tabletoucheff")}};
}

void AssetBundleManager::LogFail(const std::string& message) { engine::Log::Error("AssetBundleManager : " + message); }

// Null when decryption fails or the bytes are not a bundle; unencrypted bytes pass straight
// through AssetDecrypt.
std::shared_ptr<engine::Bundle> AssetBundleManager::Open(const std::string& bytes) {
  auto plain = AssetDecrypt(ToBytes(bytes));
  if (!plain) return nullptr;
  return engine::Bundle::FromBytes(FromBytes(*plain));
}

engine::Routine AssetBundleManager::DownloadAssetBundle(std::string bundleName, std::string url, uint32_t version,
                                                        FinishDownload onFinishDownload,
                                                        DownloadProgress onDownloadProgress) {
  // The version is turned into a hash and the other overload does the work.
  engine::Routine download = DownloadAssetBundle(std::move(bundleName), std::move(url), HashOf(version),
                                                std::move(onFinishDownload), std::move(onDownloadProgress));
  co_await download;
}

// Reports through onFinishDownload with code 0 for success. A failure gives -11 for a held entry
// without a bundle, -12 when an awaited transfer left none, -13 when the data does not open and
// -14 for a missing or different digest; a failed request gives a positive code.
engine::Routine AssetBundleManager::DownloadAssetBundle(std::string bundleName, std::string url,
                                                        engine::BundleHash hash, FinishDownload onFinishDownload,
                                                        DownloadProgress onDownloadProgress) {
  // Capturing by reference works across the waits because the parameters and locals live in the
  // coroutine's frame.
  auto finish = [&](bool ok, int code, std::optional<std::string> message) {
    if (!ok && message) LogFail(*message);
    if (onFinishDownload) onFinishDownload(ok, code, std::move(message));
  };
  const std::string nullData = "Downloaded data but the actual data is null.";
  // A held bundle is answered at once and its count is not raised, so a single FreeAsset still
  // releases it after several downloads.
  if (auto held = assetReferenceDic.find(bundleName); held != assetReferenceDic.end()) {
    if (held->second.bundle)
      finish(true, 0, std::nullopt);
    else
      finish(false, -11, nullData);
    co_return;
  }
  // Another call is fetching this name, so this one follows its progress and then reads the result
  // from assetReferenceDic instead of starting a second transfer.
  if (loadingAssetBunldeDic.count(bundleName)) {
    while (loadingAssetBunldeDic.count(bundleName)) {
      if (onDownloadProgress) onDownloadProgress(GetDownloadProgress(bundleName));
      co_await engine::NextFrame();
    }
    auto held = assetReferenceDic.find(bundleName);
    if (held != assetReferenceDic.end() && held->second.bundle)
      finish(true, 0, std::nullopt);
    else
      finish(false, -12, nullData);
    co_return;
  }
  const engine::BundleCache cache = engine::BundleCache::App();
  while (!cache.ready()) co_await engine::NextFrame();

  // A bundle is used only when it matches the digest the settings expect for it.
  const auto& digests = GameSettings::Current().BundleDigests;
  // Looked up before cache and network, so that a bundle without a digest is refused before any of
  // its bytes are read.
  const std::string* expected = digests.Get(bundleName);
  if (!expected || expected->empty()) {
    finish(false, -14, "Bundle has no expected digest: " + bundleName);
    co_return;
  }
  if (cache.Has(bundleName, hash)) {
    std::ifstream in(cache.PathOf(bundleName, hash), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    // The digest is compared before Open, so bytes that differ are not decrypted or parsed.
    if (engine::Sha256Hex(bytes) == *expected) {
      cache.Touch(bundleName, hash);
      if (auto bundle = Open(bytes)) {
        assetReferenceDic[bundleName] = {bundle, 1};
        finish(true, 0, std::nullopt);
        co_return;
      }
    }
    // A cached copy that differs from its digest (or does not open) is dropped and fetched again.
    cache.Remove(bundleName, hash);
  }

  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = 300;
  request.caFile = GameSettings::Current().TrustedCaFile;
  // 512 shifted by 20 is 536,870,912 bytes, the largest body accepted.
  request.maxBodyBytes = size_t{512} << 20;
  auto transfer = engine::Http::Send(std::move(request));
  ++transfersStarted;
  // Entered before the first wait, so later calls for this name can find the transfer and follow
  // it.
  loadingAssetBunldeDic[bundleName] = transfer;
  while (!transfer->done()) {
    if (onDownloadProgress) onDownloadProgress(transfer->progress());
    co_await engine::NextFrame();
  }
  // Waiting calls resume when this entry is gone and then look for the bundle. There is no
  // co_await between here and the store below, so they see the finished result; adding one would
  // make them report -12 too early.
  loadingAssetBunldeDic.erase(bundleName);
  const engine::HttpResponse& response = transfer->response();
  if (!response.ok()) {
    // The HTTP status serves as the code when there is one, so 404 stays 404. A request that got
    // no answer has status 0 and reports 1, which keeps it apart from success.
    const int code = response.status > 1 ? static_cast<int>(response.status) : 1;
    // Logged here rather than through `finish`, so the log also has the code and address while the
    // callback gets the plain error.
    LogFail(std::to_string(code) + " - " + response.error + " - " + url);
    if (onFinishDownload) onFinishDownload(false, code, response.error);
    co_return;
  }
  if (engine::Sha256Hex(response.body) != *expected) {
    finish(false, -14, "Downloaded bundle does not match its digest");
    co_return;
  }
  auto bundle = Open(response.body);
  if (!bundle) {
    finish(false, -13, "Downloaded assetbundle is null");
    co_return;
  }
  // Cached only after it has matched and opened, and in the form received, because the next start
  // compares the same digest with the file.
  cache.Store(bundleName, hash, response.body);
  assetReferenceDic[bundleName] = {bundle, 1};
  if (onDownloadProgress) onDownloadProgress(1.0f);
  finish(true, 0, std::nullopt);
}

// 0 for a name that is not being fetched, which includes a bundle that has finished.
float AssetBundleManager::GetDownloadProgress(const std::string& bundleName) const {
  auto it = loadingAssetBunldeDic.find(bundleName);
  return it == loadingAssetBunldeDic.end() ? 0.0f : std::clamp(it->second->progress(), 0.0f, 1.0f);
}

std::shared_ptr<engine::Bundle> AssetBundleManager::GetAssetBundle(const std::string& bundleName) const {
  auto it = assetReferenceDic.find(bundleName);
  return it == assetReferenceDic.end() ? nullptr : it->second.bundle;
}

// Opens a bundle from a local file under the given name. If the name is already held, the path is
// not read and the answer tells whether that entry has a bundle.
bool AssetBundleManager::LoadAssetBundleFile(const std::string& bundleName, const std::string& bundlePath) {
  if (auto held = assetReferenceDic.find(bundleName); held != assetReferenceDic.end())
    return held->second.bundle != nullptr;
  auto plain = FileReadAssetDecrypt(bundlePath);
  if (!plain) return false;
  auto bundle = engine::Bundle::FromBytes(FromBytes(*plain));
  if (!bundle) return false;
  assetReferenceDic[bundleName] = {bundle, 1};
  return true;
}

void AssetBundleManager::FreeAsset(const std::string& bundleName) {
  auto it = assetReferenceDic.find(bundleName);
  if (it == assetReferenceDic.end()) return;
  // Other references remain, so the entry stays; at 0 the bundle is already unloaded and the entry
  // can go.
  if (it->second.Decrease() >= 1) return;
  assetReferenceDic.erase(it);
}

void AssetBundleManager::FreeAllAssets() {
  // The names are copied first because FreeAsset erases from the map, which would break a loop
  // running over it.
  std::vector<std::string> names;
  for (const auto& [name, ref] : assetReferenceDic) names.push_back(name);
  for (const auto& name : names) FreeAsset(name);
}

// Answers an empty asset if the manager, the bundle or the asset is missing. It does not start a
// download, so the bundle must be held beforehand.
LoadedAsset AssetBundleManager::LoadAsset(std::string_view bundleName, std::string_view assetName) {
  AssetBundleManager* manager = engine::FindObjectOfType<AssetBundleManager>();
  if (!manager) return {};
  auto bundle = manager->GetAssetBundle(std::string(bundleName));
  if (!bundle) return {};
  auto bytes = bundle->Read(assetName);
  if (!bytes) return {};
  return LoadedAsset::Of(std::make_shared<const std::string>(std::move(*bytes)));
}

engine::Routine AssetBundleManager::LoadAssetAsync(std::string bundleName, std::string assetName,
                                                   std::function<void(LoadedAsset)> onLoaded) {
  LoadedAsset asset = LoadAsset(bundleName, assetName);
  // A found asset is delivered a frame later, a missing one at once; the callback runs in both
  // cases.
  if (asset) co_await engine::NextFrame();
  if (onLoaded) onLoaded(asset);
}

// Answers whether the address responds well within about 7 seconds.
engine::Routine AssetBundleManager::WebResponseCheck(std::string url, std::function<void(bool)> onComplete) {
  engine::HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = 7;
  request.caFile = GameSettings::Current().TrustedCaFile;
  auto transfer = engine::Http::Send(std::move(request));
  float timer = 0;
  while (!transfer->done() && timer <= 7.0f) {
    co_await engine::NextFrame();
    // Unscaled time keeps the limit running when the game's time is slowed or paused.
    timer += engine::Time::unscaledDeltaTime();
  }
  const bool ok = transfer->done() && transfer->response().ok();
  if (onComplete) onComplete(ok);
}

bool AssetBundleManager::IsAssetBundle(const std::string& url) {
  const std::string& ext = GameSettings::Current().BundleExtension;
  if (ext.empty()) return false;
  const size_t at = url.find(ext);
  // The extension may stand anywhere but at the very start: if it were ".x", then "a.x?v=2" would
  // pass and ".x" would not.
  return at != std::string::npos && at > 0;
}

std::string AssetBundleManager::GetBundleName(const std::string& url) {
  const size_t slash = url.find_last_of('/');
  std::string file = slash == std::string::npos ? url : url.substr(slash + 1);
  // For a bundle address the platform ending and extension go together, so "cards_Android" plus
  // the extension gives "cards". A bundle file without "_Android" keeps its full name.
  if (IsAssetBundle(url)) {
    const std::string suffix = "_Android" + GameSettings::Current().BundleExtension;
    if (file.size() >= suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
      file.resize(file.size() - suffix.size());
    return file;
  }
  // Other files lose just the last extension: "pic.old.png" gives "pic.old".
  const size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

bool AssetBundleManager::IsHeaderAssetBundle(const Bytes& dataBytes) {
  const std::string_view magic = engine::Bundle::kMagic;
  // At least one byte must follow the magic; the size test also keeps the comparison inside the
  // data.
  return dataBytes.size() > magic.size() && std::equal(magic.begin(), magic.end(), dataBytes.begin());
}

std::optional<Bytes> AssetBundleManager::AssetEncrypt(const Bytes& dataBytes) {
  auto sealed = CryptUtil::AesEncrypt(dataBytes, GameSettings::Current().FileCryptKey, 256);
  if (!sealed) return std::nullopt;
  // The header goes in front unencrypted, since AssetDecrypt uses it to recognise sealed data.
  Bytes out = ToBytes(FileCryptHeader);
  out.insert(out.end(), sealed.value().begin(), sealed.value().end());
  return out;
}

std::optional<Bytes> AssetBundleManager::AssetDecrypt(const std::optional<Bytes>& dataBytes) {
  if (!dataBytes) return std::nullopt;
  const std::string_view header = FileCryptHeader;
  const Bytes& data = *dataBytes;
  // Data without the header is taken as plain and returned unchanged, and so is data with nothing
  // after the header. No value therefore means no input or a failed decryption.
  if (data.size() <= header.size() || !std::equal(header.begin(), header.end(), data.begin())) return data;
  auto plain = CryptUtil::AesDecrypt(Bytes(data.begin() + static_cast<long>(header.size()), data.end()),
                                     GameSettings::Current().FileCryptKey, 256);
  if (!plain) return std::nullopt;
  return plain.value();
}

bool AssetBundleManager::FileWriteAssetEncrypt(const std::string& path, const Bytes& dataBytes) {
  // Encryption comes before the file is opened, because opening truncates it; a failure here
  // leaves the old file whole.
  auto sealed = AssetEncrypt(dataBytes);
  if (!sealed) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return out && out.write(reinterpret_cast<const char*>(sealed->data()), static_cast<std::streamsize>(sealed->size()));
}

std::optional<Bytes> AssetBundleManager::FileReadAssetDecrypt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return AssetDecrypt(ToBytes(text.str()));
}

CARDSTEAD_REGISTER(engine::Register<AssetBundleManager>("AssetBundleManager"));

}  // namespace cardstead
