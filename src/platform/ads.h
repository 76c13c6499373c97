#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}

namespace platform {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

struct AdColor {
  float r = 0, g = 0, b = 0, a = 1;
};

// One paid impression as the ads service reports it.
struct AdRevenue {
  std::string adUnitId;
  double revenue = 0;    // in `currency`
  std::string currency;  // the revenue's ISO 4217 code
  std::string networkName;
};

// What the ads service reports, by role. Every call arrives on the main thread.
class IAdsListener {
 public:
  virtual ~IAdsListener() = default;
  virtual void OnSdkInitialized() = 0;
  virtual void OnAdLoaded(AdFormat format, const std::string& adUnitId) = 0;
  virtual void OnAdLoadFailed(AdFormat format, const std::string& adUnitId, int code, const std::string& message) = 0;
  // Interstitial and rewarded ads.
  virtual void OnAdDisplayFailed(AdFormat format, const std::string& adUnitId, int code, const std::string& message) = 0;
  virtual void OnAdDisplayed(AdFormat format, const std::string& adUnitId) = 0;
  virtual void OnAdHidden(AdFormat format, const std::string& adUnitId) = 0;
  virtual void OnAdClicked(AdFormat format, const std::string& adUnitId) = 0;
  // Banners.
  virtual void OnBannerCollapsed(const std::string& adUnitId) = 0;
  virtual void OnBannerExpanded(const std::string& adUnitId) = 0;
  // Rewarded ads: the player earned the reward of the showing.
  virtual void OnRewardReceived(const std::string& adUnitId) = 0;
  virtual void OnRevenuePaid(AdFormat format, const AdRevenue& revenue) = 0;
};

// The ads mediation service: one banner, interstitials and rewarded ads by unit id.
class IAds {
 public:
  virtual ~IAds() = default;
  // The listener stays until replaced; with none, nothing is reported.
  virtual void SetListener(IAdsListener* listener) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Reports OnSdkInitialized when done.
  virtual void Initialize() = 0;
  // A banner at the top centre on `background`; it loads by itself and stays hidden until shown.
  virtual void CreateBanner(const std::string& adUnitId, AdColor background) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  virtual void ShowRewarded(const std::string& adUnitId) = 0;
};

// Desktop: no ad network. Loads finish after a short delay (or fail, when the options say so);
// the banner is an opaque strip across the top of the screen; interstitial and rewarded ads are
// placeholder screens that scripts see and close ("Ads Interstitial/btn_close",
// "Ads Rewarded/btn_close"). An interstitial closes 2 s after it opened at the earliest; a
// rewarded one counts down 5 s, reports the reward and closes itself, and closed sooner it
// reports none. Revenue is 0 "USD". Clocks are frame time without scaling; make it with
// make_shared, which its frame driver needs.
class DesktopAds : public IAds, public std::enable_shared_from_this<DesktopAds> {
 public:
  struct Options {
    bool failLoads = false;
    float loadSeconds = 0.5f;
    float interstitialMinSeconds = 2.0f;
    float rewardSeconds = 5.0f;
  };
  static constexpr int kLoadFailedCode = 204;
  static constexpr int kNotLoadedCode = -24;
  static constexpr const char* kNetworkName = "Desktop placeholder";

  explicit DesktopAds(Options options) : options_(options) {}
  ~DesktopAds() override;

  void SetListener(IAdsListener* listener) override { listener_ = listener; }
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void Initialize() override;
  void CreateBanner(const std::string& adUnitId, AdColor background) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
  void ShowInterstitial(const std::string& adUnitId) override { Show(AdFormat::Interstitial, adUnitId); }
  void LoadRewarded(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
  void ShowRewarded(const std::string& adUnitId) override { Show(AdFormat::Rewarded, adUnitId); }

  // The close button of the screen on show: false when none shows or it may not close yet.
  bool CloseScreen();
  // Moves the layer's clocks on; its frame driver calls it every frame.
  void Tick(float seconds);

 private:
  struct Timer {
    float left;
    std::function<void()> fire;
  };
  struct Unit {
    AdFormat format;
    std::string id;
    bool loaded = false;
  };
  Unit& UnitOf(AdFormat format, const std::string& id);
  void After(float seconds, std::function<void()> fire);
  void Load(AdFormat format, const std::string& id);
  void Show(AdFormat format, const std::string& id);
  void EndScreen(bool rewarded);
  void EnsureDriver();
  engine::GameObject* MakeScreen(AdFormat format);
  void Report(const std::function<void(IAdsListener&)>& call) {
    if (listener_) call(*listener_);
  }

  Options options_;
  IAdsListener* listener_ = nullptr;
  std::vector<Unit> units_;
  std::vector<Timer> timers_;
  engine::Ref<engine::GameObject> driver_;
  engine::Ref<engine::GameObject> banner_;
  std::string bannerId_;
  AdColor bannerColor_;
  bool bannerShown_ = false;
  // The placeholder screen on show.
  engine::Ref<engine::GameObject> screen_;
  engine::Ref<engine::UILabel> countdown_;
  AdFormat screenFormat_ = AdFormat::Interstitial;
  std::string screenId_;
  float screenTime_ = 0;
};

// Tests: records every call; the test reports the service's answers through `listener`.
class FakeAds : public IAds {
 public:
  void SetListener(IAdsListener* l) override { listener = l; }
  void SetSdkKey(const std::string& key) override { Record("SetSdkKey:" + key); }
  void SetUserId(const std::string& userId) override { Record("SetUserId:" + userId); }
  void Initialize() override { Record("Initialize"); }
  void CreateBanner(const std::string& id, AdColor background) override;
  void ShowBanner(const std::string& id) override { Record("ShowBanner:" + id); }
  void HideBanner(const std::string& id) override { Record("HideBanner:" + id); }
  void LoadInterstitial(const std::string& id) override { Record("LoadInterstitial:" + id); }
  void ShowInterstitial(const std::string& id) override { Record("ShowInterstitial:" + id); }
  void LoadRewarded(const std::string& id) override { Record("LoadRewarded:" + id); }
  void ShowRewarded(const std::string& id) override { Record("ShowRewarded:" + id); }

  // How many recorded calls start with `prefix`.
  int Count(const std::string& prefix) const;

  IAdsListener* listener = nullptr;
  std::vector<std::string> calls;
  AdColor bannerBackground;

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace platform
