#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class AppManager;
class CUIStoryListView;

// The quest viewer the lobby opens: the QUEST tab lists the chain with the quest being built in
// view, the STORY tab replays the stories of the built steps. A story title jumps to its quest; a
// built quest's icon closes the viewer and shows the building on the farm.
class UIPopupMission : public UIPopupBase {
 public:
  enum class TabMenu { None = 0, Quest = 1, Story = 2 };
  static const std::array<engine::Color, 4> SPRITE_COLOR;

  // A page of the viewer.
  class UITabControlBase : public engine::Component {
   public:
    engine::Ref<UIPopupMission> PopupSetting;
    AppManager* appManager = nullptr;
    bool isInit() const { return inited_; }
    // Once: the app hub, then the page's own set-up.
    void Init();
    virtual void OnInit() {}
    virtual void CheckListPos() {}

   protected:
    void Awake() override { Init(); }

   private:
    bool inited_ = false;
  };

  engine::Ref<engine::GameObject> trans_anchor;
  engine::Ref<engine::UIWidget> ui_anchor;
  engine::Ref<engine::UIPanel> ui_scroll_panel;
  engine::Ref<engine::UIScrollView> ui_scroll_view;
  std::array<engine::Ref<engine::UILabel>, 2> tabTextList;
  std::array<engine::Ref<engine::UISprite>, 2> tabButtonList;
  std::array<engine::Ref<UITabControlBase>, 2> tabControlList;
  TabMenu currentTabMenu = TabMenu::None;

  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override;
  void SetTabMenuChange(TabMenu menu, bool scrollCenter);
  void OnClickTabQuest();
  void OnClickTabStory();
  void OnClickBtnClose();
  void OnClickPopupBackground();
  void OnClickStoryTitle(const ExportFarmStep& data);
  void OnCloseCallFromItem(const ExportFarmStep& data);
  // The character a locked quest row shows ("FarmUI/<name>").
  static std::shared_ptr<const engine::Template> GetCharacterPrefab(const std::string& name);
  void ResizeScreen();

 private:
  engine::Routine TouchBackAfter(float seconds);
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

class UITabControlQuest : public UIPopupMission::UITabControlBase {
 public:
  std::vector<ExportFarmStep> userViewQuestList;
  std::unique_ptr<CUIListView> _recycleScrollView;
  engine::Ref<engine::UIPanel> _scrollPanel;
  engine::Ref<engine::UIScrollBar> _scrollBar;
  engine::Ref<engine::UIWidget> _scrollBarWidget;
  engine::Ref<engine::SpringPanel> _scrollSpringPanel;
  ScrollBarFade barFade;
  int focusRow = -1;

  void OnInit() override;
  void CheckListPos() override;
  // Scrolls, by spring, to the row after the step `id`.
  void SetFocus(int id, std::function<void()> finish);
  int OnGetItemCount() const { return static_cast<int>(userViewQuestList.size()); }
  void OnUpdateItem(int index, engine::GameObject* item);
  void OnChangeScrollBar();

 protected:
  void Start() override;
  void OnDestroy() override;
};

class UITabControlStory : public UIPopupMission::UITabControlBase {
 public:
  std::vector<ExportFarmStep> userViewStoryList;
  std::unique_ptr<CUIStoryListView> _recycleScrollView;
  engine::Ref<engine::UIPanel> _scrollPanel;
  engine::Ref<engine::UIScrollBar> _scrollBar;
  engine::Ref<engine::UIWidget> _scrollBarWidget;
  ScrollBarFade barFade;

  ~UITabControlStory() override;
  void OnInit() override;
  void CheckListPos() override;
  int OnGetItemCount() const { return static_cast<int>(userViewStoryList.size()); }
  void OnUpdateItem(int index, engine::GameObject* item);
  void OnChangeScrollBar();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace cardstead
