#pragma once

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace cardstead::bench {

// A popup benchmark's stage: a started engine over a temporary data folder, the popup root at phone
// size (1080 x 1920), the hub with the shipped tables and the shared random source seeded. Each
// benchmark adds its own player state and opener.
struct PopupBenchScene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};

  engine::GameObject* root = nullptr;

  PopupBenchScene() {
    root = engine::GameObject::Create("UIPopupRoot");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(1080, 1920);
    AppManager::Instance();
    DataManager::Instance()->LoadData();
    engine::Random::InitState(3);
  }
  AppManager& app() { return *AppManager::Instance(); }
  // Closes the popup and lets the frame that destroys it pass.
  void Drop(UIPopupBase* popup) {
    UIPopupBase::Pop(popup);
    engine.Step();
  }
};

}  // namespace cardstead::bench
