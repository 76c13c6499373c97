#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/records_missions.h"

// What the DAILY page shows, worked out from the record alone.
namespace cardstead::daily_tab {

inline constexpr int kMaxPoints = 100;

// In place: unclaimed before claimed, then the higher progress first (ties keep their order).
void SortMissions(std::vector<DailyMissionData>& missions);

// The first unclaimed box; `whenAllClaimed` when there is none (5 for the reward button, 0 for
// the boxes' own index).
int FirstUnclaimedBox(const std::vector<DailyMissionPointRewardData>& boxes, int whenAllClaimed);

// A box's icon by its kinds: the two-crop and four-crop entries, else by the first kind.
std::string BoxIconSprite(const DailyMissionPointRewardData& box);
std::string GetSpriteName(ITEM_TYPE type);
DELIVERY_REWARD_KIND ConvertCrops(ITEM_TYPE type);

// "hh:mm" left until `initTime`; "00:00" from the last minute on and once it has passed.
std::string Countdown(int64_t now, int64_t initTime);

enum class RewardButton { Inactive, Active, AllDone };
struct Bar {
  float value = 0;     // 0 to 1
  int markers = 0;     // markers reached, 0 to 5
  RewardButton button = RewardButton::Inactive;
};
// The bar, its markers and the reward button for the points and boxes.
Bar BarFor(int points, const std::vector<DailyMissionPointRewardData>& boxes);

struct BoxLook {
  bool check = false;
  bool activeFrame = false;
  bool iconPlaying = false;
  float scale = 1;
};
// Box `index` with `cur` the first unclaimed box.
BoxLook BoxLookFor(const DailyMissionPointRewardData& box, int index, int cur, int points);

}  // namespace cardstead::daily_tab
