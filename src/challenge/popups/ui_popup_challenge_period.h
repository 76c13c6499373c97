#pragma once
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The week is being settled: a countdown to the reward time. Every button and the back key
// answer Ok; the opener leaves for the lobby.
class UIPopupChallengeTimeOver : public UIPopupBase {
 public:
  engine::Ref<engine::UILabel> timeLabel;
  void OnClickBtn();
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;

 private:
  engine::Routine Countdown();
};

// A new round has begun; its button answers Cancel.
class UIPopupChallengeNewWeek : public UIPopupBase {
 public:
  void OnClickBtn();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
