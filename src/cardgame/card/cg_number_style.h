#pragma once
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "foundation/game_enums.h"

namespace cardstead {

// How a front design tints and places its corner number.
struct CGNumberStyle {
  engine::Color red{0.764f, 0.298f, 0.298f, 1};
  engine::Color black{0.27f, 0.309f, 0.415f, 1};
  engine::Vector2 position{-28, 45};
  // Numbers placed apart from the design's position.
  std::map<int, engine::Vector2> numberPosition;
  // Designs that tint by suit rather than by colour (index by suit; MAX untinted).
  bool bySuit = false;
  engine::Color suit[4] = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white()};

  // The colour for a card, or none when the number stays as it is.
  std::optional<engine::Color> ColorFor(CGCARD_SHAPE shape) const;
  engine::Vector2 PositionFor(int number) const {
    auto it = numberPosition.find(number);
    return it == numberPosition.end() ? position : it->second;
  }
};

// The number style table "CardGame/CardNumberStyle", read once: a design without a row, or an
// id outside 1001 to 1201, takes the default style.
class CGNumberStyleTable {
 public:
  static constexpr const char* kResourcePath = "CardGame/CardNumberStyle";
  static const CGNumberStyle& Get(int frontId);
  // Parses a table text; rows that do not read are skipped, each named in one log line.
  static std::map<int, CGNumberStyle> Parse(std::string_view text);
};

}  // namespace cardstead
