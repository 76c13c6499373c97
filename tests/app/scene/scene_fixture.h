#pragma once
#include <string>

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "app/scene/intro_scene.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "game/game.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace cardstead::scene_test {

// The game's two scenes on a headless engine with its own data folder, stepped a frame at a time
// at 60 frames a second of game and real time.
struct Scenes {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};

  Scenes() {
    engine::Screen::SetSize(1080, 1920);
    std::string why;
    game::LoadSettings(&why);
    game::RegisterScenes(*engine);
  }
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
