#pragma once
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "ui/ui_button_event.h"

// The small steps the older mission popups share.
namespace cardstead::older_missions {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

inline bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Binds a button to one operation of `owner` while the owner lives.
template <class T>
void BindOlderClick(T* owner, engine::GameObject* go, void (T::*call)()) {
  if (!go) return;
  engine::Ref<T> self(owner);
  UIButtonEvent::Get(go)->onClick = [self, call] {
    if (self) (self.get()->*call)();
  };
}

}  // namespace cardstead::older_missions
