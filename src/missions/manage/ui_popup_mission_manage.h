#pragma once
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"
#include "foundation/game_enums.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The mission manager ("ui_popup_missionmanage"): four pages side by side in one horizontal
// scroll (daily missions, achievements, the farm's quests and stories, pet missions) under four
// tabs with badges. It always opens on the daily page. What a level-up reward leaves for the
// lobby to announce is kept here and read when it closes.
class UIPopupMissionManage : public UIPopupBase {
 public:
  enum class TabMenu : int32_t { None = 0, DAILY = 1, ACHIEVE = 2, SCENARIO = 3, PET = 4 };
  static constexpr int kTabCount = 4;
  static const std::array<engine::Color, 4> SPRITE_COLOR;

  // Base of the manager's pages. A page runs Init when it wakes, before the popup has told it
  // its tab and host, and OnEnter when the popup first shows it in an opening.
  class UITabControlBase : public engine::Component {
   public:
    std::unique_ptr<CUIListView> _recycleScrollView;  // for pages that want one
    engine::Transform* cachedTransform = nullptr;
    TabMenu TabMenuType = TabMenu::None;
    engine::Ref<UIPopupMissionManage> PopupParent;
    bool isInit = false;
    virtual void OnEnter() {}
    virtual void Init() {}

   protected:
    void Awake() override {
      cachedTransform = &transform();
      Init();
    }
  };

  TabMenu currentTabMenu = TabMenu::None;
  engine::Ref<UITabControlBase> currentTabControl;  // read by pages; this popup leaves it unset
  std::array<engine::Ref<engine::UILabel>, kTabCount> tabLabels;
  std::array<engine::Ref<engine::UISprite>, kTabCount> tabButtons;
  std::array<engine::Ref<UITabControlBase>, kTabCount> tabPages;
  std::array<engine::Ref<engine::GameObject>, kTabCount> tabBadges;
  engine::Ref<engine::UIWidget> anchor;
  engine::Ref<engine::UIScrollView> pageScroll;
  engine::Ref<engine::UIPanel> pagePanel;
  engine::Ref<engine::GameObject> FlyingBlind;

  int32_t AchievePet = 0;
  int32_t AchieveCard = 0;  // a card design above 999, else a table design
  int32_t AchieveObj = 0;
  // A goal's play shortcut taken on the special mission page, for the lobby when this closes.
  MISSION_ACTION directAction = MISSION_ACTION::NONE;
  GAME_MODE directMode = GAME_MODE::NONE;
  int noticeChecks = 0;  // how often the badges were judged, for the pages' tests

  // The page panel's visible size; the design width when there is no panel.
  engine::Vector2 ViewSize() const;
  UITabControlBase* Page(TabMenu menu) const;

  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override;
  void OnClickTabDaily();
  void OnClickTabAchieve();
  void OnClickTabScenario();
  void OnClickTabPet();
  void OnClickClose();
  void SetTabMenuChange(TabMenu menu, bool now);
  // Every tab badge, then the lobby's.
  void CheckNoti();
  void SetAnchor();

 private:
  void OnClickTab(TabMenu menu);
  bool built_ = false;
};

}  // namespace cardstead
