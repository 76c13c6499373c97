#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "farm/story/quest_viewer_pages.h"
#include "foundation/farm_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The quest viewer the lobby opens: the QUEST tab lists the chain with the quest being built in
// view, the STORY tab replays the stories of the built steps. A story title jumps to its quest; a
// built quest's icon closes the viewer and shows the building on the farm.
class UIPopupMission : public UIPopupBase, public IQuestViewerHost {
 public:
  enum class TabMenu { None = 0, Quest = 1, Story = 2 };
  static const std::array<engine::Color, 4> SPRITE_COLOR;

  // A page of the viewer.
  using UITabControlBase = QuestViewerPage;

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
  void OnClickStoryTitle(const ExportFarmStep& data) override;
  void OnCloseCallFromItem(const ExportFarmStep& data) override;
  // The character a locked quest row shows ("FarmUI/<name>").
  static std::shared_ptr<const engine::Template> GetCharacterPrefab(const std::string& name);
  void ResizeScreen();

 private:
  engine::Routine TouchBackAfter(float seconds);
};

// The viewer's QUEST page: the closing row only once the chain is done, the current quest in view
// as soon as the list is built, every row filled, focus always by spring.
class UITabControlQuest : public QuestListPage {
 public:
  UITabControlQuest();
  engine::Ref<UIPopupMission> PopupSetting;
  std::vector<ExportFarmStep>& userViewQuestList = dataList;

  using QuestListPage::SetFocus;
  void SetFocus(int id, std::function<void()> finish) { SetFocus(id, std::move(finish), true); }

 protected:
  IQuestViewerHost* Host() override;
};

class UITabControlStory : public StoryListPage {
 public:
  engine::Ref<UIPopupMission> PopupSetting;
  std::vector<ExportFarmStep>& userViewStoryList = dataList;

 protected:
  IQuestViewerHost* Host() override;
};

}  // namespace cardstead
