/*
 * Runs the quest and story pages of the viewer, the fading of a scroll bar and the switch between
 * the two tabs. A page's Init calls its OnInit once, which builds the rows, finds the scroll parts
 * and sets up a recycling list; the list then asks back through OnGetItemCount and OnUpdateItem
 * for its entries. Taps on an entry go to the host. List and tap callbacks hold a Ref to the page
 * and test it first, so a late call on a destroyed page does nothing.
 */
#include "farm/story/quest_viewer_pages.h"

#include <cstdlib>

#include "app/app_manager.h"
#include "engine/core/time.h"
#include "farm/story/cui_story_list_view.h"
#include "farm/story/quest_lists.h"
#include "farm/story/ui_mission_obj.h"
#include "farm/story/ui_story_obj.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace {
constexpr float kQuestPageBarWait = 2.0f;
constexpr int kQuestPageFarRows = 5;
}  // namespace

// ---- the scroll bar's fading ----

void ScrollBarFade::Changed(engine::Component& owner, engine::Ref<engine::UIScrollBar> bar) {
  // Each change restarts the wait. A routine already running reads the new value on its next
  // frame, and goes back to full alpha if it was fading, so one routine is enough.
  wait_ = kQuestPageBarWait;
  if (!routine_.running()) routine_ = owner.StartRoutine(Run(std::move(bar)));
}

// bar is taken by value so the coroutine keeps its own copy, which setAlpha can refer to across
// frames. After the wait alpha falls by 2 a second, half a second in all; at 0 the routine ends
// and the next change starts another.
engine::Routine ScrollBarFade::Run(engine::Ref<engine::UIScrollBar> bar) {
  auto setAlpha = [&bar](float a) {
    if (engine::UIScrollBar* b = bar.get())
      for (engine::UIWidget* w : {b->foregroundWidget.get(), b->backgroundWidget.get()})
        if (w) w->SetAlpha(a);
  };
  float alpha = 1;
  while (bar) {
    if (wait_ > 0) {
      alpha = 1;
      setAlpha(alpha);
      wait_ -= engine::Time::deltaTime();
    } else {
      alpha -= engine::Time::deltaTime() * 2;
      if (alpha <= 0) {
        setAlpha(0);
        co_return;
      }
      setAlpha(alpha);
    }
    co_await engine::NextFrame();
  }
}

// ---- the pages' base ----

void QuestViewerPage::Init() {
  if (cachedTransform) return;
  // Also the mark that Init has run; set before OnInit, so a nested call returns at once.
  cachedTransform = &transform();
  appManager = AppManager::Instance();
  OnInit();
}

void QuestViewerPage::FindScroll() {
  engine::Transform& t = transform();
  _scrollPanel = Child<engine::UIPanel>(t, "ui_scrollView");
  _scrollBar = Child<engine::UIScrollBar>(t, "ui_scroll_bar");
  if (!_scrollBar) return;
  _scrollBarWidget = _scrollBar->foregroundWidget;
  engine::Ref<QuestViewerPage> self(this);
  _scrollBar->onChange.push_back([self] {
    if (self) self->OnChangeScrollBar();
  });
}

void QuestViewerPage::FitBar() {
  if (_scrollBarWidget && _scrollPanel) _scrollBarWidget->SetHeight(static_cast<int>(_scrollPanel->finalClipRegion().height) - 20);
}

// ---- QUEST ----

void QuestListPage::OnInit() {
  Host();
  // Without a next step to build the closing row must be present, because CurrentQuestRow then
  // points at the last row.
  dataList = quest_lists::QuestRows(quest_lists::Steps(), settings_.closingRowAlways || !quest_lists::HasNextBuild());
  FindScroll();
  _scrollView = Child<engine::UIScrollView>(transform(), "ui_scrollView");
  if (!_scrollPanel) return;
  _recycleScrollView = std::make_unique<CUIListView>();
  _recycleScrollView->m_scItemList = _scrollPanel->gameObject();
  _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/MissionObj");
  _recycleScrollView->m_Scrollbar = _scrollBar;
  _recycleScrollView->m_AddRowORColumn = 2;
  engine::Ref<QuestListPage> self(this);
  _recycleScrollView->OnGetItemCount = [self] { return self ? self->OnGetItemCount() : 0; };
  _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
    if (self) self->OnUpdateItem(index, item);
  };
  _recycleScrollView->SetItemCount(OnGetItemCount());
  _recycleScrollView->Init();
  _scrollSpringPanel = _scrollPanel->gameObject()->GetComponent<engine::SpringPanel>();
  if (settings_.focusOnInit) {
    focusRow = GetLastBuildID();
    _recycleScrollView->SetFocus(focusRow, true, nullptr, true);
  }
}

void QuestListPage::Start() {
  if (settings_.fitBarOnStart) FitBar();
}

int QuestListPage::GetLastBuildID() const {
  return quest_lists::CurrentQuestRow(dataList, quest_lists::LastBuildID(), quest_lists::HasNextBuild());
}

void QuestListPage::Focus(int row, std::function<void()> finish, bool smooth) {
  // Set before the list is asked to move, because OnUpdateItem reads focus_index and smoothScroll
  // to decide which rows to skip; done puts them back when the focus ends.
  focusRow = focus_index = row;
  smoothScroll = smooth;
  engine::Ref<QuestListPage> self(this);
  auto done = [self, finish = std::move(finish)] {
    // Runs before the page test, so the caller hears of the end even if the page is gone.
    if (finish) finish();
    if (!self) return;
    self->focus_index = -1;
    self->smoothScroll = true;
  };
  if (_recycleScrollView)
    _recycleScrollView->SetFocus(row, false, done, smooth, 0);
  else
    done();
}

// A jump without smoothing, so OnUpdateItem may leave far rows unfilled on the way.
void QuestListPage::FocusCurrent() { Focus(GetLastBuildID(), nullptr, false); }

void QuestListPage::SetFocus(int id, std::function<void()> finish, bool smooth) {
  Focus(quest_lists::RowAfter(dataList, id), std::move(finish), smooth);
}

void QuestListPage::SetSpring(bool active) {
  if (_scrollSpringPanel) _scrollSpringPanel->SetEnabled(active);
}

void QuestListPage::CheckListPos() {
  if (!_scrollPanel) return;
  engine::GameObject* go = _scrollPanel->gameObject();
  if (!_scrollSpringPanel) _scrollSpringPanel = go->GetComponent<engine::SpringPanel>();
  if (!_scrollSpringPanel) {
    _scrollSpringPanel = go->AddComponent<engine::SpringPanel>();
    // The new spring aims at where the panel stands and starts disabled, so adding it does not
    // shift the list.
    _scrollSpringPanel->target = go->transform().localPosition();
    _scrollSpringPanel->SetEnabled(false);
  }
  if (settings_.springOnShow) _scrollSpringPanel->SetEnabled(true);
}

void QuestListPage::OnUpdateItem(int index, engine::GameObject* item) {
  if (!item || index < 0 || index >= OnGetItemCount()) return;
  // With this setting, a jump to row 40 fills rows 35 to 45, and slots asked for farther rows keep
  // what they showed.
  if (settings_.skipFarRowsWhileJumping && !smoothScroll && focus_index >= 0 &&
      std::abs(index - focus_index) > kQuestPageFarRows)
    return;
  UIMissionObj* row = item->GetComponent<UIMissionObj>();
  if (!row) row = item->AddComponent<UIMissionObj>();
  static const UserItemData empty;
  const UserItemData& wallet = appManager ? appManager->UserItem() : empty;
  engine::Ref<QuestListPage> self(this);
  row->Init(dataList[static_cast<size_t>(index)], wallet, false, index, [self](const ExportFarmStep& step) {
    if (IQuestViewerHost* host = self ? self->Host() : nullptr) host->OnCloseCallFromItem(step);
  });
}

// ---- STORY ----

StoryListPage::StoryListPage() = default;
// Defined here, where CUIStoryListView is a complete type, as deleting the owned list requires.
StoryListPage::~StoryListPage() = default;

void StoryListPage::OnInit() {
  Host();
  dataList = quest_lists::StoryRows(quest_lists::Steps(), quest_lists::LastBuildID());
  FindScroll();
  if (!_scrollPanel) return;
  _recycleScrollView = std::make_unique<CUIStoryListView>();
  _recycleScrollView->m_scItemList = _scrollPanel->gameObject();
  _recycleScrollView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UIStoryObj");
  _recycleScrollView->m_Scrollbar = _scrollBar;
  engine::Ref<StoryListPage> self(this);
  _recycleScrollView->OnGetItemCount = [self] { return self ? self->OnGetItemCount() : 0; };
  _recycleScrollView->OnUpdateItem = [self](int index, engine::GameObject* item) {
    if (self) self->OnUpdateItem(index, item);
  };
  // Rows and callbacks must be in place by now: Init draws the entries in turn to measure the
  // content.
  _recycleScrollView->Init();
  _scrollSpringPanel = _scrollPanel->gameObject()->GetComponent<engine::SpringPanel>();
}

void StoryListPage::Start() {
  FitBar();
  if (_recycleScrollView) _recycleScrollView->OnStart();
}

// Deleting the list takes its clip listener off the panel and makes its weak callbacks fail.
void StoryListPage::OnDestroy() { _recycleScrollView.reset(); }

// Puts a list scrolled out of range back to the nearer end. The clip offset must be the negative
// of the panel's y, or the visible window would shift on the screen: y 3000 with a limit of 2600
// becomes 2600 and an offset of -2600.
void StoryListPage::CheckListPos() {
  if (!_scrollPanel || !_recycleScrollView) return;
  engine::Transform& t = _scrollPanel->transform();
  const engine::Vector3 at = t.localPosition();
  const float maxHeight = _recycleScrollView->GetMaxHeight();
  if (at.y < 0) {
    t.SetLocalPosition({at.x, 0, at.z});
    _scrollPanel->SetClipOffset({0, 0});
  } else if (at.y > maxHeight) {
    t.SetLocalPosition({at.x, maxHeight, at.z});
    _scrollPanel->SetClipOffset({0, -maxHeight});
  }
}

void StoryListPage::OnUpdateItem(int index, engine::GameObject* item) {
  if (!item || index < 0 || index >= OnGetItemCount()) return;
  UIStoryObj* entry = item->GetComponent<UIStoryObj>();
  if (!entry) entry = item->AddComponent<UIStoryObj>();
  engine::Ref<StoryListPage> self(this);
  entry->Init(dataList[static_cast<size_t>(index)], [self](const ExportFarmStep& step) {
    if (IQuestViewerHost* host = self ? self->Host() : nullptr) host->OnClickStoryTitle(step);
  });
}

// ---- the tab switch ----

void ShowQuestViewerTab(int chosen, const std::array<engine::Ref<engine::UILabel>, 2>& labels,
                        const std::array<engine::Ref<engine::UISprite>, 2>& buttons,
                        const std::array<engine::Ref<QuestViewerPage>, 2>& tabPages,
                        const std::array<engine::Color, 4>& colours, engine::UIScrollView* pages) {
  // Labels and buttons take the two colours the other way round, so the chosen label gets
  // colours[2] and its button colours[0]. A chosen value other than 0 or 1 leaves both pages
  // inactive.
  for (size_t i = 0; i < 2; ++i) {
    const bool on = static_cast<int>(i) == chosen;
    if (engine::UILabel* label = labels[i].get()) label->color = colours[on ? 2 : 0];
    if (engine::UISprite* button = buttons[i].get()) {
      button->color = colours[on ? 0 : 2];
      if (auto* hue = button->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
    }
    QuestViewerPage* page = tabPages[i].get();
    if (!page) continue;
    page->gameObject()->SetActive(on);
    if (!on) continue;
    page->CheckListPos();
    WidgetExtension::ScrollOnCenterSpring(pages, &page->transform(), 20);
  }
}

}  // namespace cardstead
