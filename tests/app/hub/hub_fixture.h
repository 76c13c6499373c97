#pragma once
#include <memory>

#include "app/app_manager.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_common.h"

namespace hub_test {

// A headless engine on its own data folder with the hub started; Restart() simulates closing the
// app and starting it again on the same folder.
class HubFixture {
 public:
  HubFixture() { Restart(); }

  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<testing_support::TestEngine>(dir.path());
    cardstead::AppManager::Instance();  // as the intro scene does at boot
  }
  cardstead::AppManager& app() { return *cardstead::AppManager::Instance(); }
  testing_support::TestEngine& engine() { return *engine_; }

  // Frames for `seconds` of game time, rounded up.
  void Run(float seconds) { engine().Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
  // The message box on top of the popup stack; null when none is.
  static cardstead::UIPopupCommon* MessageBox() {
    return dynamic_cast<cardstead::UIPopupCommon*>(cardstead::UIPopupBase::CurrentPopup());
  }
  // Lets the box on top finish opening, taps its OK or Cancel button as a player would and lets
  // it close.
  void AnswerBox(bool ok) {
    cardstead::UIPopupCommon* box = MessageBox();
    if (!box) return;
    Run(0.4f);
    cardstead::UIButtonEvent::Get(ok ? box->trans_ok.get() : box->trans_no.get())->OnClick();
    Run(0.3f);
  }

  testing_support::TempDir dir;

 private:
  std::unique_ptr<testing_support::TestEngine> engine_;
};

}  // namespace hub_test
