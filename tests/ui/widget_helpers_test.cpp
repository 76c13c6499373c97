/*
 * Checks the small helpers the screens share: aligning and centring widgets, paging text, the grid
 * that reports which cells are in view, alpha that passes down a hierarchy, render order, and the
 * base component with its wait object. UIScene gives each test a world with a UI root. Many
 * helpers apply their values during a frame, so those tests set a value, step the engine and read
 * the result. The others act inside the call and are checked at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/font.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "support/test_engine.h"
#include "ui/sprite_render_alpha.h"
#include "ui/ui_base.h"
#include "ui/ui_grid_visible.h"
#include "ui/ui_widget_render_order.h"
#include "ui/widget_extension.h"

using cardstead::WidgetExtension;
using engine::GameObject;
using engine::UIScrollView;
using engine::Vector3;

namespace {

struct UIScene {
  testing_support::TestEngine engine;
  GameObject* root = nullptr;
  UIScene() {
    root = GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
  }
  // A 400 x 400 clipping scroll view.
  UIScrollView* View(UIScrollView::Movement movement) {
    // The scroll view shares its object with the panel, which is the one that clips and is moved
    // by scrolling; the panel is therefore added first.
    auto* go = GameObject::Create("view", root);
    auto* panel = go->AddComponent<engine::UIPanel>();
    panel->clipping = engine::UIClipping::SoftClip;
    panel->baseClipRegion = {0, 0, 400, 400};
    auto* view = go->AddComponent<UIScrollView>();
    view->movement = movement;
    return view;
  }
};

// The pair is 40 + 10 + 60 = 110 wide and so starts at x = -55. The icon's centre is at -55 + 20 =
// -35, the count's at 55 - 30 = 25.
TEST(WidgetExtension, AlignCenterPutsThePairAroundZeroWithThePaddingBetween) {
  UIScene scene;
  auto* icon = GameObject::Create("icon", scene.root)->AddComponent<engine::UIWidget>();
  auto* count = GameObject::Create("count", scene.root)->AddComponent<engine::UIWidget>();
  icon->SetDimensions(40, 40);
  count->SetDimensions(60, 30);
  count->transform().SetLocalPosition({0, 7, 0});
  WidgetExtension::WidgetAlignCenter(icon, count, 10);
  EXPECT_FLOAT_EQ(icon->transform().localPosition().x, -35);
  EXPECT_FLOAT_EQ(count->transform().localPosition().x, 25);
  EXPECT_FLOAT_EQ(count->transform().localPosition().y, 7);  // y kept
  EXPECT_FLOAT_EQ((25 - 30) - (-35 + 20), 10);                 // the gap between the edges
}

// Each case runs through the immediate and the spring version, with and without margins, and both
// must end in the same place.
TEST(WidgetExtension, ScrollOnCenterMovesAlongTheAxesTheViewCanMove) {
  struct Case {
    UIScrollView::Movement movement;
    bool margins;
    // Where the target ends, relative to the view's centre.
    float x, y;
  };
  const auto H = UIScrollView::Movement::Horizontal, V = UIScrollView::Movement::Vertical;
  // The target starts at (500, -300, 0); margins are (30, 40).
  for (const Case& c : {Case{H, false, 0, -300}, Case{V, false, 500, 0}, Case{H, true, 30, -300},
                        Case{V, true, 500, 40},  // a vertical view ignores margin_x and the x offset
                        Case{UIScrollView::Movement::Unrestricted, false, 0, 0}}) {
    for (bool spring : {false, true}) {
      UIScene scene;
      UIScrollView* view = scene.View(c.movement);
      auto* target = GameObject::Create("target", view->gameObject());
      target->transform().SetLocalPosition({500, -300, 0});
      if (spring && c.margins) WidgetExtension::ScrollOnCenterSpring(view, &target->transform(), 30, 40, 20);
      else if (spring) WidgetExtension::ScrollOnCenterSpring(view, &target->transform(), 20);
      else if (c.margins) WidgetExtension::ScrollOnCenter(view, &target->transform(), 30, 40);
      else WidgetExtension::ScrollOnCenter(view, &target->transform());
      // The spring moves the view over many frames; 120 are enough for it to come to rest.
      if (spring) scene.engine.Step(120);
      const engine::UIClipRegion clip = view->panel()->finalClipRegion();
      // The clip region's centre is the point of the content now in the middle of the view. With a
      // margin of 30 it goes to x = 470, so the target at 500 ends 30 to the right; on an axis
      // that can't move it stays 0, and the target keeps its own offset.
      EXPECT_NEAR(500 - clip.x, c.x, 0.05) << "movement " << static_cast<int>(c.movement) << " spring " << spring;
      EXPECT_NEAR(-300 - clip.y, c.y, 0.05) << "movement " << static_cast<int>(c.movement) << " spring " << spring;
    }
  }
}

// Every glyph 10 units wide, lines 20 high.
class FixedFont : public engine::Font {
 public:
  // The returned reference points at one member that is rewritten on each call, so it holds only
  // until the next glyph is asked for.
  const engine::GlyphInfo& Glyph(char32_t, int) override {
    glyph_ = {};
    glyph_.advance = 10;
    glyph_.found = true;
    return glyph_;
  }
  float Kerning(char32_t, char32_t, int) override { return 0; }
  float Ascent(int px) override { return px * 0.8f; }
  float Descent(int px) override { return px * 0.2f; }
  float LineHeight(int px) override { return static_cast<float>(px); }
  bool HasGlyph(char32_t) override { return true; }

 private:
  engine::GlyphInfo glyph_;
};

TEST(WidgetExtension, WrapPagesTextThatDoesNotFit) {
  UIScene scene;
  auto* label = GameObject::Create("label", scene.root)->AddComponent<engine::UILabel>();
  label->SetFont(std::make_shared<FixedFont>());
  label->SetFontSize(20);
  label->overflow = engine::UILabel::Overflow::ClampContent;
  label->SetDimensions(100, 40);  // two lines of ten characters

  std::string shown;
  // Starts at -1 to show that the call itself writes the 0.
  int offset = -1;
  // Eleven characters are too long for one line but break at the space into two lines of five,
  // which fit.
  EXPECT_TRUE(WidgetExtension::Wrap(label, "hello there", shown, false, offset));
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(shown, "hello there");

  const std::string text = "one two three four five six seven";
  // 33 characters can't fit into two lines of ten. The call returns false, puts the first page
  // into shown and sets offset to the place in the text where the next page starts.
  EXPECT_FALSE(WidgetExtension::Wrap(label, text, shown, false, offset));
  ASSERT_GT(offset, 0);
  ASSERT_LT(offset, static_cast<int>(text.size()));
  EXPECT_EQ(text.compare(0, shown.size(), shown), 0);  // the page is the start of the text
  // The rest has to run unbroken to the end of the text: its last five characters are "seven", at
  // its own length minus 5.
  EXPECT_EQ(text.substr(static_cast<size_t>(offset)).rfind("seven"), text.size() - offset - 5);

  // Without a label prepared by Wrap, everything fits.
  EXPECT_TRUE(WidgetExtension::WrapText(text, shown, false, offset));
  // The same text did not fit above, so nothing of the label's limits is left behind by the
  // earlier Wrap calls.
  EXPECT_EQ(shown, text);
  EXPECT_EQ(offset, 0);
}

TEST(WidgetExtension, SpacesAndTrailingSpaceToNewline) {
  // Four characters count as spaces: the plain one, the thin space, the hair space and the
  // zero-width space. Their neighbours U+2008 and U+200C, the tab and the ideographic space do
  // not.
  for (char32_t c : {U' ', U'\u2009', U'\u200A', U'\u200B'}) EXPECT_TRUE(WidgetExtension::IsSpace(c));
  for (char32_t c : {U'a', U'\t', U'\u2008', U'\u200C', U'\u3000'}) EXPECT_FALSE(WidgetExtension::IsSpace(c));

  struct Case {
    std::string in, out;
  };
  // The last character becomes a newline if it is a space and something stands before it. U+200B
  // takes three bytes in UTF-8: all three are replaced after "a", and alone it still counts as a
  // single character and is kept.
  for (const Case& c : {Case{"ab ", "ab\n"}, Case{" ", " "}, Case{"", ""}, Case{"ab", "ab"},
                        Case{"a\u200B", "a\n"}, Case{"\u200B", "\u200B"}, Case{"a\u200C", "a\u200C"}}) {
    // The function edits its argument in place, so each case works on a copy.
    std::string s = c.in;
    WidgetExtension::ReplaceSpaceWithNewline(s);
    EXPECT_EQ(s, c.out) << "'" << c.in << "'";
  }
}

// Cells are 110 apart, so row r covers y from 150 - 110r down to 50 - 110r. Row 4 starts at -290,
// just inside the widened view, and row 5 at -400, outside it: five rows of two cells are
// reported.
TEST(UIGridVisible, CellsComeAndGoWithTheWidenedViewOnce) {
  UIScene scene;
  UIScrollView* view = scene.View(UIScrollView::Movement::Vertical);
  view->panel()->baseClipRegion = {0, 0, 300, 300};
  auto* grid = GameObject::Create("grid", view->gameObject())->AddComponent<cardstead::UIGridVisible>();
  grid->maxColumn = 2;
  grid->startPos = {-110, 150};
  grid->itemSize = {100, 100};
  grid->itemMargin = {10, 10};
  struct Change {
    int index;
    bool visible;
    engine::Rect rect;
  };
  std::vector<Change> changes;
  grid->onGridVisibleChange = [&](cardstead::UIGridVisible&, engine::Rect r, cardstead::UIGridVisibleItem& item) {
    // The item comes by reference and changes later, so its index and state are copied while the
    // callback runs.
    changes.push_back({item.index, item.visible, r});
  };
  grid->SetUserDataCount(20, true);
  // The view with its 150 margins spans y 300 to -300: rows 0 to 4 (tops 150 to -290).
  ASSERT_EQ(changes.size(), 10u);
  EXPECT_EQ(changes.back().index, 9);
  EXPECT_EQ(changes.back().rect, (engine::Rect{0, -290, 100, 100}));
  EXPECT_EQ(grid->maxCol(), 2);
  EXPECT_EQ(grid->maxRow(), 10);
  // The last cell has no margin after it: 2 x 110 - 10 = 210 wide and 10 x 110 - 10 = 1090 high.
  EXPECT_EQ(grid->GetContentBounds(), (engine::Rect{-110, 150, 210, 1090}));

  changes.clear();
  // Row 1 ends at -60, above the area, and row 7 starts at -620, inside it. Rows 0 and 1 leave
  // with 4 cells and rows 5 to 7 arrive with 6, while rows 2 to 4 stay in view and are not
  // reported again.
  view->MoveRelative({0, 400, 0});  // the area now spans y -100 to -700: rows 2 to 7
  int left = 0, came = 0;
  for (const Change& c : changes) {
    if (c.visible) {
      ++came;
      EXPECT_GE(c.index, 10);
      EXPECT_LE(c.index, 15);
    } else {
      ++left;
      EXPECT_LE(c.index, 3);
      // A cell that leaves by scrolling still reports its real place.
      EXPECT_EQ(c.rect, grid->GetItemRect(c.index));
    }
  }
  EXPECT_EQ(left, 4);
  EXPECT_EQ(came, 6);

  changes.clear();
  view->MoveRelative({0, 1, 0});  // nothing crosses an edge: no callbacks
  EXPECT_TRUE(changes.empty());

  changes.clear();
  grid->ClearDataList();
  // Rows 2 to 7 were in view, so 12 cells are hidden. Clearing reports an empty rect for each,
  // unlike scrolling, so a handler can't rely on the rect when a cell goes.
  EXPECT_EQ(changes.size(), 12u);
  for (const Change& c : changes) {
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(c.rect, engine::Rect{});
  }
  EXPECT_EQ(grid->ItemCount(), 0);
  // The bounds shrink to nothing but stay at the start position.
  EXPECT_EQ(grid->GetContentBounds(), (engine::Rect{-110, 150, 0, 0}));
}

TEST(UIGridVisible, HorizontalGridSwapsRowsAndColumns) {
  UIScene scene;
  UIScrollView* view = scene.View(UIScrollView::Movement::Horizontal);
  auto* grid = GameObject::Create("grid", view->gameObject())->AddComponent<cardstead::UIGridVisible>();
  grid->maxColumn = 3;  // cells per column
  grid->itemSize = {50, 40};
  grid->itemMargin = {5, 4};
  grid->SetUserDataCount(7, false);
  // Cells fill a column downwards before the next one begins: index 4 is in column 4 / 3 = 1 and
  // row 4 % 3 = 1, so x = 1 x 55 and y = -1 x 44.
  EXPECT_EQ(grid->GetItemRect(4), (engine::Rect{55, -44, 50, 40}));
  EXPECT_EQ(grid->maxCol(), 3);
  // Seven cells at three to a column need three columns, the last with one cell.
  EXPECT_EQ(grid->maxRow(), 3);
  // A rect's y is its top and its height runs downwards, so the first one reaches to y = -10.
  // Touching counts as inside; a gap of 0.5 does not.
  EXPECT_TRUE(cardstead::UIGridVisible::RectContains({0, 0, 10, 10}, {10, -10, 5, 5}));  // corners touch
  EXPECT_FALSE(cardstead::UIGridVisible::RectContains({0, 0, 10, 10}, {10.5f, 0, 5, 5}));
}

TEST(SpriteRenderAlpha, AlphasMultiplyDownAndGroupsSetEveryRenderer) {
  UIScene scene;
  auto* parent = GameObject::Create("parent");
  parent->AddComponent<engine::SpriteRenderer>();
  auto* parentAlpha = parent->AddComponent<cardstead::SpriteRenderAlpha>();
  auto* child = GameObject::Create("child", parent);
  auto* childRenderer = child->AddComponent<engine::SpriteRenderer>();
  childRenderer->SetColor({1, 1, 1, 0.5f});
  auto* childAlpha = child->AddComponent<cardstead::SpriteRenderAlpha>();
  EXPECT_FLOAT_EQ(childAlpha->alpha, 0.5f);  // starts from the renderer's alpha
  parentAlpha->alpha = 0.5f;
  scene.engine.Step();
  // 0.5 x 0.5. The component keeps its own alpha apart from the product it writes to the renderer,
  // so the product does not shrink further with each frame.
  EXPECT_FLOAT_EQ(childAlpha->finalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(childRenderer->color().a, 0.25f);

  // Moved out from under the parent: its own alpha alone once the parent is found again.
  child->transform().SetParent(nullptr, true);
  // The component is told about the new parent by this call; the step after it applies the alpha
  // without the old parent's factor.
  childAlpha->ChildChangeParent();
  scene.engine.Step();
  EXPECT_FLOAT_EQ(childRenderer->color().a, 0.5f);

  auto* group = GameObject::Create("group");
  auto* a = GameObject::Create("a", group)->AddComponent<engine::SpriteRenderer>();
  auto* hidden = GameObject::Create("b", group);
  auto* b = hidden->AddComponent<engine::SpriteRenderer>();
  hidden->SetActive(false);
  auto* groupAlpha = group->AddComponent<cardstead::SpriteRenderAlphaGroup>();
  // The group sets one value on the renderers below it and does not multiply: both were opaque or
  // untouched before and now read 0.3.
  groupAlpha->alpha = 0.3f;
  scene.engine.Step();
  EXPECT_FLOAT_EQ(a->color().a, 0.3f);
  EXPECT_FLOAT_EQ(b->color().a, 0.3f);  // inactive ones too
}

TEST(UIWidgetHelpers, AlphaHoldsAndRenderOrderFollowsTheTarget) {
  UIScene scene;
  auto* go = GameObject::Create("w", scene.root);
  auto* widget = go->AddComponent<engine::UIWidget>();
  auto* hold = go->AddComponent<cardstead::UIWidgetAlpha>();
  hold->alpha = 0.4f;
  // Something else changes the alpha, as an animation might; the next step puts the held 0.4 back.
  widget->SetAlpha(1);
  scene.engine.Step();
  EXPECT_FLOAT_EQ(widget->alpha(), 0.4f);

  struct Case {
    cardstead::UIWidgetRenderQ::Type type;
    int64_t offset;
  };
  // With a widget key of 400, Front gives renderQ 401 and, with addRenderQ 2, a sort key of 403.
  // Back gives 399 and 401, Equal 400 and 402.
  for (const Case& c : {Case{cardstead::UIWidgetRenderQ::Type::Front, 1}, Case{cardstead::UIWidgetRenderQ::Type::Back, -1},
                        Case{cardstead::UIWidgetRenderQ::Type::Equal, 0}}) {
    auto* fx = GameObject::Create("fx", scene.root);
    auto* order = fx->AddComponent<cardstead::UIWidgetRenderQ>();
    order->type = c.type;
    order->addRenderQ = 2;
    scene.engine.Step();
    // From the second case on, the widget still has its key of 400, but the new component has no
    // target yet and stays at 0.
    EXPECT_EQ(order->renderQ, 0);  // no target: nothing applied
    order->targetWidget = widget;
    widget->SetDrawSortKey(400);  // as the UI root does when it draws
    scene.engine.Step();
    EXPECT_EQ(order->renderQ, 400 + c.offset);
    EXPECT_EQ(order->sortKey(), 402 + c.offset);
  }
}

struct CountingBase : cardstead::UIBase {
  int inits = 0;
  void OnInit() override { ++inits; }
};

struct Waiter : engine::Component {
  // The wait object belongs to the component and not to the routine, so the test can reach it
  // while the routine is suspended on it.
  cardstead::SimpleWaitUntil wait;
  bool done = false;
  engine::Routine Run() {
    co_await wait;
    done = true;
  }
};

TEST(UIWidgetHelpers, BaseInitsOnceAndWaitHoldsUntilStopped) {
  UIScene scene;
  auto* go = GameObject::Create("base");
  auto* base = go->AddComponent<CountingBase>();
  base->Init();
  EXPECT_EQ(base->inits, 1);
  EXPECT_EQ(base->cachedTransform(), &go->transform());
  base->SetLocalPosition({3, 4, 0});
  // The base's shortcuts act on the object's real transform and active state, not on copies.
  EXPECT_EQ(go->transform().localPosition(), (Vector3{3, 4, 0}));
  base->SetActive(false);
  EXPECT_FALSE(base->IsActive());

  auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->Run());
  // Five frames pass and the routine must still be waiting: time alone never ends this wait.
  scene.engine.Step(5);
  EXPECT_TRUE(waiter->wait.keepWaiting());
  EXPECT_FALSE(waiter->done);
  waiter->wait.StopWait();
  scene.engine.Step(2);
  EXPECT_TRUE(waiter->done);
  // After a reset the same object holds again and can be awaited a second time.
  waiter->wait.Reset();
  EXPECT_TRUE(waiter->wait.keepWaiting());
}

}  // namespace
