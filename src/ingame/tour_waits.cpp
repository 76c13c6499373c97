/*
 * Moves a control under another parent for a while, and turns clicks and popup messages into
 * conditions that a routine can wait on. Each wait shares a small state with its callback: the
 * callback holds it weakly and sets a flag, while the condition from Wait owns a share and tests
 * the flag and the target.
 */
#include "ingame/tour_waits.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_panel.h"

namespace cardstead {

void FocusByChangeParent::Apply() {
  engine::GameObject* target = _target.get();
  if (!target) return;
  engine::Transform* prev = target->transform().parent();
  _prevParent = prev ? prev->gameObject() : nullptr;
  // Kept apart from the handle so that Revert can tell a control that never had a parent, which
  // goes back to the root, from one whose parent has since been destroyed.
  _hadParent = prev != nullptr;
  target->transform().SetParent(_parent, true);
  engine::UIPanel::ParentChanged(target);
}

void FocusByChangeParent::Revert() {
  engine::GameObject* target = _target.get();
  if (!target) return;
  engine::GameObject* prev = _prevParent.get();
  if (_hadParent && !prev) {
    // Its screen closed while it was lifted: it goes the way the rest of that screen went.
    engine::Destroy(target);
    _target = nullptr;
    return;
  }
  target->transform().SetParent(prev ? &prev->transform() : nullptr, true);
  engine::UIPanel::ParentChanged(target);
}

void FocusByChangeParent::Dispose() {
  _target = nullptr;
  _parent = nullptr;
  _prevParent = nullptr;
  _hadParent = false;
}

WaitClick::WaitClick(engine::GameObject* target) : state_(std::make_shared<State>()) {
  state_->target = target;
  UIButtonEvent* button = UIButtonEvent::Get(target);
  if (!button) return;
  std::weak_ptr<State> weak = state_;
  engine::Ref<UIButtonEvent> ref(button);
  state_->handler = button->AddClickEvent([weak, ref] {
    std::shared_ptr<State> s = weak.lock();
    if (!s || s->clicked) return;
    s->clicked = true;
    // The button runs over a copy of its list, so the handler may take itself off.
    if (UIButtonEvent* b = ref.get()) b->RemoveClickEvent(s->handler);
  });
}

WaitClick::~WaitClick() {
  if (engine::GameObject* target = state_->target.get())
    if (auto* button = target->GetComponent<UIButtonEvent>()) button->RemoveClickEvent(state_->handler);
}

engine::Until WaitClick::Wait() const {
  // The condition copies the shared pointer, so it stays valid even if this object ends first.
  return engine::Until([s = state_] { return s->clicked || !s->target; });
}

WaitPopupMessage::WaitPopupMessage(UIPopupBase* target) : state_(std::make_shared<State>()) {
  state_->target = target;
  if (!target) return;
  std::weak_ptr<State> weak = state_;
  // The opener's callback is moved into the new one, which takes its place. It may close the
  // popup, so afterwards only the shared state is touched, never the popup.
  PopupMessage opener = std::move(target->onPopupMessage);
  target->onPopupMessage = [weak, opener](UIPopupBase* p) {
    if (opener) opener(p);
    if (std::shared_ptr<State> s = weak.lock()) s->received = true;
  };
}

engine::Until WaitPopupMessage::Wait() const {
  return engine::Until([s = state_] { return s->received || !s->target; });
}

}  // namespace cardstead
