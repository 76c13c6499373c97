#pragma once
#include <array>
#include <functional>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// The combo mark that pops where a combo move happened. The pooled template holds the sprite
// "Count" and an animation on the object.
class CGComboCount : public engine::Component {
 public:
  static constexpr std::array<const char*, 5> _comboSprName{"COMBO1", "COMBO2", "COMBO3", "COMBO4", "COMBO5"};
  // Raised this far above the card, in the flights' units.
  static constexpr float kRise = 0.2f;

  // n = 0 shows as 5; the completion runs once the animation has stopped.
  void SetComboCount(engine::Vector3 position, int comboCount, std::function<void()> onComplete);

  engine::Transform* _transform = nullptr;
  engine::Ref<engine::Animation> _ani;
  engine::Ref<engine::UISprite> _comboCountSpr;

 protected:
  void Awake() override;

 private:
  engine::Routine WaitAnimation(std::function<void()> onComplete);
};

}  // namespace cardstead
