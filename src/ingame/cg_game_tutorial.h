#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace cardstead {

class CGGameManager;

// The guided tutorial of a first deal. Least body: the calls the card-game manager makes; the
// in-game screen's scripted tutorial fills the guide itself.
class CGGameTutorial : public engine::Component {
 public:
  void SetGameManager(CGGameManager* manager) { gameManager = manager; }
  void ResetSkipBtn() { ++skipResets; }
  std::vector<std::function<void()>> EndTutoEvent;

  CGGameManager* gameManager = nullptr;
  int skipResets = 0;
};

}  // namespace cardstead
