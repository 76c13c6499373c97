#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/event_broadcast.h"
#include "foundation/record_enums.h"

namespace cardstead {

// The coin-buff window as the in-game screen and the result ask it. The events feature answers
// while its scene service lives; with none, no window is ever on.
class ICoinBuffWindow : public IEventHandler {
 public:
  virtual bool IsEventTime() const = 0;
  // The level's coin multiplier.
  virtual float GetCoinBuffBonusValue(GAME_LEVEL level) const = 0;
  // The level's bonus mark on a level button (0 one draw, 1 three draw, 2 master).
  virtual void SetLevelButtonCoinBuffUI(engine::GameObject* levelBtn, int level) = 0;
  // A new notice, removed when the window ends.
  virtual engine::GameObject* GetCoinBuffNotice() = 0;
  // The time left on `timerText` once a second while the window is open; `endEvent` when up.
  virtual engine::Routine CoinBuffTimer(bool showMS, engine::Ref<engine::UILabel> timerText,
                                        std::function<void()> endEvent) = 0;
};

// The window's start and end, raised by the events feature to every registered screen.
class ICoinBuffEventHandler : public IEventHandler {
 public:
  virtual void OnStartCoinBuffEvent() {}
  virtual void OnEndCoinBuffEvent() {}
};

// The registered window, or null.
inline ICoinBuffWindow* CoinBuffWindow() { return FirstHandler<ICoinBuffWindow>(); }

}  // namespace cardstead
