#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_petsinfo": the reward of a special mission, shown before it is granted.
class UIPopupPetsInfo : public UIPopupBase {
 public:
  void OnAwake() override;
  void SetPetsInfo(const ExportPetMissionMain& row);
  void OnClickOk();

  engine::Ref<engine::UILabel> ui_title, ui_subject, ui_clear, ui_name, ui_desc;
  engine::Ref<engine::GameObject> ui_pets, ui_shadow;
  engine::Ref<engine::UITexture> ui_texture;
  // The figure shown under the anchor, when there is one.
  engine::Ref<engine::GameObject> figure;
};

}  // namespace cardstead
