#pragma once
#include <algorithm>
#include <string_view>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/ui/ui_widget.h"

// Small object helpers the result's screens share: find, show and place children, and the exit and
// doubling buttons' fade-in.
namespace cardstead::result_widgets {

inline engine::GameObject* Find(engine::GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  engine::Transform* t = root->transform().Find(path);
  return t ? t->gameObject() : nullptr;
}
inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().SetLocalPosition(p);
}
inline engine::Animation* Anim(engine::GameObject* go) { return go ? go->GetComponent<engine::Animation>() : nullptr; }

// Whether the button under a parent still plays its appear clip; taps wait for it.
inline bool ButtonAnimating(engine::GameObject* parent) {
  engine::Animation* a = Anim(Find(parent, "btn"));
  return a && a->isPlaying();
}

// Shows a button parent, plays its button's clip and raises the button's alpha at 10 per second.
inline engine::Routine FadeInButton(engine::GameObject* parent) {
  Show(parent, true);
  engine::GameObject* btn = Find(parent, "btn");
  if (engine::Animation* a = Anim(btn)) a->Play();
  auto* w = btn ? btn->GetComponent<engine::UIWidget>() : nullptr;
  float alpha = 0.0f;
  while (w && alpha < 1.0f) {
    alpha = std::min(1.0f, alpha + engine::Time::deltaTime() * 10.0f);
    w->SetAlpha(alpha);
    co_await engine::NextFrame();
  }
}

}  // namespace cardstead::result_widgets
