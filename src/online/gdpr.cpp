/*
 * Runs the consent step at start and answers later questions about it. GDPRCheckStart stores the
 * caller's callback, updates the consent information, then lets the service show its form if one
 * is required; when that ends without an error the ads service is brought up. The callback runs
 * after success and after errors alike, so start-up goes on without consent. The privacy options
 * form can start the ads later.
 */
#include "online/gdpr.h"

#include "ui/ui_popup_push.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/game_settings.h"
#include "online/ads_manager.h"
#include "online/ui_popup_consent.h"

namespace cardstead {
namespace {

// The desktop form is our own popup; its buttons give the answer.
void ShowConsentForm(bool privacyOptions, std::function<void(platform::ConsentChoice)> answer) {
  auto* form = PushAppPopup<UIPopupConsent>(UIPopupConsent::kTemplate);
  // If the popup cannot be made, the question is still answered, as dismissed, so the consent
  // service is not left waiting.
  if (!form) {
    answer(platform::ConsentChoice::Dismissed);
    return;
  }
  form->Init(privacyOptions);
  form->onPopupMessage = [answer = std::move(answer)](UIPopupBase* closed) {
    const UIPopupMsg msg = closed->popupParam.msg;
    UIPopupBase::Pop(closed);
    answer(msg == UIPopupMsg::Ok       ? platform::ConsentChoice::Consented
           : msg == UIPopupMsg::Cancel ? platform::ConsentChoice::Declined
                                       : platform::ConsentChoice::Dismissed);
  };
}

}  // namespace

platform::IConsent& GDPR::Consent() {
  // The options are read once, on first use; settings changed afterwards do not reach the service
  // already made.
  if (!_consent) {
    const GameSettings& settings = GameSettings::Current();
    platform::DesktopConsent::Options options;
    options.status = settings.ConsentStatus;
    const engine::Engine* engine = engine::Engine::current();
    if (engine && !engine->options().dataDir.empty()) options.file = engine->options().dataDir / "consent.json";
    options.privacyUrl = settings.DataPrivacyUrl;
    auto desktop = std::make_shared<platform::DesktopConsent>(std::move(options));
    desktop->SetForm(&ShowConsentForm);
    _consent = std::move(desktop);
  }
  return *_consent;
}

void GDPR::GDPRCheckStart(std::function<void()> callback) {
  LoadCallBack = std::move(callback);
  // The replies may come after this component is gone. They hold a reference that is tested at
  // each step, and in that case the stored callback is not run.
  engine::Ref<GDPR> self(this);
  Consent().RequestInfoUpdate([self](const platform::ConsentError& error) {
    GDPR* me = self.get();
    if (!me) return;
    // Without updated information no form is shown and the ads are not started here.
    if (error) {
      engine::Log::Error("consent: the consent information did not update: " + *error);
      me->RunCallBack();
      return;
    }
    me->Consent().LoadAndShowFormIfRequired([self](const platform::ConsentError& formError) {
      GDPR* again = self.get();
      if (!again) return;
      if (formError) {
        engine::Log::Warning("consent: the consent form failed: " + *formError);
      } else {
        // Its first access creates and starts the ads service.
        AdsManager::Instance();
      }
      again->RunCallBack();
    });
  });
}

void GDPR::RunCallBack() {
  // Emptied before the call, so the callback can itself start a new check without its new callback
  // being wiped, and a second run finds nothing to call.
  std::function<void()> callback = std::move(LoadCallBack);
  LoadCallBack = nullptr;
  if (callback) callback();
}

// Broader than CheckActiveGDPR: a status that is neither not required, required nor obtained
// counts as active here but not there.
bool GDPR::RecheckActiveGDPR() { return Consent().Status() != platform::ConsentStatus::NotRequired; }

bool GDPR::CheckActiveGDPR() {
  const platform::ConsentStatus status = Consent().Status();
  return status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained;
}

void GDPR::ShowPrivacyOptionsForm() {
  engine::Ref<GDPR> self(this);
  Consent().ShowPrivacyOptionsForm([self](const platform::ConsentError& error) {
    GDPR* me = self.get();
    if (!me) return;
    if (error) {
      engine::Log::Warning("consent: the privacy options form failed: " + *error);
      return;
    }
    // Ads wait for consent; an answer that allows them starts them now.
    if (me->CanRequestAds())
      if (AdsManager* ads = AdsManager::Instance()) ads->InitAds();
  });
}

void GDPR::GDPRReset() { Consent().Reset(); }

}  // namespace cardstead
