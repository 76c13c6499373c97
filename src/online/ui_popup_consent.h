#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// The desktop consent service's own form: consent (Ok), do not consent (Cancel), or leave it
// unanswered with the back key (Custom).
class UIPopupConsent : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_consent";
  // `privacyOptions`: opened again from the settings screen, which words it as a change.
  void Init(bool privacyOptions);
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
