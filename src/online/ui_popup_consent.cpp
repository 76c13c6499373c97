/*
 * Wires the popup's two buttons to the base popup's Ok and Cancel answers and its back key to the
 * Custom answer, so the three ways out stay distinct. Init touches only the title, and only for
 * privacyOptions.
 */
#include "online/ui_popup_consent.h"

#include "engine/core/registry.h"
#include "ui/ui_button_event.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

void UIPopupConsent::OnAwake() {
  engine::Ref<UIPopupConsent> self(this);
  auto bind = [&](const char* path, void (UIPopupBase::*answer)()) {
    engine::Transform* button = transform().Find(path);
    if (!button) return;
    // The handler keeps a Ref and looks it up at each click, so one arriving after the popup is
    // gone does nothing.
    UIButtonEvent::Get(button->gameObject())->onClick = [self, answer] {
      if (UIPopupConsent* me = self.get(); me && me->IsCanTouch()) {
        me->PlaySoundBtnClick();
        (me->*answer)();
      }
    };
  };
  bind("btn_ok", &UIPopupBase::OnPopupOk);
  bind("btn_cancel", &UIPopupBase::OnPopupCancel);
}

void UIPopupConsent::Init(bool privacyOptions) {
  if (!privacyOptions) return;
  if (engine::Transform* title = transform().Find("ui_bg/lbl_title"))
    if (auto* text = title->gameObject()->GetComponent<UILocaleText>()) text->SetFindKey("consent_options_title");
}

bool UIPopupConsent::OnKeyBack() {
  OnPopupCustom();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupConsent>("UIPopupConsent").Inherits<UIPopupBase>());

}  // namespace cardstead
