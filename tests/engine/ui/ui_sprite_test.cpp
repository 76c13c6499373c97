#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/ui_draw.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

std::set<float> Distinct(const UIGeometry& g, float Vertex::*field) {
  std::set<float> out;
  for (auto& b : g.batches)
    for (auto& v : b.triangles) out.insert(v.*field);
  return out;
}

float Area(const std::vector<Vertex>& t) {
  float a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
  return a;
}

TEST(UISpriteGeometry, AVerticalGradientShadesFromBottomToTopOverEverySlice) {
  UIScene ui;
  UISprite* s = ui.Sprite("s", ui.Panel("p", 0)->gameObject(), 0);
  s->SetSprite("box");
  s->type = UISprite::Type::Sliced;
  s->SetDimensions(100, 60);
  s->color = {1, 1, 1, 0.5f};
  s->gradient = std::make_pair(Color{0, 0, 1, 1}, Color{1, 0, 0, 1});
  UIGeometry g;
  s->OnFill(g);
  ASSERT_EQ(g.vertexCount(), 9u * 6);
  for (auto& b : g.batches)
    for (auto& v : b.triangles) {
      const float t = (v.y + 30) / 60;  // 0 at the bottom edge, 1 at the top
      EXPECT_NEAR(v.color.r, t, 1e-5f) << v.y;
      EXPECT_NEAR(v.color.b, 1 - t, 1e-5f) << v.y;
      EXPECT_NEAR(v.color.a, 0.5f, 1e-5f) << "the widget's own colour still applies";
    }
}

TEST(UISpriteGeometry, SlicedKeepsBordersAndStretchesTheMiddle) {
  UIScene ui;
  UISprite* s = ui.Sprite("s", ui.Panel("p", 0)->gameObject(), 0);
  s->SetSprite("box");
  s->type = UISprite::Type::Sliced;
  s->SetDimensions(100, 60);
  UIGeometry g;
  s->OnFill(g);
  EXPECT_EQ(g.vertexCount(), 9u * 6);
  EXPECT_EQ(Distinct(g, &Vertex::x), (std::set<float>{-50, -42, 42, 50}));
  EXPECT_EQ(Distinct(g, &Vertex::y), (std::set<float>{-30, -22, 22, 30}));
  // Sprite at x 64..96 of a 128 page: borders of 8 pixels are 1/16 of the page.
  EXPECT_EQ(Distinct(g, &Vertex::u), (std::set<float>{0.5f, 0.5625f, 0.6875f, 0.75f}));
  EXPECT_EQ(Distinct(g, &Vertex::v), (std::set<float>{0, 0.0625f, 0.1875f, 0.25f}));

  // Smaller than its borders: they shrink together; no centre without fillCenter.
  s->SetDimensions(8, 60);
  s->fillCenter = false;
  g.Clear();
  s->OnFill(g);
  EXPECT_EQ(Distinct(g, &Vertex::x), (std::set<float>{-4, 0, 4}));
  EXPECT_EQ(g.vertexCount(), 6u * 6);

  // A sprite without borders draws simple when sliced; a missing name draws nothing.
  s->SetSprite("plain");
  g.Clear();
  s->OnFill(g);
  EXPECT_EQ(g.vertexCount(), 6u);
  s->SetSprite("nope");
  g.Clear();
  s->OnFill(g);
  EXPECT_EQ(g.vertexCount(), 0u);
}

TEST(UISpriteGeometry, TiledAndFilledCoverTheRightArea) {
  UIScene ui;
  UISprite* s = ui.Sprite("s", ui.Panel("p", 0)->gameObject(), 0);
  s->SetSprite("box");  // 32 x 32
  s->type = UISprite::Type::Tiled;
  s->SetDimensions(80, 32);
  UIGeometry g;
  s->OnFill(g);
  EXPECT_EQ(g.vertexCount(), 3u * 6);
  EXPECT_NEAR(Area(g.batches[0].triangles), 80 * 32, 1e-2f);

  s->type = UISprite::Type::Filled;
  s->SetDimensions(100, 100);
  struct Case {
    UISprite::FillDirection dir;
    float amount;
    bool invert;
  };
  for (Case c : {Case{UISprite::FillDirection::Horizontal, 0.3f, false}, Case{UISprite::FillDirection::Vertical, 0.6f, true},
                 Case{UISprite::FillDirection::Radial90, 0.5f, false}, Case{UISprite::FillDirection::Radial180, 0.5f, false},
                 Case{UISprite::FillDirection::Radial360, 0.625f, false}, Case{UISprite::FillDirection::Radial360, 0.125f, true}}) {
    s->fillDirection = c.dir;
    s->fillAmount = c.amount;
    s->invert = c.invert;
    g.Clear();
    s->OnFill(g);
    ASSERT_FALSE(g.batches.empty());
    // Each fill covers its share of the area (radial shares at multiples of 45 degrees of a square).
    EXPECT_NEAR(Area(g.batches[0].triangles), 10000 * c.amount, 1.0f) << static_cast<int>(c.dir);
  }
  // Horizontal from the left; inverted vertical from the top.
  s->fillDirection = UISprite::FillDirection::Horizontal;
  s->fillAmount = 0.3f;
  s->invert = false;
  g.Clear();
  s->OnFill(g);
  EXPECT_NEAR(*Distinct(g, &Vertex::x).begin(), -50, 1e-4f);
  EXPECT_NEAR(*Distinct(g, &Vertex::x).rbegin(), -20, 1e-4f);
  s->fillAmount = 0;
  g.Clear();
  s->OnFill(g);
  EXPECT_TRUE(g.batches.empty());
}

TEST(UIClipping, SoftClipCutsGeometryAndFadesTheEdges) {
  UIScene ui;
  UIPanel* panel = ui.Panel("clip", 0);
  panel->clipping = UIClipping::SoftClip;
  panel->baseClipRegion = {0, 0, 200, 200};
  panel->clipSoftness = {20, 0};
  UISprite* s = ui.Sprite("s", panel->gameObject(), 0);
  s->SetDimensions(400, 100);
  DrawList list = ui.Draw();
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : list.vertices) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    // Alpha 0 at the clip edge, 1 inside the soft band.
    if (std::fabs(v.x - 220) < 1e-3f || std::fabs(v.x - 420) < 1e-3f) {
      EXPECT_NEAR(v.color.a, 0, 1e-4f);
    }
    if (std::fabs(v.x - 240) < 1e-3f || std::fabs(v.x - 400) < 1e-3f) {
      EXPECT_NEAR(v.color.a, 1, 1e-4f);
    }
  }
  EXPECT_NEAR(minX, 320 - 100, 1e-3f);
  EXPECT_NEAR(maxX, 320 + 100, 1e-3f);
  EXPECT_NEAR(Area(list.vertices), 200 * 100, 1e-1f);

  // Scrolling: the content moves, the clip region stays where it was on screen.
  panel->transform().SetLocalPosition({-150, 0, 0});
  panel->SetClipOffset({150, 0});
  list = ui.Draw();
  EXPECT_NEAR(Area(list.vertices), 150 * 100, 1e-1f);  // the sprite's right end, x -100..50 in UI space
  // Entirely outside: nothing at all.
  panel->transform().SetLocalPosition({-800, 0, 0});
  panel->SetClipOffset({800, 0});
  EXPECT_TRUE(ui.Draw().vertices.empty());
}

}  // namespace
