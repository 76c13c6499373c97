#pragma once
#include <cstdint>

#include "engine/core/routine.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Where the "no ad" notice was asked from.
enum class NOADS_CALL_FROM : int32_t {
  LUCKY = 0, CHANCE = 1, RETRY = 2, TREASURE = 3, DOUBLECOIN = 4, DAILYMISSION = 5, CHALLENGE_STAGE_REFRESH = 6,
  RANDOM_BOX = 7, DELIVERY_LACK_OF_CARD = 8, ANIMAL_FARM = 9, FARMING_ALERT = 10
};
// Which notice it shows.
enum class NOADS_MSG_TYPE : int32_t {
  NOADS = 0, LACKCARD = 1, ANIMAL_FARM = 2, FARMING_PLAY_LOCK = 3, ALL_SILVER = 4, DELIVERY_NOT_OPEN = 5
};

// The short self-closing notice: no rewarded ad is ready, or a feature is locked. Its look and
// texts come with the notice screens; this one holds its kind and closes itself after a moment.
class UIPopupNoads : public UIPopupBase {
 public:
  static constexpr float kHoldSeconds = 1.5f;

  void Init(NOADS_CALL_FROM from, NOADS_MSG_TYPE kind) {
    where = from;
    type = kind;
  }
  NOADS_CALL_FROM where = NOADS_CALL_FROM::LUCKY;
  NOADS_MSG_TYPE type = NOADS_MSG_TYPE::NOADS;

  void OnStart() override;

 private:
  engine::Routine HoldAndClose();
};

}  // namespace cardstead
