#pragma once
#include <functional>

#include "foundation/singleton.h"

namespace cardstead {

// The advert service. Least body: no advert network exists yet, so no interstitial is ever
// loaded; the ads work fills the rest.
class AdsManager : public ComponentSingleton<AdsManager> {
 public:
  bool GetReadyInterstitial() const { return readyInterstitial; }
  // Shows the loaded interstitial; false when none is.
  bool ShowFullBanner(std::function<void()> /*onComplete*/) {
    if (!readyInterstitial) return false;
    ++_ShowFullBannerCount;
    _isFullBannerShow = true;
    return true;
  }
  void ShowRecommandPopup() { ++recommendShown; }
  void SetBanner(bool is_show) { bannerShown = is_show; }

  int _ShowFullBannerCount = 0;
  bool _isFullBannerShow = false;
  bool _isAdShow = false;
  // Kept until an advert network loads interstitials.
  bool readyInterstitial = false;
  bool bannerShown = false;
  int recommendShown = 0;

  // least body until the rewarded adverts are built: `rewardReady` says whether one is loaded,
  // and a shown one reports `rewardEarned` at once.
  bool GetAdReady() const { return rewardReady; }
  void ShowAds(std::function<void(bool)> onComplete) {
    ++rewardShown;
    if (onComplete) onComplete(rewardEarned);
  }
  bool rewardReady = false;
  bool rewardEarned = true;
  int rewardShown = 0;

 protected:
  void Init() override {}
};

}  // namespace cardstead
