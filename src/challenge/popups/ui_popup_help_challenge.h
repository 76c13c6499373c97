#pragma once
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIChallenge;

// The challenge screen's scripted guide: darkens the screen, lifts the object it talks about
// above the darkening, points at it and waits for taps. The start script explains the top
// information and the cards; the clear script leads into the shop. The scripts run on the
// screen's object and end by closing the overlay with Ok.
class UIPopupHelpChallenge : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> trans_bg, trans_panel, trans_text, trans_focus, trans_finger;
  engine::Ref<engine::UILabel> ui_text;
  engine::Ref<engine::UISprite> ui_focus;
  engine::Ref<engine::GameObject> btn_ok;
  bool is_click_ok = false;
  bool is_click_obj = false;
  // How long the clear script waits for the shop to come on top before it gives up.
  float shopWaitSeconds = 2;

  // Both run across frames on the screen `screen`; the overlay may be gone before they end.
  engine::Routine HelpChallengeStart(UIChallenge* screen);
  engine::Routine HelpChallengeClear(UIChallenge* screen);
  void OnClickBtnOk();
  void OnClickTargetObject() { is_click_obj = true; }

  void OnAwake() override;
  void OnStart() override;
  void OnDestoryPopup() override;
  // While the overlay lives a step may hold a lifted object: the key is taken and does nothing.
  bool OnKeyBack() override { return true; }
  void OnClickBackgroundPopup() override {}

 private:
  engine::Routine FadeIn();
  engine::Routine ShowText(const std::string& key);
  engine::Routine WaitOk();
  engine::Routine ShowTextAndWait(const std::string& key);
  engine::Routine Opening();
  void PlaceAt(engine::GameObject* marker, engine::Transform* target);
  engine::Vector3 textRest_{};
  bool blurOff_ = false;
};

}  // namespace cardstead
