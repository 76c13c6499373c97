/*
 * Moves, scales, shows and animates game objects for the widget, and looks up its lobby, app and
 * texts. The object helpers accept null and then do nothing, so callers can pass parts that a
 * layout lacks.
 */
#pragma once
#include <string>

#include "app/app_manager.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "foundation/event_broadcast.h"
#include "foundation/foundation_tables.h"
#include "missions/widget/daily_mission_lobby.h"

// The small steps the daily-mission widget's files share.
namespace cardstead::daily_widget {

inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// A null object counts as hidden.
inline bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
// Changes x alone; y and z are read back and kept.
inline void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().SetLocalPosition(p);
}
inline void SetY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.y = y;
  go->transform().SetLocalPosition(p);
}
inline void SetScaleY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 s = go->transform().localScale();
  s.y = y;
  go->transform().SetLocalScale(s);
}
inline engine::Animation* AnimOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Animation>() : nullptr; }
// True only when the clip exists and has started, so a caller can skip the wait for a clip that
// never ran.
inline bool PlayClip(engine::Animation* ani, const std::string& name) {
  return ani && ani->GetClip(name) && ani->Play(name);
}
inline std::string Text(const std::string& key) { return FoundationTables::GameText().TextOrKey(key); }
inline IDailyMissionLobby* Lobby() { return FirstHandler<IDailyMissionLobby>(); }
inline AppManager* App() { return AppManager::Instance(); }

}  // namespace cardstead::daily_widget
