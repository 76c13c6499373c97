#pragma once
#include <string>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// The lobby's small steps on the app and its template.
namespace cardstead::lobby_parts {

inline AppManager& App() { return *AppManager::Instance(); }
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
inline engine::GameObject* Optional(engine::Transform& root, const std::string& path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace cardstead::lobby_parts
