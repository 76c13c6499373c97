/*
 * Declares a page of the mission popup and the two row components that go with it. The page
 * inherits UITabControlBase, so waking runs its Init override. Page and open row know each other:
 * the page keeps activeRow, and the row keeps parentTab. The rows receive table data through
 * SetData, and the long-running work sits in routines that the public calls do not expose.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "farm/petmission/pet_mission_parts.h"
#include "foundation/feature_table_rows.h"
#include "missions/manage/ui_popup_mission_manage.h"

namespace cardstead {

// Declared ahead because the page holds a reference to this row before the class itself is defined
// below.
class UIPetMissionItemActive;

// The mission-manage popup's special mission page "ui_pet": a row per chain, the player's open
// with its strip, goals and reward button; a chain reached anew opens with an animation and
// then its story.
class UITabControlPetMission : public UIPopupMissionManage::UITabControlBase {
 public:
  static constexpr const char* kActiveRow = "UI/UIPetMissionItemActive";
  static constexpr const char* kInactiveRow = "UI/UIPetMissionItemInactive";
  // The numbers are written out separately: kSlide equals kOpenStep minus kInactiveStep (850 - 100
  // = 750), but changing a step does not change it.
  static constexpr float kInactiveStep = 100, kCollapsedStep = 120, kOpenStep = 850, kSlide = 750;

  void Init() override;
  void OnEnter() override;
  void ShowScenario();
  void OnClickDirectGo();
  void OnClickRewardBtn();
  // A page with no popup above it refuses touches; otherwise the popup decides.
  bool IsCanTouch() const { return PopupParent && PopupParent->IsCanTouch(); }

  std::shared_ptr<const engine::Template> inactiveItem, activeItem;
  std::vector<engine::Ref<engine::GameObject>> rows;
  engine::Ref<engine::GameObject> prepairing;
  engine::Ref<UIPetMissionItemActive> activeRow;
  // Holds its own copy of the table row and is empty until one is stored, so test it before
  // reading.
  std::optional<ExportPetMissionMain> missionRow;
  engine::Ref<engine::UIScrollView> scrollView;
  engine::Ref<engine::UIPanel> scrollPanel;
  // -1 is no valid index into rows, so it stands for no active row.
  int activeIndex = -1;
  bool setData = false;
  bool openAni = false;
  float lastActiveY = 0;
  std::vector<engine::Ref<engine::GameObject>> slideList;
  int enters = 0;

 private:
  void BuildList();
  engine::Routine ScrollToActive();
};

// The row of a chain the player has reached: strip, goals and the reward button.
class UIPetMissionItemActive : public engine::Component {
 public:
  using UIPetsMissionItem = UIPetsMissionGoal;

  void SetData(const ExportPetMissionMain& row);
  void UIRefresh();
  bool PlayViewAnimation(std::vector<engine::Ref<engine::GameObject>> list);
  bool ViewCheck() const;
  bool IsClearMission() const;
  void OnClickReward();

  engine::Ref<UITabControlPetMission> parentTab;
  std::optional<ExportPetMissionMain> row;
  std::vector<ExportPetMissionMain> chainRows;
  std::vector<ExportPetMissionData> goals;
  std::vector<engine::Ref<UIPetsMissionItem>> goalItems;
  bool isCurPlayMission = false;
  MISSION_ACTION action = MISSION_ACTION::NONE;
  GAME_MODE gameMode = GAME_MODE::NONE;
  bool rewardLive = false;
  float titleFrameHeight = 0;
  engine::Ref<engine::UILabel> titleLabel, subLabel, btnLabel;
  engine::Ref<engine::UIGrid> gridPets, gridMission;
  engine::Ref<engine::UIWidget> content, titleFrame, decoL, decoR, btnSprite;
  engine::Ref<engine::GameObject> lock, complete, btnOk;
  std::shared_ptr<const engine::Template> stripTemplate, goalTemplate;

 protected:
  // Forwards to a plain private method, so the same setup can also be reached from the class's
  // other methods.
  void Awake() override { Wake(); }

 private:
  void Wake();
  engine::Routine RewardRoutine();
  // The list is taken by value: a routine outlives the call that started it, and the copy lives in
  // its frame.
  engine::Routine OpenRoutine(std::vector<engine::Ref<engine::GameObject>> list);
  bool woke_ = false;
};

// The row of a chain still ahead of the player.
class UIPetMissionItemInactive : public engine::Component {
 public:
  void SetData(const ExportPetMissionMain& row);
  engine::Ref<engine::UILabel> titleLabel;
  engine::Ref<engine::GameObject> lock, complete;
};

}  // namespace cardstead
