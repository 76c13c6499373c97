#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

// Saved records of the reward boxes. Their rules belong to the reward features; these are the
// stored shapes, complete from the first save.
namespace cardstead {

struct SuperLuckyPrizeRate {
  ITEM_TYPE type = ITEM_TYPE::NONE;
  int32_t count = 0;
  int32_t rate = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("type", &SuperLuckyPrizeRate::type), Field("count", &SuperLuckyPrizeRate::count),
                           Field("rate", &SuperLuckyPrizeRate::rate));
  }
};

struct UserLuckyBonus {
  int64_t _resetTime = 0;
  int32_t _bonusCount = 0;
  ITEM_TYPE _itemType = ITEM_TYPE::NONE;
  GAME_MODE _gameMode = GAME_MODE::KLONDIKE;
  bool _isComplete = false;
  bool _isReceive = false;
  int32_t _receiveCount = 0;
  int32_t _superLuckyCount = 0;
  bool _isSuperLucky = false;
  bool _isFirstTimeThirdSuperLucky = false;
  int32_t _receiveCountCheck4SuperLucky = 0;
  std::vector<SuperLuckyPrizeRate> _superLuckyPrize;
  bool _isSaveResetTime = false;
  bool _isNormalLucky = false;

  static constexpr auto JsonFields() {
    using T = UserLuckyBonus;
    return std::make_tuple(Field("L1", &T::_resetTime), Field("L2", &T::_bonusCount), Field("L3", &T::_itemType),
                           Field("L4", &T::_gameMode), Field("L5", &T::_isComplete), Field("L6", &T::_isReceive),
                           Field("L7", &T::_receiveCount), Field("L8", &T::_superLuckyCount),
                           Field("L9", &T::_isSuperLucky), Field("L10", &T::_isFirstTimeThirdSuperLucky),
                           Field("L11", &T::_receiveCountCheck4SuperLucky), Field("L12", &T::_superLuckyPrize),
                           Field("L13", &T::_isSaveResetTime), Field("L14", &T::_isNormalLucky));
  }

  // least body until the lucky bonus is built (result): the first-time tutorial mark and its save
  // come with the lucky-bonus feature.
  void SetComplete(bool value) {
    _isComplete = value;
    if (value) _isSuperLucky = _isNormalLucky = false;
  }
  // least body until the lucky bonus is built (arrival): the online super-lucky ask is counted.
  void CheckSuperLucky() { ++superLuckyChecks; }
  int superLuckyChecks = 0;  // not saved
};

struct StarBankReward {
  int32_t id = 0;
  bool inapp = false;
  ITEM_TYPE itemType = ITEM_TYPE::NONE;
  int32_t itemCount = 0;
  int32_t starValue = 0;
  int32_t inappID = 0;
  int32_t parentTier = 0;
  bool isPlayActive = false;
  bool isPlayUnlock = false;
  bool isPlayCheck = false;
  bool isSetActive = false;
  bool isSetUnlock = false;
  bool isSetCheck = false;

  static constexpr auto JsonFields() {
    using T = StarBankReward;
    return std::make_tuple(Field("id", &T::id), Field("inapp", &T::inapp), Field("itemType", &T::itemType),
                           Field("itemCount", &T::itemCount), Field("starValue", &T::starValue),
                           Field("inappID", &T::inappID), Field("parentTier", &T::parentTier),
                           Field("isPlayActive", &T::isPlayActive), Field("isPlayUnlock", &T::isPlayUnlock),
                           Field("isPlayCheck", &T::isPlayCheck), Field("isSetActive", &T::isSetActive),
                           Field("isSetUnlock", &T::isSetUnlock), Field("isSetCheck", &T::isSetCheck));
  }
};

// What the star bank asks of the hub above it: the save of the root record. Without one
// registered the bank saves nothing (tests, tools).
class IStarBankHost {
 public:
  virtual ~IStarBankHost() = default;
  // Saves the root record when `bank` is the one the hub holds (a copy being repaired is not).
  virtual void Save(const struct UserStarBank& bank) = 0;
};
IStarBankHost* StarBankHost();
IStarBankHost* SetStarBankHost(IStarBankHost* host);

// The weekly star bank: banked stars, its cycle by the local clock, its three tiers of rows.
struct UserStarBank {
  static constexpr int MAX_STAR = 1000;
  static constexpr int MAX_TIER_INDEX = 7;
  static constexpr int kRowCount = 7;

  int32_t saveStar = 0;
  int32_t lastStarAdd = 0;
  int32_t lastStarGage = 0;
  bool isView = false;
  bool isOn = true;
  int64_t startDate = 0;
  int64_t endDate = 0;
  int64_t buyEndDate = 0;
  int32_t startDay = 3;
  int32_t progressDay = 4;
  int32_t buyableDay = 2;
  int32_t hotTimeStart = 18;
  int32_t hotTimeEnd = 24;
  int64_t resetTime = 0;
  int64_t chargeEndTime = 0;
  bool isBuyableTime = false;
  bool openMaxStar = false;
  std::optional<std::vector<StarBankReward>> rewardList;  // none until the bank builds its rows
  std::array<bool, 3> forceOpenTier{};
  int32_t buyTier = -1;
  int32_t currentTier = 0;
  bool editorHotTime = false;  // not saved
  bool CanSaveStar = true;     // not saved
  // Today's hot-time window, local ticks (not saved).
  int64_t hotTimeWindowStart = 0;
  int64_t hotTimeWindowEnd = 0;

  static constexpr auto JsonFields() {
    using T = UserStarBank;
    return std::make_tuple(
        Field("SB1", &T::saveStar), Field("SB2", &T::lastStarAdd), Field("SB3", &T::lastStarGage),
        Field("SB11", &T::isView), Field("SB12", &T::isOn), Field("SB13", &T::startDate), Field("SB14", &T::endDate),
        Field("SB15", &T::buyEndDate), Field("SB21", &T::startDay), Field("SB22", &T::progressDay),
        Field("SB23", &T::buyableDay), Field("SB24", &T::hotTimeStart), Field("SB25", &T::hotTimeEnd),
        Field("SB26", &T::resetTime), Field("SB27", &T::chargeEndTime), Field("SB28", &T::isBuyableTime),
        Field("SB29", &T::openMaxStar), Field("SB100", &T::rewardList), Field("SB96", &T::forceOpenTier),
        Field("SB98", &T::buyTier), Field("SB99", &T::currentTier));
  }

  // After every load: today's hot-time window, the rows when missing, the reset check.
  void Init(int64_t localNow = Clock::LocalNowTicks());
  // Runs the reset and claim-extension checks; then on, started, and not past both ends.
  bool IsStarBankValidate(int64_t localNow = Clock::LocalNowTicks());
  bool IsHotTimeNow(int64_t localNow = Clock::LocalNowTicks());
  // Banks a star gain (doubled in hot time, up to MAX_STAR); the caller saves.
  void AddStarBank(int value, int64_t localNow = Clock::LocalNowTicks());
  // The cycle's first day in the lobby, before the popup has been shown in it.
  bool IsForceOpen(int64_t localNow, bool inLobby) const {
    return !isView && inLobby && localNow < startDate + kTicksPerDay;
  }
  // Once per tier in the record's life: the current tier's threshold reached (marks the tier).
  bool IsCanBuyOpen();
  bool IsOpenMaxStar() const;
  // A row obtained during the claim extension ends it.
  void CheckBuyableTime(int64_t localNow = Clock::LocalNowTicks());
  void TierUp() {
    ++buyTier;
    ++currentTier;
  }
  bool IsFullStar() const { return saveStar == MAX_STAR; }

  const StarBankReward* GetRewardInappData(int tier) const;
  StarBankReward* GetRewardInappData(int tier);
  std::vector<StarBankReward*> GetRewardBonusData(int tier);
  std::vector<StarBankReward*> GetRewardGroup(int tier);
  StarBankReward* GetRewardData(int index);

  // Remote settings; an hour that cannot form a window keeps the value before (logged).
  void SetBuyableDay(int value);
  void SetProgressDay(int value);
  void SetStartDay(int value);
  void SetHotTimeStart(int value);
  void SetHotTimeEnd(int value);

  // The steps below are public for the popup and the tests.
  void CheckRewardItem();
  void HotTimeCheck(int64_t localNow);
  void ResetCheck(int64_t localNow);
  void BuyableCheck(int64_t localNow);
  static std::vector<StarBankReward> BuiltInRows();
  // Sunday 0 to Saturday 6.
  static int Weekday(int64_t ticks) { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

 private:
  void Save() const;
};

struct UserWinBoxData {
  int32_t winningStreak = 0;
  int32_t pre_winningStreak = 0;
  bool restoratChance = false;
  DateTime hintEndDateTime;
  DateTime undoEndDateTime;
  DateTime magicEndDateTime;
  bool itemHintOn = false;
  bool winboxOn = false;

  // Whether the timed free hint, undo or magic (HINTTIME, UNDOTIME, MAGICTIME) still has time
  // left on the clock its end instant was stored in; false for any other kind.
  bool HaveTimeItem(ITEM_TYPE _type) const {
    const DateTime* end = _type == ITEM_TYPE::HINTTIME   ? &hintEndDateTime
                          : _type == ITEM_TYPE::UNDOTIME  ? &undoEndDateTime
                          : _type == ITEM_TYPE::MAGICTIME ? &magicEndDateTime
                                                          : nullptr;
    if (!end) return false;
    const int64_t now = end->kind == DateTimeKind::Utc ? Clock::UtcNowTicks() : Clock::LocalNowTicks();
    return end->ticks > now;
  }

  // The streak lost: 0, and the restore chance goes only when it already was 0.
  void WinZero() {
    if (winningStreak == 0) restoratChance = false;
    winningStreak = 0;
  }
  void WinBoxOn() { winboxOn = true; }

  static constexpr auto JsonFields() {
    using T = UserWinBoxData;
    return std::make_tuple(Field("WBD01", &T::winningStreak), Field("WBD02", &T::pre_winningStreak),
                           Field("WBD03", &T::restoratChance), Field("WBD11", &T::hintEndDateTime),
                           Field("WBD12", &T::undoEndDateTime), Field("WBD13", &T::magicEndDateTime),
                           Field("WBD42", &T::itemHintOn), Field("WBD43", &T::winboxOn));
  }

  // least body until the win box is built (result): a won deal arms the box and the restore
  // chance. The win event's switch is on from the table store's creation and never cleared, so
  // it is not asked here.
  void WinAdd() {
    restoratChance = true;
    winboxOn = true;
    if (winningStreak < INT32_MAX) ++winningStreak;
    pre_winningStreak = winningStreak;
  }
};

struct UserRandomBox {
  int32_t _clearCount = 0;
  int64_t _nextOpenTick = -1;
  bool _isShowScenario = false;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("RB1", &UserRandomBox::_clearCount), Field("RB2", &UserRandomBox::_nextOpenTick),
                           Field("RB3", &UserRandomBox::_isShowScenario));
  }

  // One cleared game, stopping below the 32-bit maximum.
  void AddClearCount() {
    if (_clearCount < INT32_MAX - 1) ++_clearCount;
  }

  // The due rule: never taken, or at least `threshold` deals won since the last gift (the caller
  // draws it afresh, 5 to 10, at every check), or its hour passed for a player who has played the
  // four first deals and has an ad to watch. The lobby's facts come in as arguments: the record
  // sees neither the tutorials' owner nor the ads.
  bool IsShowRandomBox(int64_t localNow, bool firstGamesPlayed, bool adReady, int threshold) const {
    if (_nextOpenTick == -1 || _clearCount >= threshold) return true;
    return firstGamesPlayed && adReady && _nextOpenTick >= 1 && localNow >= _nextOpenTick;
  }
  // A taken reward schedules the next box an hour on.
  void SetCondition(bool isReward, int64_t localNow = Clock::LocalNowTicks()) {
    if (!isReward) return;
    _clearCount = 0;
    _nextOpenTick = localNow + 60 * kTicksPerMinute;
  }
};

}  // namespace cardstead
