/*
 * Passes touch events on to whatever handlers a screen or template has bound. A click runs
 * `onClick`, then the added handlers in the order they were added, then the method named by the
 * template; press and drag have one handler each.
 */
#include "ui/ui_button_event.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"

namespace cardstead {

UIButtonEvent* UIButtonEvent::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* existing = go->GetComponent<UIButtonEvent>()) return existing;
  return go->AddComponent<UIButtonEvent>();
}

UIButtonEvent::ClickDelegate UIButtonEvent::AddClickEvent(std::function<void()> callback) {
  // Ids start at 1 because 0 marks an empty delegate. Callbacks can't be compared, so the caller
  // must keep the returned delegate to remove the handler later.
  ClickDelegate d{nextId_++, std::move(callback)};
  onClickEvent.push_back(d);
  return d;
}

bool UIButtonEvent::RemoveClickEvent(const ClickDelegate& handler) {
  auto it = std::find_if(onClickEvent.begin(), onClickEvent.end(),
                         [&](const ClickDelegate& d) { return d.id == handler.id; });
  if (it == onClickEvent.end()) return false;
  onClickEvent.erase(it);
  return true;
}

void UIButtonEvent::OnClick() {
  // Handlers may destroy this object or change the list; run over a copy.
  engine::Ref<engine::GameObject> target = clickTarget;
  std::string method = clickMethod;
  auto first = onClick;
  // Since the copy is what runs, a handler removed during a click still runs for that click, and
  // one added waits for the next.
  auto rest = onClickEvent;
  if (first) first();
  for (auto& d : rest)
    if (d.callback) d.callback();
  if (engine::GameObject* t = target.get(); t && !method.empty()) t->SendMessage(method);
}

void UIButtonEvent::OnPress(bool pressed) {
  // The copy keeps the running function alive if the handler assigns a new `onPress`.
  if (auto f = onPress) f(pressed);
}

void UIButtonEvent::OnDrag(engine::Vector2 delta) {
  if (auto f = onDrag) f(delta);
}

void UIButtonEvent::PlaySoundClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

CARDSTEAD_REGISTER(engine::Register<UIButtonEvent>("UIButtonEvent")
                       .Field("clickTarget", &UIButtonEvent::clickTarget)
                       .Field("clickMethod", &UIButtonEvent::clickMethod)
                       .Method("PlaySoundClick", &UIButtonEvent::PlaySoundClick));

}  // namespace cardstead
