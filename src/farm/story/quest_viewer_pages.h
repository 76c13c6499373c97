#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "ui/cui_list_view.h"

namespace cardstead {

class AppManager;
class CUIStoryListView;

// The quest viewer's QUEST and STORY pages, shared by its two hosts: the quest viewer popup and
// the mission manager's SCENARIO page. What a host does its own way is a page setting.

// What the pages hand the page or popup that holds them: the taps of their entries.
class IQuestViewerHost {
 public:
  virtual void OnClickStoryTitle(const ExportFarmStep& data) = 0;
  virtual void OnCloseCallFromItem(const ExportFarmStep& data) = 0;

 protected:
  ~IQuestViewerHost() = default;
};

// The fading of a page's scroll bar: fully shown for 2 s after its last change, then gone in 0.5 s.
class ScrollBarFade {
 public:
  void Changed(engine::Component& owner, engine::Ref<engine::UIScrollBar> bar);
  float waitSeconds() const { return wait_; }

 private:
  engine::Routine Run(engine::Ref<engine::UIScrollBar> bar);
  float wait_ = 0;
  engine::RoutineHandle routine_;
};

// A page of either host: it sets itself up once, when it first wakes.
class QuestViewerPage : public engine::Component {
 public:
  engine::Transform* cachedTransform = nullptr;
  AppManager* appManager = nullptr;
  engine::Ref<engine::UIPanel> _scrollPanel;
  engine::Ref<engine::UIScrollBar> _scrollBar;
  engine::Ref<engine::UIWidget> _scrollBarWidget;
  engine::Ref<engine::SpringPanel> _scrollSpringPanel;
  std::vector<ExportFarmStep> dataList;
  ScrollBarFade barFade;

  bool isInit() const { return cachedTransform != nullptr; }
  // Once: the app hub and the transform, then the page's own set-up.
  void Init();
  virtual void OnInit() {}
  virtual void CheckListPos() {}
  void OnChangeScrollBar() { barFade.Changed(*this, _scrollBar); }
  int OnGetItemCount() const { return static_cast<int>(dataList.size()); }

 protected:
  void Awake() override { Init(); }
  // The panel "ui_scrollView", the bar "ui_scroll_bar" and its fading, the panel's spring.
  void FindScroll();
  // The host the entries' taps go to, found among the parents when not given; null once gone.
  virtual IQuestViewerHost* Host() { return nullptr; }
  // Makes the bar as tall as the panel's clip, less 20.
  void FitBar();
};

// The host of type `H` among the page's parents.
template <class H>
H* QuestViewerHostAbove(engine::Component& page) {
  for (engine::Transform* t = page.transform().parent(); t; t = t->parent())
    if (H* host = t->gameObject()->GetComponent<H>()) return host;
  return nullptr;
}

// How a host's QUEST page differs.
struct QuestListSettings {
  // The closing row ends the list always, or only once no next step waits to be built.
  bool closingRowAlways = true;
  // The list focuses the current quest, by spring, at the top, as soon as it is built.
  bool focusOnInit = false;
  // While a focus jumps (not by spring), rows more than 5 away from the target stay unfilled.
  bool skipFarRowsWhileJumping = true;
  // Showing the page turns the panel's spring mover on (else it is only made, off).
  bool springOnShow = false;
  // The bar is fitted to the panel when the page starts.
  bool fitBarOnStart = false;
};

// The QUEST page: the chain as quest rows, the quest being built in view.
class QuestListPage : public QuestViewerPage {
 public:
  explicit QuestListPage(QuestListSettings settings) : settings_(settings) {}

  engine::Ref<engine::UIScrollView> _scrollView;
  std::unique_ptr<CUIListView> _recycleScrollView;
  // The row a running focus goes to (-1 when none) and whether it goes by spring.
  int focus_index = -1;
  bool smoothScroll = true;
  // The row last asked to be in view.
  int focusRow = -1;

  const QuestListSettings& settings() const { return settings_; }
  void OnInit() override;
  void CheckListPos() override;
  // The row of the quest being built (the closing row once the chain is done).
  int GetLastBuildID() const;
  // Scrolls to the row after the step `id`; `finish` runs when it is there.
  void SetFocus(int id, std::function<void()> finish, bool smooth);
  // The current quest at once.
  void FocusCurrent();
  void SetSpring(bool active);
  void OnUpdateItem(int index, engine::GameObject* item);

 protected:
  void Start() override;
  void OnDestroy() override { _recycleScrollView.reset(); }

 private:
  void Focus(int row, std::function<void()> finish, bool smooth);
  QuestListSettings settings_;
};

// The STORY page: the stories of the built steps, then the typing entry.
class StoryListPage : public QuestViewerPage {
 public:
  std::unique_ptr<CUIStoryListView> _recycleScrollView;

  StoryListPage();
  ~StoryListPage() override;
  void OnInit() override;
  void CheckListPos() override;
  void OnUpdateItem(int index, engine::GameObject* item);

 protected:
  void Start() override;
  void OnDestroy() override;
};

// The tab switch of both hosts: tab `chosen` (0 QUEST, 1 STORY) is tinted and shown, its page
// checks its list and is centred in `pages`; the other is tinted back and hidden.
void ShowQuestViewerTab(int chosen, const std::array<engine::Ref<engine::UILabel>, 2>& labels,
                        const std::array<engine::Ref<engine::UISprite>, 2>& buttons,
                        const std::array<engine::Ref<QuestViewerPage>, 2>& tabPages,
                        const std::array<engine::Color, 4>& colours, engine::UIScrollView* pages);

}  // namespace cardstead
