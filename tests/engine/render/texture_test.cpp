#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "support/draw_quad.h"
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

// Frames pass with the page drawn (marked in use) or not.
void Frames(const Texture* drawn, int count, uint64_t idleFrames) {
  for (int i = 0; i < count; ++i) {
    if (drawn) drawn->MarkInUse();
    Texture::ReleaseIdle(idleFrames);
  }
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

TEST(Texture, AnIdlePageGivesBackItsPixelsAndDeviceCopyAndDrawsTheSameAfter) {
  auto device = RenderDevice::CreateHeadless(20, 12);
  ASSERT_TRUE(device);
  auto page = Texture::FromFileWhenDrawn(kTiny);
  DrawList list;
  testing_support::Quad(list, page.get(), {0, 0, 20, 12}, Color::white(), 0);
  device->Present(list, Color::black());
  const Color before = device->ReadPixel(2, 2);
  EXPECT_EQ(device->uploads(), 1);

  Frames(page.get(), 10, 3);  // drawn every frame: kept
  EXPECT_TRUE(page->decoded());
  Frames(nullptr, 2, 3);  // idle, but not long enough
  EXPECT_TRUE(page->decoded());
  Frames(nullptr, 1, 3);
  EXPECT_FALSE(page->decoded());
  EXPECT_EQ(page->deviceOwner, nullptr);

  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 1);
  EXPECT_EQ(device->ReadPixel(2, 2), before);
  ExpectSamePixels(*page, *Texture::FromFile(kTiny));

  // Changed pixels have no file to come from: they stay, however long the page is idle.
  const uint8_t black[4] = {0, 0, 0, 255};
  page->Update(0, 0, 1, 1, black);
  Frames(nullptr, 5, 3);
  EXPECT_TRUE(page->decoded());
  EXPECT_FALSE(page->ReleasePixels());
  EXPECT_EQ(page->PixelAt(0, 0), (Color{0, 0, 0, 1}));
}

// A window's renderer holds the uploaded picture, so the page keeps no CPU copy; a later look-up
// reads the file again.
TEST(Texture, AWindowsRendererDropsThePagesCpuCopyOnceUploaded) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);  // an SDL renderer even without a GPU
  auto device = RenderDevice::CreateWindowed("Cardstead test", 40, 24);
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_TRUE(device);
  auto page = Texture::FromFileWhenDrawn(kTiny);
  DrawList list;
  testing_support::Quad(list, page.get(), {0, 0, 20, 12}, Color::white(), 0);
  device->SetCapture(true);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 1);
  EXPECT_FALSE(page->decoded());
  const Color drawn = device->ReadPixel(2, 2);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 0);
  EXPECT_EQ(device->ReadPixel(2, 2), drawn);
  EXPECT_EQ(page->PixelAt(2, 2), Texture::FromFile(kTiny)->PixelAt(2, 2));
}

}  // namespace
