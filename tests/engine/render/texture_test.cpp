#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/texture.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

const std::filesystem::path kTiny = std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "Render/Atlas/Tiny.png";

void ExpectSamePixels(const Texture& a, const Texture& b) {
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.PixelAt(x, y), b.PixelAt(x, y)) << x << "," << y;
}

TEST(Texture, AFilePageKnowsItsSizeAtOnceAndDecodesWhenFirstWanted) {
  auto eager = Texture::FromFile(kTiny);
  auto page = Texture::FromFileWhenDrawn(kTiny);
  ASSERT_TRUE(eager && page);
  EXPECT_EQ(page->width(), 20);
  EXPECT_EQ(page->height(), 12);
  EXPECT_FALSE(page->decoded());
  ExpectSamePixels(*page, *eager);
  EXPECT_TRUE(page->decoded());
  // A picture made in memory has nothing to decode and nothing to give back.
  EXPECT_TRUE(eager->decoded());
  EXPECT_FALSE(eager->ReleasePixels());
}

}  // namespace
