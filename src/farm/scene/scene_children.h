#pragma once
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// A farm object's template child by path.
namespace cardstead::scene_children {

template <class T>
inline T* ChildComponent(engine::Transform& from, const char* path) {
  engine::Transform* t = from.Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace cardstead::scene_children
