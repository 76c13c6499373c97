#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

void Quad(DrawList& list, const Texture* texture, Rect r, Color c, int64_t key) {
  const Vertex corners[4] = {{r.x, r.y, 0, 0, c},
                             {r.x + r.width, r.y, 1, 0, c},
                             {r.x + r.width, r.y + r.height, 1, 1, c},
                             {r.x, r.y + r.height, 0, 1, c}};
  list.AddQuad(texture, corners, key);
}

void ExpectColor(Color actual, Color expected, float tolerance = 2.5f / 255) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// 8 x 8 in four blocks, red, green / blue, white, so filtering leaves the block centres alone.
std::shared_ptr<Texture> FourColours() {
  const uint8_t block[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  std::vector<uint8_t> px;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) px.insert(px.end(), block[(y / 4) * 2 + x / 4], block[(y / 4) * 2 + x / 4] + 4);
  return Texture::FromRGBA(8, 8, px.data());
}

TEST(RenderDevice, DrawsColouredAndTexturedQuadsWithTintAndBlending) {
  auto device = RenderDevice::CreateHeadless(320, 200);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->pixelWidth(), 320);
  EXPECT_EQ(device->pixelHeight(), 200);
  auto texture = FourColours();
  auto white = Texture::FromRGBA(1, 1, std::vector<uint8_t>{255, 255, 255, 255}.data());

  DrawList list;
  Quad(list, nullptr, {10, 10, 50, 50}, {1, 1, 0, 1}, 0);
  Quad(list, texture.get(), {100, 0, 100, 100}, Color::white(), 1);
  Quad(list, white.get(), {220, 0, 40, 40}, {0, 0.5f, 1, 1}, 2);
  // Half-transparent red over the blue clear colour: straight alpha.
  Quad(list, nullptr, {0, 150, 40, 40}, {1, 0, 0, 0.5f}, 3);
  device->Present(list, {0, 0, 1, 1});

  ExpectColor(device->ReadPixel(35, 35), {1, 1, 0, 1});
  ExpectColor(device->ReadPixel(5, 5), {0, 0, 1, 1});
  ExpectColor(device->ReadPixel(125, 25), {1, 0, 0, 1});
  ExpectColor(device->ReadPixel(175, 25), {0, 1, 0, 1});
  ExpectColor(device->ReadPixel(125, 75), {0, 0, 1, 1});
  ExpectColor(device->ReadPixel(175, 75), {1, 1, 1, 1});
  ExpectColor(device->ReadPixel(240, 20), {0, 0.5f, 1, 1});
  ExpectColor(device->ReadPixel(20, 170), {0.5f, 0, 0.5f, 1});
  EXPECT_EQ(device->ReadPixel(-1, 0), Color::clear());
  EXPECT_EQ(device->ReadPixel(320, 0), Color::clear());
}

TEST(RenderDevice, LaterSortKeyCoversEarlierWhateverTheOrderAdded) {
  auto device = RenderDevice::CreateHeadless(100, 100);
  ASSERT_TRUE(device);
  auto texture = FourColours();
  DrawList list;
  Quad(list, nullptr, {0, 0, 100, 100}, {0, 1, 0, 1}, 20);  // on top
  Quad(list, texture.get(), {0, 0, 100, 100}, Color::white(), 10);
  Quad(list, nullptr, {0, 0, 50, 50}, {1, 0, 1, 1}, 30);
  Quad(list, nullptr, {50, 50, 50, 50}, {0, 0, 0, 1}, 5);  // hidden below
  device->Present(list, Color::black());
  ExpectColor(device->ReadPixel(25, 25), {1, 0, 1, 1});
  ExpectColor(device->ReadPixel(75, 75), {0, 1, 0, 1});
  ExpectColor(device->ReadPixel(75, 25), {0, 1, 0, 1});

  list.Sort();
  device->Present(list, Color::black());
  ExpectColor(device->ReadPixel(25, 25), {1, 0, 1, 1});
  ExpectColor(device->ReadPixel(75, 75), {0, 1, 0, 1});
}

TEST(RenderDevice, QuadsSharingAFractionalEdgeLeaveNoGap) {
  auto device = RenderDevice::CreateHeadless(64, 16);
  ASSERT_TRUE(device);
  auto white = Texture::FromRGBA(1, 1, std::vector<uint8_t>{255, 255, 255, 255}.data());
  DrawList list;
  for (int i = 0; i < 6; ++i) Quad(list, white.get(), {i * 10.4f, 0.3f, 10.4f, 10.4f}, Color::white(), 0);
  device->Present(list, Color::black());
  for (int x = 0; x < 62; ++x) ExpectColor(device->ReadPixel(x, 5), Color::white());
  for (int y = 1; y < 10; ++y) ExpectColor(device->ReadPixel(31, y), Color::white());
}

TEST(RenderDevice, UploadsOnceAndAgainAfterUpdate) {
  auto device = RenderDevice::CreateHeadless(64, 64);
  ASSERT_TRUE(device);
  auto texture = FourColours();
  DrawList list;
  Quad(list, texture.get(), {0, 0, 64, 64}, Color::white(), 0);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 1);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 0);
  ExpectColor(device->ReadPixel(16, 16), {1, 0, 0, 1});

  const uint64_t before = texture->version();
  const uint8_t yellow[4] = {255, 255, 0, 255};
  const std::vector<uint8_t> yellowBlock = [&] {
    std::vector<uint8_t> v;
    for (int i = 0; i < 16; ++i) v.insert(v.end(), yellow, yellow + 4);
    return v;
  }();
  texture->Update(0, 0, 4, 4, yellowBlock.data());
  EXPECT_GT(texture->version(), before);
  ExpectColor(texture->PixelAt(0, 0), {1, 1, 0, 1});
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 1);
  ExpectColor(device->ReadPixel(16, 16), {1, 1, 0, 1});
  ExpectColor(device->ReadPixel(48, 48), {1, 1, 1, 1});

  // Updates are clipped to the image.
  texture->Update(6, 6, 4, 4, std::vector<uint8_t>(64, 0).data());
  ExpectColor(texture->PixelAt(7, 7), {0, 0, 0, 0});
  ExpectColor(texture->PixelAt(5, 7), {1, 1, 1, 1});
  ExpectColor(texture->PixelAt(8, 8), {0, 0, 0, 0});
}

TEST(RenderDevice, TexturesAndDevicesMayDieInEitherOrder) {
  auto early = FourColours();
  auto late = FourColours();
  {
    auto device = RenderDevice::CreateHeadless(8, 8);
    ASSERT_TRUE(device);
    DrawList list;
    Quad(list, early.get(), {0, 0, 4, 8}, Color::white(), 0);
    Quad(list, late.get(), {4, 0, 4, 8}, Color::white(), 0);
    device->Present(list, Color::black());
    early.reset();
  }
  EXPECT_EQ(late->deviceTexture, nullptr);
  // A second device uploads it afresh.
  auto device = RenderDevice::CreateHeadless(8, 8);
  DrawList list;
  Quad(list, late.get(), {0, 0, 8, 8}, Color::white(), 0);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 1);
  ExpectColor(device->ReadPixel(1, 1), {1, 0, 0, 1});
}

TEST(RenderDevice, SavesTheFrameAsPng) {
  testing_support::TempDir dir;
  auto device = RenderDevice::CreateHeadless(1080, 1920);
  ASSERT_TRUE(device);
  DrawList list;
  Quad(list, nullptr, {0, 0, 540, 960}, {1, 0, 0, 1}, 0);
  device->Present(list, {0, 1, 0, 1});
  const auto file = dir.path() / "frame.png";
  ASSERT_TRUE(device->SavePNG(file.string()));
  auto saved = Texture::FromFile(file);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 1080);
  EXPECT_EQ(saved->height(), 1920);
  ExpectColor(saved->PixelAt(10, 10), {1, 0, 0, 1});
  ExpectColor(saved->PixelAt(1000, 1900), {0, 1, 0, 1});
  EXPECT_FALSE(device->SavePNG((dir.path() / "missing" / "x.png").string()));
  EXPECT_FALSE(Texture::FromFile(dir.path() / "nothing.png"));
}

}  // namespace

namespace {

// The window path, on SDL's dummy driver so no display is needed.
TEST(RenderDevice, WindowedModeIsPortraitAndCapturesFramesOnRequest) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto device = RenderDevice::CreateWindowed("Cardstead test");
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_TRUE(device);
  EXPECT_FALSE(device->headless());
  EXPECT_GT(device->pixelHeight(), device->pixelWidth());
  EXPECT_NEAR(static_cast<float>(device->pixelWidth()) / device->pixelHeight(), 640.0f / 1136, 0.01f);
  EXPECT_FLOAT_EQ(device->pixelScaleX(), 1);

  DrawList list;
  Quad(list, nullptr, {0, 0, 10, 10}, {1, 0, 0, 1}, 0);
  device->Present(list, {0, 0, 1, 1});
  testing_support::LogCapture log;
  EXPECT_FALSE(device->SavePNG("/nonexistent/never.png"));  // nothing captured yet
  device->SetCapture(true);
  device->Present(list, {0, 0, 1, 1});
  ExpectColor(device->ReadPixel(5, 5), {1, 0, 0, 1});
  ExpectColor(device->ReadPixel(50, 50), {0, 0, 1, 1});
}

}  // namespace
