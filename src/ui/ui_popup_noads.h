#pragma once
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Where the "no ad" notice was asked from; each place shows it at its own height.
enum class NOADS_CALL_FROM : int32_t {
  LUCKY = 0, CHANCE = 1, RETRY = 2, TREASURE = 3, DOUBLECOIN = 4, DAILYMISSION = 5, CHALLENGE_STAGE_REFRESH = 6,
  RANDOM_BOX = 7, DELIVERY_LACK_OF_CARD = 8, ANIMAL_FARM = 9, FARMING_ALERT = 10
};
// Which notice it shows.
enum class NOADS_MSG_TYPE : int32_t {
  NOADS = 0, LACKCARD = 1, ANIMAL_FARM = 2, FARMING_PLAY_LOCK = 3, ALL_SILVER = 4, DELIVERY_NOT_OPEN = 5
};

// The short self-closing notice: no rewarded ad is ready, or a feature is locked. It holds for
// about 1.33 s, fades for 0.4 s and answers Cancel; a tap on the background cuts each phase short.
class UIPopupNoads : public UIPopupBase {
 public:
  // The quest that opens deliveries.
  static constexpr int kDeliveryQuest = 16;
  static float HeightOf(NOADS_CALL_FROM where);

  void Init(NOADS_CALL_FROM from, NOADS_MSG_TYPE kind);
  void Init(const std::string& msg, float yPos);
  void TouchBackground() { touchBg = true; }
  bool OnKeyBack() override { return false; }

  NOADS_CALL_FROM where = NOADS_CALL_FROM::LUCKY;
  NOADS_MSG_TYPE type = NOADS_MSG_TYPE::NOADS;
  engine::Ref<engine::UIWidget> _widget;
  engine::Ref<engine::GameObject> _objTr;
  bool touchBg = false;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void SetHeight(float y);
  engine::Routine DelayClose();
};

}  // namespace cardstead
