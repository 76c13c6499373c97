#pragma once
#include <optional>

#include "engine/ui/ui_sprite.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

// What a developer start of a deal asks of the table-design test bench, which sits above the card
// engine and registers itself while it is enabled: the table to dress and the pattern's draw kind.
class IResourceTestTable : public IEventHandler {
 public:
  // None when the bench names no table (its number is not a number).
  virtual std::optional<int> DevTableNumber() const = 0;
  virtual engine::UISprite::Type DevPatternType() const = 0;
};

}  // namespace cardstead
