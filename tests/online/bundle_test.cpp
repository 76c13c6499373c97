/*
 * Tests the bundle file format, the download path with its digest check and cache, and the file
 * cipher and name helpers. A loopback peer serves one packed bundle and counts the fetches, which
 * is how the tests tell a real transfer from a bundle already held or cached. A download is keyed
 * by name and version, and its bytes must match the digest that the settings give for that name.
 * The manager is reached through a shared instance, so a test frees a bundle before it downloads
 * the same name again.
 */
#include <gtest/gtest.h>

#include "engine/net/bundle.h"
#include "foundation/asset_bundle_manager.h"
#include "net_fixture.h"

using cardstead::AssetBundleManager;
using testing_support::LoopbackPeer;

namespace {

struct BundleFixture : net_test::NetFixture {
  // Uses the directory of the base fixture, which is built before the members here.
  LoopbackPeer peer{PeerKeys(), dir.path()};
  std::string bundle = engine::Bundle::Pack({{"Cards/Card1001", "front"}, {"Cards/CardBack", "back"}});

  BundleFixture() {
    Trust(peer);
    peer.ServeFile("cards.csbundle", bundle);
    // Taken over the very bytes the peer serves, so a download passes its check unless a test
    // changes the digest.
    Digest("Cards", engine::Sha256Hex(bundle));
  }
  // Copies the current settings, changes one digest and puts the copy back, so the remaining
  // settings survive.
  void Digest(const std::string& name, const std::string& sha) {
    cardstead::GameSettings s = cardstead::GameSettings::Current();
    s.BundleDigests.Set(name, sha);
    cardstead::GameSettings::SetCurrent(s);
  }
  AssetBundleManager& manager() { return *AssetBundleManager::Instance(); }
  struct Finish {
    bool done = false, success = false;
    int code = 0;
  };
  // Runs the routine until its callback has fired, then returns what it reported. The URL is the
  // same for any name; the name selects the digest and the cache entry.
  Finish Download(const std::string& name = "Cards", uint32_t version = 23) {
    Finish f;
    manager().StartRoutine(manager().DownloadAssetBundle(name, peer.url() + "/files/cards.csbundle", version,
                                                         [&f](bool ok, int code, std::optional<std::string>) {
                                                           f.done = true;
                                                           f.success = ok;
                                                           f.code = code;
                                                         },
                                                         nullptr));
    EXPECT_TRUE(Until([&] { return f.done; }));
    return f;
  }
};

}  // namespace

TEST(NetBundles, FormatRoundTripsAndRefusesDamagedIndexes) {
  const std::string packed = engine::Bundle::Pack({{"a/b", "xyz"}, {"c", ""}});
  EXPECT_EQ(packed.substr(0, 5), "CSBND");
  auto bundle = engine::Bundle::FromBytes(packed);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("a/b"), "xyz");
  // An empty entry reads as an empty string, while a name that is not packed reads as no value at
  // all.
  EXPECT_EQ(bundle->Read("c"), "");
  EXPECT_FALSE(bundle->Read("d"));
  bundle->Unload();
  EXPECT_FALSE(bundle->Contains("a/b"));
  EXPECT_TRUE(AssetBundleManager::IsHeaderAssetBundle(cardstead::ToBytes(packed)));
  // The five magic letters alone are too short to count as a header.
  EXPECT_FALSE(AssetBundleManager::IsHeaderAssetBundle(cardstead::ToBytes("CSBND")));
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CARDSTEAD_TEST_FIXTURES) + "/damaged")) {
    // A result of 0 from rfind means the name starts with the prefix; other damaged files in the
    // folder belong to other formats and are skipped.
    if (entry.path().filename().string().rfind("bundle_", 0) != 0) continue;
    EXPECT_FALSE(engine::Bundle::LoadFile(entry.path())) << entry.path();
  }
}

TEST(NetBundles, DownloadHoldsOnceAndTheCacheServesARestart) {
  BundleFixture f;
  auto first = f.Download();
  EXPECT_TRUE(first.success);
  EXPECT_EQ(f.peer.FileFetches(), 1);
  EXPECT_EQ(f.manager().assetReferenceDic["Cards"].count, 1);
  auto asset = AssetBundleManager::LoadAsset("Cards", "Cards/Card1001").As<std::string>();
  ASSERT_TRUE(asset);
  EXPECT_EQ(*asset, "front");
  EXPECT_FALSE(AssetBundleManager::LoadAsset("Cards", "Cards/Nope"));

  // Held already: success at once, no transfer, no count raised.
  EXPECT_TRUE(f.Download().success);
  EXPECT_EQ(f.peer.FileFetches(), 1);
  EXPECT_EQ(f.manager().assetReferenceDic["Cards"].count, 1);

  // Freed once: forgotten; downloading again is served by the cache without a transfer.
  f.manager().FreeAsset("Cards");
  EXPECT_FALSE(f.manager().GetAssetBundle("Cards"));
  EXPECT_TRUE(f.Download().success);
  EXPECT_EQ(f.peer.FileFetches(), 1);
  // A new version is a new download.
  f.manager().FreeAsset("Cards");
  // The peer still serves the same bytes, so the digest holds; the version alone makes the cache
  // entry a different one.
  EXPECT_TRUE(f.Download("Cards", 24).success);
  EXPECT_EQ(f.peer.FileFetches(), 2);
}

TEST(NetBundles, TwoCallsShareOneTransfer) {
  BundleFixture f;
  int successes = 0, finished = 0;
  for (int i = 0; i < 2; ++i)
    f.manager().StartRoutine(f.manager().DownloadAssetBundle(
        "Cards", f.peer.url() + "/files/cards.csbundle", 23u,
        [&](bool ok, int, std::optional<std::string>) {
          // Both callers must be answered, although only one fetch reaches the peer.
          ++finished;
          successes += ok;
        },
        [](float p) { EXPECT_TRUE(p >= 0 && p <= 1); }));
  ASSERT_TRUE(f.Until([&] { return finished == 2; }));
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(f.peer.FileFetches(), 1);
}

TEST(NetBundles, ADigestMismatchOrNoDigestIsRefusedAndNothingIsKept) {
  BundleFixture f;
  f.Digest("Cards", std::string(64, '0'));
  auto wrong = f.Download();
  EXPECT_FALSE(wrong.success);
  // The same code stands for a wrong digest and, further down, for a name with no digest.
  EXPECT_EQ(wrong.code, -14);
  EXPECT_FALSE(f.manager().GetAssetBundle("Cards"));
  // Refused bytes must not reach the cache, from which a later download could be served.
  EXPECT_FALSE(engine::BundleCache::App().Has("Cards", AssetBundleManager::HashOf(23)));

  auto none = f.Download("Tables");
  EXPECT_EQ(none.code, -14);

  // A cached file that no longer matches is dropped and fetched again.
  f.Digest("Cards", engine::Sha256Hex(f.bundle));
  // Stored directly under the name and version the next download looks up, so the digest has to be
  // checked on cached files too.
  ASSERT_TRUE(engine::BundleCache::App().Store("Cards", AssetBundleManager::HashOf(23), "CSBND tampered"));
  const int before = f.peer.FileFetches();
  EXPECT_TRUE(f.Download().success);
  EXPECT_EQ(f.peer.FileFetches(), before + 1);
}

TEST(NetBundles, FileCipherAndNames) {
  net_test::NetFixture f;
  const cardstead::Bytes data = cardstead::ToBytes(engine::Bundle::Pack({{"x", "1"}}));
  auto sealed = AssetBundleManager::AssetEncrypt(data);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(std::string(sealed->begin(), sealed->begin() + 9), "CryptData");
  EXPECT_EQ(AssetBundleManager::AssetDecrypt(sealed), data);
  // The header decides whether anything is decrypted, so plain bundles pass through the same call.
  EXPECT_EQ(AssetBundleManager::AssetDecrypt(data), data) << "no header: unchanged";
  EXPECT_FALSE(AssetBundleManager::AssetDecrypt(std::nullopt));
  const std::string path = (f.dir.path() / "x.bundle").string();
  ASSERT_TRUE(AssetBundleManager::FileWriteAssetEncrypt(path, data));
  // Loads the encrypted file directly, and the entry can then be read under the name given here.
  EXPECT_TRUE(AssetBundleManager::Instance()->LoadAssetBundleFile("X", path));
  EXPECT_TRUE(AssetBundleManager::LoadAsset("X", "x"));

  EXPECT_TRUE(AssetBundleManager::IsAssetBundle("https://h/1.9.5/cards.csbundle"));
  // An extension with no name before it is not a bundle.
  EXPECT_FALSE(AssetBundleManager::IsAssetBundle(".csbundle"));
  EXPECT_EQ(AssetBundleManager::GetBundleName("https://h/cards_Android.csbundle"), "cards");
  // The bundle extension is removed only together with the platform suffix, whereas an ordinary
  // extension such as .png is dropped.
  EXPECT_EQ(AssetBundleManager::GetBundleName("https://h/cards.csbundle"), "cards.csbundle");
  EXPECT_EQ(AssetBundleManager::GetBundleName("https://h/pic.png"), "pic");

  cardstead::AssetBundleInfo two("BGM", 7, "a", "b");
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    seen.push_back(two.UrlIndex());
    two.AddUrlIndexCount();
  }
  // With two addresses the index wraps after the second, so the third try returns to the first.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
  // The version fills the second half of the hash and the first half is zero.
  EXPECT_EQ(two.CachedBundle().hash, (engine::BundleHash{0, 7}));
  EXPECT_EQ(AssetBundleManager::Instance()->GetAssetBundleInfoList().size(), 7u);
}
