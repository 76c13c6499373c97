/*
 * Fills the update notice from the game's text table and answers its two buttons. OnAwake looks
 * the children up by name, sets a default message and binds the clicks, so SetUpdateForce has to
 * run after it to have a label and buttons to change. A child that was not found leaves its
 * reference null, and SetUpdateForce skips it.
 */
#include "app/popup/ui_popup_app_update.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "app/popup/popup_buttons.h"

namespace cardstead {

void UIPopupAppUpdate::OnAwake() {
  auto* ok = transform().Find("btn_ok");
  auto* cancel = transform().Find("btn_cancel");
  auto* text = transform().Find("Text");
  btn_ok = ok ? ok->gameObject() : nullptr;
  btn_cancel = cancel ? cancel->gameObject() : nullptr;
  label_message = text ? text->gameObject()->GetComponent<engine::UILabel>() : nullptr;
  // Pushed without SetUpdateForce (at start-up), the notice still says why it is there.
  if (label_message) label_message->SetText(DataManager::exportTextDic().GetGameText("app_newupdate").value_or(""));
  BindButton(btn_ok.get(), this, &UIPopupAppUpdate::OnClickOk);
  BindButton(btn_cancel.get(), this, &UIPopupAppUpdate::OnClickCancel);
}

void UIPopupAppUpdate::SetUpdateForce(bool is_force, const std::string& textKey) {
  std::string message = DataManager::exportTextDic().GetGameText("app_newupdate").value_or("");
  if (!textKey.empty()) {
    // An unknown key and a key with blank text both end up empty here, so the default message
    // stays rather than a blank notice.
    const std::string keyed = DataManager::exportTextDic().GetGameText(textKey).value_or("");
    if (!keyed.empty()) message = keyed;
  }
  if (label_message) label_message->SetText(message);
  if (btn_ok) btn_ok->SetActive(true);
  if (is_force) {
    if (btn_cancel) btn_cancel->SetActive(false);
    if (btn_ok) {
      // Only x changes: an OK button at (120, -80, 0) goes to (0, -80, 0), keeping its height and
      // depth.
      engine::Transform& t = btn_ok->transform();
      const engine::Vector3 at = t.localPosition();
      t.SetLocalPosition({0, at.y, at.z});
    }
  } else if (btn_cancel) {
    btn_cancel->SetActive(true);
  }
}

void UIPopupAppUpdate::OnClickOk() {
  PlaySoundBtnClick();
  AppManager::OpenURL(AppManager::UrlAppMarket());
}

void UIPopupAppUpdate::OnClickCancel() {
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupAppUpdate>("UIPopupAppUpdate").Inherits<UIPopupBase>());

}  // namespace cardstead
