/*
 * Drives each ad unit through request, load, show and close, and pays out rewarded showings.
 * InitAds registers this object as the layer's listener; the reports that come back move the
 * AdsInfo states, and those states decide which requests and showings are accepted. Failed loads
 * are asked for again after a growing delay. An interstitial finishes in OnAdHidden, while a
 * rewarded showing is followed by RewardCompleteProc, which polls the unit's state and calls back.
 */
#include "online/ads_manager.h"

#include <algorithm>

#include "app/app_manager.h"
#include "foundation/farm_gates.h"
#include "ui/ui_popup_push.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/date_time.h"
#include "foundation/game_settings.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "online/gdpr.h"

namespace cardstead {

// A failure raises the attempt count and only a load resets it. REQUEST clears the error but keeps
// the count, so the delay goes on growing over repeated failures.
void AdsInfo::SetState(ADS_STATE value) {
  state = value;
  if (value == ADS_STATE::FAIL) {
    ++retryAttempt;
  } else if (value == ADS_STATE::LOAD) {
    msg.clear();
    code = 0;
    retryAttempt = 0;
  } else if (value == ADS_STATE::REQUEST) {
    msg.clear();
    code = 0;
  }
}

// SetState(FAIL) has already counted the failure, so the first one gives 1 << 1. The clamp keeps
// the shift at 7 or less however long the failures go on.
float AdsInfo::GetRetryDelay() const { return static_cast<float>(1 << std::clamp(retryAttempt, 0, 7)); }

void AdsManager::SetAds(std::shared_ptr<platform::IAds> ads) {
  // The old layer is shared and may live on elsewhere, so it must stop reporting here.
  if (_ads) _ads->SetListener(nullptr);
  _ads = std::move(ads);
  // Delayed requests from the earlier start would otherwise reach the new layer.
  StopAllRoutines();
  // A fresh start: nothing of this service outlives a run.
  _isInitAds = false;
  _ShowFullBannerCount = 0;
  bannerInfo = {};
  interstitailInfo = {};
  rewardInfoList.clear();
  currentRewardIndex = 0;
  onCompleteInterstitail = nullptr;
  ResetShowAdsTime();
  if (IsInit) InitAds();
}

// Does its work once per start. A missing GDPR instance does not hold it back; a refusal leaves
// _isInitAds false, so a later call can try again.
void AdsManager::InitAds() {
  if (_isInitAds) return;
  // Nothing is asked of the ads layer before consent allows it.
  if (GDPR* consent = GDPR::Instance(); consent && !consent->CanRequestAds()) {
    // Logged once, however often InitAds is called while consent is pending.
    if (!_reportedNoConsent) engine::Log::Info("ads: waiting for consent before any request");
    _reportedNoConsent = true;
    return;
  }
  // Set before Initialize, because the Request methods refuse to work without it and
  // OnSdkInitialized calls them.
  _isInitAds = true;
  const GameSettings& settings = GameSettings::Current();
  // A layer handed over by SetAds is kept; the desktop one only fills the gap.
  if (!_ads) {
    platform::DesktopAds::Options options;
    options.failLoads = settings.AdsLoadFails;
    _ads = std::make_shared<platform::DesktopAds>(options);
  }
  _bannerId = settings.AdsBannerUnitId;
  _interstitialAdUnit = settings.AdsInterstitialUnitId;
  _rewardAdUnit = settings.AdsRewardedUnitId;
  bannerInfo = {};
  bannerInfo.adsId = _bannerId;
  interstitailInfo = {};
  interstitailInfo.adsId = _interstitialAdUnit;
  rewardInfoList.clear();
  rewardInfoList.push_back({});
  rewardInfoList.back().adsId = _rewardAdUnit;
  // The listener is in place before Initialize so that the initialization report reaches
  // OnSdkInitialized.
  _ads->SetListener(this);
  _ads->SetSdkKey(settings.AdsSdkKey);
  AppManager* app = AppManager::Instance();
  _ads->SetUserId(app ? app->GetUserId() : std::string());
  _ads->Initialize();
}

// The layer holds a plain pointer to this object and may outlive it.
void AdsManager::OnDestroy() {
  if (_ads) _ads->SetListener(nullptr);
}

void AdsManager::OnSdkInitialized() { RequestAds(0); }

// The layer is checked after the wait, since the ask functions use _ads without a check of their
// own.
engine::Routine AdsManager::RequestProc(float delay, std::function<void()> ask) {
  if (delay > 0) co_await engine::Seconds(delay);
  if (_ads) ask();
}

void AdsManager::RequestAds(float delay) {
  RequestBanner(delay);
  RequestInterstitial(delay);
  RequestRewardVideo(delay);
}

void AdsManager::RequestBanner(float delay) {
  if (!_isInitAds || (bannerInfo.state != ADS_STATE::NONE && !bannerInfo.IsFail())) return;
  // Marked as requested before the delay starts, so further calls during the wait are turned away.
  bannerInfo.SetState(ADS_STATE::REQUEST);
  StartRoutine(RequestProc(delay, [this] { _ads->CreateBanner(_bannerId, {0, 0, 0, 1}); }));
}

void AdsManager::RequestInterstitial(float delay) {
  const ADS_STATE s = interstitailInfo.state;
  // CLOSE is accepted here, unlike for the banner: a shown interstitial is used up and needs a new
  // load.
  if (!_isInitAds || !(s == ADS_STATE::NONE || s == ADS_STATE::FAIL || s == ADS_STATE::CLOSE)) return;
  interstitailInfo.SetState(ADS_STATE::REQUEST);
  StartRoutine(RequestProc(delay, [this] { _ads->LoadInterstitial(_interstitialAdUnit); }));
}

void AdsManager::RequestRewardVideo(float delay) {
  for (size_t i = 0; i < rewardInfoList.size(); ++i) RequestRewardVideo(i, delay);
}

void AdsManager::RequestRewardVideo(size_t index, float delay) {
  if (!_isInitAds || index >= rewardInfoList.size()) return;
  AdsInfo& info = rewardInfoList[index];
  if (!(info.state == ADS_STATE::NONE || info.IsFail() || info.IsClose())) return;
  info.isReward = false;
  info.SetState(ADS_STATE::REQUEST);
  // The id is copied, so the wait holds no reference into rewardInfoList.
  StartRoutine(RequestProc(delay, [this, id = info.adsId] { _ads->LoadRewarded(id); }));
}

// The pointer leads into rewardInfoList and is good only until that list changes. An unknown id
// gives null, and the callers ignore such a report.
AdsInfo* AdsManager::FindReward(const std::string& adUnitId) {
  auto it = std::ranges::find(rewardInfoList, adUnitId, &AdsInfo::adsId);
  return it == rewardInfoList.end() ? nullptr : &*it;
}

void AdsManager::OnAdLoaded(platform::AdFormat format, const std::string& adUnitId) {
  if (format == platform::AdFormat::Banner) {
    bannerInfo.SetState(ADS_STATE::LOAD);
  } else if (format == platform::AdFormat::Interstitial) {
    interstitailInfo.SetState(ADS_STATE::LOAD);
  } else if (AdsInfo* info = FindReward(adUnitId)) {
    info->SetState(ADS_STATE::LOAD);
  }
}

void AdsManager::OnAdLoadFailed(platform::AdFormat format, const std::string& adUnitId, int code,
                                const std::string& message) {
  AdsInfo* info = format == platform::AdFormat::Banner         ? &bannerInfo
                  : format == platform::AdFormat::Interstitial ? &interstitailInfo
                                                               : FindReward(adUnitId);
  if (!info) return;
  // FAIL comes first: it counts the attempt that GetRetryDelay reads, and it is a state from which
  // the Request methods accept a new request.
  info->SetState(ADS_STATE::FAIL);
  info->SetError(code, message);
  const float delay = info->GetRetryDelay();
  if (format == platform::AdFormat::Banner) {
    RequestBanner(delay);
  } else if (format == platform::AdFormat::Interstitial) {
    RequestInterstitial(delay);
  } else {
    // The pointer's distance from the start of the list is the unit's index.
    RequestRewardVideo(static_cast<size_t>(info - rewardInfoList.data()), delay);
  }
}

void AdsManager::OnAdDisplayFailed(platform::AdFormat format, const std::string& adUnitId, int code,
                                   const std::string& message) {
  if (format == platform::AdFormat::Interstitial) {
    interstitailInfo.SetState(ADS_STATE::FAIL);
    interstitailInfo.SetError(code, message);
    SetIsSoundMute(false);
    // A failed showing is followed by a new load after a fixed second, not after the growing
    // delay.
    RequestInterstitial(1);
  } else if (format == platform::AdFormat::Rewarded) {
    AdsInfo* info = FindReward(adUnitId);
    if (!info) return;
    info->SetState(ADS_STATE::FAIL);
    // No reload is requested here. RewardCompleteProc still has to read this code, and a request
    // would clear it; that routine asks for the reload itself.
    info->SetError(code, message);
    SetIsSoundMute(false);
  }
}

void AdsManager::OnAdHidden(platform::AdFormat format, const std::string& adUnitId) {
  if (format == platform::AdFormat::Interstitial) {
    SetIsSoundMute(false);
    lastAdsShowTime = Clock::UtcNowTicks();
    // CLOSE must be set before the request, which is refused while the unit is in SHOW.
    interstitailInfo.SetState(ADS_STATE::CLOSE);
    RequestInterstitial(1);
    // Called last, when the state and the time are up to date, because the callback may use this
    // manager again.
    InvokeInterstitialCallback(true);
  } else if (format == platform::AdFormat::Rewarded) {
    AdsInfo* info = FindReward(adUnitId);
    if (!info) return;
    SetIsSoundMute(false);
    lastAdsShowTime = Clock::UtcNowTicks();
    // Leaving SHOW ends the first wait in RewardCompleteProc. The reload is left to that routine,
    // since a request would wipe isReward.
    info->SetState(ADS_STATE::CLOSE);
  }
}

// Only notes the reward. RewardCompleteProc pays it, so this report may come shortly before or
// after the ad closes.
void AdsManager::OnRewardReceived(const std::string& adUnitId) {
  if (AdsInfo* info = FindReward(adUnitId)) info->isReward = true;
}

// The value is sent in millionths of the currency unit: revenue of 0.0025 becomes 2500.
void AdsManager::OnRevenuePaid(platform::AdFormat, const platform::AdRevenue& revenue) {
  FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
  if (!analytics) return;
  // The currency is the revenue's own code, so the value means the same on every device.
  analytics->SendLog("paid_ad_impression", {{"valuemicros", revenue.revenue * 1'000'000.0},
                                            {"currency", revenue.currency},
                                            {"adunitid", revenue.adUnitId},
                                            {"network", revenue.networkName}});
}

// The callback is moved out and the member emptied before the call, so it runs at most once and
// may itself store a new one through ShowFullBanner.
void AdsManager::InvokeInterstitialCallback(bool shown) {
  auto callback = std::move(onCompleteInterstitail);
  onCompleteInterstitail = nullptr;
  if (callback) callback(shown);
}

// For the banner CLOSE means hidden but still loaded, so it can be shown again from there without
// a request. Calls that do not fit the current state are ignored.
void AdsManager::SetBanner(bool is_show) {
  if (!_ads) return;
  if (is_show) {
    if (!bannerInfo.IsLoad() && !bannerInfo.IsClose()) return;
    bannerInfo.SetState(ADS_STATE::SHOW);
    _ads->ShowBanner(_bannerId);
  } else {
    if (!bannerInfo.IsShow() && !bannerInfo.IsLoad()) return;
    bannerInfo.SetState(ADS_STATE::CLOSE);
    _ads->HideBanner(_bannerId);
  }
}

bool AdsManager::IsNoAds() const {
  const AppManager* app = AppManager::Instance();
  return app && app->HasNoBannerItem();
}

// Returns true only when a showing has been asked for; OnAdHidden then calls onComplete. The gate
// and spacing checks return false without calling it, while an ad that is not loaded calls it with
// false.
bool AdsManager::ShowFullBanner(std::function<void(bool)> onComplete) {
  onCompleteInterstitail = std::move(onComplete);
  AppManager* app = AppManager::Instance();
  if (!app || !FarmGateOpen(FarmGate::FULLSCREEN_ADS, app->UserFarm().lastBuildID) || app->HasNoBannerItem()) return false;
  const FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  const float spacing = remote ? remote->ShowRewardAdsDelay() : 30.0f;
  // Measured from the start of the last interstitial, or from 0 if there was none: with the
  // default of 30, a call at engine time 20 is refused.
  if (engine::Time::time() - _showRewardAdsTime < spacing) return false;
  // Counts attempts that get this far, including those the next checks turn down.
  ++_ShowFullBannerCount;
  // Measured from the close of the last interstitial or rewarded ad. One closed 45 seconds ago
  // gives 450,000,000 ticks, less than the 600,000,000 needed.
  if (Clock::UtcNowTicks() - lastAdsShowTime < kAdsSpacingTicks) return false;
  if (!_ads || !interstitailInfo.IsLoad()) {
    RequestInterstitial(1);
    InvokeInterstitialCallback(false);
    return false;
  }
  SetIsSoundMute(true);
  interstitailInfo.SetState(ADS_STATE::SHOW);
  _showRewardAdsTime = engine::Time::time();
  _ads->ShowInterstitial(_interstitialAdUnit);
  return true;
}

bool AdsManager::IsShowRewardVideo() const {
  return std::ranges::any_of(rewardInfoList, &AdsInfo::IsShow);
}

// A reward pass counts as a ready ad. When nothing is loaded the call also starts loading, so
// asking again later can succeed.
bool AdsManager::GetAdReady() {
  if (AppManager* app = AppManager::Instance(); app && app->UserItem().FindNoAdsPass(NoAdsType::Reward)) return true;
  if (std::ranges::any_of(rewardInfoList, &AdsInfo::IsLoad)) return true;
  RequestRewardVideo(0);
  return false;
}

void AdsManager::UpdateRewardMission() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  app->UserDailyMission().UpdateDailyMission(DAILYMISSION_TYPE::WATCH_REWARD, 1);
  app->UserInfoSave();
}

// A reward pass earns at once, without an ad. Otherwise the first loaded unit from
// currentRewardIndex on is shown, and onComplete gets false if there is none.
void AdsManager::ShowAds(std::function<void(bool)> onComplete) {
  if (AppManager* app = AppManager::Instance(); app && app->UserItem().FindNoAdsPass(NoAdsType::Reward)) {
    UpdateRewardMission();
    if (onComplete) onComplete(true);
    return;
  }
  const size_t count = rewardInfoList.size();
  // Tries each unit once, wrapping round: with three units and an index of 2, the order is 2, 0,
  // 1.
  for (size_t tried = 0; _ads && tried < count; ++tried) {
    const size_t index = static_cast<size_t>(currentRewardIndex) % count;
    AdsInfo& info = rewardInfoList[index];
    if (info.IsLoad()) {
      SetIsSoundMute(true);
      info.isReward = false;
      // SHOW is set before the routine starts, because RewardCompleteProc takes any other state as
      // the end of the showing.
      info.SetState(ADS_STATE::SHOW);
      StartRoutine(RewardCompleteProc(index, std::move(onComplete)));
      _ads->ShowRewarded(info.adsId);
      return;
    }
    currentRewardIndex = static_cast<int32_t>((index + 1) % count);
  }
  if (onComplete) onComplete(false);
}

engine::Routine AdsManager::RewardCompleteProc(size_t index, std::function<void(bool)> onComplete) {
  // Unscaled time keeps the limits in real seconds even when the game's time scale changes.
  const float start = engine::Time::unscaledTime();
  // Looked up afresh at each use, since the list can be rebuilt between frames; null ends both
  // loops.
  auto unit = [this, index]() -> const AdsInfo* { return index < rewardInfoList.size() ? &rewardInfoList[index] : nullptr; };
  // Waits for the ad to close or fail, but no longer than kWaitShowLimitSeconds.
  while (unit() && unit()->IsShow() && engine::Time::unscaledTime() - start < kWaitShowLimitSeconds)
    co_await engine::NextFrame();
  bool earned = false;
  float waited = 0;
  while (const AdsInfo* info = unit()) {
    // An error 25 seconds after the start counts as earned, one after 5 seconds does not.
    if (info->IsError()) {
      // Kept as designed: a showing that failed late still pays the player.
      earned = engine::Time::unscaledTime() - start >= kFailEarnedAfterSeconds;
      break;
    }
    if (info->isReward) {
      earned = true;
      break;
    }
    // A reward report may arrive after the close, so the routine goes on looking for it for about
    // a second.
    if (waited > 1) break;
    waited += engine::Time::unscaledDeltaTime();
    // Since waited is at most 1 before the addition, only a single frame of 4 seconds or more gets
    // here.
    if (waited >= 5) {
      earned = info->isReward;
      break;
    }
    co_await engine::NextFrame();
  }
  // The mission is updated and saved before the callback runs.
  if (earned) UpdateRewardMission();
  if (!rewardInfoList.empty())
    currentRewardIndex = static_cast<int32_t>((static_cast<size_t>(currentRewardIndex) + 1) % rewardInfoList.size());
  // Asked for only after the result is settled, because a request clears isReward and the error
  // code.
  RequestRewardVideo(1);
  // The placeholder ads and the desktop audio never share the output, so there is no audio
  // configuration to re-apply here.
  try {
    if (onComplete) onComplete(earned);
  } catch (...) {
    engine::Log::Warning("ads: a rewarded-ad callback failed; dropped");
  }
}

// Only the background music is switched. Unmuting returns to the player's own option, so music
// turned off there stays off.
void AdsManager::SetIsSoundMute(bool value) {
  _isSoundMute = value;
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  AppManager* app = AppManager::Instance();
  sound->SetVolume(AUDIO_MIXER::BGM, value ? false : (app ? app->UserOption().bgm : true));
}

// The first message from the popup closes it, whichever it is.
void AdsManager::ShowRecommandPopup() {
  if (auto* popup = PushAppPopup<UIPopupBase>("ui_popup_recommand"))
    popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

}  // namespace cardstead
