#pragma once
#include "engine/core/game_object.h"
#include "ui/ui_button_event.h"

namespace cardstead {

// Makes a click on `button` call `handler` on `popup` while the popup lives; nothing for no button.
template <class Popup>
void BindButton(engine::GameObject* button, Popup* popup, void (Popup::*handler)()) {
  if (!button) return;
  engine::Ref<Popup> self(popup);
  UIButtonEvent::Get(button)->onClick = [self, handler] {
    if (Popup* live = self.get()) (live->*handler)();
  };
}

}  // namespace cardstead
