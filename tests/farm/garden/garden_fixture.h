#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_test_kit.h"
#include "farm/garden/ui_popup_farming.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace cardstead::garden_test {

// A rewarded ad that closes as soon as it is shown, paying when `earned`.
struct AnsweringAds : platform::FakeAds {
  bool earned = true;
  void ShowRewarded(const std::string& id) override {
    FakeAds::ShowRewarded(id);
    if (earned) listener->OnRewardReceived(id);
    listener->OnAdHidden(platform::AdFormat::Rewarded, id);
  }
};

// The hub on its own folder at quest 30 with a harvest due, the tables and English texts, a
// recording lobby and analytics, and the garden popup pushed and opened.
struct Garden {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();
  farm_test::LobbyStub lobby;
  UIPopupFarming* popup = nullptr;
  std::vector<UIPopupMsg> answers;

  explicit Garden(std::function<void(AppManager&)> setUp = {}) {
    farm_test::EnglishPopupStage(720, 1280);
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    EventBroadcast::RegisterEvent<IFarmLobby>(&lobby);
    app().UserFarm().lastBuildID = 30;
    engine::Random::InitState(42);
    if (setUp) setUp(app());
    popup = PushAppPopup<UIPopupFarming>(UIPopupFarming::kTemplate);
    if (!popup) return;
    popup->onPopupMessage = [this](UIPopupBase* closed) {
      answers.push_back(closed->popupParam.msg);
      UIPopupBase::Pop(closed);
    };
  }
  ~Garden() {
    EventBroadcast::UnregisterEvent<IFarmLobby>(&lobby);
    UIPopupBase::Clear();
  }
  AppManager& app() { return *AppManager::Instance(); }
  UserFarmingData& record() { return app().UserInfo().farming; }
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 1); }
  // Steps until the show hands touch back (at most `seconds`); answers whether it did.
  bool RunUntilTouch(float seconds = 12.0f) {
    for (float t = 0; t < seconds; t += testing_support::TestEngine::kDelta) {
      if (popup && popup->IsCanTouch()) return true;
      engine.Step(1);
    }
    return popup && popup->IsCanTouch();
  }
  // Opened, dealt out and a card picked: page 0 with its caption.
  bool Pick(int card = 1) {
    Run(1.2f);
    popup->OnClickCropCard(card);
    return RunUntilTouch();
  }
  // Through the garden, the card bonus and the pet bonus to the result page.
  bool ToResult() {
    if (!Pick()) return false;
    for (int page = 1; page <= 3; ++page) {
      popup->OnClickNext();
      if (!RunUntilTouch()) return false;
    }
    return popup->curPage == 3;
  }
  int32_t Expected(bool doubled) const {
    return UserFarmingData::TotalCoin(popup->cropsID, popup->cardBonusValue, popup->petBonusValue, doubled);
  }
  std::shared_ptr<AnsweringAds> ReadyAds(bool earned) {
    auto ads = std::make_shared<AnsweringAds>();
    ads->earned = earned;
    AdsManager::Instance()->SetAds(ads);
    ads->listener->OnSdkInitialized();
    // The unit the manager asked to load, whatever the settings name it.
    for (const std::string& call : ads->calls)
      if (call.rfind("LoadRewarded:", 0) == 0)
        ads->listener->OnAdLoaded(platform::AdFormat::Rewarded, call.substr(std::string("LoadRewarded:").size()));
    return ads;
  }
};

}  // namespace cardstead::garden_test
