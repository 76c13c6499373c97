#pragma once
#include <optional>
#include <string>

#include "ui/ui_popup_base.h"

namespace cardstead {

// Opens the player's data-privacy page; its address is asked for once and kept.
class UIPopupDataPrivacy : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_data_privacy";

  std::optional<std::string> privacy_url;

  void OnClickOk();
  void OnClickClose();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
