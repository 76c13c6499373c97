#pragma once
#include <optional>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "foundation/records_challenge.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A lost challenge deal: retry it (Ok, param 1) or leave (Ok, param 0). Its title and buttons
// appear one after another; until they have, only the quit button closes it.
class UIPopupChallengeFail : public UIPopupBase {
 public:
  static constexpr float kStep = 0.15f;

  engine::Ref<engine::GameObject> retryBtn, exitBtn, title, retryLabel;
  std::optional<CChallengeGameData> _stageData;
  bool _bgClick = false;
  bool isCanClose = false;

  void OnClick();
  void OnClickRetry();
  void OnClickExit();
  bool OnKeyBack() override;
  void GoToForceLobby();
  void OnClickBackgroundPopup() override { OnClick(); }

 protected:
  void OnAwake() override;

 private:
  engine::Routine ResultSequence();
  engine::Routine TitleRoutine();
  static bool Playing(engine::GameObject* go);
};

}  // namespace cardstead
