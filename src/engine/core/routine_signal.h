#pragma once
#include <memory>
#include <utility>

#include "engine/core/routine.h"

namespace engine {

// A one-shot flag a routine creates and waits on, for a wait that another object ends (a banner,
// a popup, a story). The other object holds only a setter, never a reference into the routine's
// frame: the flag lives in state both sides share, and once the signal is gone with its routine
// (it ended or was stopped) the setter does nothing.
//   RoutineSignal closed;
//   popup->onClose = closed.setter();
//   co_await closed;
class RoutineSignal {
  struct State {
    bool set = false;
    bool gone = false;
  };

 public:
  // What the other object keeps; callable with any arguments, so it fits any callback's signature.
  class Setter {
   public:
    template <class... Args>
    void operator()(Args&&...) const {
      if (!state_->gone) state_->set = true;
    }

   private:
    friend class RoutineSignal;
    explicit Setter(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
  };

  RoutineSignal() : state_(std::make_shared<State>()) {}
  ~RoutineSignal() { state_->gone = true; }
  RoutineSignal(const RoutineSignal&) = delete;
  RoutineSignal& operator=(const RoutineSignal&) = delete;

  Setter setter() const { return Setter(state_); }
  void Set() const { state_->set = true; }
  bool set() const { return state_->set; }

  // Ready at once when already set, else resumes in the first frame after it is set.
  bool await_ready() const noexcept { return state_->set; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
