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

  // A box is due: fewer than the limit taken and the first (then the other) time counted.
  bool CheckCanGetTreasureBox() const;
  // Off also restarts the count, for a later box of the deal.
  void SetCanTimeAdd(bool value) {
    canTimeAdd = value;
    if (value) return;
    treasureBoxTime = 0;
    isTreasureBoxFirst = true;
  }

  static constexpr auto JsonFields() {
    using T = CTreasureBox;
    return std::make_tuple(Field("isTreasureBoxFirst", &T::isTreasureBoxFirst), Field("treasureBoxGet", &T::treasureBoxGet),
                           Field("treasureBoxTime", &T::treasureBoxTime), Field("canTimeAdd", &T::canTimeAdd));
  }
};

}  // namespace cardstead
