/*
 * Declares what the game can report to analytics and the singleton that reports it. The enums
 * supply parameter texts through their name tables, and the string constants supply event names. A
 * caller passes one of these to a Send method, which adds the common parameters and hands the
 * event to the layer held in _analytics. FUNNEL_NAMES also counts by its numbers, because
 * onboarding steps are compared and saved as integers. Besides the layer, the object keeps only a
 * login flag and the operating system text once read.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"
#include "foundation/singleton.h"
#include "platform/analytics.h"

namespace cardstead {

// Sent as the value's name.
enum class VIRTUALCURRENCY_SOURCE : int32_t { free = 0, ads = 1, iap = 2, ingame = 3 };
// The table supplies the text that is sent, so a new source needs an entry here as well as in the
// enum.
CARDSTEAD_ENUM_NAMES(VIRTUALCURRENCY_SOURCE, {VIRTUALCURRENCY_SOURCE::free, "free"}, {VIRTUALCURRENCY_SOURCE::ads, "ads"},
                     {VIRTUALCURRENCY_SOURCE::iap, "iap"}, {VIRTUALCURRENCY_SOURCE::ingame, "ingame"});

// Sent by name as the "placement" of earned currency. The numbers do not reach the event.
enum class VIRTUALCURRENCY_PLACEMENT : int32_t {
  achievement_clear = 0,
  quest_clear = 1,
  klondike_result = 2,
  spider_result = 3,
  pyramid_result = 4,
  freecell_result = 5,
  luckybonus_result = 6,
  attend_reward = 7,
  push_reward = 8,
  weekend_event_reward = 9,
  item_shop_star = 10,
  item_shop_package = 11,
  classic_challenge1 = 12,
  classic_challenge2 = 13,
  classic_challenge3 = 14,
  infinity_challenge = 15,
  rotation_challenge = 16,
  challenge_shop_ads = 17,
  challenge_reward = 18,
  challenge_box = 19,
  delivery_reward = 20,
};
// The identifier itself becomes the text: CS_NAME(E, quest_clear) expands to {E::quest_clear,
// "quest_clear"}. Renaming an enumerator therefore changes what is reported. The macro is removed
// again at the end of this header, so that its short name does not reach the files that include
// it.
#define CS_NAME(E, v) {E::v, #v}
CARDSTEAD_ENUM_NAMES(VIRTUALCURRENCY_PLACEMENT, CS_NAME(VIRTUALCURRENCY_PLACEMENT, achievement_clear),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, quest_clear), CS_NAME(VIRTUALCURRENCY_PLACEMENT, klondike_result),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, spider_result), CS_NAME(VIRTUALCURRENCY_PLACEMENT, pyramid_result),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, freecell_result),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, luckybonus_result),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, attend_reward), CS_NAME(VIRTUALCURRENCY_PLACEMENT, push_reward),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, weekend_event_reward),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, item_shop_star),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, item_shop_package),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, classic_challenge1),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, classic_challenge2),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, classic_challenge3),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, infinity_challenge),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, rotation_challenge),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, challenge_shop_ads),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, challenge_reward), CS_NAME(VIRTUALCURRENCY_PLACEMENT, challenge_box),
                     CS_NAME(VIRTUALCURRENCY_PLACEMENT, delivery_reward));

// Sent by name as the "item_name" of spent currency. The exact spelling is what gets reported, so
// a renamed enumerator shows up as a new item.
enum class VIRTUALCURRENCY_SPEND_DESCRIPTION : int32_t {
  card_table_purchase = 0,
  magic_purchase = 1,
  undo_purchase = 2,
  hint_purchase = 3,
  open_treasurebox = 4,
  double_coin = 5,
  keep_winsinarow = 6,
  challenge_classic_stage2 = 7,
  challenge_classic_stage3 = 8,
  challenge_inifinity = 9,
  challenge_refresh = 10,
  challenge_shop_magic = 11,
  challenge_shop_undo = 12,
  challenge_shop_hint = 13,
  collect_object = 14,
  collect_pet = 15,
  delivery_add_order = 16,
  delivery_fast_order = 17,
  delivery_add_rider = 18,
  animal_feed = 19,
};
// An enumerator missing from this table has no name to look up, and the spend event would go out
// with an empty "item_name".
CARDSTEAD_ENUM_NAMES(VIRTUALCURRENCY_SPEND_DESCRIPTION, CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, card_table_purchase),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, magic_purchase),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, undo_purchase),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, hint_purchase),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, open_treasurebox),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, double_coin),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, keep_winsinarow),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_classic_stage2),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_classic_stage3),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_inifinity),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_refresh),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_shop_magic),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_shop_undo),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, challenge_shop_hint),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, collect_object),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, collect_pet),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, delivery_add_order),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, delivery_fast_order),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, delivery_add_rider),
                     CS_NAME(VIRTUALCURRENCY_SPEND_DESCRIPTION, animal_feed));

// The analytics service: every event goes to the analytics layer at once, whether or not
// FirebaseAnalyticeInit has run. The player travels as the "user_id" parameter; no user property
// is set. The only thing kept is the onboarding step, in the tutorial record.
class FirebaseAnalyticsManager : public ComponentSingleton<FirebaseAnalyticsManager> {
 public:
  using Params = platform::EventParams;

  // Onboarding steps; a page adds to its funnel's value.
  enum class FUNNEL_NAMES : int32_t {
    // The values rise along the onboarding and SendFunnel compares them, so a new step needs a
    // value between those of its neighbours. The gaps leave room for that and for pages.
    sign_up = 0,
    bob_scenario_start = 100,
    // Pages count on from 101 and have to stay below the next funnel: page 98 gives 199, but page
    // 99 gives 200, which is bob_scenario_end, and the real end would then be dropped as a repeat.
    bob_scenario_flow = 101,
    bob_scenario_end = 200,
    quest1_start = 300,
    welcome = 400,
    tutorial_select = 500,
    tutorial_diff = 600,
    tutorial_complete = 700,
    daily_check = 800,
    quest1_complete = 900,
    steve_scenario_start = 1000,
    // The same limit holds here: page 98 gives 1099, the last value below steve_scenario_end.
    steve_scenario_flow = 1001,
    steve_scenario_end = 1100,
    quest2_start = 1200,
    // The highest value. Once 1300 is saved, no funnel sent with page 0 goes out again.
    onboarding_complete = 1300,
  };

  // Event names for the eventName argument of the SendLog forms. The text, not the constant's
  // name, reaches the analytics layer, so changing a text starts a new event there and ends the
  // old one.
  static constexpr const char* EVENT_CARDPURCHASE = "CARD_PURCHASE";
  static constexpr const char* EVENT_TABLEPURCHASE = "TABLE_PURCHASE";
  static constexpr const char* EVENT_COLLECT_OBJ_PURCHASE = "COLLECT_OBJ_PURCHASE";
  static constexpr const char* EVENT_COLLECT_PET_PURCHASE = "COLLECT_PET_PURCHASE";
  // Carries no number. SendTierLog puts one after whatever name it is given: "TIER" with id 4
  // becomes "TIER_4".
  static constexpr const char* EVENT_TIER = "TIER";
  // SendQuestLog does not read this constant; it writes the same prefix itself, so a change to one
  // has to be made in the other.
  static constexpr const char* EVENT_QUEST = "QUEST";
  // Not the event of SendQuestLog(6), which is "QUEST_6" without the ending.
  static constexpr const char* EVENT_QUEST6_COMPLETE = "QUEST_6_COMPLETE";
  static constexpr const char* EVENT_QUEST8_COMPLETE = "QUEST_8_COMPLETE";
  static constexpr const char* EVENT_CHANCE_K = "CHANCE_K_ADS";
  static constexpr const char* EVENT_CHANCE_S = "CHANCE_S_ADS";
  static constexpr const char* EVENT_CHANCE_P = "CHANCE_P_ADS";
  static constexpr const char* EVENT_CHANCE_F = "CHANCE_F_ADS";
  static constexpr const char* EVENT_LUCKY_FIRST = "LUCKY_FIRST_ADS";
  static constexpr const char* EVENT_LUCKY_RE = "LUCKY_RE_ADS";
  static constexpr const char* EVENT_TREASURE = "TREASURE_ADS";
  static constexpr const char* EVENT_COIN_DOUBLE = "COIN_DOUBLE_ADS";
  static constexpr const char* EVENT_RETURN_ITEM = "RETURN_ITEM_ADS";
  static constexpr const char* EVENT_RETRY = "RETRY";
  static constexpr const char* EVENT_MAGIC = "MAGIC_ITEM_USE";
  static constexpr const char* EVENT_HINT = "HINT_ITEM_USE";
  static constexpr const char* EVENT_UNDO = "UNDO_ITEM_USE";
  static constexpr const char* EVENT_DAILYMISSION_REFRESH = "DAILYMISSION_REFRESH";
  static constexpr const char* EVENT_FREE_CHALLENGE_POINT = "FREE_CHALLENGE_POINT";
  static constexpr const char* EVENT_CHALLENGE_STAGE_REFRESH = "CHALLENGE_STAGE_REFRESH";
  static constexpr const char* EVENT_RANDOM_BOX_REWARD = "RANDOM_BOX_REWARD";
  static constexpr const char* EVENT_FARMING_COIN_DOUBLE = "FARMING_COIN_DOUBLE";
  static constexpr const char* EVENT_ANIMAL_FARM_BUY_HAY = "ANIMAL_FARM_BUY_HAY";
  static constexpr const char* EVENT_DELIVERY_ADD_CARDGAME_LIFE = "DELIVERY_ADD_CARDGAME_LIFE";
  static constexpr const char* EVENT_DELIVERY_ADD_RIDER = "DELIVERY_ADD_RIDER";
  static constexpr const char* EVENT_DELIVERY_ADD_ORDER = "DELIVERY_ADD_ORDER";
  static constexpr const char* EVENT_WEEKEND_FIRST = "WEEKEND_FIRST";
  static constexpr const char* EVENT_WEEKEND_SECOND = "WEEKEND_SECOND";
  static constexpr const char* EVENT_WEEKEND_THIRD = "WEEKEND_THIRD";
  static constexpr const char* EVENT_WEEKEND_FOURTH = "WEEKEND_FOURTH";
  static constexpr const char* EVENT_STARBUY_MAGIC_5 = "STARBUY_MAGIC_5";
  static constexpr const char* EVENT_STARBUY_MAGIC_10 = "STARBUY_MAGIC_10";
  static constexpr const char* EVENT_STARBUY_MAGIC_15 = "STARBUY_MAGIC_15";
  static constexpr const char* EVENT_STARBUY_UNDO_5 = "STARBUY_UNDO_5";
  static constexpr const char* EVENT_STARBUY_UNDO_10 = "STARBUY_UNDO_10";
  static constexpr const char* EVENT_STARBUY_UNDO_15 = "STARBUY_UNDO_15";
  static constexpr const char* EVENT_STARBUY_HINT_5 = "STARBUY_HINT_5";
  static constexpr const char* EVENT_STARBUY_HINT_10 = "STARBUY_HINT_10";
  static constexpr const char* EVENT_STARBUY_HINT_15 = "STARBUY_HINT_15";
  static constexpr const char* EVENT_STAR_TREASURE = "TREASURE_STAR";
  static constexpr const char* EVENT_STAR_COINDOUBLE = "TREASURE_STAR";
  static constexpr const char* EVENT_SEASON_ITEM_CHANGE = "SEASONEVENT_ITEM_CHANGE";
  static constexpr const char* EVENT_STRING_COLLECT_COMPLETE = "STRING_COLLECT_COMPLETE";
  // The text carries a year that the constant's name lacks; look the event up by its text.
  static constexpr const char* EVENT_LUCKYBAG_COMPLETE = "LUCKYBAG2020_COMPLETE";
  static constexpr const char* EVENT_FAMILY_COMPLETE = "FAMILY_COMPLETE";
  static constexpr const char* EVENT_FAMILY2022_COMPLETE = "FAMILY2022_COMPLETE";
  static constexpr const char* EVENT_AUTUMN2021_COMPLETE = "AUTUMN2021_COMPLETE";
  static constexpr const char* EVENT_DELEVERY_START = "DELEVERY_START";
  static constexpr const char* EVENT_DELEVERY_WIN = "DELEVERY_WIN";
  static constexpr const char* EVENT_DELEVERY_REWARD_TIER = "DELEVERY_REWARD_TIER";
  static constexpr const char* EVENT_BUY_RECOMMAND_SPECIAL = "BUY_RECOMMAND_SPECIAL";
  static constexpr const char* EVENT_BUY_RECOMMAND_SPECIAL2 = "BUY_RECOMMAND_SPECIAL2";

  // The layer used from now on; without one the desktop layer is made on first use.
  void SetAnalytics(std::shared_ptr<platform::IAnalytics> analytics) { _analytics = std::move(analytics); }

  // Once per run: collection on, then the standard "login" event.
  void FirebaseAnalyticeInit();

  // The other forms and all the senders below end here. Name and parameters are passed on as
  // given, with no check for empty names or repeated keys.
  void SendLog(const std::string& eventName, const Params& params);
  void SendLog(const std::string& eventName);
  // One numeric parameter. An int argument is converted and travels as a double, unlike in
  // SendLogItemId, which keeps the int.
  void SendLog(const std::string& eventName, const std::string& paramName, double paramValue);
  void SendLogItemId(const std::string& eventName, int item_id);
  void SendQuestLog(int id);
  void SendSpecialMissionLog(int gid, int number);
  // gameName is the first part of the event name and is not sent as a parameter.
  void SendTierLog(const std::string& gameName, int id);

  // Reports only: the player's balance is neither read nor changed, so the caller does the
  // crediting. earnCount goes out unchanged as "value".
  void SendEarnVirtualCurrencyStar(int earnCount, VIRTUALCURRENCY_PLACEMENT placeMent, VIRTUALCURRENCY_SOURCE source);
  void SendEarnVirtualCurrencyPoint(int earnCount, VIRTUALCURRENCY_PLACEMENT placeMent, VIRTUALCURRENCY_SOURCE source);
  // spendCount is sent as given, with no sign added. The event name, not the number, says that
  // currency was spent.
  void SendSpendVirtualCurrencyStar(int spendCount, VIRTUALCURRENCY_SPEND_DESCRIPTION itemName);
  void SendSpendVirtualCurrencyStar(int spendCount, const std::string& itemName);
  void SendSpendVirtualCurrencyPoint(int spendCount, VIRTUALCURRENCY_SPEND_DESCRIPTION itemName);
  void SendSpendVirtualCurrencyPoint(int spendCount, const std::string& itemName);

  // The ledger: balances after the change (SendCurrency) or before it (SendCurrencyMinus).
  void SendCurrency(const std::string& inout, bool get, int deltaCoin, int deltaStar, int deltaCp, int deltaCb);
  // The deltas are taken off the balance found in the record, so call this when the record already
  // holds the change. In both ledger calls deltaCp comes before deltaCb; all four deltas are ints,
  // so a swapped pair still compiles.
  void SendCurrencyMinus(const std::string& inout, bool get, int deltaCoin, int deltaStar, int deltaCp, int deltaCb);
  // The event is called "EVENT_LOG" for every caller; name travels in its "Event" parameter.
  void SendEventLog(const std::string& name);
  // Reads the system through GetOS, which keeps its first reading, so the player record should
  // have its os before this is called.
  void SendSignup();
  // The current deal's start and end; with no deal running the game fields read as none.
  void SendGameStart();
  // Moves, item uses, play time and boxes come from the deal's record, the other figures from the
  // caller. Call it while the record is still on the card screen; afterwards the event goes out
  // with an empty play_key and the counts of a fresh record. A negative originCoin stands for the
  // coins held now.
  void SendGameEnd(bool clear, int originCoin, int getCoin, int comboStar, bool adDoublecoin);
  // At most once per step and only in rising order; the step is saved before it is sent.
  void SendFunnel(FUNNEL_NAMES funnel, int page);

  // Empty when there is no app manager or the player has neither id.
  std::string GetUserID() const;
  // GAME_MODE::NONE asks for all four games in one text; a single mode gives one entry such as
  // "s_2".
  std::string GetRank(GAME_MODE mode) const;
  // Not const, because the first successful reading is stored.
  std::string GetOS();

  // "yyyy-MM-dd HH:mm:ss UTC" on the 24-hour clock.
  static std::string FormatTime(int64_t utcTicks);

  // Filled by GetOS. Read directly, it is empty until that has run with an app manager present.
  std::string currentOS;
  // Guards FirebaseAnalyticeInit alone; the senders do not look at it.
  bool _isInit = false;


 protected:
  // Nothing to prepare, since the layer and the system text are fetched when first needed.
  void Init() override {}

 private:
  // Every access goes through here, so the rest of the class need not test _analytics for null.
  platform::IAnalytics& Analytics();
  // Common body of SendCurrency and SendCurrencyMinus; before is the one thing in which they
  // differ.
  void SendCurrencyLog(const std::string& inout, bool get, int deltaCoin, int deltaStar, int deltaCp, int deltaCb,
                       bool before);
  // Common body of the earn and spend events. extra holds what sets them apart: placement and
  // source, or the item's name.
  void SendVirtualCurrency(const char* event, const char* currencyName, int count, Params extra);
  // The parameters "game_start" and "game_end" share from "game_type" to "challenge_mode".
  void AddGameKind(Params& params) const;

  // Shared, so whoever supplied the layer may keep using it. Passing null to SetAnalytics is
  // allowed: the next use makes the desktop layer.
  std::shared_ptr<platform::IAnalytics> _analytics;
  // Kept apart from currentOS because an empty text can be a finished reading, which must not be
  // repeated.
  bool osRead_ = false;
};

// Stands after the class because the enum is nested in it. The qualifier is used only to reach the
// enumerator; the text sent as "funnel_name" is the bare identifier, such as "welcome".
CARDSTEAD_ENUM_NAMES(FirebaseAnalyticsManager::FUNNEL_NAMES,
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, sign_up),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, bob_scenario_start),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, bob_scenario_flow),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, bob_scenario_end),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, quest1_start),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, welcome),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, tutorial_select),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, tutorial_diff),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, tutorial_complete),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, daily_check),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, quest1_complete),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, steve_scenario_start),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, steve_scenario_flow),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, steve_scenario_end),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, quest2_start),
                     CS_NAME(FirebaseAnalyticsManager::FUNNEL_NAMES, onboarding_complete));
#undef CS_NAME

}  // namespace cardstead
