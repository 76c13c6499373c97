/*
 * Wires the OK button, if its node exists, and sends both the button and the back key through one
 * handler.
 */
#include "farm/scene/ui_popup_farmclear.h"

#include "engine/core/registry.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupFarmClear::OnAwake() {
  btn_ok = Node(transform(), "btn_ok");
  if (!btn_ok) return;
  engine::Ref<UIPopupFarmClear> self(this);
  UIButtonEvent::Get(btn_ok.get())->AddClickEvent([self] {
    if (self) self->OnClickBtnOK();
  });
}

void UIPopupFarmClear::OnClickBtnOK() {
  if (!IsCanTouch()) return;
  // Turned off first so that a second tap cannot answer twice.
  SetIsCanTouch(false);
  PlaySoundBtnClick();
  OnPopupOk();
}

bool UIPopupFarmClear::OnKeyBack() {
  OnClickBtnOK();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupFarmClear>("UIPopupFarmClear").Inherits<UIPopupBase>());

}  // namespace cardstead
