/*
 * Hooks up two optional buttons when the popup wakes and cancels the popup from either the close
 * button or the back key. The test button only counts presses until a threshold, then hands a
 * notification with a randomly picked text to the native layer.
 */
#include "app/popup/ui_popup_tier.h"

#include "app/device/native_manager.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupTier::OnAwake() {
  if (engine::Transform* eff = transform().Find("cards/6/effObj")) eff->gameObject()->SetActive(false);
  // Both click handlers keep this reference and test it before each call, so a click that finds
  // the popup gone does nothing.
  engine::Ref<UIPopupTier> self(this);
  if (engine::Transform* close = transform().Find("Close"))
    UIButtonEvent::Get(close->gameObject())->onClick = [self] {
      if (self) self->OnClickClose();
    };
  if (engine::Transform* test = transform().Find("TestBtn"))
    UIButtonEvent::Get(test->gameObject())->onClick = [self] {
      if (self) self->OnClickTest();
    };
}

void UIPopupTier::OnClickClose() {
  PlaySoundBtnClick();
  OnPopupCancel();
}

bool UIPopupTier::OnKeyBack() {
  OnPopupCancel();
  return true;
}

void UIPopupTier::OnClickTest() {
  // Presses 1 to 10 return here; at the eleventh, 11 < 11 is false, and the reset below starts the
  // next round from zero.
  if (++test_count < kTestPresses) return;
  test_count = 0;
  const GameTextTable& texts = FoundationTables::GameText();
  const std::string key = "noti_daily" + std::to_string(engine::Random::Range(1, 4));
  if (NativeManager* native = NativeManager::Instance())
    native->SetLocalNotification(kTestNotificationId, texts.GetGameText("app_name").value_or(""),
                                 texts.GetGameText(key).value_or("") + "..", 10);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupTier>("UIPopupTier").Inherits<UIPopupBase>());

}  // namespace cardstead
