#pragma once
#include <array>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "farm/story/quest_viewer_pages.h"
#include "foundation/farm_table_rows.h"
#include "missions/manage/ui_popup_mission_manage.h"

namespace cardstead {

// The SCENARIO page: the farm's quest chain (QUEST) and the stories of the built steps (STORY),
// with the counts of quests built and skins owned. A story title jumps to its quest; a built
// quest's icon closes the manager and shows the building on the farm.
class UITabControlScenario : public UIPopupMissionManage::UITabControlBase, public IQuestViewerHost {
 public:
  enum class ScenarioTabMenu { NONE = 0, QUEST = 1, STORY = 2 };
  static const std::array<engine::Color, 4> SPRITE_COLOR;

  // A page of the two tabs: it sets itself up once, when it first wakes.
  using UIScenarioTabBase = QuestViewerPage;

  // The QUEST page: the list always closes, the current quest comes into view when the page is
  // first entered, and a jump passes over the rows far from its target.
  class UIScenarioTabQuest : public QuestListPage {
   public:
    UIScenarioTabQuest();
    engine::Ref<UITabControlScenario> PopupParent;

   protected:
    IQuestViewerHost* Host() override;
#ifdef CARDSTEAD_DEVELOPER
    // The developer's X key brings the current quest back into view.
    void Update() override;
#endif
  };

  class UIScenarioTabStory : public StoryListPage {
   public:
    engine::Ref<UITabControlScenario> PopupParent;

   protected:
    IQuestViewerHost* Host() override;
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
  void OnClickStoryTitle(const ExportFarmStep& data) override;
  void OnCloseCallFromItem(const ExportFarmStep& data) override;
  bool HostCanTouch() const { return PopupParent && PopupParent->IsCanTouch(); }

 private:
  engine::Routine TouchBackAfter(float seconds);
};

}  // namespace cardstead
