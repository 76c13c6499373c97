/*
 * Shows the information popup's scrolling text from its top and answers Ok to the opener when its
 * button is tapped.
 */
#include "online/ui_popup_agree_kor.h"

#include "engine/core/registry.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupAgree_kor::OnAwake() {
  _transform = gameObject();
  if (engine::Transform* scroll = transform().Find("ui_privacy/ScrollView"))
    ui_privacy_scroll = scroll->gameObject()->GetComponent<engine::UIScrollView>();
  if (engine::Transform* ok = transform().Find("ui_privacy/btn_ok")) {
    engine::Ref<UIPopupAgree_kor> self(this);
    // Holds a reference, so a tap after the popup is gone does nothing.
    UIButtonEvent::Get(ok->gameObject())->onClick = [self] {
      if (UIPopupAgree_kor* me = self.get()) me->OnClickOk();
    };
  }
}

void UIPopupAgree_kor::OnStart() {
  if (engine::UIScrollView* scroll = ui_privacy_scroll.get()) scroll->ResetPosition();
}

void UIPopupAgree_kor::OnClickOk() {
  // Taps are dropped while the popup does not accept touches, so neither sound nor answer follows.
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupAgree_kor>("UIPopupAgree_kor").Inherits<UIPopupBase>());

}  // namespace cardstead
