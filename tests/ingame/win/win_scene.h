#pragma once
#include <gtest/gtest.h>

#include "app/main_scene.h"
#include "app/sound/sound_manager.h"
#include "cardgame/klondike/klondike_scene.h"
#include "engine/core/template.h"
#include "ingame/result/ui_popup_result.h"
#include "ingame/ui_game_control.h"
#include "ingame/win_animator.h"
#include "ingame/win_direction.h"
#include "ui/ui_popup_base.h"

namespace cardstead::testing_win {

// The main scene's controller, switched off, so it only keeps the flow the hand-off sets.
inline MainScene* Flow() {
  if (MainScene* live = MainScene::Instance()) return live;
  auto* scene = engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
  scene->SetEnabled(false);
  return scene;
}

// The real Klondike screen with the shipped "Win" object under its HUD and a dealt table.
struct WinScene : testing_klondike::KlondikeScene {
  engine::GameObject* win = nullptr;

  WinScene() {
    Flow()->mainFlow = MainFlow::PlayGame;
    win = engine::Instantiate("CardGame/Hud/Win", hud->gameObject());
    EXPECT_NE(win, nullptr);
    SoundManager::Instance();
  }
  ~WinScene() { UIPopupBase::Clear(); }

  // The show's player, on the "Win" object shown as the hand-off shows it.
  WinDirection* direction() {
    win->SetActive(true);
    return win->GetComponent<WinDirection>();
  }
  WinAnimator* animator() { return win->GetComponent<WinAnimator>(); }
  static UIPopupResult* ResultPopup() { return dynamic_cast<UIPopupResult*>(UIPopupBase::GetPopupTagName("ui_popup_result")); }

  // A tap down and up at the screen's middle, over two frames.
  void Tap() {
    engine::Input::PressTouch(0, {360, 640});
    engine.Step(1);
    engine::Input::ReleaseTouch(0, {360, 640});
    engine.Step(1);
  }
  // Deals a table and starts its win show.
  void StartWin(bool missionComplete, bool showResult = true, GAME_LEVEL level = GAME_LEVEL::EASY) {
    Deal(level);
    CGRecordData record = game->playRecordData();
    record.missionComplete = missionComplete;
    record.score = 321;
    hud->StartResult(record, showResult);
  }
};

}  // namespace cardstead::testing_win
