#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace cardstead {

class AgObject;
class FarmManager;

// The garden bubble over farm object 1, shown while a harvest waits.
class AgFarmingBubble : public engine::Component {
 public:
  static constexpr int kAnchorObject = 1;
  static constexpr float kBelowBar = 0.015f;

  engine::Ref<AgObject> ag_object;
  std::function<void()> onClick;
  engine::Ref<FarmManager> farmManager;
  engine::Ref<engine::GameObject> bubble;  // child "bubble", the tappable part

  void ShowFarmingBubble(bool show);
  bool IsShown() const;
  // Places the bubble over its anchor, or under the bar while the garden object is being built.
  bool OnChangePosition();
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace cardstead
