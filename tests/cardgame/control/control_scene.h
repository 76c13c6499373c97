#pragma once
#include <functional>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_root.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/test_settings.h"
#include "ingame/ui_game_control.h"
#include "online/ads_manager.h"
#include "online/firebase_database_manager.h"
#include "platform/ads.h"
#include "support/cg_recorders.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace cardstead::testing_control {

// A card screen under a UI root: the manager with its table objects, the HUD and the test game as
// its children, as the manager's template lays them out.
struct ControlScene {
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  CGGameManager* manager = nullptr;
  UIGameControl* hud = nullptr;
  testing_support::CGTestGame* game = nullptr;

  // `beforeManager` runs on the new engine before the manager wakes (stored values it reads).
  explicit ControlScene(const std::function<void()>& beforeManager = {}) {
    engine::Input::Reset();
    UseFixtureSettings();
    SecureIntPrefs::SetCheckKeys(GameSettings::Current().IntPrefsCheckKeys);
    engine->onInput = [] { engine::Input::BeginFrame(); };
    CGGameManager::gameMode = GAME_MODE::NONE;
    CGGameControl::AUTO_CARD_MARGIN = true;
    root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIEventSystem>();
    auto* go = engine::GameObject::Create("CGGameManager", root);
    go->AddComponent<engine::UIPanel>();
    auto* objs = engine::GameObject::Create("TableObjs", go);
    engine::GameObject::Create("Bg", objs)->AddComponent<engine::UIWidget>();
    engine::GameObject::Create("Pattern", objs)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("Logo", objs)->AddComponent<engine::UISprite>();
    engine::GameObject::Create("DecoObj", go);
    hud = engine::GameObject::Create("UIGameControl", go)->AddComponent<UIGameControl>();
    game = engine::GameObject::Create("GameKlondike", go)->AddComponent<testing_support::CGTestGame>();
    if (beforeManager) beforeManager();
    manager = go->AddComponent<CGGameManager>();
    AppManager::Instance()->UserSeasonEventSystemData();
  }
  ~ControlScene() {
    engine::Input::Reset();
    GameSettings::SetCurrent({});
    CGGameManager::gameMode = GAME_MODE::NONE;
  }
  AdsManager& ads() { return *AdsManager::Instance(); }
  // The ads service on the recording fake, initialised; the test reports loads and closes.
  std::shared_ptr<platform::FakeAds> UseFakeAds() {
    auto fake = std::make_shared<platform::FakeAds>();
    ads().SetAds(fake);
    fake->listener->OnSdkInitialized();
    return fake;
  }
  FirebaseDatabaseManager& remote() { return *FirebaseDatabaseManager::Instance(); }
  AppManager& app() { return *AppManager::Instance(); }
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 1); }
  // The settings popup a pause opens, if any, is closed as its player would.
  void AnswerPausePopup() {
    cardstead::UIPopupBase* popup = cardstead::UIPopupBase::CurrentPopup();
    if (!popup) return;
    Run(0.6f);
    popup->OnPopupCancel();
    Run(0.6f);
  }
};

}  // namespace cardstead::testing_control
