/*
 * Opens the privacy page on Ok and answers Cancel on Close. The first Ok asks the GDPR consent
 * service for the address, and its answer is stored in privacy_url before the page opens; later
 * ones use the stored address. Both handlers do nothing, not even the click sound, while
 * IsCanTouch is false.
 */
#include "online/ui_popup_data_privacy.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "online/gdpr.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupDataPrivacy::OnAwake() {
  engine::Ref<UIPopupDataPrivacy> self(this);
  auto bind = [&](const char* path, void (UIPopupDataPrivacy::*handler)()) {
    engine::Transform* button = transform().Find(path);
    if (!button) return;
    UIButtonEvent::Get(button->gameObject())->onClick = [self, handler] {
      if (UIPopupDataPrivacy* me = self.get()) (me->*handler)();
    };
  };
  bind("btn_ok", &UIPopupDataPrivacy::OnClickOk);
  bind("btn_close", &UIPopupDataPrivacy::OnClickClose);
}

void UIPopupDataPrivacy::OnClickOk() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  if (privacy_url) {
    AppManager::OpenURL(*privacy_url);
    return;
  }
  // Without a GDPR instance there is nobody to ask, so the click ends here and the popup stays
  // open.
  GDPR* consent = GDPR::Instance();
  if (!consent) return;
  engine::Ref<UIPopupDataPrivacy> self(this);
  // No answer, nothing opens; an answer after the popup closed is dropped with it.
  consent->Consent().FetchPrivacyUrl([self](const std::string& url) {
    UIPopupDataPrivacy* me = self.get();
    if (!me) return;
    me->privacy_url = url;
    AppManager::OpenURL(url);
  });
}

void UIPopupDataPrivacy::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupDataPrivacy>("UIPopupDataPrivacy").Inherits<UIPopupBase>());

}  // namespace cardstead
