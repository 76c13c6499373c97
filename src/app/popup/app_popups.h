#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Pushes the popup template `name`; while the template is not shipped yet, a bare popup of type T
// under that name stands in, so openers and their answers work the same either way.
template <class T>
T* PushAppPopup(const std::string& name) {
  if (auto* pushed = dynamic_cast<T*>(UIPopupBase::Push(name))) return pushed;
  auto* go = engine::GameObject::Create(name);
  go->AddComponent<T>();
  return dynamic_cast<T*>(UIPopupBase::Push(go));
}

}  // namespace cardstead
