#pragma once
#include <string>

#include "engine/core/routine.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The tour of a player's first treasure box: it points at the box on the bar, opens the treasure
// popup on it with a free star button, points at that button and closes once the box is open.
class UIPopupHelpTreasureBox : public UIPopupBase {
 public:
  static constexpr const char* aniName[2] = {"tutorial_focus_treasurebox", "tutorial_focus_treasureboxopen"};

  engine::Routine TutorialRoutine(engine::GameObject* box);
  int Step() const { return step_; }  // the tour step reached, for tests and the driver's dump

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override { return true; }

 private:
  engine::Routine WaitForTheBox();
  void ShowGuide(const char* key);
  void Frame(engine::GameObject* target, const char* clip);

  engine::Ref<engine::GameObject> guide_, confirm_, finger_, dotBox_, ani_;
  int step_ = 0;
};

}  // namespace cardstead
