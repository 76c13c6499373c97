#pragma once
#include <cstdint>

#include "foundation/json_helper.h"

namespace cardstead {

// The treasure-box timer of one deal, kept inside the deal record and saved with it.
struct CTreasureBox {
  bool isTreasureBoxFirst = false;
  int32_t treasureBoxGet = 0;    // boxes found in this deal
  float treasureBoxTime = 0.0f;  // seconds counted
  bool canTimeAdd = false;       // whether play time counts now

  static constexpr auto JsonFields() {
    using T = CTreasureBox;
    return std::make_tuple(Field("isTreasureBoxFirst", &T::isTreasureBoxFirst), Field("treasureBoxGet", &T::treasureBoxGet),
                           Field("treasureBoxTime", &T::treasureBoxTime), Field("canTimeAdd", &T::canTimeAdd));
  }
};

}  // namespace cardstead
