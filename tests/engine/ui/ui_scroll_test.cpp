#include <gtest/gtest.h>

#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

void ExpectAt(Transform* t, float x, float y) {
  EXPECT_NEAR(t->localPosition().x, x, 1e-3f) << t->gameObject()->name();
  EXPECT_NEAR(t->localPosition().y, y, 1e-3f) << t->gameObject()->name();
}

// A 200 x 300 clipped view with a grid of `count` 100 x 100 items, the first at the top left.
struct ScrollScene : UIScene {
  UIPanel* panel;
  UIScrollView* view;
  UIGrid* grid;
  std::vector<UISprite*> items;

  explicit ScrollScene(UIScrollView::Movement movement, int count = 10, int perLine = 1) {
    panel = Panel("view", 0);
    panel->clipping = UIClipping::SoftClip;
    panel->baseClipRegion = {0, 0, 200, 300};
    view = panel->gameObject()->AddComponent<UIScrollView>();
    view->movement = movement;
    auto* content = GameObject::Create("grid", panel->gameObject());
    content->transform().SetLocalPosition({-50, 100, 0});
    grid = content->AddComponent<UIGrid>();
    grid->cellWidth = grid->cellHeight = 100;
    grid->maxPerLine = perLine;
    for (int i = 0; i < count; ++i) {
      const std::string name = "item" + std::to_string(i);
      items.push_back(Sprite(name.c_str(), content, 0));
      items.back()->SetDimensions(100, 100);
    }
    grid->Reposition();
  }
  float panelY() const { return panel->transform().localPosition().y; }
};

TEST(UIGridLayout, RepositionsByLineSkippingHiddenAndSorting) {
  ScrollScene ui(UIScrollView::Movement::Vertical, 5, 3);
  ExpectAt(&ui.items[1]->transform(), 100, 0);
  ExpectAt(&ui.items[4]->transform(), 100, -100);
  ui.items[1]->gameObject()->SetActive(false);
  ui.grid->Reposition();
  ExpectAt(&ui.items[2]->transform(), 100, 0);
  ExpectAt(&ui.items[4]->transform(), 0, -100);
  // Vertical arrangement fills columns; a centre pivot centres the block on the origin.
  ui.grid->hideInactive = false;
  ui.grid->arrangement = UIGrid::Arrangement::Vertical;
  ui.grid->maxPerLine = 2;
  ui.grid->pivot = UIPivot::Center;
  ui.grid->Reposition();
  ExpectAt(&ui.items[0]->transform(), -100, 50);
  ExpectAt(&ui.items[3]->transform(), 0, -50);
  ExpectAt(&ui.items[4]->transform(), 100, 50);
  // Sorted by name, the children are laid out in that order; the next update applies a request.
  ui.items[0]->gameObject()->SetName("z");
  ui.grid->sorting = UIGrid::Sorting::Alphabetic;
  ui.grid->pivot = UIPivot::TopLeft;
  ui.grid->repositionNow = true;
  ui.engine.Step();
  EXPECT_EQ(ui.grid->GetChildList().back(), &ui.items[0]->transform());
  ExpectAt(&ui.items[0]->transform(), 200, 0);  // fifth in two-cell columns
}

TEST(UIScrollViewBounds, DragAmountsMapToTheContentEnds) {
  ScrollScene ui(UIScrollView::Movement::Vertical);
  const UIBounds b = ui.view->bounds();
  EXPECT_FLOAT_EQ(b.top, 150);
  EXPECT_FLOAT_EQ(b.bottom, -850);
  EXPECT_FLOAT_EQ(b.left, -100);
  EXPECT_EQ(ui.view->CalculateConstrainOffset(), Vector3());
  ui.view->SetDragAmount(0, 1);
  EXPECT_NEAR(ui.panelY(), 700, 1e-3f);
  EXPECT_NEAR(ui.panel->clipOffset.y, -700, 1e-3f);
  EXPECT_NEAR(ui.view->dragAmount().y, 1, 1e-5f);
  ui.view->ResetPosition();
  EXPECT_NEAR(ui.panelY(), 0, 1e-3f);
  // Moved past the end, the constraint says how far back; an instant restrict applies it.
  ui.view->MoveRelative({0, 900, 0});
  EXPECT_NEAR(ui.view->CalculateConstrainOffset().y, -200, 1e-3f);
  EXPECT_TRUE(ui.view->RestrictWithinBounds(true));
  EXPECT_NEAR(ui.panelY(), 700, 1e-3f);
  EXPECT_FALSE(ui.view->RestrictWithinBounds(true));

  // Content shorter than the view sticks to the top.
  ScrollScene small(UIScrollView::Movement::Vertical, 2);
  small.view->MoveRelative({0, -40, 0});
  EXPECT_NEAR(small.view->CalculateConstrainOffset().y, 40, 1e-3f);
}

TEST(UIScrollViewDrag, PullPastTheTopSpringsBackAndMomentumStaysInBounds) {
  ScrollScene ui(UIScrollView::Movement::Vertical);
  ui.engine.Step();
  ui.view->Press(true);
  ui.view->Drag({30, -100});  // sideways ignored; down past the top
  ui.engine.Step();
  ui.view->Drag({0, -100});  // out of bounds: half speed
  EXPECT_NEAR(ui.panelY(), -150, 1e-3f);
  EXPECT_EQ(ui.panel->transform().localPosition().x, 0);
  bool finished = false;
  ui.view->onDragFinished = [&] { finished = true; };
  ui.view->Press(false);
  EXPECT_TRUE(finished);
  ui.engine.Step(120);
  EXPECT_NEAR(ui.panelY(), 0, 0.05f);
  EXPECT_NEAR(ui.panel->clipOffset.y, 0, 0.05f);
  EXPECT_FALSE(ui.panel->GetComponent<SpringPanel>()->enabled());

  // A fling upwards keeps moving after the release, slows down and ends inside the bounds.
  ui.view->Press(true);
  for (int i = 0; i < 3; ++i) {
    ui.engine.Step();
    ui.view->Drag({0, 40});
  }
  const float released = ui.panelY();
  ui.view->Press(false);
  ui.engine.Step(2);
  EXPECT_GT(ui.panelY(), released + 10);
  bool stopped = false;
  ui.view->onStoppedMoving = [&] { stopped = true; };
  ui.engine.Step(300);
  EXPECT_TRUE(stopped);
  EXPECT_LE(ui.panelY(), 700.05f);
  EXPECT_NEAR(ui.view->CalculateConstrainOffset().y, 0, 0.05f);
}

TEST(UIScrollViewCentre, SnapsToTheNearestChildAndDrivesTheScrollBar) {
  ScrollScene ui(UIScrollView::Movement::Horizontal, 5, 0);
  ui.grid->cellWidth = 200;
  ui.grid->transform().SetLocalPosition({0, 0, 0});
  ui.grid->Reposition();
  auto* centre = ui.grid->gameObject()->AddComponent<UICenterOnChild>();
  GameObject* told = nullptr;
  centre->onCenter = [&](GameObject* go) { told = go; };
  ui.engine.Step();
  ui.view->Press(true);
  ui.view->Drag({-260, 0});
  ui.view->Press(false);
  EXPECT_EQ(told, ui.items[1]->gameObject());
  ui.engine.Step(120);
  EXPECT_NEAR(ui.panel->transform().localPosition().x, -200, 0.05f);
  EXPECT_EQ(centre->centeredObject(), ui.items[1]->gameObject());

  // Scroll bar: the view sets its value and size; moving the bar scrolls the view.
  auto* barObject = GameObject::Create("bar", ui.rootObject);
  auto* bar = barObject->AddComponent<UIScrollBar>();
  bar->direction = UIScrollBar::Direction::Horizontal;
  bar->backgroundWidget = ui.Sprite("track", barObject, 0);
  bar->foregroundWidget = ui.Sprite("thumb", barObject, 1);
  bar->backgroundWidget->SetDimensions(400, 20);
  ui.view->horizontalScrollBar = bar;
  ui.view->ResetPosition();
  EXPECT_NEAR(bar->barSize, 200.0f / 900, 1e-4f);  // items span -50..850
  EXPECT_EQ(bar->value(), 0);
  bar->SetValue(1);
  EXPECT_NEAR(ui.view->dragAmount().x, 1, 1e-4f);
  EXPECT_NEAR(bar->foregroundWidget->transform().localPosition().x, 200 - 400.0f / 9, 0.5f);  // thumb at the right end
}

}  // namespace
