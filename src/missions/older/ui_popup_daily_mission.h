#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace cardstead {

// The older three-slot daily-mission panel: nothing opens it; it expects to sit inside the older
// achievements popup, whose badges it refreshes. Claimed slots wait for the next local midnight.
class UIPopupDailyMission : public engine::Component {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr int kCoinFlights = 8;
  static constexpr float kCoinGap = 0.05f;  // seconds between two coins leaving
  void Refresh();
  void OnClickMission1() { OnClickMission(0); }
  void OnClickMission2() { OnClickMission(1); }
  void OnClickMission3() { OnClickMission(2); }
  // Slots waiting for the next day, in the order they were first seen claimed.
  const std::vector<int>& waitingSlots() const { return waiting_; }
  std::vector<int> coinSteps;  // the coin counter's values as the flights land

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickMission(int slot);
  engine::Routine CountdownProc();
  void WriteWaitLabels();
  std::vector<int> waiting_;
  engine::RoutineHandle countdown_;
  bool awake_ = false;
};

}  // namespace cardstead
