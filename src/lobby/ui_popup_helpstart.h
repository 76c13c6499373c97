#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Animation;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace cardstead {

// "ui_popup_helpstart": the lobby's guided tours (the first start, the account backup) and the
// tour of the HUD's draw-one button. The opener starts one tour right after opening the popup.
// The tours never close on the back key: it counts as OK where a tour waits for OK.
class UIPopupHelpStart : public UIPopupBase {
 public:
  static constexpr std::array<const char*, 4> focusAniName{"tutorial_focus_gameselect", "tutorial_focus_option",
                                                           "tutorial_focus_coin", "tutorial_focus_login"};

  engine::Routine HelpStartProc();
  engine::Routine HelpBackupProc();
  engine::Routine HelpGameStartProc();
  void ShowLetterBox(bool is_show, bool instant, float duration);
  void OnClickBtnOk();
  void OnClickTargetObject() { is_click_obj = true; }
  void OnClickOneDraw() { is_OneDrawBtnClick_ok = true; }
  bool OnKeyBack() override;

  engine::Ref<engine::UIWidget> ui_box;
  engine::Ref<engine::UIWidget> ui_boxup, ui_boxdown;
  engine::Ref<engine::GameObject> trans_bg, btn_ok, ui_logo, trans_panel, trans_start, trans_coin, trans_star,
      trans_setting;
  engine::Ref<engine::UILabel> ui_text;
  engine::Ref<engine::GameObject> trans_gameinfo;
  engine::Ref<engine::UISprite> ui_focus;
  engine::Ref<engine::Animation> focusAni;
  engine::Ref<engine::GameObject> trans_finger;
  bool is_click_ok = false;
  bool is_click_obj = false;
  bool is_OneDrawBtnClick_ok = false;
  // The welcome card's scale-in has ended.
  bool gameInfoShown = false;

 protected:
  void OnAwake() override;
  void OnDestoryPopup() override;

 private:
  void Bind();
  // The dark background from clear to half over 0.8 s.
  void DarkenBackground();
  void ShowFocus(engine::Vector3 at, float w, float h, const char* clip);
  void HideFocus();
  engine::Routine StartSteps();
  engine::Routine BackupSteps();
  engine::Routine GameStartSteps();

  bool bound_ = false;
};

}  // namespace cardstead
