#pragma once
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

// Small helpers shared by the mission manager's pages.
namespace cardstead::manage_parts {

inline engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

inline void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// Plays the object's first clip (or the named one) when it has one.
inline void Play(engine::Animation* ani, std::string_view clip = {}) {
  if (!ani) return;
  if (clip.empty())
    ani->Play();
  else if (ani->GetClip(clip))
    ani->Play(clip);
}

inline void Stop(engine::Animation* ani) {
  if (ani) ani->Stop();
}

// A tap on `go` runs `fn(owner)` while the owner lives; it replaces the object's click action.
template <class T, class Fn>
void BindClick(engine::GameObject* go, T* owner, Fn fn) {
  if (!go || !owner) return;
  engine::Ref<T> self(owner);
  UIButtonEvent::Get(go)->onClick = [self, fn] {
    if (self) fn(*self.get());
  };
}

template <class T>
void Bind(engine::GameObject* go, T* owner, void (T::*method)()) {
  BindClick(go, owner, [method](T& o) { (o.*method)(); });
}

// The widget's colour becomes its unpressed tint.
inline void KeepTint(engine::UIWidget* w) {
  if (!w) return;
  // At once: a press tween still running would paint the old colour back.
  if (HueButtonColor* hue = w->gameObject()->GetComponent<HueButtonColor>()) hue->SetDefaultColor(w->color);
}

}  // namespace cardstead::manage_parts
