/*
 * Checks ResourceHelper's cache on top of the engine's resources, the paths it builds for cards,
 * tables and decorations, and its answers for bundles and sprites. The helper's cache is static,
 * so the fixture clears it around each test. The engine's load counter tells a cached answer from
 * a fresh request.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "foundation/resource_helper.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

class ResourceHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { ResourceHelper::ClearCache(); }
  void TearDown() override { ResourceHelper::ClearCache(); }
  engine::Resources& resources() { return engine->resources(); }
  TestEngine engine;
};

TEST_F(ResourceHelperTest, CachesFoundPathsOnlyUntilCleared) {
  // Starting the engine may already have loaded something, so later counts are taken relative to
  // this one.
  const size_t before = resources().loadCount();
  auto first = ResourceHelper::LoadAssetText("JsonData/ExportGameText");
  ASSERT_TRUE(first);
  resources().ClearCache();  // only the helper's own cache can answer the second request
  EXPECT_EQ(ResourceHelper::LoadAssetText("JsonData/ExportGameText"), first);
  EXPECT_EQ(resources().loadCount(), before + 1);

  EXPECT_FALSE(ResourceHelper::LoadAssetText("JsonData/NoSuchTable"));
  EXPECT_FALSE(ResourceHelper::IsCached("JsonData/NoSuchTable"));
  EXPECT_FALSE(ResourceHelper::LoadAssetText("JsonData/NoSuchTable"));
  // One load for the found text plus one for each of the two misses. IsCached() itself loads
  // nothing.
  EXPECT_EQ(resources().loadCount(), before + 3) << "a miss asks the engine again";

  // A cached path asked for as another type answers none.
  EXPECT_EQ(ResourceHelper::LoadAssetTexture("JsonData/ExportGameText"), nullptr);

  ResourceHelper::ClearCache();
  EXPECT_FALSE(ResourceHelper::IsCached("JsonData/ExportGameText"));
  EXPECT_TRUE(ResourceHelper::LoadAssetText("JsonData/ExportGameText"));
  // One more than before, from the reload alone, so the request for the wrong type did not reach
  // the engine.
  EXPECT_EQ(resources().loadCount(), before + 4);

  // Drops a single path, where ClearCache() drops them all.
  ResourceHelper::UnLoadObject("JsonData/ExportGameText");
  EXPECT_FALSE(ResourceHelper::IsCached("JsonData/ExportGameText"));
}

TEST_F(ResourceHelperTest, DesignPaths) {
  // A front has an atlas named after its id, unlike the backs below.
  auto front = ResourceHelper::GetCardAtlas(1001);
  ASSERT_NE(front, nullptr);
  EXPECT_TRUE(ResourceHelper::IsCached("Cards/Card1001"));
  EXPECT_NE(ResourceHelper::GetCardAtlas(2019), nullptr);
  EXPECT_TRUE(ResourceHelper::IsCached("Cards/CardBack")) << "every card back shares one atlas";
  EXPECT_NE(ResourceHelper::GetTableAtlas(1), nullptr);
  EXPECT_TRUE(ResourceHelper::IsCached("Tables/Table_1"));

  TempDir dir;
  // The name "a" and id 7 must lead to Cards/CardObject/7/a_deco. The directory is added as a
  // further root beside the existing ones.
  std::filesystem::create_directories(dir.path() / "Cards/CardObject/7");
  std::ofstream(dir.path() / "Cards/CardObject/7/a_deco.json") << R"({ "children": [ { "name": "sparkle" } ] })";
  resources().AddRoot(dir.path());
  EXPECT_NE(ResourceHelper::GetFrontDecoObject("a", 7), nullptr);
  EXPECT_TRUE(ResourceHelper::IsCached("Cards/CardObject/7/a_deco"));
}

TEST_F(ResourceHelperTest, BundleAssetsAreNoneUntilBundlesExist) {
  EXPECT_FALSE(ResourceHelper::LoadBundleAsset("cards", "deco"));
  // The callback must run exactly once even though there is no asset, so a waiting caller is
  // released. Stepping several frames would also reveal a second call.
  int calls = 0;
  ResourceHelper::LoadBundleAssetAsync("cards", "deco", [&](LoadedAsset asset) {
    EXPECT_FALSE(asset);
    ++calls;
  });
  engine.Step(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {
TEST(ResourceHelperSprites, AWholeImageLoadsAsOneCachedSpriteAndAMissAsNone) {
  testing_support::TestEngine engine;
  auto sprite = cardstead::ResourceHelper::LoadAssetSprite("Cards/Card1001");
  ASSERT_TRUE(sprite);
  // The sprite takes the last part of the path as its name.
  EXPECT_EQ(sprite->name, "Card1001");
  ASSERT_TRUE(sprite->texture);
  EXPECT_EQ(sprite->rect.width, static_cast<float>(sprite->texture->width()));
  // The same pointer comes back, so the sprite is cached and not built again for each request.
  EXPECT_EQ(cardstead::ResourceHelper::LoadAssetSprite("Cards/Card1001"), sprite);
  EXPECT_EQ(cardstead::ResourceHelper::LoadAssetSprite("Cards/NoSuchImage"), nullptr);
}
}  // namespace
