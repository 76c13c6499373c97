#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "farm/story/ui_popup_mission.h"
#include "foundation/farm_table_rows.h"
#include "missions/manage/ui_popup_mission_manage.h"

namespace cardstead {

class AppManager;
class CUIStoryListView;

// The SCENARIO page: the farm's quest chain (QUEST) and the stories of the built steps (STORY),
// with the counts of quests built and skins owned. A story title jumps to its quest; a built
// quest's icon closes the manager and shows the building on the farm.
class UITabControlScenario : public UIPopupMissionManage::UITabControlBase {
 public:
  enum class ScenarioTabMenu { NONE = 0, QUEST = 1, STORY = 2 };
  static const std::array<engine::Color, 4> SPRITE_COLOR;

  // A page of the two tabs: it sets itself up once, when it first wakes.
  class UIScenarioTabBase : public engine::Component {
   public:
    engine::Transform* cachedTransform = nullptr;
    AppManager* appManager = nullptr;
    engine::Ref<UITabControlScenario> PopupParent;
    engine::Ref<engine::UIPanel> _scrollPanel;
    engine::Ref<engine::UIScrollBar> _scrollBar;
    engine::Ref<engine::UIWidget> _scrollBarWidget;
    engine::Ref<engine::SpringPanel> _scrollSpringPanel;
    std::vector<ExportFarmStep> dataList;
    ScrollBarFade barFade;

    void Init();
    virtual void OnInit() {}
    virtual void CheckListPos() {}
    void OnChangeScrollBar() { barFade.Changed(*this, _scrollBar); }

   protected:
    void Awake() override { Init(); }
    // The panel, the bar and its fading.
    void FindScroll();
  };

  class UIScenarioTabQuest : public UIScenarioTabBase {
   public:
    engine::Ref<engine::UIScrollView> _scrollView;
    std::unique_ptr<CUIListView> _recycleScrollView;
    int focus_index = -1;
    bool smoothScroll = true;

    void OnInit() override;
    void CheckListPos() override;
    int GetLastBuildID() const;
    void SetFocus(int id, std::function<void()> finish, bool smooth);
    // The current quest at once (the first entry, the developer's X key).
    void FocusCurrent();
    void SetSpring(bool active);
    void OnUpdateItem(int index, engine::GameObject* item);
    int OnGetItemCount() const { return static_cast<int>(dataList.size()); }

   protected:
    void OnDestroy() override { _recycleScrollView.reset(); }
#ifdef CARDSTEAD_DEVELOPER
    void Update() override;
#endif
  };

  class UIScenarioTabStory : public UIScenarioTabBase {
   public:
    std::unique_ptr<CUIStoryListView> _recycleScrollView;

    ~UIScenarioTabStory() override;
    void OnInit() override;
    void CheckListPos() override;
    void OnUpdateItem(int index, engine::GameObject* item);
    int OnGetItemCount() const { return static_cast<int>(dataList.size()); }

   protected:
    void Start() override;
    void OnDestroy() override;
  };

  std::array<engine::Ref<engine::UILabel>, 2> tabTextList;
  std::array<engine::Ref<engine::UISprite>, 2> tabButtonList;
  engine::Ref<engine::UIScrollView> ui_scroll_view;
  engine::Ref<engine::UILabel> qusetMaxLabel, qusetCurLabel, skinMaxLabel, skinCurLabel;
  engine::Ref<UIScenarioTabQuest> tabQuest;
  engine::Ref<UIScenarioTabStory> tabStory;
  std::array<engine::Ref<UIScenarioTabBase>, 2> tabControlList;
  ScenarioTabMenu currentTabMenu = ScenarioTabMenu::NONE;
  bool isSetData = false;

  void Init() override;
  void OnEnter() override;
  void SetTabMenuChange(ScenarioTabMenu menu, bool scrollCenter);
  void OnClickTabQuest();
  void OnClickTabStory();
  void OnClickSkinHelp();
  void OnClickStoryTitle(const ExportFarmStep& data);
  void OnCloseCallFromItem(const ExportFarmStep& data);
  bool HostCanTouch() const { return PopupParent && PopupParent->IsCanTouch(); }

 private:
  engine::Routine TouchBackAfter(float seconds);
};

}  // namespace cardstead
