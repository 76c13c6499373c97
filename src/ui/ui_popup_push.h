#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_popup_stand_in.h"

namespace cardstead {

// Pushes the popup template `name`; when the template is not shipped (or holds another popup),
// a popup of type T under that name stands in, so openers and their answers work the same either
// way. The stand-in names its feature and closes with Cancel.
template <class T>
T* PushAppPopup(const std::string& name) {
  UIPopupBase* pushed = UIPopupBase::Push(name);
  if (auto* typed = dynamic_cast<T*>(pushed)) return typed;
  if (pushed) UIPopupBase::Pop(pushed);
  engine::Log::Warning("popup template UIPopup/" + name + " is missing; a stand-in opens");
  auto* go = engine::GameObject::Create(name);
  T* standIn = go->AddComponent<T>();
  DressStandIn(*standIn, StandInTitleKey(name));
  return dynamic_cast<T*>(UIPopupBase::Push(go));
}

}  // namespace cardstead
