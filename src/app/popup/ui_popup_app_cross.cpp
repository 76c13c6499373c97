/*
 * Offers a visit to another game's store page and reports both the showing and the visit to
 * analytics. OnAwake sends the first event and binds the buttons; OK sends the second, opens the
 * link and then answers, while Cancel may be refused.
 */
#include "app/popup/ui_popup_app_cross.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "foundation/game_settings.h"
#include "online/firebase_analytics_manager.h"
#include "app/popup/popup_buttons.h"

namespace cardstead {

void UIPopupAppCross::OnAwake() {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("cross_popup");
  BindButton(btn_ok.get(), this, &UIPopupAppCross::OnClickOk);
  BindButton(btn_cancel.get(), this, &UIPopupAppCross::OnClickCancel);
}

void UIPopupAppCross::OnClickOk() {
  PlaySoundBtnClick();
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("cross_store");
  AppManager::OpenURL(GameSettings::Current().UrlAppCross);
  OnPopupOk();
}

void UIPopupAppCross::OnClickCancel() {
  // Tested before the sound, so a refused Cancel passes without any response.
  if (!isKeyBackUsed) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupAppCross>("UIPopupAppCross")
                       .Inherits<UIPopupBase>()
                       .Field("btn_ok", &UIPopupAppCross::btn_ok)
                       .Field("btn_cancel", &UIPopupAppCross::btn_cancel));

}  // namespace cardstead
