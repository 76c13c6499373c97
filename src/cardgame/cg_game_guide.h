#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace cardstead {

class CGGameManager;

// The first-deal guide as the card screen starts and ends it: the guide component of the
// "CardGame/GameTutorial" template derives from this, and the card screen takes it from there.
class CGGameGuide : public engine::Component {
 public:
  virtual void SetGameManager(CGGameManager* game_manager) = 0;
  virtual void ChangeSkipBtnParent(engine::Transform* btn) = 0;
  virtual void ResetSkipBtn() = 0;

  // Run once when the guide's script has ended.
  std::vector<std::function<void()>> EndTutoEvent;
};

}  // namespace cardstead
