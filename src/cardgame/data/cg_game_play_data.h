#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/data/cg_play_record.h"
#include "foundation/cg_record_data.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/record_enums.h"
#include "foundation/records_game.h"

namespace cardstead {

// One card of a saved deal.
struct CGCardInfo {
  int32_t id = 0;  // place in load order, 1 to 52 (78 for Spider)
  CGCARD_SHAPE shape = CGCARD_SHAPE::CLOVER;
  int32_t number = 0;
  bool front = false;
  int32_t pos = 0;  // the game's own position kind
  int32_t gainCount = 0;
  bool gainGoldCard = false;
  bool gainEventCoin = false;

  static constexpr auto JsonFields() {
    using T = CGCardInfo;
    return std::make_tuple(Field("id", &T::id), Field("shape", &T::shape), Field("number", &T::number),
                           Field("front", &T::front), Field("pos", &T::pos), Field("gainCount", &T::gainCount),
                           Field("gainGoldCard", &T::gainGoldCard), Field("gainEventCoin", &T::gainEventCoin));
  }
};

// The one saved game in progress.
struct CGGamePlayData {
  GAME_TYPE type = GAME_TYPE::GENERAL;
  GAME_MODE mode = GAME_MODE::NONE;
  GAME_LEVEL level = GAME_LEVEL::NONE;
  bool ischanceMode = false;
  std::optional<CGRecordData> recordData;
  std::optional<std::vector<CGCardInfo>> dealList;  // in the order of the game's card list
  std::optional<std::string> playData;               // the game's own state
  bool challengeStageGame = false;
  int32_t challengeGroupIndex = -1;
  int32_t challengeStageIndex = 0;

  static constexpr auto JsonFields() {
    using T = CGGamePlayData;
    return std::make_tuple(Field("type", &T::type), Field("mode", &T::mode), Field("level", &T::level),
                           Field("ischanceMode", &T::ischanceMode), Field("recordData", &T::recordData),
                           Field("dealList", &T::dealList), Field("playData", &T::playData),
                           Field("challengeStageGame", &T::challengeStageGame),
                           Field("challengeGroupIndex", &T::challengeGroupIndex),
                           Field("challengeStageIndex", &T::challengeStageIndex));
  }
};

// What the running deal hands over to be saved.
struct CGDealSnapshot {
  GAME_TYPE type = GAME_TYPE::GENERAL;
  GAME_MODE mode = GAME_MODE::NONE;
  GAME_LEVEL level = GAME_LEVEL::NONE;
  bool ischanceMode = false;
  bool isTutorial = false;
};

// The saved game in progress under the encrypted preference "GameControl". CGGameControl keeps one
// for its SaveUserGamePlayData, DeleteUserPlayData, LoadUserGamePlayData and SetDealCardInfoList;
// the card-game manager reads and validates through the statics before it resumes a deal. The
// save adds no cipher of its own: the store's is the only one, and nothing here logs the text.
class CGGamePlaySave {
 public:
  static constexpr const char* kPrefsKey = "GameControl";
  static constexpr const char* kFinishGameAdsCountKey = "FinishGameAdsCount";

  // The deal's saved record, reused and overwritten by later saves of the same deal.
  std::optional<CGGamePlayData> gamePlayData;

  // Writes the running deal (nothing in a tutorial). `challengeData` is the manager's stage record;
  // its group is looked up in the player's current challenge by identity.
  bool SaveUserGamePlayData(const CGDealSnapshot& deal, const CGRecordData& record, std::vector<CGCardInfo> dealList,
                            std::optional<std::string> playData, const CChallengeGameData* challengeData,
                            UserChallenge* challenge);
  // The same record made ready in `gamePlayData` without writing it; none in a tutorial.
  CGGamePlayData* FillUserGamePlayData(const CGDealSnapshot& deal, const CGRecordData& record,
                                       std::vector<CGCardInfo> dealList, std::optional<std::string> playData,
                                       const CChallengeGameData* challengeData, UserChallenge* challenge);
  // Drops the held record and removes the stored one.
  void DeleteUserPlayData();
  // Takes a read record into the deal: it is held, and its deal record becomes the deal's (its
  // treasure box counting time again); false for no record. The control then takes the level and
  // chance flag from `gamePlayData`.
  bool LoadUserGamePlayData(std::optional<CGGamePlayData> data, CGPlayRecord& record);

  // The record as compact JSON under "GameControl"; none writes nothing. The second form leaves
  // the flush to the caller.
  static bool SaveGamePlayData(const std::optional<CGGamePlayData>& data);
  static bool StoreGamePlayData(const CGGamePlayData& data);
  // The stored record when it reads and is whole (see Validate); none otherwise. A stored entry
  // that is refused stays where it is and is reported once per run.
  static std::optional<CGGamePlayData> LoadGamePlayData();
  // Removes the key and flushes the store.
  static void DeleteGamePlayData();
  // Refuses a record whose type, mode or level is out of range or whose card list is not a deal's
  // cards (52, 78 for Spider; ids 1 to N once each; suits and numbers in range); a NONE level
  // becomes EASY in chance mode, else HARD.
  static std::optional<CGGamePlayData> Validate(CGGamePlayData data);

  // The stage a CHALLENGE record was saved for, found by its group and stage index in the player's
  // current challenge; none when either is gone (the deal is then not resumed).
  static CChallengeGameData* FindChallengeStage(const CGGamePlayData& data, UserChallenge& challenge);

  // Restores every card from a saved card list of the same length; false changes nothing. A
  // negative score-gain count becomes 0.
  static bool SetDealCardInfoList(const std::vector<CGCardInfo>& list, std::vector<CGCardInfo>& cards);

  // Won deals counted toward the end-of-game interstitial, kept with a tamper check.
  static int GetFinishGameAdsCount();
  static void SetFinishGameAdsCount(int count);

  // Lets a test see the refusal report again.
  static void ResetReportForTests() { reported_ = false; }

 private:
  static void ReportRefused(const std::string& why);
  static inline bool reported_ = false;
};

}  // namespace cardstead
