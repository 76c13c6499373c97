#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_types.h"

namespace cardstead {

class UIPopupBase;

// Shows a message box when its object starts, for scenes and templates that open with a
// notice; the answer's name ("Ok", "Cancel", "Custom") goes to `resultLabel` once it is closed.
class UIMessageBoxOpener : public engine::Component {
 public:
  UIPopupPrefab layout = UIPopupPrefab::Ok;
  std::string titleKey;
  std::string textKey;
  engine::Ref<engine::UILabel> resultLabel;

 protected:
  void Start() override;

 private:
  void OnAnswer(UIPopupBase* box);
};

}  // namespace cardstead
