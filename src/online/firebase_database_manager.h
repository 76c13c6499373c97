#pragma once
#include <cstdint>

#include "foundation/singleton.h"

namespace cardstead {

// The online database client's tuning values with their built-in defaults. The client itself (the
// configuration read and its change listeners) is not here yet: until it is, every value keeps
// its default for the whole run, as after a failed read.
class FirebaseDatabaseManager : public ComponentSingleton<FirebaseDatabaseManager> {
 public:
  int32_t FreeLuckyCount = 2;
  int32_t ResultCoinDoubleAdsCount = 0;
  int32_t TreasureBoxAdsCount = 0;
  // The season window, copied from the hub's season schedule when the defaults are set (local
  // clock ticks; the delay is the window's one-day tail).
  int64_t SeasonStart = 0;
  int64_t SeasonEnd = 0;
  int64_t SeasonDelayTime = 0;

 protected:
  void Init() override;
};

}  // namespace cardstead
