#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/card_table_rows.h"
#include "foundation/date_time.h"
#include "foundation/records_rewards.h"

// The rules of the win box and the lucky bonus over their saved records and tables. They stand
// apart from the records and the table store, which nearly every file includes.
namespace cardstead {

class DataManager;

// The win box: box kinds by streak, the weighted draw, the restore and the timed free items.
struct WinBoxRules {
  // Box kind 1 to 5 of a streak, and what goes with a kind.
  static int GetWinCase(int streak) {
    return streak <= 0 ? 1 : streak <= 3 ? 2 : streak <= 6 ? 3 : streak <= 9 ? 4 : 5;
  }
  static int DrawCount(int kind) { return std::clamp(kind, 1, 4); }
  static int RestoratPriceOf(int kind) { return (std::clamp(kind, 1, 5) - 1) * 25; }
  static float BoxScale(int level) {
    switch (level) {
      case 2: return 0.7f;
      case 3: return 0.85f;
      case 4: return 1.0f;
      case 5: return 1.2f;
      default: return 0.5f;
    }
  }
  static float MarkerY(int kind) { return 80.0f - 30.0f * static_cast<float>(kind); }

  // The rows of a win box kind, in table order.
  static std::vector<ExportWinBox> GetBoxRates(const DataManager& data, int kind);
  // `count` prizes of a box kind by weight, a timed kind at most once; ends early when no allowed
  // row has weight left.
  static std::vector<ExportWinBox> GetBoxResult(const DataManager& data, int kind, int count);

  // The box's prizes for the current streak, once per box; none when no box is available.
  static std::optional<std::vector<ExportWinBox>> WinBoxOpen(UserWinBoxData& box);
  static bool HaveRestoratChance(const UserWinBoxData& box) { return box.pre_winningStreak >= 1 && box.restoratChance; }
  static void WinRestorat(UserWinBoxData& box) {
    if (!box.restoratChance) return;
    box.restoratChance = false;
    box.winningStreak = box.pre_winningStreak;
  }
  static int GetRestoratPrice(const UserWinBoxData& box) { return RestoratPriceOf(GetWinCase(box.pre_winningStreak)); }
  // The kind's end minus UTC now, in ticks (negative when past); 0 for other kinds.
  static int64_t GetItemRemainTime(const UserWinBoxData& box, ITEM_TYPE type);
  // A timed kind runs `minutes` from now unless its end already reaches further.
  static void SetTimeItem(UserWinBoxData& box, ITEM_TYPE type, int minutes);
};

// What the lucky bonus asks of the layers above it: the remote activation and prize draws, the
// wallet's tickets, the day's free picks, the farm's progress, the running clock and the save.
// Without one registered nothing is super lucky, two picks a day are free and nothing is saved.
class ILuckyBonusHost {
 public:
  virtual ~ILuckyBonusHost() = default;
  virtual bool IsSuperLucky() = 0;
  virtual std::vector<SuperLuckyPrizeRate> GetSuperLuckyBonus() = 0;
  virtual bool ExistSuperLuckyTicket() const = 0;
  virtual int FreeLuckyCount() const = 0;
  virtual bool HasNextBuild() const = 0;
  // Running time in seconds and the last lobby re-draw on it.
  virtual float RunningTime() const = 0;
  virtual float& SuperLuckyCheckTime() = 0;
  // Saves the root record when `bonus` is the one the hub holds.
  virtual void Save(const UserLuckyBonus& bonus) = 0;
  // The first paid bonus ends the lucky tutorial (saved).
  virtual void MarkLuckyTutorial() = 0;
};
ILuckyBonusHost* LuckyBonusHost();
ILuckyBonusHost* SetLuckyBonusHost(ILuckyBonusHost* host);

// The lucky bonus: picks, the day rule, the reset midnight, completion and the lobby re-draw.
struct LuckyBonusRules {
  // A normal bonus row unlike `current`'s by the farm's rule (a finished farm never gets coins);
  // none only for an empty table.
  static std::optional<ExportLuckyBonus> GetLuckyBonus(const DataManager& data, const UserLuckyBonus& current,
                                                       bool farmHasNextBuild);
  // A new pick: super lucky by the activation draw (four prizes), else a normal row. The caller
  // saves.
  static void AdsReset(UserLuckyBonus& l, bool addReceiveCount);
  // The day rule and the closing of a paid bonus; saves when it changes the record.
  static void IsReset(UserLuckyBonus& l, int64_t localNow = Clock::LocalNowTicks());
  // Stores the next local midnight as the reset, once per day; saves when it stores.
  static void SetResetTime(UserLuckyBonus& l, int64_t localNow = Clock::LocalNowTicks());
  // The next pick is free: a ticket held, or picks left today.
  static bool IsFirst(const UserLuckyBonus& l);
  // Paid (or nothing to pay); the first paid bonus also ends the lucky tutorial.
  static void SetComplete(UserLuckyBonus& l, bool value);
  // The lobby's re-draw of the super lucky flag, at most once every 10 s of running time.
  static void CheckSuperLucky(UserLuckyBonus& l);
  // A normal pick that never turns super lucky.
  static void SetLuckyBonus(UserLuckyBonus& l, int64_t localNow = Clock::LocalNowTicks());
  // A drawn bonus accepted and waiting on its game card.
  static bool IsPending(const UserLuckyBonus& l) { return l._isReceive && !l._isComplete; }
  static int64_t DayStart(int64_t ticks) { return ticks - ticks % kTicksPerDay; }
};

}  // namespace cardstead
