#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIChallenge;

// Challenge popups not built yet, each a least body the screen opens by its template name.

// The challenge tutorial overlay. least body: no template ships, so the screen's push finds none
// and the tutorial flags stay as they are; the two sequences do nothing.
class UIPopupHelpChallenge : public UIPopupBase {
 public:
  void RunStartSequence(UIChallenge*) {}
  void RunClearSequence(UIChallenge*) {}
};

}  // namespace cardstead
