#pragma once
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The dim pointing overlay over a button seen for the first time (the lobby's lucky card, the
// shop's bonus label): the button is lifted above it until its sign is tapped.
class UIPopupHelpLuckyBonus : public UIPopupBase {
 public:
  void SetSignPosition(engine::GameObject* sign) { sign_ = engine::Ref<engine::GameObject>(sign); }
  // Shows the finger at the target and answers it.
  engine::GameObject* ShowFinger(engine::GameObject* target);
  // Lifts `icon` above the overlay, waits for one tap on the sign (the icon without one), puts
  // it back and confirms.
  engine::Routine EntryRoutine(engine::Ref<engine::GameObject> icon);
  void StartEntry(engine::GameObject* icon);
  bool OnKeyBack() override { return true; }

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;

 private:
  engine::Ref<engine::GameObject> finger_, sign_;
  bool entryStarted_ = false;
};

}  // namespace cardstead
