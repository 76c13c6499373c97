#pragma once
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A choice of new game, retry or quit without the menu: Custom with 1, 2 or 3; the background
// closes it with Cancel.
class UIPopupNewgame : public UIPopupBase {
 protected:
  void OnAwake() override;
};

// The pause choice: resume, retry, new game or exit, answered as the `PAUSE_KIND` with Custom;
// the back key resumes.
class UIPopupPause : public UIPopupBase {
 public:
  PAUSE_KIND pauseKind = PAUSE_KIND::NONE;
  void OnClick(PAUSE_KIND kind);
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
