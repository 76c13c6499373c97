/*
 * Sends named events to an attribution layer that is created on first use. Each SendEvent form
 * builds a name and ends in Track, which looks up the event's token through AdjustManager and
 * passes both on. A first open reported before InitAppEvent is held in isFirstOpen, then sent
 * after Start and ahead of "af_app_open". MilestoneSender brings the player record's events onto
 * the same path.
 */
#include "online/app_event_log.h"

#include "foundation/records_events.h"
#include "foundation/string_extension.h"
#include "online/adjust_manager.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {
namespace {

// The player record's milestones go to attribution and, under the same names, to analytics.
class MilestoneSender final : public IAppsFlyerLogSender {
 public:
  void SendFirstOpen() override {
    if (AppEventLog* log = AppEventLog::Instance()) log->SendFirstOpen();
  }
  void SendEvent(const std::string& key) override {
    if (AppEventLog* log = AppEventLog::Instance()) log->SendEvent(key);
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog(key, {{"value", 1}});
  }
};

}  // namespace

void AppEventLog::InstallMilestoneSender() {
  // Static, because only its address is handed over and it must outlive this call.
  static MilestoneSender sender;
  UserAppsFlyerLog::Sender() = &sender;
}

// The enumerator's name in lower case after "st_"; a value without a name gives just "st_".
std::string AppEventLog::AppEventName(APP_EVENT app_event) {
  return "st_" + StringExtension::ToLowerAscii(EnumName(app_event).value_or(""));
}

platform::IAttribution& AppEventLog::Attribution() {
  if (!_attribution) _attribution = std::make_shared<platform::DesktopAttribution>();
  return *_attribution;
}

void AppEventLog::InitAppEvent() {
  // A second call must not start the layer or report the app opening again.
  if (is_init) return;
  AdjustManager* config = AdjustManager::Instance();
  Attribution().Start({config ? config->GetAppToken() : std::string(),
                       config ? config->GetAdjustEnvironment() : std::string()});
  if (isFirstOpen) {
    isFirstOpen = false;
    Track("first_open");
  }
  Track("af_app_open");
  is_init = true;
}

void AppEventLog::SendFirstOpen() {
  if (is_init)
    Track("first_open");
  else
    isFirstOpen = true;
}

void AppEventLog::Track(const std::string& name, const platform::AttributionParams& params) {
  AdjustManager::Instance();  // the token table is filled when the configuration starts
  // An event without a token is still sent, with an empty token.
  Attribution().TrackEvent(name, AdjustManager::FindEventToken(name).value_or(""), params);
}

void AppEventLog::SendEvent(const std::string& event_name) { Track(event_name); }

void AppEventLog::SendEvent(APP_EVENT app_event) { Track(AppEventName(app_event)); }

void AppEventLog::SendEvent(APP_EVENT app_event, int val) {
  Track(AppEventName(app_event), {{"af_param_1", std::to_string(val)}});
}

void AppEventLog::SendEvent(APP_EVENT app_event, const std::string& val1, int val2) {
  Track(AppEventName(app_event), {{"af_param_1", val1}, {"af_param_2", std::to_string(val2)}});
}

// The name is lower-cased first: "Banner" gives "af_ads_banner".
void AppEventLog::SendEventAds(const std::string& ads_name) { Track("af_ads_" + StringExtension::ToLowerAscii(ads_name)); }

}  // namespace cardstead
