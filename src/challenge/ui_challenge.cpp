/*
 * Pushes an outcome popup by template name, hands it the stage (and the mission text for a result)
 * once the push has succeeded, and returns it; a null push comes back as null.
 */
#include "challenge/ui_challenge.h"

#include "ui/ui_popup_push.h"
#include "challenge/ui_popup_challenge_result.h"

namespace cardstead {

UIPopupBase* UIChallenge::OpenChallengeResult(const std::optional<CChallengeGameData>& stage,
                                              const std::string& missionText) {
  auto* popup = PushAppPopup<UIPopupChallengeResult>("ui_popup_challenge_result");
  if (popup) popup->Init(stage, missionText);
  return popup;
}

UIPopupBase* UIChallenge::OpenChallengeFail(const std::optional<CChallengeGameData>& stage) {
  auto* popup = PushAppPopup<UIPopupChallengeFail>("ui_popup_challenge_fail");
  if (popup) popup->stageData = stage;
  return popup;
}

}  // namespace cardstead
