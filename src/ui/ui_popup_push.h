#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Pushes the popup template `name`; when the template is not shipped (or holds another popup),
// a bare popup of type T under that name stands in, so openers and their answers work the same
// either way.
template <class T>
T* PushAppPopup(const std::string& name) {
  UIPopupBase* pushed = UIPopupBase::Push(name);
  if (auto* typed = dynamic_cast<T*>(pushed)) return typed;
  if (pushed) UIPopupBase::Pop(pushed);
  engine::Log::Warning("popup template UIPopup/" + name + " is missing; a bare popup stands in");
  auto* go = engine::GameObject::Create(name);
  go->AddComponent<T>();
  return dynamic_cast<T*>(UIPopupBase::Push(go));
}

}  // namespace cardstead
