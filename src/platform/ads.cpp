/*
 * Plays the part of an ad service on the desktop with timers and placeholder screens. Requests to
 * load become timers; a frame driver calls Tick, which fires those due and advances the
 * full-screen advert. Show consumes a loaded unit and opens the single screen, and EndScreen takes
 * it down from either the countdown or the close button. Results go to the listener through
 * Report, after the state they describe has been updated. FakeAds only records its calls.
 */
#include "platform/ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "platform/white_texture.h"

namespace platform {

using white_texture::WhiteTexture;

namespace {

// Above every popup of the game.
constexpr int kScreenDepth = 20000;
constexpr int kBannerHeight = 100;

// Moves a desktop layer's clocks on each frame; gone with the layer.
class AdsFrameDriver : public engine::Component {
 public:
  std::weak_ptr<DesktopAds> ads;

 protected:
  // The locked pointer keeps the layer alive until Tick returns, even if a listener lets go of the
  // last other reference meanwhile. Once the layer is gone the lock fails and the driver removes
  // its own object.
  void Update() override {
    if (auto live = ads.lock()) {
      live->Tick(engine::Time::unscaledDeltaTime());
    } else {
      engine::Destroy(gameObject());
    }
  }
};

class AdsCloseButton : public engine::Component, public engine::UIEventHandler {
 public:
  std::weak_ptr<DesktopAds> ads;
  void OnClick() override {
    // CloseScreen's answer is ignored: a click that comes too early simply leaves the screen up.
    if (auto live = ads.lock()) live->CloseScreen();
  }
};

// A root of its own, drawn over the game and kept across scene loads; inactive while hidden so
// that nothing looking for the game's UI root finds it.
engine::GameObject* MakeRoot(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(5);
  go->AddComponent<engine::UIRoot>();
  go->AddComponent<engine::UIPanel>()->depth = kScreenDepth;
  engine::DontDestroyOnLoad(go);
  return go;
}

engine::UITexture* AddRect(engine::GameObject* parent, const std::string& name, engine::Color color) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::UITexture>();
  rect->SetTexture(WhiteTexture());
  rect->color = color;
  return rect;
}

engine::UILabel* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size) {
  auto* label = engine::GameObject::Create(name, parent)->AddComponent<engine::UILabel>();
  label->SetUIFont(engine::UIFont::Named("ui_font_normal"));
  label->SetFontSize(size);
  label->SetDimensions(560, 120);
  label->depth = 2;
  label->SetText(text);
  return label;
}

void Stretch(engine::UIWidget& w, engine::GameObject* root) {
  w.SetAnchor(root, 0, 0, 0, 0);
  w.ResetAndUpdateAnchors();
}

// Rounds up, so the text reaches 0 only when the time is over: 4.2 s left reads "Reward in 5". A
// frame that overshoots to -0.1 is clamped and reads 0.
std::string Countdown(float left) { return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left)))); }

}  // namespace

DesktopAds::~DesktopAds() {
  // The driver notices the layer is gone and removes its object; the screens go with it.
  for (auto* ref : {&banner_, &screen_})
    if (engine::GameObject* go = ref->get()) go->SetActive(false);
}

// Finds the unit or adds it as not loaded. The reference points into units_, so it holds only
// until another call adds a unit; callers finish with it before they report, since a listener may
// load or show a different one.
DesktopAds::Unit& DesktopAds::UnitOf(AdFormat format, const std::string& id) {
  for (Unit& u : units_)
    if (u.format == format && u.id == id) return u;
  units_.push_back({format, id});
  return units_.back();
}

void DesktopAds::EnsureDriver() {
  if (driver_) return;
  engine::GameObject* go = engine::GameObject::Create("Ads Driver");
  engine::DontDestroyOnLoad(go);
  // weak_from_this yields an empty pointer unless a shared_ptr owns the layer; the driver would
  // then remove itself at its first update and no timer would fire. This is also why the driver is
  // made on first need and not in the constructor, where no owner exists yet.
  go->AddComponent<AdsFrameDriver>()->ads = weak_from_this();
  driver_ = go;
}

void DesktopAds::After(float seconds, std::function<void()> fire) {
  EnsureDriver();
  timers_.push_back({seconds, std::move(fire)});
}

void DesktopAds::Tick(float seconds) {
  // Timers added while firing wait for the next frame.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    it->left -= seconds;
    if (it->left <= 0) {
      // Due timers are moved out before any fires, because a callback may call After, and growing
      // timers_ would invalidate this iterator. With 0.5 s and frames of 0.2 s, left goes 0.3,
      // 0.1, -0.1, so the timer fires on the third frame.
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (Timer& t : due) t.fire();
  if (!screen_.get()) return;
  screenTime_ += seconds;
  if (screenFormat_ != AdFormat::Rewarded) return;
  // Only a rewarded screen runs to an end by itself; an interstitial merely collects screenTime_
  // for the check in CloseScreen.
  const float left = options_.rewardSeconds - screenTime_;
  if (engine::UILabel* text = countdown_.get()) text->SetText(Countdown(left));
  if (left <= 0) EndScreen(true);
}

void DesktopAds::Initialize() {
  // Capturing this is sound because the layer owns timers_, so the callback goes when the layer
  // does.
  After(options_.loadSeconds, [this] { Report([](IAdsListener& l) { l.OnSdkInitialized(); }); });
}

void DesktopAds::Load(AdFormat format, const std::string& id) {
  After(options_.loadSeconds, [this, format, id] {
    Unit& unit = UnitOf(format, id);
    if (options_.failLoads) {
      unit.loaded = false;
      Report([&](IAdsListener& l) { l.OnAdLoadFailed(format, id, kLoadFailedCode, "No fill (desktop setting)"); });
      return;
    }
    unit.loaded = true;
    Report([&](IAdsListener& l) { l.OnAdLoaded(format, id); });
  });
}

void DesktopAds::CreateBanner(const std::string& adUnitId, AdColor background) {
  bannerId_ = adUnitId;
  bannerColor_ = background;
  Load(AdFormat::Banner, adUnitId);
}

void DesktopAds::ShowBanner(const std::string& adUnitId) {
  // A banner that is not the created one, or has not finished loading, is ignored without a
  // report; the request is not remembered for later.
  if (adUnitId != bannerId_ || !UnitOf(AdFormat::Banner, adUnitId).loaded) return;
  if (!banner_) {
    engine::GameObject* root = MakeRoot("Ads Banner");
    engine::UITexture* strip = AddRect(root, "strip", {bannerColor_.r, bannerColor_.g, bannerColor_.b, bannerColor_.a});
    // Across the top edge of the screen, whatever its width.
    strip->leftAnchor = {root, 0, 0};
    strip->rightAnchor = {root, 1, 0};
    // The bottom edge hangs 100 units below the top edge of the root, which gives the strip its
    // height.
    strip->bottomAnchor = {root, 1, -static_cast<float>(kBannerHeight)};
    strip->topAnchor = {root, 1, 0};
    strip->ResetAndUpdateAnchors();
    banner_ = root;
  }
  banner_->SetActive(true);
  // One showing is reported once: repeated calls while the banner is up stop here. HideBanner
  // clears the flag but keeps the object and the loaded state, so the next call shows and reports
  // again without a new load.
  if (bannerShown_) return;
  bannerShown_ = true;
  Report([&](IAdsListener& l) {
    l.OnAdDisplayed(AdFormat::Banner, adUnitId);
    l.OnRevenuePaid(AdFormat::Banner, {adUnitId, 0.0, "USD", kNetworkName});
  });
}

void DesktopAds::HideBanner(const std::string& adUnitId) {
  if (adUnitId != bannerId_) return;
  bannerShown_ = false;
  if (engine::GameObject* go = banner_.get()) go->SetActive(false);
}

engine::GameObject* DesktopAds::MakeScreen(AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  engine::GameObject* root = MakeRoot(rewarded ? "Ads Rewarded" : "Ads Interstitial");
  engine::UITexture* bg = AddRect(root, "bg", {0.08f, 0.08f, 0.1f, 1});
  bg->hasCollider = true;  // the game underneath hears no touch
  Stretch(*bg, root);
  AddLabel(root, "title", rewarded ? "Rewarded advert" : "Advert", 48);
  engine::UILabel* label =
      AddLabel(root, "label", rewarded ? Countdown(options_.rewardSeconds) : "Close to return to the game", 32);
  label->transform().SetLocalPosition({0, -100, 0});
  // Set for interstitials too, but their text stays as it is, since Tick returns before the label
  // for them.
  countdown_ = label;
  engine::UITexture* close = AddRect(root, "btn_close", {0.35f, 0.35f, 0.4f, 1});
  close->SetDimensions(120, 120);
  close->depth = 3;
  close->hasCollider = true;
  // Offsets of -150 and -30 from the right and top edges make a 120 by 120 button, 30 units in
  // from the corner.
  close->leftAnchor = {root, 1, -150};
  close->rightAnchor = {root, 1, -30};
  close->bottomAnchor = {root, 1, -150};
  close->topAnchor = {root, 1, -30};
  close->ResetAndUpdateAnchors();
  close->gameObject()->AddComponent<AdsCloseButton>()->ads = weak_from_this();
  AddLabel(close->gameObject(), "x", "X", 56)->depth = 4;
  return root;
}

void DesktopAds::Show(AdFormat format, const std::string& id) {
  Unit& unit = UnitOf(format, id);
  // One screen at a time, whatever its format. Both refusals carry the same code and differ in the
  // message; a second Show without a new load reads "Advert not loaded" even while the first is
  // still up.
  if (!unit.loaded || screen_) {
    const char* why = unit.loaded ? "Another advert is showing" : "Advert not loaded";
    Report([&](IAdsListener& l) { l.OnAdDisplayFailed(format, id, kNotLoadedCode, why); });
    return;
  }
  unit.loaded = false;  // one showing per load
  screen_ = MakeScreen(format);
  screenFormat_ = format;
  screenId_ = id;
  screenTime_ = 0;
  EnsureDriver();
  Report([&](IAdsListener& l) {
    l.OnAdDisplayed(format, id);
    l.OnRevenuePaid(format, {id, 0.0, "USD", kNetworkName});
  });
}

bool DesktopAds::CloseScreen() {
  if (!screen_) return false;
  // With the default of 2 s, a click at 1.5 s is refused and one at 2 s closes. A rewarded screen
  // may close at once, but then without the reward.
  if (screenFormat_ == AdFormat::Interstitial && screenTime_ < options_.interstitialMinSeconds) return false;
  EndScreen(false);
  return true;
}

void DesktopAds::EndScreen(bool rewarded) {
  engine::GameObject* go = screen_.get();
  if (!go) return;
  // Format and id are copied and screen_ is emptied before the report, because a listener may show
  // the next advert from OnAdHidden, which needs a free screen_ and overwrites both fields.
  const AdFormat format = screenFormat_;
  const std::string id = screenId_;
  screen_.Reset();
  go->SetActive(false);
  engine::Destroy(go);
  Report([&](IAdsListener& l) {
    // The reward comes before the hiding, so a listener already knows at OnAdHidden whether it was
    // earned.
    if (rewarded) l.OnRewardReceived(id);
    l.OnAdHidden(format, id);
  });
}

void FakeAds::CreateBanner(const std::string& id, AdColor background) {
  // The colour is kept apart because the recorded text holds only the id.
  bannerBackground = background;
  Record("CreateBanner:" + id);
}

int FakeAds::Count(const std::string& prefix) const {
  // rfind from position 0 matches only at the start, so "Show" counts banner, interstitial and
  // rewarded showings, and an empty prefix counts every call.
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

}  // namespace platform
