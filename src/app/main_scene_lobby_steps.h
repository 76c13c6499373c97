#pragma once
// Small helpers shared by the arrival chain's files (main_scene_lobby*.cpp).
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "online/firebase_analytics_manager.h"
#include "shop/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace cardstead::lobby_steps {

inline bool PopupsOpen() { return UIPopupBase::PopupCount() > 0; }
// A close callback that only removes the popup.
inline void PopOnAnswer(UIPopupBase* popup) {
  if (popup) popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}
inline void SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES step) {
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendFunnel(step, 0);
}
inline void SendTutorialEvent(AppManager* app, AppsFlyerTutorialEvent event) {
  if (app) app->UserInfo().appsFlyerLog.SendTutorialEvent(event);
}
// The typed popup, or null when the template is missing or holds another popup.
template <class T>
T* PushTyped(UIPopupBase* pushed) {
  if (auto* typed = dynamic_cast<T*>(pushed)) return typed;
  if (pushed) UIPopupBase::Pop(pushed);
  return nullptr;
}
// Opens "ui_popup_unlocknoti" on the given looks; a missing template skips the notice.
UIPopupBase* OpenUnlockNoti(MainScene& scene, std::vector<UnlockItemInfo> looks);
// The wallet's collection notice ("ui_popup_card_collection_reward") when a completed collection
// waits; whether a popup opened. (The wallet's record cannot open popups itself.)
bool ShowCollectionNoti(MainScene& scene);

}  // namespace cardstead::lobby_steps
