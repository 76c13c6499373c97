#pragma once
#include <functional>
#include <memory>

#include "foundation/singleton.h"
#include "platform/consent.h"

namespace cardstead {

// The consent step before play: asks the consent service for the player's status and lets it
// show its form when one is needed. The step always ends with its callback, whatever the
// outcome, so start-up never stops here.
class GDPR : public ComponentSingleton<GDPR> {
 public:
  // The service used from now on; without one the desktop layer is made from the settings.
  void SetConsent(std::shared_ptr<platform::IConsent> consent) { _consent = std::move(consent); }
  platform::IConsent& Consent();

  // Starts the step; `callback` runs once when it ends.
  void GDPRCheckStart(std::function<void()> callback);
  // True unless the service reports that no consent is required (the settings screen's
  // privacy options button).
  bool RecheckActiveGDPR();
  // The privacy options form again; an answer that allows ads starts them.
  void ShowPrivacyOptionsForm();
  bool CheckActiveGDPR();
  void GDPRReset();
  void CallBackSetting(std::function<void()> callback) { LoadCallBack = std::move(callback); }
  // Ads may be requested: consent obtained or not required.
  bool CanRequestAds() { return Consent().CanRequestAds(); }

  // The pending end-of-step callback; run at most once, then forgotten.
  std::function<void()> LoadCallBack;

 protected:
  void Init() override {}

 private:
  void RunCallBack();
  std::shared_ptr<platform::IConsent> _consent;
};

}  // namespace cardstead
