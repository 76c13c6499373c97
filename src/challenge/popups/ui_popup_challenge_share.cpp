/*
 * Draws a finished week's rank, special clears and points into a square picture and hands it to
 * the chosen share target. ScreenCapture binds the parts, fills the labels and starts a routine
 * that captures at the end of the frame. Share then passes picture and text to the device, whose
 * answer arrives in OnShareComplete. That step destroys the object, so a path that skipped it
 * would leave the card in the scene.
 */
#include "challenge/popups/ui_popup_challenge_share.h"

#include <algorithm>

#include "app/device/native_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "foundation/screen_capture.h"
#include "ui/child_find.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Spaces would cut a hashtag short: "My Game" becomes "#MyGame".
std::string UIPopupChallengeShare::ShareText(const std::string& appName) {
  std::string text = "#" + appName;
  std::erase(text, ' ');
  return text;
}

// Codes 1 and -1 share one text. Any other code gives an empty string, which OnShareComplete takes
// as no message to show.
std::string UIPopupChallengeShare::GetErrorMessage(int code) {
  return code == 1 || code == -1 ? FoundationTables::GameText().TextOrKey("share_error_not_installed") : std::string();
}

void UIPopupChallengeShare::Init() {
  engine::Transform& t = transform();
  rankLabel = Child<engine::UILabel>(t, "root/myRanking/value");
  winLabel = Child<engine::UILabel>(t, "root/specialChallenge/value");
  pointLabel = Child<engine::UILabel>(t, "root/challengePoint/value");
  renderCam = Child<engine::Camera>(t, "Cam");
}

void UIPopupChallengeShare::ScreenCapture(const CChallengeRewardData& data, ShareType sType) {
  Init();
  shareType = sType;
  // Plain digits, no group separators.
  if (rankLabel) rankLabel->SetText(std::to_string(data.rank));
  if (winLabel) winLabel->SetText(std::to_string(data.specialStageClearCount));
  if (pointLabel) pointLabel->SetText(std::to_string(data.totalGetPoint));
  StartRoutine(ScreenCaptureRoutine([this](const engine::Texture* picture) { Share(picture); }));
}

engine::Routine UIPopupChallengeShare::ScreenCaptureRoutine(std::function<void(const engine::Texture*)> completion) {
  // One unit per pixel over 1024 x 1024 units of the UI.
  if (renderCam) renderCam->SetOrthographicSize(static_cast<float>(kSize) / static_cast<float>(engine::UIRoot::kDesignHeight));
  // The labels were set earlier in this frame, so the capture waits for its end.
  co_await engine::EndOfFrame();
  std::shared_ptr<engine::Texture> picture =
      renderCam ? CaptureCameras({renderCam.get()}, kSize, kSize) : std::shared_ptr<engine::Texture>();
  if (!picture) engine::Log::Warning("share card: nothing was captured");
  // The picture goes with this routine at the end of the frame; the share reads it before then.
  completion(picture.get());
}

void UIPopupChallengeShare::Share(const engine::Texture* picture) {
  NativeManager* native = NativeManager::Instance();
  const std::string text = ShareText(FoundationTables::GameText().TextOrKey("app_name"));
  lastShareText = text;
  engine::Ref<UIPopupChallengeShare> self(this);
  auto done = [self](CError result) {
    if (self) self->OnShareComplete(result);
  };
  // Reported as code -1, so the player sees a message and the card is still destroyed.
  if (!native) {
    OnShareComplete(CError::Fail(-1, "no device"));
    return;
  }
  switch (shareType) {
    case ShareType::Twitter: native->ShareTwitter(text, picture, done); break;
    case ShareType::Facebook: native->ShareFacebook(text, picture, done); break;
    case ShareType::Instagram: native->ShareInstagram(text, picture, done); break;
  }
}

// Records the outcome, shows an error box if there is a text for it, and ends the card. The box is
// a popup of its own and its handler captures nothing, so it can outlive the card.
void UIPopupChallengeShare::OnShareComplete(const CError& result) {
  lastShareCode = result.success ? 0 : result.code;
  const std::string message = result.success ? std::string() : GetErrorMessage(result.code);
  if (!message.empty())
    if (UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::Ok)) {
      box->SetPopupText(message);
      box->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    }
  engine::Destroy(gameObject());
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeShare>("UIPopupChallengeShare"));

}  // namespace cardstead
