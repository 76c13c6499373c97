/*
 * Updates and reads the per-mode statistics in the player's play record, which holds a separate
 * k_, s_, p_ and f_ field for each figure. CS_PICK turns a mode into a pointer to the right field,
 * and the small helpers Inc, Read and Raise accept the null it gives for other modes, so those
 * calls change nothing and read as 0. The coin and time totals are stored as well and rebuilt from
 * the four fields after each addition. Wins and streak resets are passed on to the mission record
 * when one was given.
 */
#include "app/hub/play_records.h"

#include <algorithm>

#include "foundation/foundation_tables.h"
#include "foundation/win_streak_range.h"
#include "online/social_manager.h"

namespace cardstead {
namespace {
// The mode's field of a k_/s_/p_/f_ family; none for other modes.
template <class T>
T* Pick(GAME_MODE mode, T& k, T& s, T& p, T& f) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return &k;
    case GAME_MODE::SPIDER: return &s;
    case GAME_MODE::PYRAMID: return &p;
    case GAME_MODE::FREECELL: return &f;
    default: return nullptr;
  }
}
// Expands to the four fields in the order Pick expects; it needs a record named p in scope, which
// here is the class member.
#define CS_FIELD(name) p.k_##name, p.s_##name, p.p_##name, p.f_##name
#define CS_PICK(mode, name) Pick(mode, CS_FIELD(name))

// T is deduced from both the field and the amount, so a 64-bit field needs a 64-bit amount.
template <class T>
void Inc(T* field, T by = 1) {
  if (field) *field += by;
}
template <class T>
T Read(const T* field) {
  return field ? *field : T{};
}
// A unit missing from the text table becomes an empty string, leaving the bare number.
std::string Unit(const char* key) { return FoundationTables::GameText().GetGameText(key).value_or(""); }
}  // namespace

void PlayRecords::AddTotalGameCount(GAME_MODE mode) { Inc(CS_PICK(mode, totalGameCount)); }
// The pet missions' win streaks come with the zoo feature.
void PlayRecords::AddTotalWinGame(GAME_MODE mode) {
  // Only the win count moves here; the win's time and the play record's streak have their own
  // calls.
  Inc(CS_PICK(mode, winGameCount));
  if (mission) mission->AddGameWinStreak(mode);
}
void PlayRecords::AddChancePlay(GAME_MODE mode) { Inc(CS_PICK(mode, chancePlay)); }
void PlayRecords::AddHardmodePlay(GAME_MODE mode) { Inc(CS_PICK(mode, hardPlay)); }
void PlayRecords::AddMasterModePlay(GAME_MODE mode) { Inc(CS_PICK(mode, masterPlay)); }
// Adds value to the stored count despite its name, so pass the increase and not the new total.
void PlayRecords::SetComboComplete(GAME_MODE mode, int value) { Inc(CS_PICK(mode, comboComplete), value); }

void PlayRecords::AddTotalCoinPerGame(GAME_MODE mode, int coin) {
  Inc(CS_PICK(mode, totalCoin), coin);
  // Summing the four fields again, rather than adding the coin, keeps the total right even for a
  // mode that has no field.
  p.totalCoin = p.k_totalCoin + p.s_totalCoin + p.p_totalCoin + p.f_totalCoin;
}

void PlayRecords::AddTotalTimePerGame(GAME_MODE mode, int64_t time, bool isClear) {
  if (int64_t* total = CS_PICK(mode, totalGameTime)) {
    *total += time;
    // avgWinTime holds the sum of winning times, not an average; GetAvgGameTime divides it by the
    // win count, so each win must be recorded both here and through AddTotalWinGame.
    if (isClear) {
      *CS_PICK(mode, avgWinTime) += time;
      int64_t* best = CS_PICK(mode, bestWinTime);
      // A best of 0 means no win yet, so the first winning time is taken whatever its length.
      if (*best == 0 || time < *best) *best = time;
    }
  }
  p.totalGameTime = p.k_totalGameTime + p.s_totalGameTime + p.p_totalGameTime + p.f_totalGameTime;
}

// The season pass's item-use missions are reported when the pass feature arrives.
void PlayRecords::AddTotalItemUse(ITEM_TYPE type) {
  if (type == ITEM_TYPE::HINT) ++p.totalHintUse;
  if (type == ITEM_TYPE::UNDO) ++p.totalUndoUse;
  if (type == ITEM_TYPE::MAGIC) ++p.totalMagicUse;
}

void PlayRecords::SetResultCoinDoubleAdsCount() {
  // Counts down the remaining uses and stops at 0.
  p.resultCoinDoubleAdsCurrentCount = std::max(0, p.resultCoinDoubleAdsCurrentCount - 1);
}
void PlayRecords::SetTreasureBoxAdsCount() { p.treasureBoxAdsCurrentCount = std::max(0, p.treasureBoxAdsCurrentCount - 1); }

bool PlayRecords::SetBestIngameCoin(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestIngameCoin), v); }
bool PlayRecords::SetBestTimeBonusCoin(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestTimeBonusCoin), v); }
bool PlayRecords::SetBestStreakBonusCoin(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestStreakBonusCoin), v); }
bool PlayRecords::SetBestHardmodeBonusCoin(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestHardBonusCoin), v); }
bool PlayRecords::SetBestMastermodeBonusCoin(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestMasterBonusCoin), v); }
bool PlayRecords::SetBestMastermodeBonusStar(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestMasterBonusStar), v); }
bool PlayRecords::SetBestComboBonusStar(GAME_MODE m, int v) { return Raise(CS_PICK(m, bestComboBonusStar), v); }

void PlayRecords::SetWinningStreak(GAME_MODE mode, int winningCount) {
  // Adds to the streak: with 4 stored, passing 1 makes it 5. The leaderboard hears of it only when
  // the best is beaten, and equalling the best reports nothing.
  int32_t* current = CS_PICK(mode, winningStreak);
  if (!current) return;
  *current += winningCount;
  int32_t* best = CS_PICK(mode, bestWinningStreak);
  if (*current > *best) {
    *best = *current;
    if (SocialManager* social = SocialManager::Instance()) social->ReportScore(*best, SocialManager::LeaderboardId(mode));
  }
}

void PlayRecords::CustomSetWinningStreak(GAME_MODE mode, int winningCount) {
  int32_t* current = CS_PICK(mode, winningStreak);
  // Overwrites the streak instead of adding to it, and raises the best without reporting to the
  // leaderboard.
  if (!current) return;
  *current = winningCount;
  int32_t* best = CS_PICK(mode, bestWinningStreak);
  *best = std::max(*best, winningCount);
}

void PlayRecords::InitWinningStreak(GAME_MODE mode) {
  // The best streak is left alone; only the running one ends.
  if (int32_t* current = CS_PICK(mode, winningStreak)) *current = 0;
  if (mission) mission->InitGameWinStreak(mode);
}

int PlayRecords::WinningStreak(GAME_MODE mode) const {
  UserPlayData& q = p;
  return Read(Pick(mode, q.k_winningStreak, q.s_winningStreak, q.p_winningStreak, q.f_winningStreak));
}

// NONE stands for all modes and adds the four fields; any other mode without a field reads as 0.
#define CS_SUM_OR_MODE(mode, name)                                  \
  (mode == GAME_MODE::NONE ? p.k_##name + p.s_##name + p.p_##name + p.f_##name \
                           : Read(Pick(mode, CS_FIELD(name))))

int PlayRecords::GetBestWinningStreak(GAME_MODE mode) const { return CS_SUM_OR_MODE(mode, bestWinningStreak); }
int PlayRecords::GetTotalGame(GAME_MODE mode) const { return CS_SUM_OR_MODE(mode, totalGameCount); }
int PlayRecords::GetTotalWinGame(GAME_MODE mode) const { return CS_SUM_OR_MODE(mode, winGameCount); }
int PlayRecords::GetTotalGetCoin(GAME_MODE mode) const { return CS_SUM_OR_MODE(mode, totalCoin); }
int PlayRecords::GetChancePlay(GAME_MODE mode) const { return Read(CS_PICK(mode, chancePlay)); }
int PlayRecords::GetHardmodePlay(GAME_MODE mode) const { return Read(CS_PICK(mode, hardPlay)); }
int PlayRecords::GetMastermodePlay(GAME_MODE mode) const { return Read(CS_PICK(mode, masterPlay)); }

float PlayRecords::GetWinRate(GAME_MODE mode) const {
  // A mode without fields and a mode with no games both give -1, which callers can tell apart from
  // a true rate of 0.
  const bool known = mode == GAME_MODE::NONE || CS_PICK(mode, totalGameCount) != nullptr;
  const int games = GetTotalGame(mode);
  if (!known || games <= 0) return -1.0f;
  return static_cast<float>(GetTotalWinGame(mode)) / static_cast<float>(games);
}

float PlayRecords::GetNextWinningStreakBonus(int n) {
  int f;
  // Integer division makes the bonus climb in steps: 7 wins give 10 + 5 * 1 = 15, 35 give 30 + 5 *
  // 1 = 35, and 1500 give 110 + 5 * 1 = 115. The branches must stay in rising order, as each
  // relies on the earlier ones having taken the smaller values.
  if (n < 20) f = 10 + 5 * (n / 5);
  else if (n < 50) f = 30 + 5 * ((n - 20) / 10);
  else if (n < 90) f = n < 70 ? 45 : 50;
  else if (n < 150) f = n < 120 ? 55 : 60;
  else if (n < 250) f = n < 200 ? 65 : 70;
  else if (n < 850) f = 75 + 5 * ((n - 250) / 100);
  else if (n < 1000) f = 105;
  else if (n < 10000) f = 110 + 5 * ((n - 1000) / 500);
  else f = 200 + 5 * ((n - 10000) / 1000);
  return static_cast<float>(f);
}

WINNINGSTREAK_DATA PlayRecords::GetWinningStreakPercent(GAME_MODE mode) const {
  WINNINGSTREAK_DATA d;
  const int s = WinningStreak(mode);
  d.currentStreak = s;
  // Without a streak there is no s - 1 to look up, so the first step is filled in directly.
  if (s == 0) {
    d.nextStreak = 1;
    d.nextPercent = 10.0f;
    return d;
  }
  // The current bonus is looked up with the streak as it stood before the latest win.
  d.currentPercent = GetNextWinningStreakBonus(s - 1);
  const auto& R = kWinningStreakRange;
  for (size_t i = 0; i + 1 < R.size(); ++i) {
    // Each range excludes its lower bound and includes its upper one. Between bounds 5 and 10, a
    // streak of 7 has its next step at 11 and an amount of (7 - 5 - 1) / (11 - 5) = 1/6.
    if (R[i] < s && s <= R[i + 1]) {
      d.nextStreak = R[i + 1] + 1;
      d.nextPercent = GetNextWinningStreakBonus(d.nextStreak);
      d.amount = static_cast<float>(s - R[i] - 1) / static_cast<float>(d.nextStreak - R[i]);
      return d;
    }
  }
  // Past 10000 the steps are 1000 wins long and are computed instead of listed. A streak of 11000
  // still has L = 10000 and its next step at 11001; at 11001, L becomes 11000 and the amount
  // starts again from 0.
  const int L = 10000 + 1000 * ((s - 10001) / 1000);
  d.nextStreak = L + 1001;
  d.nextPercent = GetNextWinningStreakBonus(d.nextStreak);
  d.amount = static_cast<float>(s - L - 1) / 1001.0f;
  return d;
}

std::string PlayRecords::DurationText(int64_t seconds) {
  // Two units at most follow the largest one, so 93784 seconds reads as 1 day, 2 hours and 3
  // minutes, and the 4 seconds are dropped.
  const int64_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60, s = seconds % 60;
  const auto part = [](int64_t n, const char* unit) { return std::to_string(n) + Unit(unit); };
  if (d > 0) return part(d, "day") + " " + part(h, "hour") + " " + part(m, "min");
  if (h > 0) return part(h, "hour") + " " + part(m, "min") + " " + part(s, "sec");
  if (m > 0) return part(m, "min") + " " + part(s, "sec");
  return part(s, "sec");
}

std::string PlayRecords::GetTotalGameTime(GAME_MODE mode) const {
  const int64_t* t = mode == GAME_MODE::NONE ? &p.totalGameTime : CS_PICK(mode, totalGameTime);
  // A mode without a field gives a zero duration, while a known mode with nothing recorded gives
  // "-".
  if (!t) return DurationText(0);
  return *t == 0 ? "-" : DurationText(*t);
}

std::string PlayRecords::GetBestGameTime(GAME_MODE mode) const {
  const int64_t* t = CS_PICK(mode, bestWinTime);
  if (!t) return DurationText(0);
  return *t == 0 ? "-" : DurationText(*t);
}

std::string PlayRecords::GetAvgGameTime(GAME_MODE mode) const {
  const int64_t* sum = CS_PICK(mode, avgWinTime);
  if (!sum) return DurationText(0);
  const int wins = GetTotalWinGame(mode);
  // The win count is tested first to avoid dividing by zero; the division drops fractions, so 100
  // seconds over 3 wins shows 33.
  return wins <= 0 || *sum == 0 ? "-" : DurationText(*sum / wins);
}

}  // namespace cardstead
