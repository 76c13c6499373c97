#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "support/draw_quad.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A gradient texture, so a misplaced texel shows.
std::shared_ptr<Texture> DamageGradient() {
  std::vector<uint8_t> px;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) px.insert(px.end(), {uint8_t(x * 16), uint8_t(y * 16), uint8_t(255 - x * 8), 255});
  return Texture::FromRGBA(16, 16, px.data());
}

// A scene of a background, a row of pulsing cards (scaled about their centres by `pulse`), a
// rotated quad and a half-transparent overlay over all, in one batched list.
DrawList DamageScene(const Texture* tex, float pulse, float overlayAlpha = 0.3f) {
  DrawList list;
  testing_support::Quad(list, nullptr, {0, 0, 240, 160}, {0.3f, 0.5f, 0.3f, 1}, 0);
  for (int i = 0; i < 4; ++i) {
    const float w = 30 * pulse, h = 44 * pulse, cx = 40 + i * 50.f, cy = 100;
    testing_support::Quad(list, tex, {cx - w / 2, cy - h / 2, w, h}, Color::white(), 1);
  }
  const Vertex turned[4] = {{150, 10, 0, 0, Color::white()}, {190, 20, 1, 0, Color::white()},
                            {180, 60, 1, 1, Color::white()}, {140, 50, 0, 1, Color::white()}};
  list.AddQuad(tex, turned, 2);
  testing_support::Quad(list, nullptr, {10, 30, 220, 125}, {1, 1, 1, overlayAlpha}, 3);
  list.Sort();
  return list;
}

std::vector<uint8_t> Pixels(const RenderDevice& device) {
  std::vector<uint8_t> out;
  for (int y = 0; y < device.pixelHeight(); ++y)
    for (int x = 0; x < device.pixelWidth(); ++x) {
      const Color c = device.ReadPixel(x, y);
      out.insert(out.end(), {uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f), uint8_t(c.b * 255 + 0.5f)});
    }
  return out;
}

}  // namespace

// A device redrawing only what changed ends each frame with the pixels a whole redraw gives,
// and redraws far less than the screen while only the cards pulse.
TEST(FrameDamage, APartialRedrawMatchesAWholeOne) {
  testing_support::TestEngine engine;
  auto tex = DamageGradient();
  auto partial = RenderDevice::CreateHeadless(240, 160);
  auto whole = RenderDevice::CreateHeadless(240, 160);
  ASSERT_TRUE(partial && whole);
  partial->SetPartialRedraw(true);
  const Color clear{0, 0, 0, 1};
  struct Step {
    float pulse, overlay;
    bool expectPart;
  };
  // The first frame, a pulse up and down, a frame that changes nothing, and an overlay fading
  // across most of the screen (drawn whole).
  const Step steps[] = {{1, 0.3f, false}, {1.04f, 0.3f, true}, {1.08f, 0.3f, true}, {1.08f, 0.3f, true},
                        {1.0f, 0.3f, true}, {1.0f, 0.6f, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "pulse " << s.pulse << " overlay " << s.overlay);
    const DrawList list = DamageScene(tex.get(), s.pulse, s.overlay);
    partial->Present(list, clear);
    whole->Present(list, clear);
    EXPECT_EQ(Pixels(*partial), Pixels(*whole));
    const int64_t screen = 240 * 160;
    if (s.expectPart) EXPECT_LT(partial->redrawnPixels(), screen / 2);
    else EXPECT_EQ(partial->redrawnPixels(), screen);
  }
}

// What the comparison asks for: nothing for the same list, the whole frame when the list's shape,
// size or clear colour changed or a blur is on, else a box around the old and new places.
TEST(FrameDamage, AsksForTheWholeFrameWhenTheListChangesShape) {
  testing_support::TestEngine engine;
  auto tex = DamageGradient();
  const Color clear{0, 0, 0, 1};
  FrameDamage damage;
  const DrawList first = DamageScene(tex.get(), 1);
  EXPECT_FALSE(damage.Compare(first, clear, 240, 160)) << "nothing remembered yet";
  damage.Remember(first, clear, 240, 160);
  const auto same = damage.Compare(first, clear, 240, 160);
  ASSERT_TRUE(same);
  EXPECT_TRUE(same->empty());

  const auto pulsed = damage.Compare(DamageScene(tex.get(), 1.08f), clear, 240, 160);
  ASSERT_TRUE(pulsed);
  ASSERT_EQ(pulsed->size(), 1u) << "the cards' changes lie close together: one box";
  const engine::PixelBox& box = pulsed->front();
  EXPECT_LE(box.x0, 40 - 17);
  EXPECT_GE(box.x1, 190 + 17);
  EXPECT_LE(box.y0, 100 - 24);
  EXPECT_GE(box.y1, 100 + 24);
  EXPECT_GT(box.y0, 20) << "the rest of the screen is kept";

  DrawList more = first;
  testing_support::Quad(more, nullptr, {0, 0, 4, 4}, Color::white(), 9);
  more.Sort();
  DrawList blurred = first;
  blurred.backdropBlur.strength = 0.5f;
  const std::vector<std::function<std::optional<std::vector<PixelBox>>()>> whole = {
      [&] { return damage.Compare(more, clear, 240, 160); },
      [&] { return damage.Compare(blurred, clear, 240, 160); },
      [&] { return damage.Compare(first, clear, 241, 160); },
      [&] { return damage.Compare(first, Color{1, 0, 0, 1}, 240, 160); },
  };
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_FALSE(whole[i]()) << "case " << i;
}

// Changes far apart stay apart, so two small changes at opposite corners redraw little; changes
// near each other join.
TEST(FrameDamage, FarChangesStayApartAndNearOnesJoin) {
  std::vector<PixelBox> boxes;
  AddDamage(boxes, {0, 0, 10, 10});
  AddDamage(boxes, {500, 500, 510, 510});
  EXPECT_EQ(boxes.size(), 2u);
  AddDamage(boxes, {20, 0, 30, 10});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].x0, 0);
  EXPECT_EQ(boxes[1].x1, 30);
  // A box reaching both joins all three into one.
  AddDamage(boxes, {25, 5, 505, 505});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x1, 510);
}
