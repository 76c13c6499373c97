#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace cardstead {

class UIGameControl;

// Finds the HUD's children by path under its root, collecting the paths of the missing ones so
// one log line names them all.
class HudBinder {
 public:
  explicit HudBinder(engine::Transform& root) : root_(root) {}
  engine::Transform* Node(const std::string& path) {
    engine::Transform* t = root_.Find(path);
    if (!t) Missing(path);
    return t;
  }
  engine::GameObject* Object(const std::string& path) {
    engine::Transform* t = Node(path);
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  T* Get(const std::string& path) {
    engine::Transform* t = Node(path);
    if (!t) return nullptr;
    T* c = t->gameObject()->GetComponent<T>();
    if (!c) Missing(path + " (" + engine::TypeNameOf<T>() + ")");
    return c;
  }
  bool ok() const { return missing_.empty(); }
  const std::string& missing() const { return missing_; }

 private:
  void Missing(const std::string& path) { missing_ += (missing_.empty() ? "" : ", ") + path; }
  engine::Transform& root_;
  std::string missing_;
};

// The level choice and bottom-bar children.
void BindLevelChoice(UIGameControl& hud, HudBinder& bind);

}  // namespace cardstead
