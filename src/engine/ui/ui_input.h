#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

class UILabel;

// A one-line text field shown through a label. A tap selects it; typed text arrives through
// Insert on the selected field (the platform's text events), Enter submits.
class UIInput : public Component, public UIEventHandler {
 public:
  Ref<UILabel> label;
  std::string defaultText;  // shown while empty and not selected
  int characterLimit = 0;   // code points; 0: no limit
  std::vector<std::function<void()>> onSubmit;
  std::function<void()> onChange;

  // The field typed text goes to, or null.
  static UIInput* selection();

  const std::string& value() const { return value_; }
  void SetValue(std::string text);
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  bool isSelected() const { return selection() == this; }
  void SetSelected(bool selected);

  // At the caret; control characters are dropped and the limit cuts the rest.
  void Insert(std::string_view text);
  void DeleteBackward();
  void Submit();

  void OnClick() override { SetSelected(true); }

 protected:
  void Start() override { UpdateLabel(); }
  void Update() override;
  void OnDisable() override;

 private:
  void UpdateLabel();
  std::string value_;
  int caret_ = 0;
};

}  // namespace engine
