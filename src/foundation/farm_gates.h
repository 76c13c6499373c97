#pragma once
#include <array>
#include <cstdint>
#include <limits>

// The features that open at a fixed quest number (the last farm quest built). One table, so the
// numbers live in one place and every caller asks by name.
namespace cardstead {

enum class FarmGate : int32_t {
  AD_TURN_COUNTED,       // full-screen ad turns are counted
  ATTENDANCE_EVENT,      // the attendance event may show
  FULLSCREEN_ADS,        // full-screen ads may show
  FIRST_PLAY_SHOWN,      // the first-play message counts as shown once the record loads
  BACKUP_TUTORIAL,       // the backup tutorial is due while not done
  REVIEW_HELD,           // no review prompt at this quest
  DELIVERY_DEPOT,        // the delivery depot and its orders; the animal-farm road
  SEASON_GIFT_KIND1,     // season gift missions of kind 1 unlock
  DAILY_HARVEST,         // the daily garden harvest (while a next step exists)
  HORSE_FARM,            // animal farm 1
  CHICKEN_FARM,          // animal farm 2
  SHEEP_FARM,            // animal farm 3
  COW_FARM,              // animal farm 4
  DELIVERY_THREE_TIERS,  // delivery orders use three tiers (two before)
  HORSE_FEED_SHOP,       // the season shop shows its horse feed
  CHICKEN_FEED_SHOP,     // the season shop shows its chicken feed
  MIXED_FEED,            // mixed feed rewards in deliveries
  FARM_FINISHED,         // the quest chain is done
};

struct FarmGateRule {
  FarmGate gate;
  int32_t first;  // open from this quest ...
  int32_t last;   // ... to this one, both included
  bool needsNextStep = false;
};

inline constexpr int32_t kFarmGateNoEnd = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kFarmLastChainQuest = 238;

inline constexpr std::array<FarmGateRule, 18> kFarmGates{{
    {FarmGate::AD_TURN_COUNTED, 1, kFarmGateNoEnd},
    {FarmGate::ATTENDANCE_EVENT, 1, kFarmGateNoEnd},
    {FarmGate::FULLSCREEN_ADS, 2, kFarmGateNoEnd},
    {FarmGate::FIRST_PLAY_SHOWN, 3, kFarmGateNoEnd},
    {FarmGate::BACKUP_TUTORIAL, 5, kFarmGateNoEnd},
    {FarmGate::REVIEW_HELD, 16, 16},
    {FarmGate::DELIVERY_DEPOT, 16, kFarmGateNoEnd},
    {FarmGate::SEASON_GIFT_KIND1, 16, kFarmGateNoEnd},
    {FarmGate::DAILY_HARVEST, 20, kFarmGateNoEnd, true},
    {FarmGate::HORSE_FARM, 26, kFarmGateNoEnd},
    {FarmGate::CHICKEN_FARM, 47, kFarmGateNoEnd},
    {FarmGate::SHEEP_FARM, 68, kFarmGateNoEnd},
    {FarmGate::COW_FARM, 69, kFarmGateNoEnd},
    {FarmGate::DELIVERY_THREE_TIERS, 26, kFarmGateNoEnd},
    {FarmGate::HORSE_FEED_SHOP, 26, kFarmGateNoEnd},
    {FarmGate::CHICKEN_FEED_SHOP, 47, kFarmGateNoEnd},
    {FarmGate::MIXED_FEED, 68, kFarmGateNoEnd},
    {FarmGate::FARM_FINISHED, kFarmLastChainQuest, 1000},
}};

constexpr const FarmGateRule& FarmGateRuleOf(FarmGate gate) {
  for (const auto& rule : kFarmGates)
    if (rule.gate == gate) return rule;
  return kFarmGates.back();  // unreachable: every gate has a row
}

// Whether the gate is open at quest `lastBuildID`; gates that need a next step stay shut without one.
constexpr bool FarmGateOpen(FarmGate gate, int32_t lastBuildID, bool hasNextStep = true) {
  const FarmGateRule& rule = FarmGateRuleOf(gate);
  if (rule.needsNextStep && !hasNextStep) return false;
  return lastBuildID >= rule.first && lastBuildID <= rule.last;
}

// The first quest at which the gate opens.
constexpr int32_t FarmGateFirstQuest(FarmGate gate) { return FarmGateRuleOf(gate).first; }

// Animal farms open in order: horse, chicken, sheep, cow.
constexpr int OpenAnimalFarmCount(int32_t lastBuildID) {
  int count = 0;
  for (FarmGate g : {FarmGate::HORSE_FARM, FarmGate::CHICKEN_FARM, FarmGate::SHEEP_FARM, FarmGate::COW_FARM})
    if (FarmGateOpen(g, lastBuildID)) ++count;
  return count;
}

}  // namespace cardstead
