/*
 * Guards the deletion of a player's data behind a typed word. A matching word locks the popup and
 * sends the delete request; the answer unlocks it again. Local records go only after the server
 * reports success and the player has answered the closing message, so a failed request leaves them
 * in place for another try.
 */
#include "lobby/setting/ui_popup_game_leave.h"

#include <cctype>

#include "app/app_manager.h"
#include "engine/core/prefs.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "lobby/setting/ui_tab_control_home.h"
#include "online/network_manager.h"
#include "ui/ui_button_event.h"

namespace cardstead {
// Only the typed text is raised to capitals, so kConfirmWord itself must be written in capitals.
// "ok" and "Ok" pass; "ok " fails on its length.
bool UIPopupGameLeave::IsConfirmWord(const std::string& text) {
  const std::string word = kConfirmWord;
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(word[i])) return false;
  return true;
}

void UIPopupGameLeave::DeleteLocalRecords() {
  DataManager::DeletePrefsData(PrefsDefine::GameControl);
  DataManager::DeletePrefsData(PrefsDefine::UserSeason);
  // Saved once, after both deletions.
  engine::Prefs::Save();
}

void UIPopupGameLeave::OnAwake() {
  engine::Transform& t = transform();
  appManager = AppManager::Instance();
  dataManager = DataManager::Instance();
  if (engine::Transform* in = t.Find("ui_contents/ui_input")) ui_input = in->gameObject()->GetComponent<engine::UIInput>();
  if (engine::Transform* ok = t.Find("ui_contents/btn_ok")) btn_ok = ok->gameObject();
  if (engine::Transform* close = t.Find("ui_bg/btn_close")) btn_close = close->gameObject();
  engine::Ref<UIPopupGameLeave> self(this);
  if (btn_ok)
    UIButtonEvent::Get(btn_ok.get())->onClick = [self] {
      if (self) self->OnClickBtnOk();
    };
  if (btn_close)
    UIButtonEvent::Get(btn_close.get())->onClick = [self] {
      if (self) self->OnClickBtnClose();
    };
}

void UIPopupGameLeave::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

// Refused while a delete request is running, because UserDataDeleteProc clears both flags.
bool UIPopupGameLeave::OnKeyBack() {
  if (!isKeyBackUsed || !IsCanTouch()) return false;
  return UIPopupBase::OnKeyBack();
}

void UIPopupGameLeave::OnClickBtnOk() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  if (IsConfirmWord(ui_input ? ui_input->value() : "")) {
    UserDataDeleteProc();
    return;
  }
  // After a wrong word the input is emptied once the message is answered, unless the popup has
  // gone by then.
  engine::Ref<UIPopupGameLeave> self(this);
  UIPopupSetting::UITabControlHome::ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("input_fail"), [self](UIPopupBase*) {
    if (self && self->ui_input) self->ui_input->SetValue("");
  });
}

// Input is locked before the request goes out, so a second tap on OK cannot send another.
// OnDeleteAnswer is the one place that unlocks it.
void UIPopupGameLeave::UserDataDeleteProc() {
  SetIsCanTouch(false);
  SetIsKeyBackUsed(false);
  if (appManager) appManager->SetShowProgress(true);
  // The server copy is addressed by the linked account's id; the server checks that the caller
  // owns it.
  const std::string syncId = appManager ? appManager->UserSystem().syncID.value_or("") : "";
  NetworkManager* net = NetworkManager::Instance();
  // Without a network manager the failure takes the same route as a failed request, so the lock
  // and the progress display are still undone.
  if (!net) {
    OnDeleteAnswer(false);
    return;
  }
  engine::Ref<UIPopupGameLeave> self(this);
  net->ApiUserDataDelete(syncId, [self](const ApiResult& result, const std::optional<BaseNotify>&) {
    if (self) self->OnDeleteAnswer(result.success);
  });
}

// Unlocks first, whatever the result, so the popup is usable again when the failure message
// closes.
void UIPopupGameLeave::OnDeleteAnswer(bool success) {
  SetIsCanTouch(true);
  SetIsKeyBackUsed(true);
  if (appManager) appManager->SetShowProgress(false);
  if (!success) {
    UIPopupSetting::UITabControlHome::ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("fail_connection"));
    return;
  }
  // This callback captures nothing, so it still works if the popup is destroyed before the message
  // is answered. The records are removed before the app is told to delete its user data.
  UIPopupSetting::UITabControlHome::ShowPopupMessage(UIPopupPrefab::Ok, FoundationTables::GameText().TextOrKey("game_leave_complete"), [](UIPopupBase*) {
    DeleteLocalRecords();
    if (AppManager* app = AppManager::Instance()) app->UserDataDelete(true);
  });
}

CARDSTEAD_REGISTER(engine::Register<UIPopupGameLeave>("UIPopupGameLeave").Inherits<UIPopupBase>());

}  // namespace cardstead
