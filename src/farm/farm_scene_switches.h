#pragma once
#include <functional>

#include "app/app_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "foundation/event_broadcast.h"

// What the farm's shows switch off while they play, and back on after.
namespace cardstead::farm_switches {

inline void SetTouch(bool on) {
  if (AppManager* app = AppManager::Instance()) app->SetIsTouchUsed(on);
}
inline void SetBackKey(bool on) {
  EventBroadcast::Execute<IMainSceneEventHandler>([on](IMainSceneEventHandler& scene) { scene.SetIsCanBackKey(on); });
}
// Calls a finishing step when there is one.
inline void Run(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace cardstead::farm_switches
