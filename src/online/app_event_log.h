#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/json_helper.h"
#include "foundation/singleton.h"
#include "platform/attribution.h"

namespace cardstead {

// In-game actions reported for attribution; each is tracked as "st_" and its name in lower case.
enum class APP_EVENT : int32_t {
  FARM_QUEST = 0,
  FARM_QUEST_6_COMPLETE = 1,
  FARM_QUEST_8_COMPLETE = 2,
  FARM_QUEST_3_COMPLETE = 3,
  FARM_QUEST_5_COMPLETE = 4,
  FARM_QUEST_10_COMPLETE = 5,
  FARM_QUEST_15_COMPLETE = 6,
  FARM_QUEST_20_COMPLETE = 7,
  FARM_QUEST_25_COMPLETE = 8,
  FARM_QUEST_29_COMPLETE = 9,
  FARM_QUEST_30_COMPLETE = 10,
  FARM_QUEST_35_COMPLETE = 11,
  FARM_QUEST_40_COMPLETE = 12,
  FARM_QUEST_41_COMPLETE = 13,
  FARM_QUEST_45_COMPLETE = 14,
  FARM_QUEST_50_COMPLETE = 15,
  FARM_QUEST_60_COMPLETE = 16,
  FARM_QUEST_70_COMPLETE = 17,
  FARM_QUEST_80_COMPLETE = 18,
  FARM_QUEST_90_COMPLETE = 19,
  FARM_QUEST_100_COMPLETE = 20,
  FARM_QUEST_120_COMPLETE = 21,
  FARM_QUEST_130_COMPLETE = 22,
  FARM_QUEST_140_COMPLETE = 23,
  FARM_QUEST_160_COMPLETE = 24,
  FARM_QUEST_180_COMPLETE = 25,
  FARM_QUEST_200_COMPLETE = 26,
  FARM_EVENT = 27,
  MAGIC_BUY = 28,
  UNDO_BUY = 29,
  HINT_BUY = 30,
  ADS_TREASURE = 31,
  ADS_LUCKY_FIRST = 32,
  ADS_LUCKY_RE = 33,
  ADS_DAILY = 34,
  ADS_DOUBLE_COIN = 35,
  ADS_ITEM_RETURN = 36,
  ADS_CHALLENGE_SHOP = 37,
  ADS_CHALLENGE_REFRESH = 38,
  ADS_RANDOM_BOX = 39,
  ADS_FARMING_DOUBLE = 40,
  TIER_UP = 41,
};
#define CS_APP_EVENT(v) {APP_EVENT::v, #v}
CARDSTEAD_ENUM_NAMES(APP_EVENT, CS_APP_EVENT(FARM_QUEST), CS_APP_EVENT(FARM_QUEST_6_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_8_COMPLETE), CS_APP_EVENT(FARM_QUEST_3_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_5_COMPLETE), CS_APP_EVENT(FARM_QUEST_10_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_15_COMPLETE), CS_APP_EVENT(FARM_QUEST_20_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_25_COMPLETE), CS_APP_EVENT(FARM_QUEST_29_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_30_COMPLETE), CS_APP_EVENT(FARM_QUEST_35_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_40_COMPLETE), CS_APP_EVENT(FARM_QUEST_41_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_45_COMPLETE), CS_APP_EVENT(FARM_QUEST_50_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_60_COMPLETE), CS_APP_EVENT(FARM_QUEST_70_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_80_COMPLETE), CS_APP_EVENT(FARM_QUEST_90_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_100_COMPLETE), CS_APP_EVENT(FARM_QUEST_120_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_130_COMPLETE), CS_APP_EVENT(FARM_QUEST_140_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_160_COMPLETE), CS_APP_EVENT(FARM_QUEST_180_COMPLETE),
                     CS_APP_EVENT(FARM_QUEST_200_COMPLETE), CS_APP_EVENT(FARM_EVENT), CS_APP_EVENT(MAGIC_BUY),
                     CS_APP_EVENT(UNDO_BUY), CS_APP_EVENT(HINT_BUY), CS_APP_EVENT(ADS_TREASURE),
                     CS_APP_EVENT(ADS_LUCKY_FIRST), CS_APP_EVENT(ADS_LUCKY_RE), CS_APP_EVENT(ADS_DAILY),
                     CS_APP_EVENT(ADS_DOUBLE_COIN), CS_APP_EVENT(ADS_ITEM_RETURN), CS_APP_EVENT(ADS_CHALLENGE_SHOP),
                     CS_APP_EVENT(ADS_CHALLENGE_REFRESH), CS_APP_EVENT(ADS_RANDOM_BOX),
                     CS_APP_EVENT(ADS_FARMING_DOUBLE), CS_APP_EVENT(TIER_UP));
#undef CS_APP_EVENT

// Sends attribution events: starts the attribution service once per run (a first open waiting
// for it goes first, then the app open) and tracks events by name with the account's token.
class AppEventLog : public ComponentSingleton<AppEventLog> {
 public:
  // The layer used from now on; without one the desktop layer is made on first use.
  void SetAttribution(std::shared_ptr<platform::IAttribution> attribution) { _attribution = std::move(attribution); }

  void InitAppEvent();
  void SendFirstOpen();
  void SendEvent(const std::string& event_name);
  void SendEvent(APP_EVENT app_event);
  void SendEvent(APP_EVENT app_event, int val);
  void SendEvent(APP_EVENT app_event, const std::string& val1, int val2);
  void SendEventAds(const std::string& ads_name);

  // "st_" and the value's name in lower case.
  static std::string AppEventName(APP_EVENT app_event);
  // Makes the player record's milestones send through this service; before the record loads.
  static void InstallMilestoneSender();

  bool is_init = false;
  bool isFirstOpen = false;

 protected:
  void Init() override {}

 private:
  platform::IAttribution& Attribution();
  void Track(const std::string& name, const platform::AttributionParams& params = {});

  std::shared_ptr<platform::IAttribution> _attribution;
};

}  // namespace cardstead
