#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/petmission/pet_mission_parts.h"
#include "foundation/feature_table_rows.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_petsmission": the current special mission on its own: the chain's strip, the goals
// with their shortcuts, and OK or, once complete, the reward. It shows the moment it opened.
class UIPopupPetsMission : public UIPopupBase {
 public:
  using UIPetsMissionItem = UIPetsMissionGoal;

  void OnAwake() override;
  void OnCloseComplete() override;
  bool OnKeyBack() override;
  void Refresh();
  void OnClickOk();
  void OnClickReward();
  bool IsComplete() const;

  std::shared_ptr<const engine::Template> prefab_pets, prefab_mission;
  engine::Ref<engine::GameObject> btn_ok, btn_reward;
  engine::Ref<engine::UIGrid> grid_pets, grid_mission;
  engine::Ref<engine::UISprite> ui_bg;
  engine::Ref<engine::UILabel> ui_title, ui_subject;
  int baseHeight = 0;
  std::optional<float> btnBaseY;
  std::vector<ExportPetMissionMain> chainRows;
  std::optional<ExportPetMissionMain> currentMission;
  std::vector<ExportPetMissionData> goals;
  std::vector<engine::Ref<UIPetsMissionItem>> goalItems;
  MISSION_ACTION action = MISSION_ACTION::NONE;
  GAME_MODE gameMode = GAME_MODE::NONE;
};

}  // namespace cardstead
