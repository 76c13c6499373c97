#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "foundation/data_manager.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

// Small helpers shared by the animal farm's screens.
namespace cardstead::zoo_ui {

inline void Play(engine::Animation* ani, std::string_view clip) {
  if (ani && ani->GetClip(clip)) ani->Play(clip);
}

// A tap on `go` runs `fn(owner)` while the owner lives.
template <class T, class Fn>
void BindClick(engine::GameObject* go, T* owner, Fn fn) {
  if (!go || !owner) return;
  engine::Ref<T> self(owner);
  UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
    if (self) fn(*self.get());
  });
}

template <class T>
void Bind(engine::GameObject* go, T* owner, void (T::*method)()) {
  BindClick(go, owner, [method](T& o) { (o.*method)(); });
}

// A button turned on with its template colour, or off and greyed; its tint follows.
inline void SetButton(engine::UIWidget* w, bool on, engine::Color onColor, engine::Color offColor) {
  if (!w) return;
  w->color = on ? onColor : offColor;
  w->hasCollider = on;
  if (HueButtonColor* hue = w->gameObject()->GetComponent<HueButtonColor>()) hue->setDefaultColor(w->color);
}

}  // namespace cardstead::zoo_ui
