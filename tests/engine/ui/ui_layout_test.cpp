#include <gtest/gtest.h>

#include <algorithm>

#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

// The tag (red channel) of each command's widget, in draw order.
std::vector<float> DrawnTags(DrawList list) {
  list.Sort();
  std::vector<float> tags;
  for (const auto& cmd : list.commands)
    for (uint32_t i = 0; i < cmd.vertexCount; i += 6) {
      const float r = list.vertices[cmd.firstVertex + i].color.r;
      if (tags.empty() || tags.back() != r) tags.push_back(r);
    }
  return tags;
}

TEST(UIDrawOrder, PanelsByDepthThenWidgetsByDepthThenCreation) {
  UIScene ui;
  UIPanel* low = ui.Panel("low", 0);
  UIPanel* popup = ui.Panel("popup", 0);
  ui.Sprite("a", low->gameObject(), 50, 0.1f);
  ui.Sprite("b", low->gameObject(), 900, 0.2f);
  ui.Sprite("c", popup->gameObject(), -5, 0.3f);
  ui.Sprite("d", popup->gameObject(), -5, 0.4f);  // same depth: creation order
  ui.Sprite("e", popup->gameObject(), -10, 0.5f);
  // A popup at stack level 1 is raised by 1000 and must cover the lower panel whatever its widgets' depths.
  popup->depth += 1000;
  popup->sortingOrder = popup->depth;
  EXPECT_EQ(DrawnTags(ui.Draw()), (std::vector<float>{0.1f, 0.2f, 0.5f, 0.3f, 0.4f}));
  // Keys sit in the UI band.
  for (const auto& cmd : ui.Draw().commands) EXPECT_GE(cmd.sortKey, SortBand::UI);

  // Equal panel depth: the sorting order decides; a nested panel owns its widgets.
  popup->depth = 0;
  popup->sortingOrder = -1;
  UIPanel* nested = ui.Panel("nested", -20, low->gameObject());
  ui.Sprite("f", nested->gameObject(), 1000, 0.6f);
  EXPECT_EQ(DrawnTags(ui.Draw()), (std::vector<float>{0.6f, 0.5f, 0.3f, 0.4f, 0.1f, 0.2f}));
}

TEST(UIDrawOrder, InactiveTransparentAndSwitchedOffPanelsDrawNothing) {
  UIScene ui;
  UIPanel* panel = ui.Panel("p", 0);
  UISprite* a = ui.Sprite("a", panel->gameObject(), 0, 0.1f);
  UISprite* b = ui.Sprite("b", a->gameObject(), 1, 0.2f);
  ui.Sprite("c", panel->gameObject(), 2, 0.3f)->gameObject()->SetActive(false);
  EXPECT_EQ(DrawnTags(ui.Draw()), (std::vector<float>{0.1f, 0.2f}));
  // Alpha multiplies down through widgets and panels.
  panel->alpha = 0.5f;
  a->SetAlpha(0.5f);
  b->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(b->finalAlpha(), 0.125f);
  a->SetAlpha(0);
  EXPECT_TRUE(DrawnTags(ui.Draw()).empty());
  a->SetAlpha(1);
  panel->SetEnabled(false);
  EXPECT_TRUE(ui.Draw().commands.empty());
}

struct ScreenCase {
  int w, h;
  float adjustment;
};

class UIScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UIScreens, PixelSizeMappingAndScreenAnchors) {
  const ScreenCase c = GetParam();
  UIScene ui(c.w, c.h);
  EXPECT_NEAR(UIRoot::GetPixelSizeAdjustment(c.h), c.adjustment, 1e-5f);
  EXPECT_NEAR(ui.root->activeSize().y, 1136.0f, 1e-3f);
  EXPECT_NEAR(ui.root->activeSize().x, c.w * c.adjustment, 1e-3f);
  // Centre of UI space is the centre of the screen; y flips.
  const Vector2 topLeft = ui.root->UIToScreen({-ui.root->activeSize().x / 2, 568});
  EXPECT_NEAR(topLeft.x, 0, 1e-3f);
  EXPECT_NEAR(topLeft.y, 0, 1e-3f);
  const Vector2 back = ui.root->ScreenToUI({c.w * 0.25f, c.h * 0.75f});
  EXPECT_NEAR(back.x, -ui.root->activeSize().x / 4, 1e-2f);
  EXPECT_NEAR(back.y, -284, 1e-2f);

  // A bar along the top edge of the screen, 10 units in from the sides, 80 high.
  UIPanel* panel = ui.Panel("p", 0);
  UISprite* bar = ui.Sprite("bar", panel->gameObject(), 0);
  bar->leftAnchor = {ui.rootObject, 0, 10};
  bar->rightAnchor = {ui.rootObject, 1, -10};
  bar->bottomAnchor = {ui.rootObject, 1, -80};
  bar->topAnchor = {ui.rootObject, 1, 0};
  bar->ResetAndUpdateAnchors();
  EXPECT_EQ(bar->width(), static_cast<int>(std::lround(ui.root->activeSize().x - 20)));
  EXPECT_EQ(bar->height(), 80);
  EXPECT_NEAR(bar->transform().localPosition().y, 568 - 40, 0.5f);
  // Drawn in pixels at the top of the screen.
  DrawList list = ui.Draw();
  float minY = 1e9f, maxY = -1e9f, minX = 1e9f;
  for (const Vertex& v : list.vertices) {
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
    minX = std::min(minX, v.x);
  }
  EXPECT_NEAR(minY, 0, 0.5f);
  EXPECT_NEAR(maxY, 80 / c.adjustment, 0.5f);
  EXPECT_NEAR(minX, 10 / c.adjustment, 1.0f);

  // Anchored to another widget: a child sized to the bar minus 5 on each side, moved with it.
  UISprite* inner = ui.Sprite("inner", bar->gameObject(), 1);
  inner->SetAnchor(bar->gameObject(), 5, 5, -5, -5);
  EXPECT_EQ(inner->width(), bar->width() - 10);
  EXPECT_EQ(inner->height(), 70);
  EXPECT_NEAR(inner->transform().localPosition().x, 0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIScreens,
                         ::testing::Values(ScreenCase{640, 1136, 1.0f}, ScreenCase{1080, 1920, 1136.0f / 1920},
                                           ScreenCase{1536, 2048, 1136.0f / 2048}));

TEST(UIAnchors, OneSidedAnchorMovesWithoutResizingAndUpdatesEachFrame) {
  UIScene ui;
  UIPanel* panel = ui.Panel("p", 0);
  UISprite* target = ui.Sprite("target", panel->gameObject(), 0);
  target->SetDimensions(200, 100);
  UISprite* badge = ui.Sprite("badge", panel->gameObject(), 1);
  badge->pivot = UIPivot::TopRight;
  badge->rightAnchor = {target->gameObject(), 1, 0};
  badge->topAnchor = {target->gameObject(), 1, 0};
  ui.engine.Step();
  EXPECT_EQ(badge->width(), 20);
  EXPECT_NEAR(badge->transform().localPosition().x, 100, 1e-3f);
  EXPECT_NEAR(badge->transform().localPosition().y, 50, 1e-3f);
  target->transform().SetLocalPosition({-30, 10, 0});
  ui.engine.Step();
  EXPECT_NEAR(badge->transform().localPosition().x, 70, 1e-3f);
  EXPECT_NEAR(badge->transform().localPosition().y, 60, 1e-3f);
}

}  // namespace

#include "engine/core/template.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace {

TEST(UITemplates, ComponentsAndFieldsComeFromTemplates) {
  UIScene ui;
  GameObject* popup = Instantiate("UI/test_popup", ui.rootObject);
  ASSERT_NE(popup, nullptr);
  auto* panel = popup->GetComponent<UIPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->depth, 3);
  EXPECT_EQ(panel->clipping, UIClipping::SoftClip);
  EXPECT_EQ(panel->baseClipRegion, (UIClipRegion{0, 10, 300, 400}));
  auto* view = popup->GetComponent<UIScrollView>();
  EXPECT_EQ(view->movement, UIScrollView::Movement::Horizontal);
  EXPECT_EQ(view->verticalScrollBar.get(), popup->transform().Find("bar")->gameObject()->GetComponent<UIScrollBar>());

  auto* bg = popup->transform().Find("bg")->gameObject()->GetComponent<UISprite>();
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->isValid());  // the atlas loaded through the resources
  EXPECT_EQ(bg->type, UISprite::Type::Sliced);
  EXPECT_EQ(bg->width(), 200);
  EXPECT_EQ(bg->pivot, UIPivot::Top);
  EXPECT_TRUE(bg->hasCollider);
  EXPECT_NEAR(bg->color.a, 128 / 255.0f, 1e-4f);
  auto* fade = bg->GetComponent<TweenAlpha>();
  EXPECT_FALSE(fade->enabled());
  EXPECT_EQ(fade->ease, Ease::OutBack);
  EXPECT_EQ(fade->style, UITweener::Style::PingPong);

  auto* title = popup->transform().Find("title")->gameObject()->GetComponent<UILabel>();
  EXPECT_EQ(title->text(), "[ffcc00]Hi[-]");
  EXPECT_EQ(title->fontSize(), 30);
  EXPECT_EQ(title->overflow, UILabel::Overflow::ResizeHeight);
  EXPECT_EQ(title->effectStyle, UILabel::Effect::Outline8);
  EXPECT_EQ(title->font(), nullptr);  // the shared slot is empty until the game fills it
  EXPECT_EQ(popup->transform().Find("grid")->gameObject()->GetComponent<UIGrid>()->maxPerLine, 4);

  // Drawn: nine slices of the frame, clipped by the panel.
  DrawList list = ui.Draw();
  EXPECT_EQ(list.vertices.size(), 9u * 6);
}

}  // namespace

namespace {

TEST(UIDrawOrder, FlipsShortenEdgeOnAndEveryWidgetHoldsASortKey) {
  UIScene ui;
  UIPanel* panel = ui.Panel("p", 0);
  auto* card = GameObject::Create("card", panel->gameObject());
  card->transform().SetLocalPosition({100, 0, 0});
  UISprite* face = ui.Sprite("face", card, 5);
  face->SetDimensions(102, 138);
  // Turned 60 degrees about the vertical axis: half as wide, around the card's own centre.
  card->transform().SetLocalEulerAngles({0, 60, 0});
  DrawList list = ui.Draw();
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : list.vertices) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
  }
  EXPECT_NEAR(maxX - minX, 51, 1e-3f);
  EXPECT_NEAR((maxX + minX) / 2, 320 + 100, 1e-3f);

  // A bare widget draws nothing but still gets a key between its neighbours.
  auto* marker = GameObject::Create("marker", panel->gameObject())->AddComponent<UIWidget>();
  marker->depth = 6;
  ui.Sprite("top", panel->gameObject(), 7);
  list = ui.Draw();
  EXPECT_GT(marker->drawSortKey(), face->drawSortKey());
  EXPECT_EQ(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[1].sortKey - marker->drawSortKey(), UIWidget::kSortKeyStep);
}

}  // namespace
