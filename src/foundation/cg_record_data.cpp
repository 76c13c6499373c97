/*
 * Resets a deal's record for a new start or a retry and stamps it with a fresh random key.
 */
#include "foundation/cg_record_data.h"

#include <cstdio>

#include "engine/core/random.h"

namespace cardstead {

std::string NewGameKey() {
  uint32_t w[4];
  for (auto& x : w) x = engine::Random::NextUInt();
  // The third group always begins with 4: 0x12345678 becomes 0x12344678 and prints as 1234-4678.
  w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
  // 36 characters and the terminator.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", unsigned(w[0]), unsigned(w[1] >> 16),
                unsigned(w[1] & 0xFFFF), unsigned(w[2] >> 16), unsigned(w[2] & 0xFFFF), unsigned(w[3]));
  return text;
}

void CGRecordData::Init(bool isRetry) {
  score = combo = star = eventCoin = starMaster = 0;
  playTime = 0.0f;
  itemHint = itemUndo = itemMagic = 0;
  isGameClear = false;
  moveCount = flipCount = 0;
  missionComplete = false;
  gameKey = NewGameKey();
  treasureBox = CTreasureBox{};
  if (isRetry) {
    ++retryCount;
    return;
  }
  // Only a new deal gets this far, so a retry keeps these values.
  retryCount = getGoldCardCount = gameShuffleNumber = 0;
  flipCountMax = CARD_FLIP_COUNT_DEFAULT;
}

}  // namespace cardstead
