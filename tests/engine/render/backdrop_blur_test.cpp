#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "support/draw_quad.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

using testing_support::Quad;

constexpr int kW = 160, kH = 284;  // a phone-shaped frame; the blur scales with its height

// Behind (keys below 10): white right half over a black clear, a sharp vertical edge at x = 80.
// On top (key 10): a red square across the edge near the top.
DrawList EdgeWithPopup(float strength, int passes = 2, bool withPopup = true) {
  DrawList list;
  Quad(list, nullptr, {80, 0, 80, kH}, Color::white(), 1);
  if (withPopup) Quad(list, nullptr, {60, 20, 40, 40}, {1, 0, 0, 1}, 10);
  list.backdropBlur = {strength, passes, 10};
  list.Sort();
  return list;
}

std::vector<Color> Pixels(const RenderDevice& device) {
  std::vector<Color> all;
  for (int y = 0; y < device.pixelHeight(); ++y)
    for (int x = 0; x < device.pixelWidth(); ++x) all.push_back(device.ReadPixel(x, y));
  return all;
}

// How far the edge spread along `row`: each pixel's distance from pure black or white, summed.
float Spread(const RenderDevice& device, int row) {
  float soft = 0;
  for (int x = 0; x < device.pixelWidth(); ++x) {
    const float r = device.ReadPixel(x, row).r;
    soft += std::min(r, 1 - r);
  }
  return soft;
}

// What every path must show: the edge below the popup softened symmetrically, flat areas left
// exactly as they were, the popup's own pixels and edges untouched.
void ExpectBlurredBehindSharpOnTop(const RenderDevice& device) {
  const int row = 200;
  const float left = device.ReadPixel(79, row).r, right = device.ReadPixel(80, row).r;
  EXPECT_GT(left, 0.1f);
  EXPECT_LT(right, 0.9f);
  EXPECT_NEAR(left + right, 1.0f, 0.05f);
  EXPECT_EQ(device.ReadPixel(10, row), Color::black());
  EXPECT_EQ(device.ReadPixel(150, row), Color::white());
  for (int x : {60, 79, 80, 99})
    for (int y : {20, 40, 59}) EXPECT_EQ(device.ReadPixel(x, y), Color(1, 0, 0, 1)) << x << "," << y;
  // Just outside the square: the blurred backdrop, not smeared red.
  EXPECT_EQ(device.ReadPixel(59, 40), Color::black());
  const Color below = device.ReadPixel(80, 61);
  EXPECT_GT(below.r, 0.05f);
  EXPECT_NEAR(below.r, below.g, 0.01f);
}

TEST(BackdropBlur, SoftensTheBackdropOnlyAndZeroStrengthChangesNothing) {
  auto device = RenderDevice::CreateHeadless(kW, kH);
  ASSERT_TRUE(device);
  device->Present(EdgeWithPopup(0), Color::black());
  const std::vector<Color> sharp = Pixels(*device);
  EXPECT_EQ(Spread(*device, 200), 0);

  device->Present(EdgeWithPopup(1), Color::black());
  ExpectBlurredBehindSharpOnTop(*device);

  // Off again: exactly the sharp frame (no state left behind in the device).
  device->Present(EdgeWithPopup(0), Color::black());
  EXPECT_EQ(Pixels(*device), sharp);
}

TEST(BackdropBlur, StrengthAndPassesWidenTheBlur) {
  auto device = RenderDevice::CreateHeadless(kW, kH);
  ASSERT_TRUE(device);
  struct Case {
    float strength;
    int passes;
  };
  float previous = 0;
  for (const Case c : {Case{0.1f, 1}, Case{0.5f, 1}, Case{1, 1}, Case{1, 2}, Case{1, 4}}) {
    device->Present(EdgeWithPopup(c.strength, c.passes), Color::black());
    const float spread = Spread(*device, 200);
    EXPECT_GT(spread, previous) << c.strength << " x" << c.passes;
    previous = spread;
  }
  // Strength beyond full is full.
  device->Present(EdgeWithPopup(1), Color::black());
  const std::vector<Color> full = Pixels(*device);
  device->Present(EdgeWithPopup(7), Color::black());
  EXPECT_EQ(Pixels(*device), full);
}

TEST(BackdropBlur, WholeFrameBlursWhenNothingIsDrawnOnTop) {
  auto device = RenderDevice::CreateHeadless(kW, kH);
  ASSERT_TRUE(device);
  device->Present(EdgeWithPopup(1, 2, false), Color::black());
  EXPECT_GT(Spread(*device, 200), 1);
  EXPECT_GT(Spread(*device, 40), 1);
}

TEST(BackdropBlur, OddAndTinyFramesStayInBoundsAndFlatColourStaysFlat) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{157, 283}, Size{9, 5}, Size{2, 1}, Size{1, 1}}) {
    auto device = RenderDevice::CreateHeadless(size.w, size.h);
    ASSERT_TRUE(device);
    for (float strength : {0.1f, 1.0f}) {
      DrawList list;
      list.backdropBlur = {strength, 3, 10};
      device->Present(list, {0.2f, 0.6f, 1, 1});
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x)
          ASSERT_EQ(device->ReadPixel(x, y), Color(51 / 255.0f, 153 / 255.0f, 1, 1)) << size.w << "x" << size.h;
    }
    // The last column and row take part too: a white edge there spreads inwards.
    if (size.w < 9) continue;
    DrawList list;
    Quad(list, nullptr, {static_cast<float>(size.w - 1), 0, 1, static_cast<float>(size.h)}, Color::white(), 1);
    list.backdropBlur = {1, 2, 10};
    device->Present(list, Color::black());
    EXPECT_GT(device->ReadPixel(size.w - 2, size.h / 2).r, 0.05f) << size.w;
    EXPECT_LT(device->ReadPixel(size.w - 1, size.h / 2).r, 0.95f) << size.w;
  }
}

TEST(BackdropBlur, SortKeepsCommandsApartAcrossTheSplit) {
  // One texture (flat colour) on both sides: merged, the popup part would take the backdrop's
  // key and be blurred with it.
  for (bool reversed : {false, true}) {
    DrawList list;
    if (reversed) Quad(list, nullptr, {0, 0, 4, 4}, Color::white(), 10);
    Quad(list, nullptr, {0, 0, 4, 4}, Color::white(), 1);
    Quad(list, nullptr, {0, 0, 4, 4}, Color::white(), 2);
    if (!reversed) Quad(list, nullptr, {0, 0, 4, 4}, Color::white(), 10);
    DrawList unblurred = list;
    list.backdropBlur = {1, 1, 10};
    list.Sort();
    ASSERT_EQ(list.commands.size(), 2u) << reversed;
    EXPECT_EQ(list.commands[0].sortKey, 1);
    EXPECT_EQ(list.commands[0].vertexCount, 12u);
    EXPECT_EQ(list.commands[1].sortKey, 10);
    unblurred.Sort();
    EXPECT_EQ(unblurred.commands.size(), 1u);
  }
}

TEST(BackdropBlur, RenderSystemAsksForTheSplitAfterTheProducers) {
  testing_support::TestEngine engine;
  RenderSystem render(*engine, nullptr);
  int64_t handedOut = -1;
  const int producer = RenderSystem::AddLayerProducer([&](DrawList& list, int, int) {
    handedOut = SortBand::UI + 40;
    Quad(list, nullptr, {0, 0, 4, 4}, Color::white(), SortBand::UI + 4);
    Quad(list, nullptr, {0, 0, 4, 4}, Color::white(), handedOut);
  });
  RenderSystem::SetBackdropBlur({0.5f, 3, 0}, [&] { return handedOut; });
  engine.Step();
  EXPECT_EQ(render.lastFrame().backdropBlur.sharpFrom, SortBand::UI + 40);
  EXPECT_FLOAT_EQ(render.lastFrame().backdropBlur.strength, 0.5f);
  EXPECT_EQ(render.lastFrame().backdropBlur.passes, 3);
  EXPECT_EQ(render.lastFrame().commands.size(), 2u);

  // A fixed split without a callback; then off.
  RenderSystem::SetBackdropBlur({1, 1, SortBand::UI + 10});
  engine.Step();
  EXPECT_EQ(render.lastFrame().backdropBlur.sharpFrom, SortBand::UI + 10);
  RenderSystem::SetBackdropBlur({});
  engine.Step();
  EXPECT_FALSE(render.lastFrame().backdropBlur.active());
  EXPECT_EQ(render.lastFrame().commands.size(), 1u);
  RenderSystem::RemoveLayerProducer(producer);
}

// The window path (render targets, shrinking and filtering back), on SDL's own software
// renderer in a window of the dummy video driver.
TEST(BackdropBlur, WindowRendererBlursThroughTextures) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto device = RenderDevice::CreateWindowed("blur");
  unsetenv("SDL_VIDEODRIVER");
  if (!device) GTEST_SKIP() << "no window on this machine";
  if (device->pixelWidth() < 80 || device->pixelHeight() < 80) GTEST_SKIP() << "window too small";
  device->SetCapture(true);
  const int w = device->pixelWidth(), h = device->pixelHeight();
  auto frame = [&](float strength) {
    DrawList list;
    Quad(list, nullptr, {w / 2.0f, 0, w / 2.0f, static_cast<float>(h)}, Color::white(), 1);
    Quad(list, nullptr, {10, 10, 20, 20}, {1, 0, 0, 1}, 10);
    list.backdropBlur = {strength, 2, 10};
    list.Sort();
    return list;
  };
  device->Present(frame(0), Color::black());
  const std::vector<Color> sharp = Pixels(*device);
  EXPECT_EQ(device->ReadPixel(w / 2 - 1, h - 10), Color::black());

  device->Present(frame(1), Color::black());
  const int row = h - 10;
  EXPECT_GT(device->ReadPixel(w / 2 - 1, row).r, 0.05f);
  EXPECT_LT(device->ReadPixel(w / 2, row).r, 0.95f);
  EXPECT_EQ(device->ReadPixel(2, row), Color::black());
  EXPECT_EQ(device->ReadPixel(w - 2, row), Color::white());
  for (int x : {10, 29})
    for (int y : {10, 29}) EXPECT_EQ(device->ReadPixel(x, y), Color(1, 0, 0, 1));

  device->Present(frame(0), Color::black());
  EXPECT_EQ(Pixels(*device), sharp);
}

}  // namespace
