#pragma once
#include "engine/core/routine.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The Korean terms agreement ("ui_popup_agree"). Least body until consent is built: a bare
// popup that answers Ok once it has opened, so a start in Korean is not held forever.
class UIPopupAgree_kor : public UIPopupBase {
 public:
  void OnOpenComplete() override { StartRoutine(AnswerWhenOpen()); }

 private:
  // An answer is taken only once the opening has settled; later tries are ignored.
  engine::Routine AnswerWhenOpen() {
    while (true) {
      co_await engine::NextFrame();
      OnPopupOk();
    }
  }
};

}  // namespace cardstead
