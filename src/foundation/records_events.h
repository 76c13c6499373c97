#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"

// Saved records of attendance, the timed events, the season event, the album and the attribution
// milestones.
namespace cardstead {

struct UserAttendanceData {
  static constexpr int ATTEND_COUNT_MAX = 15;
  int32_t attendGroupID = 0;
  int32_t attendCount = 0;
  int32_t attendLastDay = 0;
  int32_t continueAttendDay = 0;
  int32_t continueAttendMax = 0;

  static constexpr auto JsonFields() {
    using T = UserAttendanceData;
    return std::make_tuple(Field("AT1", &T::attendGroupID), Field("AT2", &T::attendCount),
                           Field("AT3", &T::attendLastDay), Field("AT4", &T::continueAttendDay),
                           Field("AT5", &T::continueAttendMax));
  }

  // least body until attendance is built (arrival): no day's reward is due unless a caller says so.
  bool IsAttendReward() const { return attendRewardDue; }
  bool attendRewardDue = false;  // not saved
};

struct UserAttendEvent {
  int32_t eventID = 0;
  int32_t attendCount = 0;
  int32_t attendLastDay = 0;

  static constexpr auto JsonFields() {
    using T = UserAttendEvent;
    return std::make_tuple(Field("AE1", &T::eventID), Field("AT2", &T::attendCount), Field("AT3", &T::attendLastDay));
  }
};

// The weekend's gold-card sets: per set, the card numbers it needs and how many of each, in
// order. Least body until the weekend event is built: the built-in rules (the remote settings
// will replace them).
struct WeekendEventRate {
  using Rule = std::vector<std::pair<int32_t, int32_t>>;
  std::array<Rule, 4> combination{Rule{{1, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}},
                                  Rule{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, Rule{{7, 4}},
                                  Rule{{9, 3}, {8, 2}}};
  // The set of a card number: 1 and 10 to 13 FIRST (0), 2 to 6 SECOND, 7 THIRD, 8 and 9 FOURTH;
  // -1 for no gold card.
  static int SetOf(int cardNum) {
    if (cardNum == 1 || (cardNum >= 10 && cardNum <= 13)) return 0;
    if (cardNum >= 2 && cardNum <= 6) return 1;
    if (cardNum == 7) return 2;
    if (cardNum == 8 || cardNum == 9) return 3;
    return -1;
  }
};

// The four gold-card sets' prizes, in set order.
enum class WEEKEND_EVENT_PRIZE : int32_t { FIRST = 0, SECOND = 1, THIRD = 2, FOURTH = 3 };

struct WeekendEventData {
  int64_t startTicks = 0;
  int64_t endTicks = 0;
  OrderedMap<int32_t, int32_t> combination1, combination2, combination3, combination4;
  bool getReward1 = false, getReward2 = false, getReward3 = false, getReward4 = false;
  int32_t addedK = 0, addedS = 0, addedP = 0, addedF = 0;
  std::vector<std::vector<IS_NEW_GET_GOLDCARD>> isNewGetCardList;

  OrderedMap<int32_t, int32_t>* Combination(int set) {
    OrderedMap<int32_t, int32_t>* sets[] = {&combination1, &combination2, &combination3, &combination4};
    return set >= 0 && set < 4 ? sets[set] : nullptr;
  }
  int32_t Collected(int cardNum) {
    OrderedMap<int32_t, int32_t>* c = Combination(WeekendEventRate::SetOf(cardNum));
    const int32_t* n = c ? c->Get(cardNum) : nullptr;
    return n ? *n : 0;
  }
  // The slot place a newly found card goes to (before the THIRD set's shift).
  int GoldCardPosIndex(int cardNum) {
    switch (cardNum) {
      case 1: case 2: return 0;
      case 10: case 3: return 1;
      case 11: case 4: return 2;
      case 12: case 5: return 3;
      case 13: case 6: return 4;
      case 7: case 9: return Collected(cardNum);
      case 8: return 3 + Collected(cardNum);
      default: return 0;
    }
  }
  void SetNewGoldCardGet(int set, int place) {
    if (set < 0 || place < 0) return;
    if (isNewGetCardList.size() <= size_t(set)) isNewGetCardList.resize(size_t(set) + 1);
    auto& marks = isNewGetCardList[size_t(set)];
    if (marks.size() <= size_t(place)) marks.resize(size_t(place) + 1, IS_NEW_GET_GOLDCARD::NONE);
    marks[size_t(place)] = IS_NEW_GET_GOLDCARD::NEW;
  }
  // One more of the card, up to what its set needs.
  void SetGoldCard(int cardNum, const WeekendEventRate& rate) {
    const int set = WeekendEventRate::SetOf(cardNum);
    OrderedMap<int32_t, int32_t>* c = Combination(set);
    if (!c) return;
    int32_t need = 0;
    for (const auto& [card, count] : rate.combination[size_t(set)])
      if (card == cardNum) need = count;
    const int32_t have = Collected(cardNum);
    if (have < need) (*c)[cardNum] = have + 1;
  }

  static constexpr auto JsonFields() {
    using T = WeekendEventData;
    return std::make_tuple(Field("startTicks", &T::startTicks), Field("endTicks", &T::endTicks),
                           Field("combination1", &T::combination1), Field("combination2", &T::combination2),
                           Field("combination3", &T::combination3), Field("combination4", &T::combination4),
                           Field("getReward1", &T::getReward1), Field("getReward2", &T::getReward2),
                           Field("getReward3", &T::getReward3), Field("getReward4", &T::getReward4),
                           Field("addedK", &T::addedK), Field("addedS", &T::addedS), Field("addedP", &T::addedP),
                           Field("addedF", &T::addedF), Field("isNewGetCardList", &T::isNewGetCardList));
  }

  // least body until the weekend event is built (result): the mode's extra gold-card chance.
  void SetAddPercent(int value, GAME_MODE mode) {
    int32_t* added = mode == GAME_MODE::KLONDIKE  ? &addedK
                     : mode == GAME_MODE::SPIDER  ? &addedS
                     : mode == GAME_MODE::PYRAMID ? &addedP
                     : mode == GAME_MODE::FREECELL ? &addedF
                                                   : nullptr;
    if (added) *added = static_cast<int32_t>(std::clamp<int64_t>(int64_t{*added} + value, 0, INT32_MAX));
  }

  // least body until the weekend event is built (features): the sets whose cards are all
  // collected and whose prize is not taken; a set without a rule gives no prize.
  std::vector<WEEKEND_EVENT_PRIZE> IsRewardCombination(const WeekendEventRate& rate = {}) const {
    const bool taken[] = {getReward1, getReward2, getReward3, getReward4};
    const OrderedMap<int32_t, int32_t>* sets[] = {&combination1, &combination2, &combination3, &combination4};
    std::vector<WEEKEND_EVENT_PRIZE> prizes;
    for (int set = 0; set < 4; ++set) {
      const WeekendEventRate::Rule& rule = rate.combination[size_t(set)];
      if (taken[set] || rule.empty()) continue;
      bool complete = true;
      for (const auto& [card, need] : rule) {
        const int32_t* have = sets[set]->Get(card);
        complete = complete && have && *have >= need;
      }
      if (complete) prizes.push_back(static_cast<WEEKEND_EVENT_PRIZE>(set));
    }
    return prizes;
  }
};

struct UserWeekendEvent {
  WeekendEventData firstData;
  WeekendEventData secondData;
  int32_t currentDataIndex = 0;
  int64_t noRecievePresentTime = 0;
  bool isInit = false;

  // Least bodies: the weekend-event feature fills the schedule; until then no weekend runs.
  void Init() { isInit = true; }
  // Friday, Saturday and Sunday by local date, while the current weekend's schedule has not ended
  // (features).
  bool CheckWeekendEventEnable(int64_t localNow = Clock::LocalNowTicks()) const {
    const WeekendEventData& current = currentDataIndex == 1 ? secondData : firstData;
    const int64_t weekday = (localNow / kTicksPerDay) % 7;  // day 0, 0001-01-01, was a Monday
    return weekday >= 4 && localNow < current.endTicks;
  }
  WeekendEventData& CurrentData() { return currentDataIndex == 1 ? secondData : firstData; }
  WeekendEventData& GetCurrentWeekendEventData() { return CurrentData(); }

  static constexpr auto JsonFields() {
    using T = UserWeekendEvent;
    return std::make_tuple(Field("WE1", &T::firstData), Field("WE2", &T::secondData),
                           Field("WE3", &T::currentDataIndex), Field("WE4", &T::noRecievePresentTime),
                           Field("WE9", &T::isInit));
  }
};

struct UserHolidayEvent {
  static constexpr int STRING_LENGTH = 13;
  int64_t startTick = 0;
  int64_t endTick = 0;
  OrderedMap<int32_t, bool> ownText;
  std::vector<int32_t> getStringCount;
  int32_t eventId = 0;
  bool isGetReward = false;
  bool IsPercent100 = false;
  int32_t IsPercent100Count = 0;
  float appearTime = 0.0f;
  bool IsGetStringThisGame = false;
  bool isNoti = false;

  // Least bodies: the holiday-event feature fills the schedule and the letter rolls; until then no
  // holiday runs, so nothing below is reached in play.
  bool IsValidEvent() const { return false; }
  // least body until the holiday event is built (features): the family event (id 21) within its dates.
  bool IsValidHolidayEvent(int64_t localNow = Clock::LocalNowTicks()) const {
    return eventId == 21 && startTick <= localNow && localNow < endTick;
  }
  void InitIsGetStringThisGame() { IsGetStringThisGame = false; }
  void SetPercent100Count() { ++IsPercent100Count; }
  // The letter index that appears at this move, or -1; least body until the holiday event is
  // built: no letter appears.
  int AppearAlphabet() { return -1; }
  static constexpr int NEWYEAR = 1, FAMILY = 2, AUTUMN = 3;
  static std::string LuckyBagPopupName(int holidayType) {
    switch (holidayType) {
      case NEWYEAR: return "ui_popup_luckybag_newyear";
      case FAMILY: return "ui_popup_luckybag_family";
      case AUTUMN: return "ui_popup_luckybag_autumn";
      default: return "ui_popup_luckybag";
    }
  }

  static constexpr auto JsonFields() {
    using T = UserHolidayEvent;
    return std::make_tuple(Field("WH1", &T::startTick), Field("WH2", &T::endTick), Field("WH3", &T::ownText),
                           Field("WH4", &T::getStringCount), Field("WH5", &T::eventId), Field("WH6", &T::isGetReward),
                           Field("WH7", &T::IsPercent100), Field("WH8", &T::IsPercent100Count),
                           Field("WH9", &T::appearTime), Field("WH11", &T::IsGetStringThisGame),
                           Field("WH12", &T::isNoti));
  }

  // least body until the holiday event is built (arrival): the update is counted; cleared when
  // every one of the 13 letters is owned.
  void Init() { ++initCount; }
  bool IsClear() const {
    constexpr int32_t kLetters = 13;
    for (int32_t letter = 0; letter < kLetters; ++letter)
      if (auto it = ownText.find(letter); it == ownText.end() || !it->second) return false;
    return true;
  }
  int initCount = 0;  // not saved
};

struct SeasonRoundData {
  int32_t addEventMoney = 0;
  int32_t totalUserCount = 0;
  int32_t myRank = 0;
  int32_t myScore = 0;
  int32_t group = -1;
  SEASON_ROUND_STATE state = SEASON_ROUND_STATE::NONE;
  int64_t endTime = 0;
  int64_t startTime = 0;
  int32_t roundNum = -1;
  std::string boardID;

  static constexpr auto JsonFields() {
    using T = SeasonRoundData;
    return std::make_tuple(Field("addEventMoney", &T::addEventMoney), Field("totalUserCount", &T::totalUserCount),
                           Field("myRank", &T::myRank), Field("myScore", &T::myScore), Field("group", &T::group),
                           Field("state", &T::state), Field("endTime", &T::endTime), Field("startTime", &T::startTime),
                           Field("roundNum", &T::roundNum), Field("boardID", &T::boardID));
  }

  // least body until the season ranking is built (result): the sends asked for are counted, none
  // is made (not saved).
  bool RequestSendEventRanking() {
    ++rankingSendRequests;
    return false;
  }
  int32_t rankingSendRequests = 0;

  // least body until the season ranking is built (features)
  // WAIT_REWARD once the round's end has come; true when the state changed.
  bool UpdateState(int64_t now = Clock::LocalNowTicks()) {
    if (state == SEASON_ROUND_STATE::WAIT_REWARD || state == SEASON_ROUND_STATE::REWARDED || now < endTime) return false;
    state = SEASON_ROUND_STATE::WAIT_REWARD;
    return true;
  }
  int GetMyRankPercent() const {
    if (totalUserCount <= 0 || myRank <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(myRank) / static_cast<float>(totalUserCount) * 100.0f));
  }
  // A round without a score, or ranked beyond 200 and outside the top half, settles without a reward.
  bool IsGetReward() {
    if (state != SEASON_ROUND_STATE::WAIT_REWARD) return false;
    if (myScore < 1 || (myRank > 200 && GetMyRankPercent() > 50)) {
      state = SEASON_ROUND_STATE::REWARDED;
      return false;
    }
    return true;
  }
  // The game server's board query comes with the online ranking: a round without a board fails at
  // once, and until then every update answers false (counted, not saved).
  void RequestRankingUpdate(const std::function<void(bool)>& callback) {
    ++rankingUpdateRequests;
    if (callback) callback(false);
  }
  int32_t rankingUpdateRequests = 0;
};

struct SeasonEventGiftItem {
  int32_t id = 0;
  SEASON_GIFT_MISSION_TYPE missionType = SEASON_GIFT_MISSION_TYPE::FREE;
  int32_t count = 0;
  std::vector<ITEM_TYPE> rewardTypeList;
  std::vector<int32_t> rewardAmount;
  int32_t round = 0;
  int32_t curCount = 0;
  bool isReceive = false;

  static constexpr auto JsonFields() {
    using T = SeasonEventGiftItem;
    return std::make_tuple(Field("id", &T::id), Field("missionType", &T::missionType), Field("count", &T::count),
                           Field("rewardTypeList", &T::rewardTypeList), Field("rewardAmount", &T::rewardAmount),
                           Field("round", &T::round), Field("curCount", &T::curCount),
                           Field("isReceive", &T::isReceive));
  }
};

struct UserSeasonEvent {
  SEASON_EVENT_TYPE type = SEASON_EVENT_TYPE::VALENTINES;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t eventMoney = 0;
  bool isEventInit = false;
  OrderedMap<int32_t, bool> isItemReward;
  bool isSkinTutorial = false;
  std::vector<bool> isItemRewardList;
  OrderedMap<GAME_MODE, int32_t> eventCoinPercent;
  int32_t limitEventCoinCount = 5;
  int32_t getEventMoney = 0;
  int32_t lastCoinCount = 0;
  std::vector<SeasonRoundData> roundData;
  std::vector<SeasonEventGiftItem> giftMissionList;
  int32_t lastCheckGiftRound = 0;
  int32_t RankingSeasonCount = 5;
  int32_t CurrentRankingSeason = 0;

  // A game's event-coin chance in percent: the record's own value, else the game's default.
  int GetEventCoinPercent(GAME_MODE mode) const {
    if (const int32_t* percent = eventCoinPercent.Get(mode)) return *percent;
    return mode == GAME_MODE::SPIDER ? 20 : mode == GAME_MODE::NONE || mode == GAME_MODE::MAX ? 10 : 14;
  }

  static constexpr auto JsonFields() {
    using T = UserSeasonEvent;
    return std::make_tuple(
        Field("SE1", &T::type), Field("SE2", &T::startTime), Field("SE3", &T::endTime), Field("SE4", &T::eventMoney),
        Field("SE5", &T::isEventInit), Field("SE6", &T::isItemReward), Field("SE7", &T::isSkinTutorial),
        Field("SE8", &T::isItemRewardList), Field("SE9", &T::eventCoinPercent), Field("SE10", &T::limitEventCoinCount),
        Field("SE16", &T::getEventMoney), Field("SE17", &T::lastCoinCount), Field("SE20", &T::roundData),
        Field("SE30", &T::giftMissionList), Field("SE31", &T::lastCheckGiftRound),
        Field("SE32", &T::RankingSeasonCount), Field("SE33", &T::CurrentRankingSeason));
  }

  // least body until the season event is built: counts the gift-mission steps reported (not saved).
  void UpdateGiftMission(SEASON_GIFT_MISSION_TYPE /*type*/) { ++giftMissionUpdates; }
  int32_t giftMissionUpdates = 0;

  // least body until the season event is built (result): event coins won for the lobby's fly-in,
  // and the newest ranking round as the current one.
  void AddGameEventCoin(int value) {
    getEventMoney = static_cast<int32_t>(std::clamp<int64_t>(int64_t{getEventMoney} + value, 0, INT32_MAX));
  }
  SeasonRoundData* GetCurRoundData() { return roundData.empty() ? nullptr : &roundData.back(); }

  // least body until the season event is built (features)
  // The season shop's prices; they come with the season event (not saved).
  std::vector<int32_t> shopPrices;
  bool ExistBuyItem() const {
    return std::any_of(shopPrices.begin(), shopPrices.end(), [this](int32_t price) { return eventMoney >= price; });
  }
  // The round before the current one, the one a reward settles.
  SeasonRoundData* GetLastRoundData() { return RoundAt(CurrentRankingSeason - 1); }
  // True once, at the check at which the current round has just ended; the next round becomes current.
  bool IsEndRound(int64_t now = Clock::LocalNowTicks()) {
    SeasonRoundData* round = CurrentRankingSeason < RankingSeasonCount ? RoundAt(CurrentRankingSeason) : nullptr;
    if (!round || !round->UpdateState(now)) return false;
    CurrentRankingSeason = round->roundNum + 1;
    return true;
  }
  bool IsShowReward() {
    SeasonRoundData* last = CurrentRankingSeason > 0 ? GetLastRoundData() : nullptr;
    return last && last->IsGetReward();
  }
  SeasonRoundData* RoundAt(int index) {
    return index >= 0 && index < static_cast<int>(roundData.size()) ? &roundData[size_t(index)] : nullptr;
  }
};

struct UserAlbumData {
  int32_t curAlbumOrder = 1;
  std::vector<int32_t> earnPieceID;
  std::vector<int32_t> unrewardedAlbum;
  int32_t sId = 0;
  DateTime startDate;
  DateTime settleDate;
  DateTime endDate;
  AlbumEventState albumEventState = AlbumEventState::NONE;
  OrderedMap<int32_t, int32_t> seasonRecords;

  static constexpr auto JsonFields() {
    using T = UserAlbumData;
    return std::make_tuple(Field("AL0", &T::curAlbumOrder), Field("AL1", &T::earnPieceID),
                           Field("AL2", &T::unrewardedAlbum), Field("AL4", &T::sId), Field("AL5", &T::startDate),
                           Field("AL6", &T::settleDate), Field("AL7", &T::endDate), Field("AL8", &T::albumEventState),
                           Field("AL9", &T::seasonRecords));
  }
};

// The five tutorial milestones of attribution; each is sent under its own name.
enum class AppsFlyerTutorialEvent : int32_t {
  tutorial_01_quest1 = 0,
  tutorial_02_quinn50 = 1,
  tutorial_03_quinn100 = 2,
  tutorial_04_clear = 3,
  tutorial_05_quest2clear = 4,
};
CARDSTEAD_ENUM_NAMES(AppsFlyerTutorialEvent, {AppsFlyerTutorialEvent::tutorial_01_quest1, "tutorial_01_quest1"},
                     {AppsFlyerTutorialEvent::tutorial_02_quinn50, "tutorial_02_quinn50"},
                     {AppsFlyerTutorialEvent::tutorial_03_quinn100, "tutorial_03_quinn100"},
                     {AppsFlyerTutorialEvent::tutorial_04_clear, "tutorial_04_clear"},
                     {AppsFlyerTutorialEvent::tutorial_05_quest2clear, "tutorial_05_quest2clear"});

// Where the milestones below are sent: the attribution service installs itself before the
// player's record is first loaded. Without one nothing is sent.
class IAppsFlyerLogSender {
 public:
  virtual ~IAppsFlyerLogSender() = default;
  // A first start: tracked at once when the attribution service runs, else when it starts.
  virtual void SendFirstOpen() = 0;
  // Tracks `key` for attribution and logs it to analytics with "value" 1.
  virtual void SendEvent(const std::string& key) = 0;
};

// Deals started and won in the first seven days after the first start, and the milestones they
// reach. Times are local ticks.
struct UserAppsFlyerLog {
  int64_t startTime = 0;
  int32_t playCount = 0;
  int32_t clearCount = 0;
  int64_t dayOne = 0;    // not saved
  int64_t daySeven = 0;  // not saved

  static IAppsFlyerLogSender*& Sender();

  // Run after every load: a player with no start time whose tutorial has not started yet records
  // the first start now and sends the first open; the window is recomputed in every case. A
  // player whose tutorial started before any start was recorded keeps 0, so no window opens.
  void Init(bool tutorialStarted);
  // A deal started or won: the per-game event, then the counts of the first day and week.
  void PlayCardGame(GAME_MODE mode);
  void ClearCardGame(GAME_MODE mode);
  // Sent at every occasion; a value outside the five sends nothing.
  void SendTutorialEvent(AppsFlyerTutorialEvent tEvent);

  static constexpr auto JsonFields() {
    using T = UserAppsFlyerLog;
    return std::make_tuple(Field("AFL1", &T::startTime), Field("AFL2", &T::playCount), Field("AFL3", &T::clearCount));
  }

 private:
  void CountDeal(GAME_MODE mode, bool clear, int32_t& counter);
  void SendEvent(const std::string& key);
};

}  // namespace cardstead
