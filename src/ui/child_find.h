#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace cardstead {

// A template child by slash path below `root`: its component of type T, or the object; null when
// the path or the component is missing.
template <class T>
T* Child(engine::Transform& root, std::string_view path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

inline engine::GameObject* Node(engine::Transform& root, std::string_view path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace cardstead
