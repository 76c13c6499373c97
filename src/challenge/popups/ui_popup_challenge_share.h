#pragma once
#include <functional>

#include "challenge/popups/ui_popup_challenge_reward.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_label.h"
#include "foundation/shared_records.h"

namespace engine {
class Texture;
}

namespace cardstead {

// A square card of the finished week rendered off screen and handed to one share target; it lives
// for one share and destroys itself after the outcome.
class UIPopupChallengeShare : public engine::Component {
 public:
  static constexpr int kSize = 1024;

  engine::Ref<engine::UILabel> rankLabel, winLabel, pointLabel;
  engine::Ref<engine::Camera> renderCam;
  ShareType shareType = ShareType::Twitter;
  // The last share's outcome and text, for the callers' checks.
  static inline int lastShareCode = 0;
  static inline std::string lastShareText;

  void Init();
  void ScreenCapture(const CChallengeRewardData& data, ShareType sType);
  void OnShareComplete(const CError& result);

  // The share text: "#" and the app's name without spaces.
  static std::string ShareText(const std::string& appName);
  static std::string GetErrorMessage(int code);

 private:
  engine::Routine ScreenCaptureRoutine(std::function<void(const engine::Texture*)> completion);
  void Share(const engine::Texture* picture);
};

}  // namespace cardstead
