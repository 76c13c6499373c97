/*
 * Runs the recycling list on a scroll view and panel and compares its slots with positions worked
 * out from index and cell size. Tests set up a ListScene, change its settings if needed, and then
 * call Init, which builds the slots. From there they scroll, fling, focus or drag the bar, and
 * often end in ExpectConsistent, which checks the layout as a whole. The updated vector records
 * refills, so tests clear it before the step they want to measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "support/test_engine.h"
#include "ui/cui_list_view.h"

using cardstead::CUIListView;
using engine::UIScrollView;
using engine::Vector3;

namespace {

// A clipping scroll view under a UI root with a list of `count` 100 x 100 items on it.
struct ListScene {
  // Declared first, so it is destroyed last: the list is torn down while the engine still exists.
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  engine::GameObject* listObject = nullptr;
  engine::UIPanel* panel = nullptr;
  UIScrollView* scroll = nullptr;
  CUIListView list;
  int count = 0;
  std::vector<int> updated;  // every index handed to OnUpdateItem, in order

  ListScene(float width, float height, UIScrollView::Movement movement, int items, engine::Vector2 padding = {}) {
    root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    listObject = engine::GameObject::Create("list", root);
    panel = listObject->AddComponent<engine::UIPanel>();
    panel->clipping = engine::UIClipping::SoftClip;
    // The view is centred on 0, so a 700 high one reaches from 350 down to -350; the expected
    // positions below build on these edges.
    panel->baseClipRegion = {0, 0, width, height};
    scroll = listObject->AddComponent<UIScrollView>();
    scroll->movement = movement;
    count = items;
    list.m_scItemList = listObject;
    list.m_pfItem = engine::Resources::current()->Load<engine::Template>("ui/list_item");
    list.m_ItemPadding = padding;
    // Reads the scene's count through a callback, so a test can change count and then call Reset
    // or Refresh.
    list.OnGetItemCount = [this] { return count; };
    list.OnUpdateItem = [this](int index, engine::GameObject*) { updated.push_back(index); };
  }

  int ActiveSlots() const {
    int n = 0;
    for (const auto& item : list.GetList()) n += item.gameObject->activeSelf() ? 1 : 0;
    return n;
  }

  engine::UIClipRegion clip() const { return panel->finalClipRegion(); }

  // Every slot stands where its index belongs, the list runs in index order, no slot shows an
  // index outside the items, and every item whose cell touches the view is shown.
  void ExpectConsistent() const {
    const auto& slots = list.GetList();
    const Vector3 first = list.initPosition(), size = list.totalItemSize();
    // Lines are counted across the scroll direction. With 3 columns in a vertical list, index 7
    // gives along 2 and across 1, so its slot must stand one cell right of the first and two cells
    // down.
    const int lines = list.horizontal() ? list.rowCount() : list.columnCount();
    // Starts one below the front index, because a scrolled list need not begin at 0; the loop then
    // checks the step of one between neighbours.
    int previous = slots.empty() ? -1 : slots.front().m_Index - 1;
    std::set<int> shown;
    for (const auto& item : slots) {
      const int i = item.m_Index;
      EXPECT_EQ(i, previous + 1) << "slots out of order";
      previous = i;
      const int along = i / lines, across = i % lines;
      const Vector3 p = item.gameObject->transform().localPosition();
      const Vector3 want = list.horizontal() ? Vector3(first.x + size.x * along, first.y - size.y * across, 0)
                                             : Vector3(first.x + size.x * across, first.y - size.y * along, 0);
      EXPECT_NEAR(p.x, want.x, 1e-3) << "slot " << i;
      EXPECT_NEAR(p.y, want.y, 1e-3) << "slot " << i;
      EXPECT_EQ(item.gameObject->activeSelf(), i < count) << "slot " << i;
      EXPECT_EQ(item.gameObject->name(), std::to_string(i));
      if (i < count) shown.insert(i);
    }
    const engine::UIClipRegion c = clip();
    for (int i = 0; i < count; ++i) {
      const int along = i / lines;
      const float centre = list.horizontal() ? first.x + size.x * along : first.y - size.y * along;
      const float half = (list.horizontal() ? size.x : size.y) / 2;
      const float lo = list.horizontal() ? c.x - c.width / 2 : c.y - c.height / 2;
      const float hi = list.horizontal() ? c.x + c.width / 2 : c.y + c.height / 2;
      // Both comparisons are strict, so an item that only shares an edge with the view need not be
      // shown. With the view's top at 350, an item centred at 400 has its lower edge at 350 and is
      // left out.
      if (centre + half > lo && centre - half < hi) {
        EXPECT_TRUE(shown.count(i)) << "item " << i << " in view not shown";
      }
    }
  }

  void Scroll(Vector3 step, int frames) {
    // The check runs after each frame, so a gap or misplaced slot that lasts a single frame during
    // recycling fails too.
    for (int f = 0; f < frames; ++f) {
      scroll->MoveRelative(step);
      engine.Step();
      ExpectConsistent();
    }
  }
};

TEST(CUIListView, SlotGridFollowsViewAndItemSizes) {
  struct Case {
    float width, height;
    UIScrollView::Movement movement;
    int items;
    int columns, rows, inView, slots, active;
  };
  const auto V = UIScrollView::Movement::Vertical, H = UIScrollView::Movement::Horizontal;
  // Two spare lines are added along the scroll direction: the 350 wide view gets 4 columns and 1 +
  // 2 = 3 rows, so 12 slots. Active slots are the smaller of slot count and item count, as 5 out
  // of 16 in the last case.
  for (const Case& c : {
           Case{100, 700, V, 4, 1, 9, 7, 9, 4},      // 1 x 7 fit, two spare rows
           Case{100, 700, V, 40, 1, 9, 7, 9, 9},
           Case{350, 100, V, 40, 4, 3, 4, 12, 12},   // 3.5 columns round to 4
           Case{250, 100, V, 40, 2, 3, 2, 6, 6},     // 2.5 rounds to the even 2
           Case{640, 200, H, 5, 8, 2, 12, 16, 5},    // 6.4 columns, two spare ones
       }) {
    ListScene scene(c.width, c.height, c.movement, c.items);
    scene.list.Init();
    EXPECT_EQ(scene.list.columnCount(), c.columns) << c.width << "x" << c.height;
    EXPECT_EQ(scene.list.rowCount(), c.rows) << c.width << "x" << c.height;
    EXPECT_EQ(scene.list.maxItemCountInView(), c.inView);
    EXPECT_EQ(static_cast<int>(scene.list.GetList().size()), c.slots);
    EXPECT_EQ(scene.ActiveSlots(), c.active);
    EXPECT_EQ(scene.list.horizontal(), c.movement == H);
    scene.ExpectConsistent();
  }
}

TEST(CUIListView, FirstSlotAndBoundsFollowTheAxis) {
  ListScene vertical(300, 700, UIScrollView::Movement::Vertical, 10, {10, 20});
  vertical.list.Init();
  // 110 x 120 cells: round(2.73) = 3 columns, round(5.83) = 6 rows plus 2.
  EXPECT_EQ(vertical.list.columnCount(), 3);
  EXPECT_EQ(vertical.list.rowCount(), 8);
  // Three columns put the middle one at 0 and the first one cell left of it. The first row's
  // centre lies half a 120 cell below the top edge: 350 - 60 = 290.
  EXPECT_FLOAT_EQ(vertical.list.initPosition().x, -110);
  EXPECT_FLOAT_EQ(vertical.list.initPosition().y, 290);
  // The bound is the view's edge less half the gap: 350 - 20 / 2 = 340 here, and -320 - 10 / 2 =
  // -325 in the horizontal list.
  EXPECT_FLOAT_EQ(vertical.list.initBound(), 340);
  EXPECT_FLOAT_EQ(vertical.list.baseCenterPos(), 300);
  EXPECT_FLOAT_EQ(vertical.list.GetContentsSize(), 4 * 120 - 20);         // ceil(10 / 3) rows, last gap dropped
  EXPECT_FLOAT_EQ(vertical.list.GetContentsSizeMinusOne(), 3 * 120 - 20);  // 9 items

  ListScene horizontal(640, 200, UIScrollView::Movement::Horizontal, 5, {10, 0});
  horizontal.list.Init();
  EXPECT_FLOAT_EQ(horizontal.list.initPosition().x, 55 - 320);
  EXPECT_FLOAT_EQ(horizontal.list.initPosition().y, 50);
  EXPECT_FLOAT_EQ(horizontal.list.initBound(), -325);
  EXPECT_FLOAT_EQ(horizontal.list.GetContentsSize(), 3 * 110);  // trailing gap kept
}

TEST(CUIListView, MissingPartsLeaveTheListEmpty) {
  ListScene noTemplate(100, 700, UIScrollView::Movement::Vertical, 10);
  noTemplate.list.m_pfItem = nullptr;
  noTemplate.list.Init();
  EXPECT_TRUE(noTemplate.list.GetList().empty());
  noTemplate.list.SetFocus(0);  // harmless on an empty list
  EXPECT_EQ(noTemplate.list.GetItem(0), nullptr);

  ListScene noView(100, 700, UIScrollView::Movement::Vertical, 10);
  noView.list.m_scItemList = nullptr;
  noView.list.Init();
  EXPECT_TRUE(noView.list.GetList().empty());
}

TEST(CUIListView, VerticalListRecyclesRowsBothWaysAndStopsAtTheEnd) {
  ListScene scene(200, 700, UIScrollView::Movement::Vertical, 45);  // 2 columns, 23 rows, the last half full
  scene.list.Init();
  ASSERT_EQ(scene.list.GetList().size(), 18u);
  scene.updated.clear();

  // Down 40 units a frame, well past the end.
  scene.Scroll({0, 40, 0}, 80);
  // The last row is row 22 with indices 44 and 45. Nine rows of slots then span rows 14 to 22,
  // which puts 14 * 2 = 28 at the front.
  EXPECT_EQ(scene.list.GetList().back().m_Index, 45);  // the last row's second slot has no item
  EXPECT_FALSE(scene.list.GetList().back().gameObject->activeSelf());
  EXPECT_EQ(scene.list.GetList().front().m_Index, 28);
  // Each index came in once: only slots that changed index were refilled.
  EXPECT_EQ(scene.updated.size(), 45u - 18u);
  // The 27 refills are for items 18 to 44, with no index twice; slot 45 has no item and so
  // triggers none.
  EXPECT_EQ(std::set<int>(scene.updated.begin(), scene.updated.end()).size(), scene.updated.size());
  EXPECT_EQ(scene.list.GetItem(44)->name(), "44");
  EXPECT_EQ(scene.list.GetItem(2), nullptr);  // recycled away
  EXPECT_EQ(scene.list.GetItem(45), nullptr);  // beyond the items

  // And all the way back up.
  scene.Scroll({0, -40, 0}, 80);
  EXPECT_EQ(scene.list.GetList().front().m_Index, 0);
  EXPECT_EQ(scene.ActiveSlots(), 18);
}

TEST(CUIListView, HorizontalListRecyclesColumnsWhileFlung) {
  ListScene scene(640, 200, UIScrollView::Movement::Horizontal, 37);  // 2 rows: 19 columns
  scene.list.Init();
  // A fling to the left: press, drag, release, then momentum and the spring at the end.
  scene.scroll->Press(true);
  for (int i = 0; i < 5; ++i) {
    scene.scroll->Drag({-120, 0});
    scene.engine.Step();
    scene.ExpectConsistent();
  }
  scene.scroll->Press(false);
  for (int i = 0; i < 240; ++i) {
    scene.engine.Step();
    scene.ExpectConsistent();
  }
  EXPECT_GT(scene.list.GetList().front().m_Index, 0);
  scene.Scroll({-60, 0, 0}, 60);  // on past the end
  // Column 18 holds indices 36 and 37, so with 37 items the last slot is the empty one.
  EXPECT_EQ(scene.list.GetList().back().m_Index, 37);
  EXPECT_EQ(scene.list.GetItem(36)->name(), "36");
  scene.Scroll({60, 0, 0}, 120);
  EXPECT_EQ(scene.list.GetList().front().m_Index, 0);
}

TEST(CUIListView, ResetAndRefreshRefillTheSlots) {
  ListScene scene(100, 700, UIScrollView::Movement::Vertical, 30);
  scene.list.Init();
  scene.Scroll({0, 50, 0}, 20);
  ASSERT_GT(scene.list.GetList().front().m_Index, 0);

  scene.count = 5;
  scene.updated.clear();
  scene.list.Reset();
  EXPECT_EQ(scene.updated, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(scene.panel->clipOffset.y, 0);  // back at the start
  EXPECT_EQ(scene.ActiveSlots(), 5);
  scene.ExpectConsistent();

  scene.count = 3;
  scene.updated.clear();
  // Items 3 and 4 are gone from the count, so Refresh must switch their slots off without handing
  // them to OnUpdateItem.
  scene.list.Refresh();
  EXPECT_EQ(scene.updated, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(scene.ActiveSlots(), 3);
}

TEST(CUIListView, SecondInitRebuildsWithTheFirstSlotCount) {
  ListScene scene(100, 700, UIScrollView::Movement::Vertical, 30);
  // Set before Init, this takes the place of the 7 + 2 = 9 slots the view would ask for. The
  // smaller view later would ask for 3 + 2 = 5, yet the list keeps 12.
  scene.list.SetItemCount(12);
  scene.list.Init();
  EXPECT_EQ(scene.list.GetList().size(), 12u);
  engine::GameObject* old = scene.list.GetList().front().gameObject.get();
  scene.panel->baseClipRegion.height = 300;  // the view shrank, the slot count stays
  scene.list.Init();
  EXPECT_EQ(scene.list.GetList().size(), 12u);
  // The old slot is switched off at once but is still read here; the child count is taken a frame
  // later, when the old ones have left the parent.
  EXPECT_FALSE(old->activeSelf());
  scene.engine.Step();
  EXPECT_EQ(scene.listObject->transform().childCount(), 12);  // the old slots are gone
}

TEST(CUIListView, FocusBringsTheItemIntoViewWithinTheContent) {
  ListScene scene(100, 700, UIScrollView::Movement::Vertical, 30);  // content 3000 high
  scene.list.Init();
  bool finished = false;
  scene.list.SetFocus(29, false, [&] { finished = true; });
  EXPECT_TRUE(finished);
  // The region's y is its centre, so y - 350 is the lower edge. The content runs from 350 down to
  // -2650, which stops the centre at -2300.
  EXPECT_NEAR(scene.clip().y - 350, 350 - 3000, 1e-3);  // view bottom meets content end
  scene.ExpectConsistent();
  EXPECT_NE(scene.list.GetItem(29), nullptr);

  scene.list.SetFocus(10);
  // Away from the ends the item's top edge goes to the centre of the view: item 10 starts at 350 -
  // 1000 = -650.
  EXPECT_NEAR(scene.clip().y, 350 - 1000, 1e-3);  // item 10's top edge
  scene.ExpectConsistent();

  scene.list.SetFocus(0);
  // The same rule would put the centre at 350 and show space above item 0, so it is held at 0.
  EXPECT_NEAR(scene.clip().y, 0, 1e-3);  // content start
  scene.ExpectConsistent();

  finished = false;
  scene.list.SetFocus(30, false, [&] { finished = true; });  // no such item
  EXPECT_FALSE(finished);
  EXPECT_NEAR(scene.clip().y, 0, 1e-3);

  // Smooth: the spring gets there, then says so.
  scene.list.SetFocus(29, false, [&] { finished = true; }, true);
  EXPECT_FALSE(finished);
  scene.engine.Step(120);
  EXPECT_TRUE(finished);
  EXPECT_NEAR(scene.clip().y, 350 - 3000 + 350, 0.05);
  scene.ExpectConsistent();

  ListScene wide(640, 100, UIScrollView::Movement::Horizontal, 20);  // content 2000 wide
  wide.list.Init();
  wide.list.SetFocus(19);
  EXPECT_NEAR(wide.clip().x + 320, 2000 - 320, 1e-3);  // view right edge meets content end
  wide.list.SetFocus(0);
  EXPECT_NEAR(wide.clip().x, 0, 1e-3);
}

TEST(CUIListView, CentringPutsTheItemInTheMiddleOfTheView) {
  for (auto movement : {UIScrollView::Movement::Horizontal, UIScrollView::Movement::Vertical}) {
    const bool horizontal = movement == UIScrollView::Movement::Horizontal;
    ListScene scene(horizontal ? 640 : 100, horizontal ? 100 : 700, movement, 30);
    scene.list.Init();
    scene.list.SetFocusOnCenter(12);
    engine::GameObject* slot = scene.list.GetItem(12);
    ASSERT_NE(slot, nullptr);
    // A copy taken before the call for item 40, so matching it again afterwards shows that the
    // view did not move.
    const Vector3 p = slot->transform().localPosition();
    EXPECT_NEAR(horizontal ? p.x : p.y, horizontal ? scene.clip().x : scene.clip().y, 1e-3);
    scene.ExpectConsistent();
    scene.list.SetFocusOnCenter(40);  // ignored
    EXPECT_NEAR(horizontal ? p.x : p.y, horizontal ? scene.clip().x : scene.clip().y, 1e-3);
  }
}

TEST(CUIListView, SmoothCentringReportsTheCentredSlot) {
  ListScene scene(640, 100, UIScrollView::Movement::Horizontal, 30);
  auto* content = engine::GameObject::Create("content", scene.listObject);
  // Has to be in place before Init, which then puts the slots under this object instead of
  // directly under the list object.
  content->AddComponent<engine::UICenterOnChild>();
  scene.list.Init();
  ASSERT_EQ(content->transform().childCount(), static_cast<int>(scene.list.GetList().size()));  // slots go there

  std::vector<std::string> centred;
  scene.list.SetFocusOnCenter(15, [&](engine::GameObject* go) { centred.push_back(go->name()); }, true);
  EXPECT_TRUE(centred.empty());  // fired once the spring is close
  scene.engine.Step(120);
  ASSERT_FALSE(centred.empty());
  EXPECT_EQ(centred.back(), "15");
  EXPECT_NEAR(scene.list.GetItem(15)->transform().localPosition().x, scene.clip().x, 0.5);

  centred.clear();
  // Without the smooth flag the callback runs once, before the call returns.
  scene.list.SetFocusOnCenter(3, [&](engine::GameObject* go) { centred.push_back(go->name()); }, false);
  EXPECT_EQ(centred, (std::vector<std::string>{"3"}));
}

TEST(CUIListView, ScrollBarFollowsAndDrivesThePosition) {
  ListScene scene(100, 700, UIScrollView::Movement::Vertical, 30);
  auto* barObject = engine::GameObject::Create("bar", scene.root);
  auto* bar = barObject->AddComponent<engine::UIScrollBar>();
  scene.list.m_Scrollbar = bar;
  scene.list.Init();
  EXPECT_NEAR(bar->value(), 0, 1e-4);

  scene.list.SetFocus(29);  // the end
  EXPECT_NEAR(bar->value(), 1, 1e-4);
  EXPECT_NEAR(scene.list.m_ScrollbarValue, 1, 1e-4);

  bar->SetValue(0.5f);  // dragging the bar scrolls the list
  // The content is 3000 high and the view 700, which leaves 2300 to travel; half of that is 1150,
  // negative because scrolling down lowers the clip.
  EXPECT_NEAR(scene.panel->clipOffset.y, -(3000 - 700) * 0.5f, 1e-2);
  scene.ExpectConsistent();
  EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
}

}  // namespace
