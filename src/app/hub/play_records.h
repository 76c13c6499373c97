/*
 * Declares the statistics operations, which work directly on a play record owned elsewhere. The
 * Add calls count up, the SetBest calls keep a maximum and the Get calls compute from the stored
 * fields, so the object itself holds no figures. A finished game is spread over several calls for
 * its count, win, time, coins and streak, and the caller has to make each one that applies.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/game_enums.h"
#include "foundation/user_play_data.h"
#include "foundation/records_farm.h"

namespace cardstead {

// A snapshot of where a streak stands between two bonus steps, filled by GetWinningStreakPercent.
struct WINNINGSTREAK_DATA {
  int currentStreak = 0;
  float currentPercent = 0.0f;
  // The first streak length beyond the current range, with nextPercent the bonus looked up for
  // that length.
  int nextStreak = 0;
  float nextPercent = 0.0f;
  float amount = 0.0f;  // 0..1: progress from the current step to the next
};

// The play statistics operations of the hub over the player's play record. Nothing here saves;
// the caller saves the root record.
class PlayRecords {
 public:
  // Keeps a reference, so the record must outlive this object; without a mission record the
  // mission streaks are not touched.
  explicit PlayRecords(UserPlayData& play) : p(play) {}
  // With the special missions' record, wins and streak resets move its streaks too.
  PlayRecords(UserPlayData& play, UserPetMissionData& petMission) : p(play), mission(&petMission) {}

  void AddTotalGameCount(GAME_MODE mode);
  void AddTotalWinGame(GAME_MODE mode);
  void AddChancePlay(GAME_MODE mode);
  void AddHardmodePlay(GAME_MODE mode);
  void AddMasterModePlay(GAME_MODE mode);
  void SetComboComplete(GAME_MODE mode, int value);
  void AddTotalCoinPerGame(GAME_MODE mode, int coin);
  void AddTotalTimePerGame(GAME_MODE mode, int64_t time, bool isClear);
  void AddTotalItemUse(ITEM_TYPE type);
  void SetTreasureBox() { ++p.treasureBoxTotalCount; }
  void AddWinsinarowKeep() { ++p.winsinarowKeepCount; }
  void InitWinsinarowKeep() { p.winsinarowKeepCount = 0; }
  void SetSuperLuckyCount() { ++p._superLuckyCount; }
  void SetLuckyBonusTutorial() { p.IsLuckyBonusTutorial = true; }
  void SetResultCoinDoubleAdsCount();
  void SetTreasureBoxAdsCount();

  // The SetBest calls return true only when the value beats the stored best, which is then
  // replaced.
  bool SetBestIngameCoin(GAME_MODE mode, int value);
  bool SetBestTimeBonusCoin(GAME_MODE mode, int value);
  bool SetBestStreakBonusCoin(GAME_MODE mode, int value);
  bool SetBestHardmodeBonusCoin(GAME_MODE mode, int value);
  bool SetBestMastermodeBonusCoin(GAME_MODE mode, int value);
  bool SetBestMastermodeBonusStar(GAME_MODE mode, int value);
  bool SetBestComboBonusStar(GAME_MODE mode, int value);
  bool SetBestCarddeckBonus(int value) { return Raise(&p.bestCardDeckBonus, value); }
  bool SetBestCollectionBonus(int value) { return Raise(&p.bestCollectionBonus, value); }
  bool SetBestNoItemBonus(int value) { return Raise(&p.bestNoItemBonus, value); }
  bool SetBestLuckyCoinBonus(int value) { return Raise(&p.bestLuckyCoinBonus, value); }
  bool SetBestLuckyStarBonus(int value) { return Raise(&p.bestLuckyStarBonus, value); }

  // Adds winningCount to the streak, whereas CustomSetWinningStreak replaces the streak with it.
  void SetWinningStreak(GAME_MODE mode, int winningCount);
  void CustomSetWinningStreak(GAME_MODE mode, int winningCount);
  void InitWinningStreak(GAME_MODE mode);
  int WinningStreak(GAME_MODE mode) const;
  int GetCurrentWinningStreak(GAME_MODE mode) const { return WinningStreak(mode); }
  bool CanOpenStreakKeepPopup(GAME_MODE mode) const { return WinningStreak(mode) > 0; }
  int GetBestWinningStreak(GAME_MODE mode) const;
  WINNINGSTREAK_DATA GetWinningStreakPercent(GAME_MODE mode) const;
  // Takes a streak length and returns whole percent, not a fraction; it reads no record.
  static float GetNextWinningStreakBonus(int winningStreak);

  int GetTotalGame(GAME_MODE mode) const;
  int GetTotalWinGame(GAME_MODE mode) const;
  int GetTotalGetCoin(GAME_MODE mode) const;
  int GetChancePlay(GAME_MODE mode) const;
  int GetHardmodePlay(GAME_MODE mode) const;
  int GetMastermodePlay(GAME_MODE mode) const;
  // A fraction from 0 to 1 when wins do not exceed games, or -1 when there is no rate to give.
  float GetWinRate(GAME_MODE mode) const;
  // The -1 is scaled too, so a missing rate arrives as -100; test for a negative value before
  // showing it.
  float GetRate(GAME_MODE mode) const { return GetWinRate(mode) * 100.0f; }
  std::string GetTotalGameTime(GAME_MODE mode) const;
  std::string GetBestGameTime(GAME_MODE mode) const;
  std::string GetAvgGameTime(GAME_MODE mode) const;
  // "3d 2h 5m" style text of a duration with the table's unit texts; "-" handled by the callers.
  static std::string DurationText(int64_t seconds);

 private:
  template <class T>
  static bool Raise(T* field, T value) {
    // An equal value is no new best. A null field, from a mode that has none, also answers false.
    if (!field || *field >= value) return false;
    *field = value;
    return true;
  }
  UserPlayData& p;
  // Not owned, and null when the first constructor was used, so test it before each use.
  UserPetMissionData* mission = nullptr;
};

}  // namespace cardstead
