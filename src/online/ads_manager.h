#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/singleton.h"
#include "platform/ads.h"

namespace cardstead {

enum class ADS_STATE : int32_t { NONE = 0, FAIL = 1, REQUEST = 2, LOAD = 3, SHOW = 4, CLOSE = 5 };

// The state of one ad unit.
struct AdsInfo {
  std::string adsId;
  ADS_STATE state = ADS_STATE::NONE;
  int32_t code = 0;
  std::string msg;
  bool isReward = false;  // rewarded units: the reward was earned in the current showing
  int32_t retryAttempt = 0;

  void SetState(ADS_STATE value);
  void SetError(int32_t error_code, std::string message) {
    code = error_code;
    msg = std::move(message);
  }
  bool IsError() const { return code != 0; }
  // 2, 4, 8, ... 128 seconds after the 1st, 2nd, 3rd, ... 7th and later failures.
  float GetRetryDelay() const;
  bool IsLoad() const { return state == ADS_STATE::LOAD; }
  bool IsFail() const { return state == ADS_STATE::FAIL; }
  bool IsRequest() const { return state == ADS_STATE::REQUEST; }
  bool IsShow() const { return state == ADS_STATE::SHOW; }
  bool IsClose() const { return state == ADS_STATE::CLOSE; }
};

// The ads service over the ads layer: one banner, one interstitial and a rotation of rewarded
// units, loaded once consent allows and reloaded with a growing delay after failures. Every
// operation and every report of the layer runs on the main thread.
class AdsManager : public ComponentSingleton<AdsManager>, public platform::IAdsListener {
 public:
  static constexpr float kWaitShowLimitSeconds = 60;
  static constexpr float kFailEarnedAfterSeconds = 20;
  static constexpr int64_t kAdsSpacingTicks = 600'000'000;  // 60 s

  // Loads the units once, when consent is obtained or not required; before that it requests
  // nothing, and a later call (after the consent answer changes) starts it.
  void InitAds();
  // The layer used from now on; the service starts again on it, as at the start of a run.
  void SetAds(std::shared_ptr<platform::IAds> ads);
  bool IsInitAds() const { return _isInitAds; }

  // --- banner ---
  void SetBanner(bool is_show);
  bool IsLoadBanner() const { return bannerInfo.IsLoad(); }
  bool IsShowBanner() const { return bannerInfo.IsShow(); }
  bool IsCloseBanner() const { return bannerInfo.IsClose(); }

  // --- interstitial ---
  bool GetReadyInterstitial() const { return interstitailInfo.IsLoad(); }
  bool ShowFullBanner(std::function<void(bool)> onComplete);
  bool _isFullBannerShow() const { return IsShowInterstitial(); }
  bool IsShowInterstitial() const { return interstitailInfo.IsShow(); }

  // --- rewarded ---
  bool GetAdReady();
  void ShowAds(std::function<void(bool)> onComplete);
  bool _isAdShow() const { return IsShowRewardVideo(); }
  bool IsShowRewardVideo() const;
  int32_t CurrentRewardIndex() const { return currentRewardIndex; }
  int32_t RewardInfoCount() const { return static_cast<int32_t>(rewardInfoList.size()); }

  void ShowRecommandPopup();

  bool IsSoundMute() const { return _isSoundMute; }
  void SetIsSoundMute(bool value);
  bool IsUsedBanner() const { return true; }
  bool IsUsedInterstitial() const { return true; }
  bool IsUsedRewardVideo() const { return true; }
  bool IsNoAds() const;
  void ResetShowAdsTime() {
    _showRewardAdsTime = 0;
    lastAdsShowTime = 0;
  }
  void GDPRCheckEnd() {}

  void RequestAds(float delay);
  void RequestBanner(float delay);
  void RequestInterstitial(float delay);
  void RequestRewardVideo(float delay);
  void RequestRewardVideo(size_t index, float delay);

  std::string _bannerId, _interstitialAdUnit, _rewardAdUnit;
  int32_t _ShowFullBannerCount = 0;
  AdsInfo bannerInfo, interstitailInfo;
  std::function<void(bool)> onCompleteInterstitail;
  float _showRewardAdsTime = 0;
  std::vector<AdsInfo> rewardInfoList;
  int32_t currentRewardIndex = 0;
  int64_t lastAdsShowTime = 0;

  // --- reports of the layer ---
  void OnSdkInitialized() override;
  void OnAdLoaded(platform::AdFormat format, const std::string& adUnitId) override;
  void OnAdLoadFailed(platform::AdFormat format, const std::string& adUnitId, int code, const std::string& message) override;
  void OnAdDisplayFailed(platform::AdFormat format, const std::string& adUnitId, int code,
                         const std::string& message) override;
  void OnAdDisplayed(platform::AdFormat, const std::string&) override {}
  void OnAdHidden(platform::AdFormat format, const std::string& adUnitId) override;
  void OnAdClicked(platform::AdFormat, const std::string&) override {}
  void OnBannerCollapsed(const std::string&) override { RequestBanner(1); }
  void OnBannerExpanded(const std::string&) override {}
  void OnRewardReceived(const std::string& adUnitId) override;
  void OnRevenuePaid(platform::AdFormat format, const platform::AdRevenue& revenue) override;

 protected:
  void Init() override { InitAds(); }
  void OnDestroy() override;

 private:
  engine::Routine RequestProc(float delay, std::function<void()> ask);
  engine::Routine RewardCompleteProc(size_t index, std::function<void(bool)> onComplete);
  AdsInfo* FindReward(const std::string& adUnitId);
  void UpdateRewardMission();
  void InvokeInterstitialCallback(bool shown);

  std::shared_ptr<platform::IAds> _ads;
  bool _isInitAds = false;
  bool _isSoundMute = false;
  bool _reportedNoConsent = false;
};

}  // namespace cardstead
