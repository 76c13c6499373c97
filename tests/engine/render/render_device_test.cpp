/*
 * Draws small scenes through RenderDevice and reads pixels back to check colour, blending, order,
 * coverage, texture uploads and saved images. A scene is a DrawList of shapes with sort keys;
 * Present draws it over a clear colour, and ReadPixel returns what the frame holds. Headless
 * devices need no window, while the windowed ones run on SDL's dummy driver and have capture
 * turned on before the Present whose pixels are read. FourColours shows which part of a texture
 * landed where, and Over works out the exact bytes a blend should give.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "support/draw_quad.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

using testing_support::Quad;

// The default tolerance allows two steps of a byte channel, enough for 0.5 landing on 127 or 128
// and for the rounding of a blend.
void ExpectColor(Color actual, Color expected, float tolerance = 2.5f / 255) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// size x size in four blocks, red, green / blue, white, so filtering leaves the block centres alone.
std::shared_ptr<Texture> FourColours(int size = 8) {
  const uint8_t block[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  // size has to be even and at least 2: with 7, half is 3 and the last texel would ask for block 6
  // of 4.
  const int half = size / 2;
  std::vector<uint8_t> px;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      px.insert(px.end(), block[(y / half) * 2 + x / half], block[(y / half) * 2 + x / half] + 4);
  return Texture::FromRGBA(size, size, px.data());
}

// Corners top left, top right, bottom right, bottom left, in screen pixels, with the texture's
// corners in the same order.
void Corners(DrawList& list, const Texture* texture, const Vector2 (&at)[4], Color c, int64_t key) {
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Vertex corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = {at[i].x, at[i].y, uv[i][0], uv[i][1], c};
  list.AddQuad(texture, corners, key);
}

// The texture's blocks are 50 pixels wide once stretched, so the points read are block centres,
// away from filtered seams. The last quad gives half red plus half blue, with alpha staying 1.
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
  // Valid columns are 0 to 319; a read outside the frame gives Color::clear() instead of failing.
  EXPECT_EQ(device->ReadPixel(-1, 0), Color::clear());
  EXPECT_EQ(device->ReadPixel(320, 0), Color::clear());
}

// The quads overlap so that the key alone decides: at 75, 75 green with key 20 hides black with
// key 5, though black was added last.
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

  // Presented unsorted above and sorted here; both must look the same, so a caller may sort first
  // or not.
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
  // Six quads of 10.4 reach x = 62.4, so pixels 0 to 61 are fully covered. Shared edges such as
  // 31.2 fall inside a pixel, where a gap would let the black through.
  for (int i = 0; i < 6; ++i) Quad(list, white.get(), {i * 10.4f, 0.3f, 10.4f, 10.4f}, Color::white(), 0);
  device->Present(list, Color::black());
  for (int x = 0; x < 62; ++x) ExpectColor(device->ReadPixel(x, 5), Color::white());
  for (int y = 1; y < 10; ++y) ExpectColor(device->ReadPixel(31, y), Color::white());
}

TEST(RenderDevice, ShadesShrunkTintedHalfAlphaFadingAndTurnedQuads) {
  auto device = RenderDevice::CreateHeadless(200, 200);
  ASSERT_TRUE(device);
  auto big = FourColours(64);
  auto white = Texture::FromRGBA(1, 1, std::vector<uint8_t>{255, 255, 255, 255}.data());
  const Color blue{0, 0, 1, 1};
  DrawList list;
  Quad(list, big.get(), {0, 0, 32, 32}, Color::white(), 0);              // shrunk by half
  Quad(list, white.get(), {40, 0, 20, 20}, {0.5f, 1, 0, 1}, 1);          // tinted
  Quad(list, big.get(), {70, 0, 32, 32}, {1, 1, 1, 0.5f}, 2);            // half alpha
  const Color clearWhite{1, 1, 1, 0}, solidWhite{1, 1, 1, 1};
  // Alpha rises from 0 at x = 110 to 1 at x = 150, so pixel 111, with its centre at 111.5, has
  // about 0.04 and pixel 130 about 0.51.
  const Vertex fade[4] = {{110, 0, 0, 0, clearWhite}, {150, 0, 1, 0, solidWhite},  // soft clip edge
                          {150, 20, 1, 1, solidWhite}, {110, 20, 0, 1, clearWhite}};
  list.AddQuad(white.get(), fade, 3);
  // Turned 45 degrees at half alpha: the red corner at the top, shrunk a little.
  Corners(list, big.get(), {{100, 100}, {140, 140}, {100, 180}, {60, 140}}, {1, 1, 1, 0.5f}, 4);
  device->Present(list, blue);

  struct Case {
    int x, y;
    Color expected;
  } cases[] = {
      {8, 8, {1, 0, 0, 1}},       {24, 8, {0, 1, 0, 1}},          {8, 24, {0, 0, 1, 1}},
      {24, 24, {1, 1, 1, 1}},     {50, 10, {0.5f, 1, 0, 1}},      {78, 8, {0.5f, 0, 0.5f, 1}},
      {94, 24, {0.5f, 0.5f, 1, 1}}, {130, 10, {0.5f, 0.5f, 1, 1}}, {111, 10, {0.03f, 0.03f, 1, 1}},
      {100, 120, {0.5f, 0, 0.5f, 1}}, {120, 140, {0, 0.5f, 0.5f, 1}}, {80, 140, {0, 0, 1, 1}},
      {100, 160, {0.5f, 0.5f, 1, 1}}, {66, 106, blue},               {134, 174, blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel " << c.x << ", " << c.y);
    ExpectColor(device->ReadPixel(c.x, c.y), c.expected, 0.03f);
  }
}

// A quad is drawn as two triangles. If both drew a pixel on their shared diagonal, half white over
// black would read 0.75 instead of 0.5, and if neither did, 0.
TEST(RenderDevice, TurnedHalfAlphaQuadsBlendOnceAlongTheirDiagonal) {
  auto device = RenderDevice::CreateHeadless(100, 100);
  ASSERT_TRUE(device);
  auto white = Texture::FromRGBA(1, 1, std::vector<uint8_t>{255, 255, 255, 255}.data());
  for (const Texture* texture : {static_cast<const Texture*>(white.get()), static_cast<const Texture*>(nullptr)}) {
    for (float degrees : {30.0f, 45.0f}) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees, textured " << (texture != nullptr));
      // c and s are the cosine and sine times 30, half the side, so the corners need only sums.
      const float rad = degrees * Mathf::Deg2Rad, c = std::cos(rad) * 30, s = std::sin(rad) * 30;
      // A square of side 60 about (50, 50).
      const Vector2 at[4] = {{50 - c + s, 50 - s - c}, {50 + c + s, 50 + s - c}, {50 + c - s, 50 + s + c},
                             {50 - c - s, 50 - s + c}};
      DrawList list;
      Corners(list, texture, at, {1, 1, 1, 0.5f}, 0);
      device->Present(list, Color::black());
      int inside = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
          // Pixel centre in the square's own axes; two pixels in from its edges.
          const float dx = x + 0.5f - 50, dy = y + 0.5f - 50;
          // Projects the offset onto the turned axes; dividing by 30 undoes the scale in c and s
          // and leaves pixels. Up to 28 of the 30 counts as inside.
          const float along = (dx * c + dy * s) / 30, across = (-dx * s + dy * c) / 30;
          if (std::fabs(along) > 28 || std::fabs(across) > 28) continue;
          ++inside;
          const Color got = device->ReadPixel(x, y);
          if (std::fabs(got.r - 0.5f) > 0.01f) ADD_FAILURE() << "pixel " << x << ", " << y << " reads " << got.r;
        }
      // Guards against a loop that skips everything: about 56 x 56 = 3136 pixels should be
      // counted.
      EXPECT_GT(inside, 2500);
    }
  }
}

// If a shrunk copy of an image is kept between frames, it has to be renewed when the texture's
// pixels or the drawn size change.
TEST(RenderDevice, ShrunkImagesFollowTheirTextureAndSize) {
  auto device = RenderDevice::CreateHeadless(64, 64);
  ASSERT_TRUE(device);
  auto big = FourColours(64);
  DrawList list;
  Quad(list, big.get(), {0, 0, 32, 32}, Color::white(), 0);
  device->Present(list, Color::black());
  ExpectColor(device->ReadPixel(8, 8), {1, 0, 0, 1});
  // Turns the red block white. The list is not rebuilt: it refers to the texture and must show the
  // new pixels at the next Present.
  big->Update(0, 0, 32, 32, std::vector<uint8_t>(32 * 32 * 4, 255).data());
  device->Present(list, Color::black());
  ExpectColor(device->ReadPixel(8, 8), {1, 1, 1, 1});
  ExpectColor(device->ReadPixel(24, 8), {0, 1, 0, 1});
  // The same image at another size and place.
  list.Clear();
  Quad(list, big.get(), {20, 20, 40, 40}, Color::white(), 0);
  device->Present(list, Color::black());
  // 64 texels over 40 pixels is 1.6 per pixel: 50 is 30 in from the quad's edge, so texel 48, in
  // the right and lower half.
  ExpectColor(device->ReadPixel(50, 50), {1, 1, 1, 1});
  ExpectColor(device->ReadPixel(50, 28), {0, 1, 0, 1});
  ExpectColor(device->ReadPixel(28, 50), {0, 0, 1, 1});
  ExpectColor(device->ReadPixel(10, 10), {0, 0, 0, 1});
}

TEST(RenderDevice, FarAndBrokenGeometryIsDrawnOrSkippedSafely) {
  auto device = RenderDevice::CreateHeadless(32, 32);
  ASSERT_TRUE(device);
  auto big = FourColours(64);
  const float nan = std::nanf("");
  DrawList list;
  // Corners this far out do not fit in an int, and converting such a float is undefined in C++, so
  // the shape has to be limited to the target first.
  Quad(list, nullptr, {-1e12f, -1e12f, 2e12f, 2e12f}, {0, 1, 0, 1}, 0);  // covers everything
  // The upper edge is so nearly flat that the triangle fills rows 0 to 15 across the frame, and u
  // barely leaves 0, so pixel 16, 4 samples the red block.
  const Vertex far[3] = {{0, 0, 0, 0, Color::white()}, {1e15f, 16, 1, 0, Color::white()}, {0, 16, 0, 1, Color::white()}};
  list.AddTriangles(big.get(), far, 1);
  // Comparisons with NaN are false, so a check that only asks whether a point lies outside would
  // let these shapes through. The green below must stay visible where they would have been.
  const Vertex broken[3] = {{0, 16, 0, 0, Color::white()}, {nan, 16, 1, 0, Color::white()}, {0, 32, 0, 1, Color::white()}};
  list.AddTriangles(nullptr, broken, 2);
  Quad(list, big.get(), {nan, 0, 32, 32}, Color::white(), 3);
  device->Present(list, Color::black());
  ExpectColor(device->ReadPixel(20, 24), {0, 1, 0, 1});
  ExpectColor(device->ReadPixel(1, 24), {0, 1, 0, 1});
  EXPECT_GT(device->ReadPixel(16, 4).r, 0.9f);  // the far triangle's red corner
}

TEST(RenderDevice, UploadsOnceAndAgainAfterUpdate) {
  auto device = RenderDevice::CreateHeadless(64, 64);
  ASSERT_TRUE(device);
  auto texture = FourColours();
  DrawList list;
  Quad(list, texture.get(), {0, 0, 64, 64}, Color::white(), 0);
  device->Present(list, Color::black());
  // The count is for the last Present alone: 1 for a new texture, 0 when nothing changed, 1 again
  // after an Update.
  EXPECT_EQ(device->uploads(), 1);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 0);
  ExpectColor(device->ReadPixel(16, 16), {1, 0, 0, 1});

  const uint64_t before = texture->version();
  const uint8_t yellow[4] = {255, 255, 0, 255};
  // Sixteen texels make a 4 x 4 update, which replaces the whole red block of the 8 x 8 texture.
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
  // Of the 4 x 4 area only columns and rows 6 and 7 lie inside the 8 x 8 image. Column 5 is
  // untouched, and 8, 8 reads as clear because it is outside.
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
    // Dies after the device has drawn it and while the device is alive. The list still points to
    // it, so that list must not be presented again.
    early.reset();
  }
  // Here the device went first, and it must have cleared the texture's handle, or the handle would
  // point to something already gone.
  EXPECT_EQ(late->deviceTexture, nullptr);
  // A second device uploads it afresh.
  auto device = RenderDevice::CreateHeadless(8, 8);
  DrawList list;
  Quad(list, late.get(), {0, 0, 8, 8}, Color::white(), 0);
  device->Present(list, Color::black());
  EXPECT_EQ(device->uploads(), 1);
  ExpectColor(device->ReadPixel(1, 1), {1, 0, 0, 1});
}

// Saves and reloads a frame to see that size, colour and row order survive: red fills only the top
// left quarter, so an image turned upside down would read green at 10, 10.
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
  // SDL reads this variable when its video starts, so it must be set before the window is made. It
  // is unset straight after, ahead of the ASSERT that may leave the test, so that later tests do
  // not inherit it.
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
  // Capture has to be on before Present, because a window's frame is read back from what was
  // captured while it was drawn.
  device->SetCapture(true);
  device->Present(list, {0, 0, 1, 1});
  ExpectColor(device->ReadPixel(5, 5), {1, 0, 0, 1});
  ExpectColor(device->ReadPixel(50, 50), {0, 0, 1, 1});

  // Without a GPU our rasteriser draws the frame and the window shows it as drawn.
  if (device->rasterised()) {
    // The window owns this surface, so it is not freed here.
    SDL_Surface* shown = SDL_GetWindowSurface(device->window());
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->format->BytesPerPixel, 4);
    EXPECT_EQ(shown->w, device->pixelWidth());
    auto at = [shown](int x, int y) {
      Uint8 r = 0, g = 0, b = 0;
      // pitch is the row length in bytes and may exceed width x 4. The check for 4 bytes per pixel
      // above is what permits the Uint32 read, and SDL_GetRGB sorts out the channel order.
      SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4),
                 shown->format, &r, &g, &b);
      return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(at(5, 5), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(50, 50), (std::array<int, 3>{0, 0, 255}));
  }
}

}  // namespace

namespace {

// Divides the product of two bytes by 255, rounded, without a division. For 200 and 128, t is
// 25728; adding t >> 8 = 100 gives 25828, and >> 8 leaves 100, the rounded 100.39. Both inputs
// must be at most 255.
uint32_t M255(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Straight-alpha "over" of one texel, tinted, on an opaque background, byte for byte.
std::array<uint32_t, 4> Over(const uint8_t* texel, const uint32_t (&tint)[4], const uint32_t (&under)[4]) {
  uint32_t s[4];
  for (int k = 0; k < 4; ++k) s[k] = M255(texel[k], tint[k]);
  std::array<uint32_t, 4> out;
  // The two products are rounded separately, and the expected bytes depend on it: 200 at alpha 128
  // over 51 gives 100 + 25 = 125, though the exact 125.79 would round to 126. Even 255 over 255
  // gives a + (255 - a), so the sum stays within a byte.
  for (int k = 0; k < 3; ++k) out[k] = (M255(s[k], s[3]) + M255(under[k], 255 - s[3])) & 0xFF;
  out[3] = (s[3] + M255(under[3], 255 - s[3])) & 0xFF;
  return out;
}

TEST(RenderDevice, BlendsEveryTexelExactlyAtItsOwnSizeAndEnlarged) {
  // Every alpha from clear to opaque, with colours that differ from texel to texel.
  std::vector<uint8_t> px;
  for (int i = 0; i < 16 * 4; ++i) {
    // Runs from 3 at i = 0 to 255 at i = 63; the extra 3 on every third texel varies the steps and
    // still fits a byte.
    const uint8_t alpha = static_cast<uint8_t>(i * 4 + (i % 3 == 0 ? 3 : 0));
    px.insert(px.end(), {static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i * 11), static_cast<uint8_t>(i * 5), alpha});
  }
  auto texture = Texture::FromRGBA(16, 4, px.data());
  const Color under{0.2f, 0.4f, 0.6f, 1};
  // The colours are chosen to be exact bytes, such as 0.2 x 255 = 51, so the floats and these
  // integers describe the same input.
  const uint32_t underBytes[4] = {51, 102, 153, 255};
  struct Case {
    const char* what;
    int scale;
    Color tint;
    uint32_t tintBytes[4];
  } cases[] = {
      {"own size", 1, Color::white(), {255, 255, 255, 255}},
      {"own size, tinted", 1, {0.6f, 1, 0.2f, 0.8f}, {153, 255, 51, 204}},
      {"enlarged", 3, Color::white(), {255, 255, 255, 255}},
      {"enlarged, tinted", 3, {0.6f, 1, 0.2f, 0.8f}, {153, 255, 51, 204}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto device = RenderDevice::CreateHeadless(64, 16);
    DrawList list;
    Quad(list, texture.get(), {0, 0, static_cast<float>(16 * c.scale), static_cast<float>(4 * c.scale)}, c.tint, 0);
    device->Present(list, under);
    for (int y = 0; y < 4 * c.scale; ++y)
      for (int x = 0; x < 16 * c.scale; ++x) {
        // Whole-number scales map each pixel to one texel: at 3, columns 6 to 8 all show texel 2,
        // with no smoothing at the joins.
        const uint8_t* texel = px.data() + ((y / c.scale) * 16 + x / c.scale) * 4;
        const auto want = Over(texel, c.tintBytes, underBytes);
        const Color got = device->ReadPixel(x, y);
        const uint32_t gotBytes[4] = {static_cast<uint32_t>(std::lround(got.r * 255)), static_cast<uint32_t>(std::lround(got.g * 255)),
                                      static_cast<uint32_t>(std::lround(got.b * 255)), static_cast<uint32_t>(std::lround(got.a * 255))};
        for (int k = 0; k < 4; ++k) ASSERT_EQ(gotBytes[k], want[k]) << "pixel " << x << "," << y << " channel " << k;
      }
  }
}

}  // namespace

namespace {

// Spans the whole texture over the rectangle, clockwise from the top left, and asks for additive
// blending.
void AddedQuad(DrawList& list, const Texture* texture, Rect r, Color c, int64_t key) {
  const Vertex corners[4] = {{r.x, r.y, 0, 0, c},
                             {r.x + r.width, r.y, 1, 0, c},
                             {r.x + r.width, r.y + r.height, 1, 1, c},
                             {r.x, r.y + r.height, 0, 1, c}};
  list.AddQuad(texture, corners, key, BlendMode::Additive);
}

// Light from additive quads adds to what lies below (colour times alpha, clamped, the alpha
// below kept), flat or textured, upright or turned, in the headless and the window renderer;
// an additive run is never merged into a neighbouring straight-alpha one.
TEST(RenderDevice, AdditiveQuadsAddTheirLightToWhatLiesBelow) {
  auto texture = FourColours();
  DrawList list;
  Quad(list, nullptr, {0, 0, 100, 100}, {0.2f, 0.4f, 0.2f, 1}, 0);
  AddedQuad(list, nullptr, {0, 0, 20, 20}, {0.4f, 0.4f, 0.4f, 0.5f}, 1);  // +0.2 each
  AddedQuad(list, nullptr, {20, 0, 20, 20}, {1, 1, 1, 1}, 1);              // clamps to white
  AddedQuad(list, texture.get(), {40, 0, 40, 40}, Color::white(), 1);      // red over green: yellowish
  const Vertex turned[3] = {{50, 60, 0, 0, {0, 0, 1, 1}}, {90, 99, 0, 0, {0, 0, 1, 1}}, {10, 99, 0, 0, {0, 0, 1, 1}}};
  list.AddTriangles(nullptr, turned, 1, BlendMode::Additive);
  Quad(list, texture.get(), {0, 40, 20, 20}, Color::white(), 1);  // same texture, plain: over
  list.Sort();
  // The plain flat backdrop, the two flat lights merged, the textured light, the flat triangle,
  // the plain textured quad.
  ASSERT_EQ(list.commands.size(), 5u) << "runs of one blend merge, different blends stay apart";
  EXPECT_EQ(list.commands[0].blend, BlendMode::Alpha);
  EXPECT_EQ(list.commands[1].blend, BlendMode::Additive);
  EXPECT_EQ(list.commands[1].vertexCount, 12u);
  EXPECT_EQ(list.commands[4].blend, BlendMode::Alpha);

  auto check = [](RenderDevice& device, const char* which) {
    SCOPED_TRACE(which);
    // Light of 0.4 at alpha 0.5 adds 0.2 to each channel of the backdrop's 0.2, 0.4, 0.2.
    ExpectColor(device.ReadPixel(10, 10), {0.4f, 0.6f, 0.4f, 1});
    ExpectColor(device.ReadPixel(30, 10), {1, 1, 1, 1});
    ExpectColor(device.ReadPixel(50, 10), {1, 0.4f, 0.2f, 1});
    ExpectColor(device.ReadPixel(50, 90), {0.2f, 0.4f, 1, 1});
    ExpectColor(device.ReadPixel(5, 45), {1, 0, 0, 1});
    ExpectColor(device.ReadPixel(95, 95), {0.2f, 0.4f, 0.2f, 1});
  };
  auto headless = RenderDevice::CreateHeadless(100, 100);
  ASSERT_TRUE(headless);
  headless->Present(list, Color::black());
  check(*headless, "headless");

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto window = RenderDevice::CreateWindowed("Cardstead test");
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_TRUE(window);
  window->SetCapture(true);
  window->Present(list, Color::black());
  check(*window, "window");
}

}  // namespace
