#pragma once
#include "engine/core/game_object.h"
#include "engine/ui/ui_input.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class AppManager;
class DataManager;

// Deletes the linked player's cloud copy and then the local records, once the player has typed
// the confirmation word; the app then starts as for a new player.
class UIPopupGameLeave : public UIPopupBase {
 public:
  static constexpr const char* kConfirmWord = "OK";

  engine::Ref<engine::UIInput> ui_input;
  engine::Ref<engine::GameObject> btn_ok, btn_close;
  AppManager* appManager = nullptr;
  DataManager* dataManager = nullptr;

  // The typed word under an ordinal comparison that ignores case; nothing is trimmed.
  static bool IsConfirmWord(const std::string& text);
  // Every local record the deletion removes: the player's, the system's, the saved deal and the
  // season event's, so the restart cannot resume the deleted player's game.
  static void DeleteLocalRecords();

  void OnClickBtnClose();
  void OnClickBtnOk();
  void UserDataDeleteProc();
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;

 private:
  void OnDeleteAnswer(bool success);
};

}  // namespace cardstead
