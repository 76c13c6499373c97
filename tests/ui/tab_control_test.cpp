/*
 * Checks a tab page whose sub-pages are swiped sideways and snap to the centre. TabScene builds
 * the popup and the page, gives the page its owner and initialises it; the tests then centre
 * sub-pages directly or by dragging. A centred sub-page's name becomes the page number, and the
 * owner is told so that it can refresh its dots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "support/test_engine.h"
#include "ui/ui_tab_control_base.h"

using cardstead::UITabControlBase;

namespace {

// Records the page number of each refresh in order, so a test can see repeated calls too.
struct DotsPopup : engine::Component, cardstead::UITabPageOwner {
  std::vector<int> dots;
  void CheckDots(int page) override { dots.push_back(page); }
};

struct CountingPage : UITabControlBase {
  int inits = 0, starts = 0;
  void OnInit() override { ++inits; }
  void OnStart() override { ++starts; }
};

// A popup holding a swiped page with sub-pages "0" to "3", 600 units apart.
struct TabScene {
  testing_support::TestEngine engine;
  DotsPopup* popup = nullptr;
  CountingPage* page = nullptr;
  engine::GameObject* pages = nullptr;

  TabScene() {
    auto* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    auto* popupObject = engine::GameObject::Create("ui_popup_delivery_help", root);
    popup = popupObject->AddComponent<DotsPopup>();
    engine::GameObject* pageObject = engine::Instantiate("ui/tab_page", popupObject);
    page = pageObject->AddComponent<CountingPage>();
    // The owner is set before Init, so it is already known when the page sets itself up.
    page->PopupParent = popup;
    page->Init();
    pages = pageObject->transform().Find("ui_scrollview/pages")->gameObject();
  }

  // Centres a sub-page by its object name without any scrolling, so the effect can be checked with
  // no step in between.
  void CentreOn(const char* name) { page->centerOnChild()->CenterOn(pages->transform().Find(name)); }
};

TEST(UITabControlBase, InitRunsOnceAndFindsTheSnappingScrollView) {
  TabScene scene;
  // The constructor has already called Init, so the second call must return without running OnInit
  // again.
  scene.engine.Step(2);  // Start calls Init again
  EXPECT_EQ(scene.page->inits, 1);
  EXPECT_EQ(scene.page->starts, 1);
  EXPECT_TRUE(scene.page->isInit);
  EXPECT_EQ(scene.page->currentPage, 0);
  ASSERT_NE(scene.page->scrollView(), nullptr);
  ASSERT_NE(scene.page->centerOnChild(), nullptr);
  EXPECT_EQ(scene.page->pageTransform(), &scene.page->transform());
}

TEST(UITabControlBase, CentredSubPageSetsThePageAndRefreshesTheDots) {
  TabScene scene;
  scene.CentreOn("2");
  EXPECT_EQ(scene.page->currentPage, 2);
  scene.CentreOn("3");  // not a page number: the page stays, the dots still refresh
  EXPECT_EQ(scene.page->currentPage, 2);
  scene.CentreOn("0");
  EXPECT_EQ(scene.page->currentPage, 0);
  // One entry for each centring: the middle 2 comes from sub-page "3", which refreshes the dots
  // with the old page number.
  EXPECT_EQ(scene.popup->dots, (std::vector<int>{2, 2, 0}));
}

TEST(UITabControlBase, SwipingSnapsToTheNearestSubPage) {
  TabScene scene;
  engine::UIScrollView* view = scene.page->scrollView();
  view->Press(true);
  // After the drag, sub-page "1" is 200 units from the centre and sub-page "0" is 400 away. The
  // steps between the drags make it a movement over several frames.
  for (int i = 0; i < 4; ++i) {
    view->Drag({-100, 0});  // 400 units left: sub-page "1" is nearest the centre
    scene.engine.Step();
  }
  view->Press(false);
  // Releasing starts the snap; 120 frames let it settle at -600, the place of sub-page "1".
  scene.engine.Step(120);
  EXPECT_EQ(scene.page->currentPage, 1);
  ASSERT_FALSE(scene.popup->dots.empty());
  EXPECT_EQ(scene.popup->dots.back(), 1);
  EXPECT_NEAR(view->transform().localPosition().x, -600, 0.5);
}

TEST(UITabControlBase, WithoutAnOwnerTheDotsAreSkipped) {
  TabScene scene;
  // The owner may be null: the page number still changes, and only the refresh is left out.
  scene.page->PopupParent = nullptr;
  scene.CentreOn("1");
  EXPECT_EQ(scene.page->currentPage, 1);
  EXPECT_TRUE(scene.popup->dots.empty());
}

}  // namespace
