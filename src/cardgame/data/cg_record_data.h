#pragma once
#include <cstdint>

namespace cardstead {

// One deal's record. Least body: the fields the game control and the manager read; the deal
// record work fills the rest (score rules, combo, stars, items, its JSON form).
struct CGRecordData {
  static constexpr int CARD_FLIP_COUNT_DEFAULT = 2;

  int32_t score = 0;
  float playTime = 0.0f;  // seconds in PLAY
  int32_t itemMagic = 0;
  bool isGameClear = false;
  int32_t gameShuffleNumber = 0;  // 0 for an easy deal
  int32_t retryCount = 0;
  int32_t flipCountMax = CARD_FLIP_COUNT_DEFAULT;

  // Starts the record again; a retry keeps the deal number and counts the retry.
  void Init(bool isRetry) {
    score = 0;
    playTime = 0.0f;
    itemMagic = 0;
    isGameClear = false;
    if (isRetry) {
      ++retryCount;
      return;
    }
    retryCount = gameShuffleNumber = 0;
    flipCountMax = CARD_FLIP_COUNT_DEFAULT;
  }
};

}  // namespace cardstead
