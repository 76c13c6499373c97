/*
 * Gives the shop popups short forms for reading game texts, fetching a component by child path and
 * adding click callbacks.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_button_event.h"

// The shop popups' small steps on their template and texts.

namespace cardstead::shop_parts {

inline std::string Text(std::string_view key) { return FoundationTables::GameText().TextOrKey(key); }
// Null when the root, the child or the component is absent, so callers must test the result.
template <class T>
inline T* Part(engine::GameObject* root, const char* path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
inline void Click(engine::GameObject* button, std::function<void()> fn) {
  if (button) UIButtonEvent::Get(button)->AddClickEvent(std::move(fn));
}

}  // namespace cardstead::shop_parts
