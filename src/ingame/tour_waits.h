#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Lifts a control above a tour popup and puts it back under its own parent, keeping its place
// on screen. Used as a scoped object: Apply at once, Revert when the awaited tap came, Dispose
// at the end of the scope.
class FocusByChangeParent {
 public:
  FocusByChangeParent(engine::GameObject* target, engine::Transform* parent) : _target(target), _parent(parent) {}
  void Apply();
  void Revert();
  void Dispose();

  engine::Ref<engine::GameObject> _target;
  engine::Transform* _parent = nullptr;
  // Held by handle: the screen the control came from may close while it is lifted.
  engine::Ref<engine::GameObject> _prevParent;
  bool _hadParent = false;
};

// Waits for the next click on a control: `co_await Until(...)` on `keepWaiting`, or `co_await`
// the object itself. A control destroyed before its click ends the wait (`targetLost`), so a
// tour never hangs on a closed screen.
class WaitClick {
 public:
  explicit WaitClick(engine::GameObject* target);
  ~WaitClick();
  WaitClick(const WaitClick&) = delete;
  WaitClick& operator=(const WaitClick&) = delete;
  bool keepWaiting() const { return !state_->clicked && state_->target; }
  bool targetLost() const { return !state_->clicked && !state_->target; }
  engine::Until Wait() const;

 private:
  struct State {
    engine::Ref<engine::GameObject> target;
    bool clicked = false;
    UIButtonEvent::ClickDelegate handler;
  };
  std::shared_ptr<State> state_;
};

// Waits until a popup has sent its close message; the opener's own callback still runs first.
// A popup destroyed without a message ends the wait too (`targetLost`).
class WaitPopupMessage {
 public:
  explicit WaitPopupMessage(UIPopupBase* target);
  bool keepWaiting() const { return !state_->received && state_->target; }
  bool targetLost() const { return !state_->received && !state_->target; }
  engine::Until Wait() const;

 private:
  struct State {
    engine::Ref<UIPopupBase> target;
    bool received = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace cardstead
