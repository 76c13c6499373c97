#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/cg_record_data.h"
#include "foundation/c_challenge_base_data.h"
#include "engine/core/routine.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/records_rewards.h"
#include "foundation/shared_records.h"
#include "foundation/singleton.h"
#include "online/grade_reward_info.h"
#include "online/remote_config_records.h"
#include "platform/realtime_database.h"

namespace cardstead {

// The remote configuration: built-in defaults, one read of "Config" with a 15-second game-time
// limit, and listeners on four of its sub-trees. Reads and listener events arrive on the
// database's worker; they are decoded there and applied on the main thread through the hub's
// action queue, a whole read in one step.
class FirebaseDatabaseManager : public ComponentSingleton<FirebaseDatabaseManager> {
 public:
  static constexpr float kReadLimitSeconds = 15.0f;

  // --- start and state ---
  void FirebaseDataInit();
  // The database used from the next FirebaseDataInit; without one the settings' address is used.
  void SetDatabase(std::shared_ptr<platform::IRealtimeDatabase> database) { _reference = std::move(database); }
  bool IsInitFireBase = false;
  bool _successGetFirebaseData = false;
  bool _getConfigData = false;
  bool _isInitData = false;
  std::function<void()> onCompleteConfigData;

  // Applies a "Config" tree read at start (main thread). Public for tests and the bench.
  void OnConfigData(const platform::DatabaseRead& read);
  // Applies one listener event (main thread).
  void OnChildChanged(const std::string& subtree, const std::string& key, const Json& value);

  // --- values (defaults as built in) ---
  // A record read from the tree starts at 0 for every count it leaves out (0 never matches a
  // count after an interstitial); the built-in defaults are set with the others.
  struct RecommendDelay {
    int32_t one = 0, two = 0, three = 0;
    static constexpr auto JsonFields() {
      return std::make_tuple(Field("one", &RecommendDelay::one), Field("two", &RecommendDelay::two),
                             Field("three", &RecommendDelay::three));
    }
  };
  RecommendDelay _recommendDelay;
  bool _isRewardAdShow = false;

  int32_t lotte_pass_season = 0;
  int32_t _randomDeckCoolTime = 3;
  int32_t _chanceModeCoolTime = 3;
  int32_t _chanceModeCoolTimeAdded = 2;
  std::array<int32_t, 4> _chanceModeSpacing{3, 3, 3, 3};
  std::array<int32_t, 4> _chanceModeCounter{0, 0, 0, 0};
  int32_t _TreasureBoxLimitCount = 3;
  float _TreasureBoxFirstTime = 40, _TreasureBoxOtherTime = 120, _TreasureBoxAppearTime = 15;
  int32_t _TreasureStarPrice = 5;
  int32_t _WinExp = 100, _LoseExp = 10;
  float _ShowRewardAdsDelay = 30;
  int32_t _fullBannerCooltime = 3;
  float _otherFullBannerCooltime = 60;
  int32_t ResultCoinDoubleAdsCount = 0;
  int32_t TreasureBoxAdsCount = 0;
  int32_t _DailyMissionInitDelay = 240;
  bool _AppUpdate = false;
  std::optional<std::string> _AppVersion, _AppUpdateKey;
  std::array<int32_t, 8> _sendPlayInfo{};
  GAME_RATE _gameRate;
  std::vector<GradeReward> _gradeReward;
  std::vector<int32_t> _gradeLevelReward;
  std::vector<WinsInaRowReward> _winsinarowReward;
  bool _mailBoxesCheck = false;
  std::optional<std::vector<MailBox>> _mailBoxes;
  std::optional<std::vector<MailBoxRepeat>> _mailRepeats;
  std::vector<SuperLuckyActiveRate> _superLuckyActiveRate;
  std::vector<SuperLuckyPrizeRate> _superLuckyPrizeRate;
  int32_t FreeLuckyCount = 2;
  Json _weekendEventRate = Json::object();  // kept as sent until the weekend event's record exists
  CWinsInaRowKeep _winsInaRowKeep = CWinsInaRowKeep::Defaults();
  std::vector<CShopItemInfo> _shopItemInfoList;
  bool _starBankOn = false;
  bool _canSeasonDataUpdate = false;
  int32_t versionCount = 0;
  int32_t _seasonType = 0;
  int32_t _rewardEventCoin = 0;
  std::vector<SeasonEventItem> _seasonEventItem;
  // The season window, copied from the hub's season schedule when the defaults are set (local
  // clock ticks; the delay is the window's one-day tail).
  int64_t SeasonStart = 0;
  int64_t SeasonEnd = 0;
  int64_t SeasonDelayTime = 0;
  CChallengeBaseData _challengeBaseData = CChallengeBaseData::Defaults();
  int32_t _currentShowFullBannerCount = 0;
  float _currentOtherFullBannerTime = 0;

  // --- getters ---
  int32_t Lotte_pass_season() const { return lotte_pass_season; }
  int32_t TreasureBoxLimitCount() const { return _TreasureBoxLimitCount; }
  float TreasureBoxFirstTime() const { return _TreasureBoxFirstTime; }
  float TreasureBoxOtherTime() const { return _TreasureBoxOtherTime; }
  float TreasureBoxAppearTime() const { return _TreasureBoxAppearTime; }
  int32_t TreasureStarPrice() const { return _TreasureStarPrice; }
  int32_t WinExp() const { return _WinExp; }
  int32_t LoseExp() const { return _LoseExp; }
  float ShowRewardAdsDelay() const { return _ShowRewardAdsDelay; }
  int32_t DailyMissionInitDelay() const { return _DailyMissionInitDelay; }
  bool AppUpdate() const { return _AppUpdate; }
  const std::optional<std::string>& AppVersion() const { return _AppVersion; }
  const std::optional<std::string>& AppUpdateKey() const { return _AppUpdateKey; }
  const std::vector<SeasonEventItem>& SeasonEventItemList() const { return _seasonEventItem; }
  int32_t RewardEventCoin() const { return _rewardEventCoin; }
  int32_t SeasonEventType() const { return _seasonType; }

  // --- rules ---
  bool IsSuperLucky();
  std::vector<SuperLuckyPrizeRate> GetSuperLuckyBonus() const;
  // The winning-streak reward row for a streak, if any; missing rows count as absent.
  std::optional<WinsInaRowReward> GetWinsinarowReward(int32_t streak) const;
  // Reward descriptions of a game's pending grade, level-up and streak rewards, from the player's
  // grade and streak of that game.
  GradeRewardPopupInfo GetGradeReward(GAME_MODE mode) const;
  GradeLevelupRewardPopupInfo GetGradeLevelupReward(GAME_MODE mode) const;
  WinsinarowRewardPopupInfo GetWinsinarowReward(GAME_MODE mode) const;
  // Star price of keeping the broken streak of a game.
  int32_t GetWinsinarowKeepStarCount(GAME_MODE gamemode) const;
  bool IsChanceMode(GAME_MODE /*mode*/, bool /*isCountCheck*/) const { return false; }
  void SendPlayInfo() {}
  bool CheckFullBanner();
  void InitFullBannerCount() { _currentShowFullBannerCount = 0; }
  // An interstitial from a lobby button, when the lobby spacing allows one.
  void CheckOtherFullBanner();
  // The win-rate window (minimum, maximum) of a challenge level.
  std::pair<int, int> GetChallengeOdds(CHALLENGE_GAME_LEVEL game_level) const { return DefaultChallengeOdds(game_level); }
  static constexpr std::pair<int, int> DefaultChallengeOdds(CHALLENGE_GAME_LEVEL game_level) {
    return game_level == CHALLENGE_GAME_LEVEL::EASY     ? std::pair{61, 100}
           : game_level == CHALLENGE_GAME_LEVEL::NORMAL ? std::pair{31, 60}
                                                        : std::pair{0, 30};
  }
  static int GetChallengeOddsLevel(int win_rate) { return win_rate <= 30 ? 2 : win_rate <= 60 ? 1 : 0; }
  static std::string GetChallengeOddsRange(int odds_level);
  static int GetChallengePoint(CHALLENGE_GAME_LEVEL game_level, int odds_level);
  // The tuning node read whole into `out`: a missing key reads 0 or empty; false (and `out` left)
  // when the node is no object or a value is of the wrong kind.
  static bool ReadChallengeBase(const Json& node, CChallengeBaseData& out);

  // A finished deal's record for the game server: one record through the network manager.
  struct SentDeck {
    GAME_MODE mode;
    GAME_LEVEL level;
    CGRecordData record;
  };
  void SetDeckData(GAME_MODE mode, GAME_LEVEL level, const CGRecordData& record);
  std::vector<SentDeck> sentDecks;  // the latest calls, for the card engine's tests

  // --- mailbox ---
  std::optional<CRecieveItem> CheckMailBox();
  // Gift items beyond a gift's amounts, reported once per run.
  bool _reportedShortItemCnt = false;

 protected:
  void Init() override;

 private:
  void InitData();
  void GetConfigData();
  engine::Routine WaitLimitTime();
  void AddListeners();
  bool ApplySeasonKey(const std::string& key, const Json& value);
  void QueueSeasonSave();
  void AddGift(CRecieveItem& bundle, REWARD_KIND kind, const std::vector<MAILBOX_ITEM>& ids,
               const std::vector<int32_t>& counts);

  std::shared_ptr<platform::IRealtimeDatabase> _reference;
  bool _limitRunning = false;
  // Worker callbacks reach this object only while it lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cardstead
