/*
 * Runs two small challenge popups: one offers a refresh for stars or for watching an ad, the other
 * tells how many ad views for free points are left. Both bind their buttons and fill their labels
 * in OnAwake, from the tuning values and the user's records. The refresh popup only reports the
 * choice, as Ok with 1 for the price or 2 for the ad; it takes no stars and refreshes nothing
 * itself.
 */
#include "challenge/popups/ui_popup_challenge_choice.h"

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_noads.h"

namespace cardstead {
namespace {

// Falls back to the built-in defaults when there is no database object, so the labels always have
// numbers to show.
CChallengeBaseData Tuning() {
  const auto* db = engine::FindObjectOfType<FirebaseDatabaseManager>();
  return db ? db->_challengeBaseData : CChallengeBaseData::Defaults();
}

// A path that is not found leaves its button unbound without an error. The handler goes through a
// tracked reference, so a late click on a destroyed popup is ignored.
template <class P>
void Bind(engine::Transform& root, const char* path, P* popup, void (P::*handler)()) {
  engine::GameObject* go = Node(root, path);
  if (!go) return;
  engine::Ref<P> self(popup);
  UIButtonEvent::Get(go)->AddClickEvent([self, handler] {
    if (self) (self.get()->*handler)();
  });
}

}  // namespace

void UIPopupChallengeRefresh::OnAwake() {
  engine::Transform& root = transform();
  Bind(root, "Close", this, &UIPopupChallengeRefresh::OnClickBtnClose);
  Bind(root, "Btn", this, &UIPopupChallengeRefresh::OnClickBtnPrice);
  Bind(root, "AdsBtn", this, &UIPopupChallengeRefresh::OnClickBtnAds);
  priceLabel = Child<engine::UILabel>(root, "Btn/price");
  starLabel = Child<engine::UILabel>(root, "MyStar/InBg/Label");
  // Read once: a tuning that changes while the popup is open does not change its offer.
  refreshPoint = Tuning().refreshPrice;
  if (priceLabel) priceLabel->SetText(FormatN0(refreshPoint));
  AppManager* app = AppManager::Instance();
  // Written once on opening; the balance does not follow later changes.
  if (starLabel) starLabel->SetText(FormatN0(app ? app->UserItem().star : 0));
}

void UIPopupChallengeRefresh::OnClickBtnPrice() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Ok, 1, {});
}

void UIPopupChallengeRefresh::OnClickBtnAds() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  // With no ad ready the notice opens instead, and this popup sends no message, so the price
  // button can still be used.
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::CHALLENGE_STAGE_REFRESH);
    return;
  }
  engine::Ref<UIPopupChallengeRefresh> self(this);
  // The answer comes after the ad, when the popup may be gone. Then, or if the ad did not succeed,
  // no choice is sent and nothing is logged.
  ads->ShowAds([self](bool success) {
    if (!success || !self) return;
    self->OnMessageParam(UIPopupMsg::Ok, 2, {});
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("CHALLENGE_STAGE_REFRESH", "value", 1);
    if (AppEventLog* ev = AppEventLog::Instance()) ev->SendEvent(APP_EVENT::ADS_CHALLENGE_REFRESH);
  });
}

void UIPopupChallengeRefresh::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Cancel, 0, {});
}

// Answers true even when touch is off and OnClickBtnClose ignored the call.
bool UIPopupChallengeRefresh::OnKeyBack() {
  OnClickBtnClose();
  return true;
}

void UIPopupChallengeFreePoint::OnAwake() {
  engine::Transform& root = transform();
  Bind(root, "Top/close", this, &UIPopupChallengeFreePoint::OnClickBtnClose);
  content = Child<engine::UILabel>(root, "Content");
  limitLabel = Child<engine::UILabel>(root, "Top/Label");
  const CChallengeBaseData tuning = Tuning();
  AppManager* app = AppManager::Instance();
  const int watched = app ? app->UserChallenge().showAdsCount : 0;
  const auto& text = FoundationTables::GameText();
  // The views left come first and the limit second: a limit of 5 with 2 watched fills in 3 and 5.
  if (limitLabel)
    limitLabel->SetText(FillArgs(text.TextOrKey("clg_point_limit"),
                                 {std::to_string(tuning.freePointCount - watched), std::to_string(tuning.freePointCount)}));
  if (content) content->SetText(FillArgs(text.TextOrKey("clg_free_point_info"), {std::to_string(tuning.adsPoint)}));
}

void UIPopupChallengeFreePoint::OnClickBtnClose() {
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeRefresh>("UIPopupChallengeRefresh").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeFreePoint>("UIPopupChallengeFreePoint").Inherits<UIPopupBase>());

}  // namespace cardstead
