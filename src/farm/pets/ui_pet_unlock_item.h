#pragma once
#include <optional>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_widget.h"
#include "foundation/farm_table_rows.h"

namespace cardstead {

// One pet of the unlock notice's row ("ObjectPool/UIPetUnlockItem"): its figure, which grows,
// brightens and glows as it nears the row's centre.
class UIPetUnlockItem : public engine::Component {
 public:
  static constexpr float minScale = 0.65f;
  // The design screen's half height: the distance of one such unit from the centre shrinks an
  // item fully, as the row is laid out in design pixels.
  static constexpr float kCentreUnit = 640.0f;

  std::optional<ExportFarmPets> data;
  engine::Ref<engine::GameObject> anchor, fxOpen, fxGlow, figure;
  engine::Ref<engine::Animation> showAni;
  std::vector<engine::Ref<engine::UIWidget>> bodySprites;

  void SetData(const ExportFarmPets& row);
  engine::Routine ShowPlay(int index);
  // Scale, grey and glow for the item's distance from the row's centre.
  void ApplyCentreDistance(float distance);
  float Scale() const { return transform().localScale().x; }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace cardstead
