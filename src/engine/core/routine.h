#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
struct RoutineState;

// A routine: a coroutine that runs across frames, owned by a component.
//   Routine Blink() { while (true) { co_await Seconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  // Waiting on a routine starts it as a child of the waiting one and resumes when it ends.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle waiting);
  void await_resume() const noexcept {}

  // Hands the coroutine over to whoever runs it.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a started routine answers; a stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  // True until the routine has finished or was stopped.
  bool running() const;
  explicit operator bool() const { return !state_.expired(); }
  void Stop() const;

  // Waiting on a handle resumes when that routine ends.
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  std::weak_ptr<RoutineState> state_;
};

// Waits, to be used with co_await inside a routine.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Scaled game time.
struct Seconds {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Unscaled time: keeps running while the game is paused by a time scale of 0.
struct RealSeconds {
  float seconds;
  explicit RealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes in the first frame after this one in which the predicate holds.
// A predicate written inside the `co_await` captures only plain values (pointers, numbers,
// references), with what they point at kept alive by the routine's own locals: the compiler
// destroys a lambda made in a co_await's operand twice, which undercounts a captured handle or
// shared pointer.
struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes in the first frame after this one in which the predicate fails.
struct While : Until {
  explicit While(std::function<bool()> p) : Until([q = std::move(p)] { return !q(); }) {}
};

// Runs every routine of one engine.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void StopAll(const Component* owner);
  // After the updates: routines waiting on frames, time and predicates.
  void RunFramePhase();
  // After rendering: routines waiting for the end of the frame.
  void RunEndOfFramePhase();
  // Routines started and not yet finished.
  size_t pending() const;

  static RoutineScheduler* current();

 private:
  friend class Routine;
  friend class RoutineHandle;
  std::shared_ptr<RoutineState> Adopt(Component* owner, Routine::Handle h, RoutineState* parent);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Stop(RoutineState& state);
  void End(RoutineState& state);
  void RunPhase(bool endOfFrame);
  void Sweep();

  std::vector<std::shared_ptr<RoutineState>> states_;
  RoutineScheduler* previous_;
};

}  // namespace engine
