// The story list: slots, recycling, the bar, and the bubbles of an entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "farm/farm_test_kit.h"
#include "farm/story/cui_story_list_view.h"
#include "farm/story/quest_lists.h"
#include "farm/story/ui_story_obj.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// Builds a scroll view with a bar around a list whose callbacks capture this. The rig therefore
// has to stay where it was built, since a copy or a move would leave the callbacks pointing at the
// old object.
struct StoryListRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  engine::GameObject* view = engine::GameObject::Create("ui_scrollView", stage);
  engine::UIPanel* panel = view->AddComponent<engine::UIPanel>();
  engine::UIScrollView* scroll = nullptr;
  engine::UIScrollBar* bar = nullptr;
  std::vector<ExportFarmStep> entries;
  CUIStoryListView list;

  // The count covers the steps alone; the closing row is added on top, so a rig of 1 has two
  // entries.
  explicit StoryListRig(int count, int scenario = 2) {
    view->SetLayer(5);
    panel->clipping = engine::UIClipping::SoftClip;
    panel->baseClipRegion = {0, 0, 600, 800};
    scroll = view->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    engine::GameObject* barGo = engine::GameObject::Create("bar", stage);
    auto* track = barGo->AddComponent<engine::UIWidget>();
    track->SetDimensions(10, 780);
    engine::GameObject* thumb = engine::GameObject::Create("thumb", barGo);
    auto* fore = thumb->AddComponent<engine::UIWidget>();
    fore->SetDimensions(10, 200);
    bar = barGo->AddComponent<engine::UIScrollBar>();
    bar->foregroundWidget = fore;
    bar->backgroundWidget = track;
    for (int i = 0; i < count; ++i) {
      ExportFarmStep s;
      s.id = i + 1;
      s.scenario_id = scenario;
      entries.push_back(s);
    }
    entries.push_back(quest_lists::ClosingRow());
    // The template, the bar and both callbacks are in place before Init and OnStart, which need
    // them to create and fill the slots.
    list.m_scItemList = view;
    list.m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UIStoryObj");
    list.m_Scrollbar = bar;
    list.OnGetItemCount = [this] { return static_cast<int>(entries.size()); };
    list.OnUpdateItem = [this](int index, engine::GameObject* go) {
      // The list passes an entry index and the slot that is to show it; a slot without the story
      // component is left as it is. The empty second argument means that no title callback is
      // given.
      if (auto* entry = go->GetComponent<UIStoryObj>()) entry->Init(entries[static_cast<size_t>(index)], {});
    };
    list.Init();
    list.OnStart();
  }
  std::vector<int> ShownIndices() {
    std::vector<int> shown;
    // A slot's object is named after the entry it shows, so the name gives the index. Hidden slots
    // are left out because their names stand for nothing on screen.
    for (const CStoryListViewItem& s : list.GetList())
      if (s.gameObject->activeSelf()) shown.push_back(std::stoi(s.gameObject->name()));
    return shown;
  }
};

TEST(StoryList, AShortListHidesItsSpareSlotsAndCannotBeDragged) {
  StoryListRig r(1, 0);
  // Fifteen slots exist even though there are two entries; the other thirteen are the spare ones
  // that must stay hidden.
  EXPECT_EQ(r.list.GetList().size(), 15u);
  EXPECT_EQ(r.ShownIndices(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(r.scroll->enabled());
  EXPECT_FALSE(r.bar->gameObject()->activeSelf());
  // The content is both entries and the one gap between them.
  float heights = 0;
  for (const CStoryListViewItem& s : r.list.GetList())
    if (s.gameObject->activeSelf()) heights += CUIStoryListView::HeightOf(s.gameObject.get());
  // With n entries there are n - 1 gaps, hence one item space for two entries.
  EXPECT_NEAR(r.list.m_contentSize, heights + r.list.m_itemSpace, 0.5f);
}

TEST(StoryList, ScrollingRecyclesSlotsPastTheClipAndBackAndTheBarKeepsItsFloor) {
  StoryListRig r(40);
  // The content must be far taller than the 800 of the clip, or the moves below would have nothing
  // to scroll through.
  ASSERT_GT(r.list.m_contentSize, 4000);
  EXPECT_TRUE(r.scroll->enabled());
  EXPECT_EQ(r.ShownIndices().front(), 0);
  // Far down the list: the slots that left at the top now show entries further on, in order.
  r.scroll->MoveRelative({0, 3000, 0});
  EXPECT_EQ(r.ShownIndices().front(), 0) << "fifteen tall entries still cover the view";
  // Added to the 3000 above this makes 23000, the distance that the later move of -23000 takes
  // back.
  r.scroll->MoveRelative({0, 20000, 0});
  std::vector<int> shown = r.ShownIndices();
  EXPECT_GT(shown.front(), 0);
  // Each shown index is one more than the last, so recycling has neither skipped an entry nor
  // shown one twice.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);
  // Neighbours stand exactly one gap apart.
  const auto& slots = r.list.GetList();
  for (auto a = slots.begin(), b = std::next(a); b != slots.end(); ++a, ++b) {
    // Positions are centres, so the gap is the upper slot's bottom edge less the lower slot's top
    // edge. With centres at 0 and -210 and heights of 200 that is -100 - (-110) = 10.
    const float gap = (a->gameObject->transform().localPosition().y - CUIStoryListView::HeightOf(a->gameObject.get()) / 2) -
                      (b->gameObject->transform().localPosition().y + CUIStoryListView::HeightOf(b->gameObject.get()) / 2);
    EXPECT_NEAR(gap, r.list.m_itemSpace, 0.5f);
  }
  // The thumb's share of a long list would shrink towards nothing; it is held at 0.05 or more so
  // that it can still be seen and gripped.
  EXPECT_GE(r.bar->barSize, 0.05f);
  EXPECT_GT(r.bar->value(), 0);
  r.scroll->MoveRelative({0, -23000, 0});
  shown = r.ShownIndices();
  // At least three entries must be shown before the range of the first three is formed, or the
  // iterator would run past the end.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{0, 1, 2}));
}

TEST(StoryList, QuinnSpeaksFromTheRightAndTheNextSpeakerFromTheLeft) {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = farm_test::EnglishPopupStage(720, 1280);
  engine::GameObject* go = engine::Instantiate("ObjectPool/UIStoryObj", stage);
  ASSERT_NE(go, nullptr);
  auto* entry = go->GetComponent<UIStoryObj>();
  const std::vector<ExportScenarioScript> lines = DataManager::Instance()->GetScenarioScript(90002);
  ASSERT_GE(lines.size(), 5u);
  ExportFarmStep step;
  step.id = 5;
  step.scenario_id = 90002;
  entry->Init(step, {});
  // There is one bubble for each line of the script, which is what lets the loop below use the
  // same index for both.
  ASSERT_EQ(entry->ShownBubbles(), static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    UIStoryTalkControl* bubble = entry->npcList[i].get();
    // The speaker's id decides the side, and the icon's x has to agree with it: positive on the
    // right, not positive on the left.
    EXPECT_EQ(bubble->onRight, lines[i].nid == "name_07") << i;
    EXPECT_EQ(bubble->iconSpr->transform().localPosition().x > 0, bubble->onRight) << i;
    if (!bubble->onRight) {
      EXPECT_EQ(bubble->scriptBGSpr->color, bubble->npcBGColor) << "the template's look, not Quinn's";
    }
    if (i > 0) {
      // Y grows upwards, so a later line must have a smaller y than the line before it.
      EXPECT_LT(bubble->transform().localPosition().y, entry->npcList[i - 1]->transform().localPosition().y);
    }
  }
  // The closing entry shows only its typing mark, and its title does nothing.
  entry->Init(quest_lists::ClosingRow(), [](const ExportFarmStep&) { FAIL(); });
  EXPECT_EQ(entry->ShownBubbles(), 0);
  EXPECT_FALSE(entry->titleLabel->gameObject()->activeSelf());
  entry->OnClickTitle();
}

}  // namespace
}  // namespace cardstead
