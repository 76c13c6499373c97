#pragma once
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"
#include "foundation/weekend_event.h"

namespace cardstead {

// The weekend event's gold-card roll, asked by a free-play deal each time a card reaches a
// foundation. The events feature registers its roll when it starts; with none, no gold card
// appears.
class IWeekendGoldCardHandler : public IEventHandler {
 public:
  // The number of the gold card won, or -1.
  virtual int CheckAppearGoldCard(WeekendEvent& /*weekendEvent*/, GAME_MODE /*mode*/) { return -1; }
};

// The registered roll's answer for the deal's weekend record; -1 without one.
inline int CheckAppearGoldCard(WeekendEvent& weekendEvent, GAME_MODE mode) {
  int gold = -1;
  EventBroadcast::Execute<IWeekendGoldCardHandler>(
      [&](IWeekendGoldCardHandler& h) { gold = h.CheckAppearGoldCard(weekendEvent, mode); });
  return gold;
}

}  // namespace cardstead
