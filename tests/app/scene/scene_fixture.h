#pragma once
#include <memory>
#include <string>

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "app/scene/intro_scene.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "game/game.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "online/social_manager.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/games_service.h"
#include "platform/social_network.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace cardstead::scene_test {

// A social network whose start can be held, as a slow phone SDK's would be.
struct HeldSocialNetwork : platform::FakeSocialNetwork {
  void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override {
    if (answersInit) return FakeSocialNetwork::Init(std::move(onInit), std::move(onHide));
    ++inits;
  }
  bool answersInit = true;
};

// The game's two scenes on a headless engine with its own data folder, stepped a frame at a time
// at 60 frames a second of game and real time; the sign-in, attribution and analytics services
// are recording fakes.
struct Scenes {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<platform::FakeGamesService> games = std::make_shared<platform::FakeGamesService>();
  std::shared_ptr<HeldSocialNetwork> social = std::make_shared<HeldSocialNetwork>();
  std::shared_ptr<platform::FakeAttribution> attribution = std::make_shared<platform::FakeAttribution>();
  std::shared_ptr<platform::FakeAnalytics> analytics = std::make_shared<platform::FakeAnalytics>();

  Scenes() {
    engine::Screen::SetSize(1080, 1920);
    std::string why;
    game::LoadSettings(&why);
    game::RegisterScenes(*engine);
    SocialManager::Instance()->SetGamesService(games);
    FacebookManager::Instance()->SetSocialNetwork(social);
    AppEventLog::Instance()->SetAttribution(attribution);
    FirebaseAnalyticsManager::Instance()->SetAnalytics(analytics);
  }
  int SignIns() const { return static_cast<int>(games->signInsSilent.size()); }
  void LoadIntro() { engine->scenes().LoadNow(game::Intro); }
  void LoadMain() { engine->scenes().LoadNow(game::Main); }
  IntroScene* intro() { return engine::FindObjectOfType<IntroScene>(); }
  AppManager* app() { return AppManager::Instance(); }
  double now() const { return engine::Time::realtimeAsDouble(); }
  void Step(int frames = 1) { engine.Step(frames); }
  // Steps until `done` or `seconds` of frames have run; false when time ran out.
  template <class Pred>
  bool StepUntil(Pred done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine.Step();
    }
    return done();
  }
};

}  // namespace cardstead::scene_test
