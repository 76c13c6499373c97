#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// A pooled speech bubble: its body ("bg") and pointer ("point") are anchored to the text
// ("text") and follow its length.
class CTalkboxText : public engine::Component {
 public:
  engine::Ref<engine::UISprite> ui_point;
  engine::Ref<engine::UISprite> ui_bg;
  engine::Ref<engine::UILabel> ui_text;

  // Binds the children once.
  void Init();
  // The body, then the pointer, fit the new text in this same frame.
  void SetText(const std::string& text);

 private:
  bool bound_ = false;
};

}  // namespace cardstead
