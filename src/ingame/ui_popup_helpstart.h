#pragma once
#include "engine/core/routine.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_helpstart", the lobby's guided tours; the first-start help will fill the tours' steps.
// Until then it shows nothing and lets the lobby's taps through: the first-start tour waits for
// the first deal to start and the backup tour ends at once, each with the record changes and the
// answer its full tour makes.
class UIPopupHelpStart : public UIPopupBase {
 public:
  engine::Routine HelpStartProc();
  engine::Routine HelpBackupProc();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestoryPopup() override;
};

}  // namespace cardstead
