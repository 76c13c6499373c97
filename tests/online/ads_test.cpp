/*
 * Checks the ads manager against a recording fake of the ads layer, then the desktop ads layer
 * against a recording listener. In the first half a test calls the manager, plays the ads layer's
 * part through sdk(), steps the engine so that delayed work runs, and counts the calls the fake
 * noted. In the second half the roles turn: the test calls the desktop layer directly and compares
 * what the listener heard. Time moves only through engine steps, except for the spacing measured
 * in UTC ticks, which tests set by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_widget.h"
#include "foundation/date_time.h"
#include "foundation/farm_gates.h"
#include "foundation/game_settings.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "online/gdpr.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/consent.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

using cardstead::ADS_STATE;
using cardstead::AdsInfo;
using cardstead::AdsManager;
using cardstead::AppManager;
using cardstead::FirebaseDatabaseManager;
using platform::AdFormat;
using platform::FakeAds;

namespace {

constexpr const char* kBanner = "unit-banner";
constexpr const char* kInter = "unit-inter";
constexpr const char* kReward = "unit-reward";

// The hub and the ads service on the recording fake, its three units named by the settings.
struct AdsFixture {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<FakeAds> fake = std::make_shared<FakeAds>();
  std::shared_ptr<platform::FakeConsent> consent = std::make_shared<platform::FakeConsent>();

  // The order matters. The hub starts first, because its start reads the shipped settings and
  // would replace the unit ids. The consent answer goes in before SetAds, so the service meets the
  // fake with the answer already known. With consent the fake has its listener when the
  // constructor ends; without it the listener stays null until a later InitAds.
  explicit AdsFixture(bool consented = true) {
    AppManager::Instance();  // reads the shipped settings; the unit ids go over them
    cardstead::GameSettings s = cardstead::GameSettings::Current();
    s.AdsSdkKey = "sdk-key";
    s.AdsBannerUnitId = kBanner;
    s.AdsInterstitialUnitId = kInter;
    s.AdsRewardedUnitId = kReward;
    cardstead::GameSettings::SetCurrent(s);
    consent->status = consented ? platform::ConsentStatus::NotRequired : platform::ConsentStatus::Required;
    cardstead::GDPR::Instance()->SetConsent(consent);
    ads().SetAds(fake);
  }
  AdsManager& ads() { return *AdsManager::Instance(); }
  AppManager& app() { return *AppManager::Instance(); }
  // Dereferences the listener, so call it only once consent has let the service attach one.
  platform::IAdsListener& sdk() { return *fake->listener; }
  // The service initialised and every unit loaded.
  void LoadAll() {
    sdk().OnSdkInitialized();
    sdk().OnAdLoaded(AdFormat::Banner, kBanner);
    sdk().OnAdLoaded(AdFormat::Interstitial, kInter);
    sdk().OnAdLoaded(AdFormat::Rewarded, kReward);
  }
  // Cuts the quotient to whole steps and adds one, so the time stepped ends just past the time
  // asked for. Run(0) still steps one frame.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 1); }
};

// The delay is 2 to the power of the failure count, held at 7 doublings: 3 failures give 8 s, 7
// give 128 s, and 30 still give 128 s.
TEST(AdsInfo, RetryDelayDoublesUpToItsCeilingAndALoadResetsIt) {
  const struct {
    int failures;
    float delay;
  } cases[] = {{1, 2}, {2, 4}, {3, 8}, {6, 64}, {7, 128}, {9, 128}, {30, 128}};
  for (const auto& c : cases) {
    AdsInfo info;
    // Each FAIL counts, even when no request came between two of them.
    for (int i = 0; i < c.failures; ++i) info.SetState(ADS_STATE::FAIL);
    EXPECT_FLOAT_EQ(info.GetRetryDelay(), c.delay) << c.failures << " failures";
  }
  AdsInfo info;
  info.SetState(ADS_STATE::FAIL);
  info.SetError(3, "no fill");
  // Keeping the attempt count through a request is what lets the delay grow over a run of
  // failures; clearing it here would make every retry wait 2 s.
  info.SetState(ADS_STATE::REQUEST);
  EXPECT_FALSE(info.IsError()) << "a request clears the error";
  EXPECT_EQ(info.retryAttempt, 1) << "but not the back-off";
  info.SetState(ADS_STATE::LOAD);
  EXPECT_EQ(info.retryAttempt, 0);
}

TEST(Ads, NothingIsRequestedBeforeConsentAndAllOnceItAllows) {
  AdsFixture f(/*consent=*/false);
  f.ads().InitAds();
  EXPECT_FALSE(f.ads().GetAdReady());
  f.ads().ShowAds([](bool) {});
  EXPECT_FALSE(f.ads().ShowFullBanner({}));
  // Gives a delayed request time to show up before the fake's list is checked.
  f.Run(2);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(f.fake->calls.empty()) << f.fake->calls.front();
  EXPECT_FALSE(f.fake->listener);

  f.consent->status = platform::ConsentStatus::Obtained;
  f.ads().InitAds();  // what the consent step calls when a later answer allows ads
  // Comparing the whole list also proves that no unit is loaded yet: loads wait for the report
  // that the service is initialised.
  EXPECT_EQ(f.fake->calls, (std::vector<std::string>{"SetSdkKey:sdk-key",
                                                     "SetUserId:" + f.app().GetUserId(), "Initialize"}));
  f.sdk().OnSdkInitialized();
  EXPECT_EQ(f.fake->Count("CreateBanner:unit-banner"), 1);
  EXPECT_EQ(f.fake->Count("LoadInterstitial:unit-inter"), 1);
  EXPECT_EQ(f.fake->Count("LoadRewarded:unit-reward"), 1);
  EXPECT_EQ(f.fake->bannerBackground.a, 1);
  EXPECT_EQ(f.fake->bannerBackground.r + f.fake->bannerBackground.g + f.fake->bannerBackground.b, 0) << "black";
  // All three calls come while the first rewarded request is still unanswered, and none of them
  // may send another.
  f.ads().InitAds();
  f.ads().RequestAds(0);
  f.ads().GetAdReady();
  EXPECT_EQ(f.fake->Count("Initialize"), 1);
  EXPECT_EQ(f.fake->Count("LoadRewarded"), 1) << "one request per unit at a time";
}

// Each round fails the load once more without a success between, so the waits grow to 2, 4 and 8
// s.
TEST(Ads, FailedLoadsComeBackAfterTheBackOffAndALoadResetsIt) {
  AdsFixture f;
  f.sdk().OnSdkInitialized();
  const float delays[] = {2, 4, 8};
  for (float delay : delays) {
    const int before = f.fake->Count("LoadInterstitial");
    f.sdk().OnAdLoadFailed(AdFormat::Interstitial, kInter, 204, "no fill");
    // The state changes to requested when the failure arrives, although the call to the ads layer
    // comes only after the wait. Other code therefore sees a request under way and does not start
    // its own.
    EXPECT_TRUE(f.ads().interstitailInfo.IsRequest()) << "the retry is pending at once";
    // Brackets the retry from both sides: for 2 s it looks at about 1.8 s and again at about 2.1
    // s.
    f.Run(delay - 0.2f);
    EXPECT_EQ(f.fake->Count("LoadInterstitial"), before) << "still waiting " << delay;
    f.Run(0.3f);
    EXPECT_EQ(f.fake->Count("LoadInterstitial"), before + 1) << "retried after " << delay;
  }
  f.sdk().OnAdLoaded(AdFormat::Interstitial, kInter);
  EXPECT_TRUE(f.ads().GetReadyInterstitial());
  // A rewarded unit backs off on its own; a report for an unknown unit changes nothing.
  f.sdk().OnAdLoadFailed(AdFormat::Rewarded, "someone-else", 1, "x");
  // The rewarded unit is still waiting for its first load, so a failure under an unknown id must
  // leave it in that state.
  EXPECT_TRUE(f.ads().rewardInfoList[0].IsRequest());
  f.sdk().OnAdLoadFailed(AdFormat::Rewarded, kReward, 1, "x");
  // The interstitial has failed three times by now, yet the first rewarded failure waits only 2 s,
  // since each unit keeps its own count.
  f.Run(2.1f);
  EXPECT_EQ(f.fake->Count("LoadRewarded"), 2);
}

TEST(Ads, InterstitialGates) {
  // The last field tells where a call is refused. The quest, the no-banner item and the first 30 s
  // of game time refuse before the counter goes up; a recently closed ad or a missing load refuses
  // after it.
  struct Case {
    const char* name;
    int quest;
    bool noBanner;
    float gameSeconds;      // game time before the call
    float lastClosedAgo;    // UTC seconds since an ad closed; < 0: none closed yet
    bool loaded;
    bool shown;
    int countRaised;
  };
  // Taken from the farm gate itself, so the first two cases sit right below and right on the quest
  // that opens these ads.
  constexpr int kAdsQuest = cardstead::FarmGateFirstQuest(cardstead::FarmGate::FULLSCREEN_ADS);
  const Case cases[] = {
      {"farm quest 1", kAdsQuest - 1, false, 31, -1, true, false, 0},
      {"farm quest 2", kAdsQuest, false, 31, -1, true, true, 1},
      {"no-banner item", 5, true, 31, -1, true, false, 0},
      {"the first 30 s of game time", 2, false, 10, -1, true, false, 0},
      {"an ad closed 30 s ago", 2, false, 31, 30, true, false, 1},
      {"an ad closed 61 s ago", 2, false, 31, 61, true, true, 1},
      {"nothing loaded", 2, false, 31, -1, false, false, 1},
  };
  for (const Case& c : cases) {
    AdsFixture f;
    f.sdk().OnSdkInitialized();
    if (c.loaded) f.sdk().OnAdLoaded(AdFormat::Interstitial, kInter);
    f.app().UserFarm().lastBuildID = c.quest;
    f.app().UserItem().hasNoBanner = c.noBanner;
    // One long frame moves the game clock, so 31 s pass without stepping hundreds of frames.
    f.engine.Step(1, c.gameSeconds);
    if (c.lastClosedAgo >= 0)
      f.ads().lastAdsShowTime = cardstead::Clock::UtcNowTicks() - static_cast<int64_t>(c.lastClosedAgo) * cardstead::kTicksPerSecond;
    // Empty means the callback has not run, which is different from a refusal answered with false.
    std::optional<bool> answered;
    // Counted before the call, so the unloaded case can tell whether the refusal sent a second
    // request.
    const int loads = f.fake->Count("LoadInterstitial");
    EXPECT_EQ(f.ads().ShowFullBanner([&](bool ok) { answered = ok; }), c.shown) << c.name;
    EXPECT_EQ(f.ads()._ShowFullBannerCount, c.countRaised) << c.name;
    EXPECT_EQ(f.fake->Count("ShowInterstitial"), c.shown ? 1 : 0) << c.name;
    // A refused call must leave no trace: neither the showing flag nor the mute may be set.
    EXPECT_EQ(f.ads().IsShowInterstitial(), c.shown) << c.name;
    EXPECT_EQ(f.ads().IsSoundMute(), c.shown) << c.name;
    if (!c.loaded) {
      EXPECT_EQ(answered, false) << "the pending callback hears the refusal";
      // Longer than the one second after which a reload is sent elsewhere in these tests, so a
      // doubled request would be seen.
      f.Run(1.1f);
      EXPECT_EQ(f.fake->Count("LoadInterstitial"), loads) << "the pending request is not doubled";
    }
    f.app().UserItem().hasNoBanner = false;
  }
}

// Follows one interstitial through show, close, reload and a display failure, with the sound muted
// only while an ad is up.
TEST(Ads, AnInterstitialClosesIntoTheNextLoadAndSpacesTheNextOne) {
  AdsFixture f;
  f.LoadAll();
  f.app().UserFarm().lastBuildID = 2;
  // Passes the 30 s of game time during which no interstitial is shown.
  f.engine.Step(1, 31);
  std::optional<bool> closed;
  ASSERT_TRUE(f.ads().ShowFullBanner([&](bool ok) { closed = ok; }));
  // The close does several things at once: it answers the callback, lifts the mute, notes the
  // closing time and marks the next request, whose call goes out about a second later.
  f.sdk().OnAdHidden(AdFormat::Interstitial, kInter);
  EXPECT_EQ(closed, true);
  EXPECT_TRUE(f.ads().interstitailInfo.IsRequest()) << "closed, and the next one asked for";
  EXPECT_FALSE(f.ads().IsSoundMute());
  EXPECT_GT(f.ads().lastAdsShowTime, 0);
  f.Run(1.1f);
  // The first load came from the initialisation, the second from the close.
  EXPECT_EQ(f.fake->Count("LoadInterstitial"), 2);
  f.sdk().OnAdLoaded(AdFormat::Interstitial, kInter);
  f.engine.Step(1, 10);
  EXPECT_FALSE(f.ads().ShowFullBanner({})) << "10 s after the last one";
  // Still 1 from the ad that was shown. This refusal comes before the counter goes up, unlike the
  // one for an ad closed 30 s ago in InterstitialGates.
  EXPECT_EQ(f.ads()._ShowFullBannerCount, 1) << "not counted";
  // A display failure restores the music and asks again a second later.
  f.ads().ResetShowAdsTime();
  // Passes only because the spacing was reset just before; without that the call would be refused
  // as it was above.
  ASSERT_TRUE(f.ads().ShowFullBanner({}));
  f.sdk().OnAdDisplayFailed(AdFormat::Interstitial, kInter, -1, "gone");
  // A display failure counts as a failed attempt, but the next load is sent after about one second
  // rather than after the 2 s delay of a failed load.
  EXPECT_EQ(f.ads().interstitailInfo.retryAttempt, 1) << "failed, and asked for again";
  EXPECT_FALSE(f.ads()._isFullBannerShow());
  EXPECT_FALSE(f.ads().IsSoundMute());
  f.Run(1.1f);
  EXPECT_EQ(f.fake->Count("LoadInterstitial"), 3);
}

// Each case shows a rewarded ad for some seconds, plays one ending and checks the answer, the
// sound, the save and the reload.
TEST(Ads, RewardedOutcomes) {
  struct Case {
    const char* name;
    // What the ads layer does once the ad shows, with the seconds of showing before it.
    float seconds;
    std::function<void(platform::IAdsListener&)> sdk;
    bool earned;
    // Set where the ad closes with no reward reported: the answer is held back for about a second,
    // which leaves room for a reward report that comes after the close.
    bool waitsForTheCallback = false;
  };
  // A display failure late in the showing still earns the reward: 25 s are enough and 15 s are
  // not, so the limit lies between them.
  const Case cases[] = {
      {"reward then hidden", 6,
       [](platform::IAdsListener& l) {
         l.OnRewardReceived(kReward);
         l.OnAdHidden(AdFormat::Rewarded, kReward);
       },
       true},
      {"hidden without the reward callback", 3, [](platform::IAdsListener& l) { l.OnAdHidden(AdFormat::Rewarded, kReward); },
       false, true},
      {"display failed after 25 s", 25,
       [](platform::IAdsListener& l) { l.OnAdDisplayFailed(AdFormat::Rewarded, kReward, -5, "stopped"); }, true},
      {"display failed after 15 s", 15,
       [](platform::IAdsListener& l) { l.OnAdDisplayFailed(AdFormat::Rewarded, kReward, -5, "stopped"); }, false},
  };
  for (const Case& c : cases) {
    AdsFixture f;
    f.LoadAll();
    ASSERT_TRUE(f.ads().GetAdReady());
    std::optional<bool> earned;
    // The value grows when the user data is saved, so comparing it before and after shows whether
    // a save happened.
    const int64_t saves = f.app().UserInfo().sid;
    f.ads().ShowAds([&](bool ok) { earned = ok; });
    EXPECT_EQ(f.fake->Count("ShowRewarded:unit-reward"), 1) << c.name;
    EXPECT_TRUE(f.ads()._isAdShow()) << c.name;
    EXPECT_TRUE(f.ads().IsSoundMute()) << c.name;
    f.Run(c.seconds);
    EXPECT_FALSE(earned.has_value()) << c.name << ": undecided while it shows";
    c.sdk(f.sdk());
    // Two checks around the hold: at about 0.5 s the case without a reward report is still open,
    // and at about 1.2 s each case must be decided.
    f.Run(0.5f);
    if (c.waitsForTheCallback) {
      EXPECT_FALSE(earned.has_value()) << c.name << ": about one more second";
    }
    f.Run(0.7f);
    EXPECT_EQ(earned, c.earned) << c.name;
    EXPECT_FALSE(f.ads().IsSoundMute()) << c.name;
    EXPECT_EQ(f.app().UserInfo().sid > saves, c.earned) << c.name << ": the daily mission is counted and saved";
    // With a single unit the step to the next one leads back to index 0.
    EXPECT_EQ(f.ads().CurrentRewardIndex(), 0) << "one unit: the rotation wraps";
    f.Run(1.1f);
    // One load from the initialisation and one after this showing.
    EXPECT_EQ(f.fake->Count("LoadRewarded"), 2) << c.name << ": loaded again a second after";
  }
}

// Covers the two ways to get an answer without showing an ad: false when nothing is loaded, true
// when the pass replaces the ad.
TEST(Ads, RewardedWithoutAnAdOrWithTheNoAdsPass) {
  AdsFixture f;
  f.sdk().OnSdkInitialized();
  std::optional<bool> earned;
  f.ads().ShowAds([&](bool ok) { earned = ok; });
  EXPECT_EQ(earned, false) << "nothing loaded: false at once";
  EXPECT_FALSE(f.ads().GetAdReady());

  f.app().UserItem().AddNoAdsPass(cardstead::NoAdsType::Reward);
  const int64_t saves = f.app().UserInfo().sid;
  // The pass must answer without the ads layer, so the number of recorded calls may not change,
  // while the save still happens as for a watched ad.
  const size_t calls = f.fake->calls.size();
  // Cleared so that the false from the first call cannot be taken for an answer to the second.
  earned.reset();
  EXPECT_TRUE(f.ads().GetAdReady());
  f.ads().ShowAds([&](bool ok) { earned = ok; });
  EXPECT_EQ(earned, true);
  EXPECT_EQ(f.fake->calls.size(), calls) << "no call into the ads layer";
  EXPECT_GT(f.app().UserInfo().sid, saves);
}

TEST(Ads, BannerSwitchesAndRevenueEvents) {
  AdsFixture f;
  f.sdk().OnSdkInitialized();
  f.ads().SetBanner(true);
  EXPECT_EQ(f.fake->Count("ShowBanner"), 0) << "not loaded yet";
  f.sdk().OnAdLoaded(AdFormat::Banner, kBanner);
  f.ads().SetBanner(true);
  EXPECT_TRUE(f.ads().IsShowBanner());
  f.ads().SetBanner(false);
  // The repeated switch-off must do nothing: the fake has seen one hide, not two.
  f.ads().SetBanner(false);
  EXPECT_TRUE(f.ads().IsCloseBanner());
  EXPECT_EQ(f.fake->Count("HideBanner:unit-banner"), 1);
  f.ads().SetBanner(true);
  // One show after the load and one after the hide; the early call, made before the banner was
  // loaded, adds none.
  EXPECT_EQ(f.fake->Count("ShowBanner:unit-banner"), 2);

  auto reports = std::make_shared<platform::FakeAnalytics>();
  cardstead::FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
  // Revenue is sent on in millionths of the currency unit: 0.0025 times 1,000,000 is 2500.
  f.sdk().OnRevenuePaid(AdFormat::Banner, {kBanner, 0.0025, "EUR", "net-a"});
  ASSERT_EQ(reports->events.size(), 1u);
  EXPECT_EQ(reports->events[0].name, "paid_ad_impression");
  const platform::EventParams& params = reports->events[0].params;
  // The parameters are read by position below, so their order is part of what is checked.
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0].first, "valuemicros");
  EXPECT_DOUBLE_EQ(params[0].second.get<double>(), 2500.0);
  EXPECT_EQ(params[1], (std::pair<std::string, nlohmann::json>{"currency", "EUR"})) << "the revenue's currency";
  EXPECT_EQ(params[2], (std::pair<std::string, nlohmann::json>{"adunitid", kBanner}));
  EXPECT_EQ(params[3], (std::pair<std::string, nlohmann::json>{"network", "net-a"}));
}

TEST(Ads, AnAppRestartHidesTheBanner) {
  AdsFixture f;
  f.LoadAll();
  f.ads().SetBanner(true);
  // No step follows, so the banner has to be hidden within the restart call itself.
  f.app().AppRestart(false);
  EXPECT_TRUE(f.ads().IsCloseBanner());
  EXPECT_EQ(f.fake->Count("HideBanner:unit-banner"), 1);
}

TEST(Ads, TheRecommendationPopupOpensFromItsTemplateAndItsButtonClosesIt) {
  AdsFixture f;
  testing_support::InstantTweens instant;
  f.ads().ShowRecommandPopup();
  // One frame lets the popup open before it is looked up.
  f.engine.Step();
  cardstead::UIPopupBase* popup = cardstead::UIPopupBase::CurrentPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->popupTagName, "ui_popup_recommand");
  ASSERT_TRUE(popup->transform().Find("ui_anchor/ui_product/btn_price")) << "the shipped template, not a stand-in";
  // The close is completed over the following frames, so the count is read only after a run.
  popup->OnPopupCancel();
  f.Run(1);
  EXPECT_EQ(cardstead::UIPopupBase::PopupCount(), 0);
}

TEST(Ads, LobbyInterstitialsKeepTheirOwnSpacing) {
  AdsFixture f;
  f.LoadAll();
  f.app().UserFarm().lastBuildID = 3;
  FirebaseDatabaseManager& remote = *FirebaseDatabaseManager::Instance();
  // Starts the spacing clock at the present moment, so the steps below measure from here.
  remote._currentOtherFullBannerTime = engine::Time::realtimeSinceStartup();
  f.engine.Step(1, 31);
  remote.CheckOtherFullBanner();
  EXPECT_EQ(f.fake->Count("ShowInterstitial"), 0) << "31 s of the 60";
  // 31 s and 30 s make 61 s, just past the 60 s needed.
  f.engine.Step(1, 30);
  remote.CheckOtherFullBanner();
  EXPECT_EQ(f.fake->Count("ShowInterstitial"), 1);
  const float shownAt = remote._currentOtherFullBannerTime;
  EXPECT_GT(shownAt, 60);
  f.sdk().OnAdHidden(AdFormat::Interstitial, kInter);
  f.engine.Step(1, 61);
  // Removes the manager's own spacing since the last closed ad, so the missing load is the only
  // reason left to refuse. The reload was asked for during the long step, but no test line reports
  // it as loaded.
  f.ads().lastAdsShowTime = 0;
  remote.CheckOtherFullBanner();  // spacing passes, but nothing is loaded
  EXPECT_EQ(f.fake->Count("ShowInterstitial"), 1);
  EXPECT_FLOAT_EQ(remote._currentOtherFullBannerTime, shownAt) << "the clock moves only when one shows";
  EXPECT_EQ(remote._recommendDelay.one, 5);
  EXPECT_EQ(remote._recommendDelay.three, 30);
}

}  // namespace

namespace {

// What the desktop layer reports, in order.
struct RecordingListener : platform::IAdsListener {
  std::vector<std::string> heard;
  void OnSdkInitialized() override { heard.push_back("initialized"); }
  void OnAdLoaded(AdFormat, const std::string& id) override { heard.push_back("loaded:" + id); }
  void OnAdLoadFailed(AdFormat, const std::string& id, int, const std::string&) override { heard.push_back("load failed:" + id); }
  void OnAdDisplayFailed(AdFormat, const std::string& id, int, const std::string&) override {
    heard.push_back("display failed:" + id);
  }
  void OnAdDisplayed(AdFormat, const std::string& id) override { heard.push_back("displayed:" + id); }
  void OnAdHidden(AdFormat, const std::string& id) override { heard.push_back("hidden:" + id); }
  // Clicks and banner size changes are left out, so they do not disturb the exact lists compared
  // below.
  void OnAdClicked(AdFormat, const std::string&) override {}
  void OnBannerCollapsed(const std::string&) override {}
  void OnBannerExpanded(const std::string&) override {}
  void OnRewardReceived(const std::string& id) override { heard.push_back("reward:" + id); }
  // to_string writes six decimals, so a zero revenue for unit b reads "revenue:b:0.000000 USD".
  void OnRevenuePaid(AdFormat, const platform::AdRevenue& r) override {
    heard.push_back("revenue:" + r.adUnitId + ":" + std::to_string(r.revenue) + " " + r.currency);
  }
};

// A missing button ends only this helper, because the assertion returns from the function it
// stands in; the calling test goes on.
void Click(const std::string& path) {
  engine::GameObject* button = engine::GameObject::Find(path);
  ASSERT_TRUE(button) << path;
  engine::UIEventSystem::Notify(button, [](engine::UIEventHandler& h) { h.OnClick(); });
}

TEST(DesktopAds, PlaceholderLoadsBannerAndScreens) {
  testing_support::TestEngine engine;
  auto ads = std::make_shared<platform::DesktopAds>(platform::DesktopAds::Options{});
  RecordingListener l;
  ads->SetListener(&l);
  auto run = [&](float s) { engine.Step(static_cast<int>(s / testing_support::TestEngine::kDelta) + 1); };
  ads->Initialize();
  ads->CreateBanner("b", {0, 0, 0, 1});
  ads->LoadInterstitial("i");
  ads->LoadRewarded("r");
  EXPECT_TRUE(l.heard.empty()) << "loads take a moment";
  run(0.6f);
  // One list checks both that every load succeeded and that the reports came in the order of the
  // requests.
  EXPECT_EQ(l.heard, (std::vector<std::string>{"initialized", "loaded:b", "loaded:i", "loaded:r"}));
  l.heard.clear();

  ads->ShowBanner("b");
  engine::GameObject* strip = engine::GameObject::Find("Ads Banner/strip");
  ASSERT_TRUE(strip && strip->activeInHierarchy());
  auto* widget = strip->GetComponent<engine::UIWidget>();
  EXPECT_EQ(widget->height(), 100);
  EXPECT_EQ(widget->color, engine::Color(0, 0, 0, 1));
  ads->HideBanner("b");
  EXPECT_FALSE(engine::GameObject::Find("Ads Banner/strip"));
  // Every showing reports a revenue of zero right after the display, so listeners get the same
  // sequence as for a paid ad.
  EXPECT_EQ(l.heard, (std::vector<std::string>{"displayed:b", "revenue:b:0.000000 USD"}));
  l.heard.clear();

  // The interstitial stays at least 2 s.
  ads->ShowInterstitial("i");
  ASSERT_TRUE(engine::GameObject::Find("Ads Interstitial/btn_close"));
  // The first click falls at about 1 s and is ignored; the second, at about 2.1 s, closes the
  // screen.
  run(1);
  Click("Ads Interstitial/btn_close");
  EXPECT_TRUE(engine::GameObject::Find("Ads Interstitial")) << "too early to close";
  run(1.1f);
  Click("Ads Interstitial/btn_close");
  EXPECT_EQ(l.heard, (std::vector<std::string>{"displayed:i", "revenue:i:0.000000 USD", "hidden:i"}));
  l.heard.clear();
  // The earlier load was used up by the first showing and no new one was asked for.
  ads->ShowInterstitial("i");
  EXPECT_EQ(l.heard, std::vector<std::string>{"display failed:i"}) << "one showing per load";
  l.heard.clear();

  // Rewarded: closed early gives nothing; watched 5 s, the reward comes before the close.
  ads->ShowRewarded("r");
  // Closing at 2 s brings the hidden report without a reward. A new load has to follow, since that
  // showing used up the first one.
  run(2);
  Click("Ads Rewarded/btn_close");
  ads->LoadRewarded("r");
  run(0.6f);
  ads->ShowRewarded("r");
  // No click here: the screen closes on its own once the 5 s are over.
  run(5.1f);
  EXPECT_FALSE(engine::GameObject::Find("Ads Rewarded"));
  EXPECT_EQ(l.heard, (std::vector<std::string>{"displayed:r", "revenue:r:0.000000 USD", "hidden:r", "loaded:r",
                                               "displayed:r", "revenue:r:0.000000 USD", "reward:r", "hidden:r"}));
}

TEST(DesktopAds, TheSettingMakesLoadsFail) {
  testing_support::TestEngine engine;
  platform::DesktopAds::Options options;
  options.failLoads = true;
  auto ads = std::make_shared<platform::DesktopAds>(options);
  RecordingListener l;
  ads->SetListener(&l);
  ads->LoadRewarded("r");
  engine.Step(40);
  // A failed load leaves nothing to show, and the failure is reported during the call, with no
  // step needed.
  ads->ShowRewarded("r");
  EXPECT_EQ(l.heard, (std::vector<std::string>{"load failed:r", "display failed:r"}));
}

}  // namespace
