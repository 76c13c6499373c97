#pragma once
#include <cstdint>
#include <string>

#include "foundation/game_enums.h"
#include "foundation/feature_table_rows.h"

// What the delivery record asks of the app hub above it: the clock, the player's quest and
// designs, the wallet, missions, analytics and the save. The hub registers one at start; without
// one the record runs on the device clock and grants, reports and saves nothing.
namespace cardstead {

struct UserFarmDelivery;

class IDeliveryHost {
 public:
  virtual ~IDeliveryHost() = default;
  virtual int64_t Now() = 0;  // local ticks
  virtual int LastBuildID() = 0;
  virtual bool IsGetEventMoney() = 0;
  // Owned card and table designs (the collect bonus' current count).
  virtual int OwnedDesignCount() = 0;
  // Saves the root record when `record` is the one the hub holds (a copy being repaired is not).
  virtual void Save(const UserFarmDelivery& record) = 0;
  virtual void AddItem(ITEM_TYPE type, int value) = 0;
  virtual void AddCardDeckOwnID(int id) = 0;
  virtual void AddTableOwnID(int id) = 0;
  virtual void PetMissionUpdate(PET_MISSION type, int value) = 0;
  virtual void AchievementUpdate(ACHIEVE_TYPE type, int amount, int target) = 0;
  virtual void UpdateGiftMission() = 0;
  virtual void SendEventLog(const std::string& name) = 0;
  // An event carrying the analytics service's standard value parameter set to 1.
  virtual void SendValueEvent(const std::string& name) = 0;
  virtual void SendCurrency(const std::string& label, int stars, int eventCoins) = 0;
  virtual void SendEarnStar(int value) = 0;
};

// The registered host, or none.
IDeliveryHost* DeliveryHost();
// Registers `host` (none to clear); answers the previous one.
IDeliveryHost* SetDeliveryHost(IDeliveryHost* host);

}  // namespace cardstead
