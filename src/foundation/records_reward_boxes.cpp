// The win box's restore and timed items, and the lucky bonus's picks and day rule.
#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"

namespace cardstead {

namespace {

// The single place that ties a timed item kind to its end field. The pointer leads into the given
// box, so writing through it changes the record; null means the kind has no timer.
DateTime* EndOf(UserWinBoxData& box, ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::HINTTIME: return &box.hintEndDateTime;
    case ITEM_TYPE::UNDOTIME: return &box.undoEndDateTime;
    case ITEM_TYPE::MAGICTIME: return &box.magicEndDateTime;
    default: return nullptr;
  }
}

// Returns a reference to the static pointer, so SetLuckyBonusHost can replace it through the same
// function the readers use.
ILuckyBonusHost*& RegisteredLuckyBonusHost() {
  static ILuckyBonusHost* host = nullptr;
  return host;
}

GAME_MODE RandomGame() { return static_cast<GAME_MODE>(engine::Random::Range(0, 4)); }

}  // namespace

int64_t WinBoxRules::GetItemRemainTime(const UserWinBoxData& box, ITEM_TYPE type) {
  // The cast only lets the const box share EndOf; nothing is written through the pointer here.
  const DateTime* end = EndOf(const_cast<UserWinBoxData&>(box), type);
  if (!end) return 0;
  // An end saved on another clock than UTC is read on that clock.
  const int64_t now = end->kind == DateTimeKind::Local ? Clock::LocalNowTicks() : Clock::UtcNowTicks();
  // Goes negative once the end has passed, so test for a value above 0 instead of a non-zero one.
  return end->ticks - now;
}

void WinBoxRules::SetTimeItem(UserWinBoxData& box, ITEM_TYPE type, int minutes) {
  DateTime* end = EndOf(box, type);
  if (!end) return;
  // A negative minute count is treated as 0, and widening before the multiplication keeps the
  // product in 64 bits.
  const int64_t until = Clock::UtcNowTicks() + static_cast<int64_t>(std::max(0, minutes)) * kTicksPerMinute;
  // Time is never added up or shortened: with 10 minutes left, a grant of 5 changes nothing and a
  // grant of 30 ends 30 minutes from now, not 40. Comparing by remaining time also lets an end
  // stored in local time be weighed correctly before it is replaced by a UTC one.
  if (until > Clock::UtcNowTicks() + GetItemRemainTime(box, type)) *end = {until, DateTimeKind::Utc};
}

std::optional<std::vector<ExportWinBox>> WinBoxRules::WinBoxOpen(UserWinBoxData& box) {
  if (!box.winboxOn) return std::nullopt;
  // Disarmed before the tables are looked at, so one armed box opens once even if no data is
  // there. The caller sees nullopt for a box that was not armed and an empty list for one opened
  // without data.
  box.winboxOn = false;
  const int kind = GetWinCase(box.winningStreak);
  const DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  if (!data) return std::vector<ExportWinBox>{};
  return GetBoxResult(*data, kind, DrawCount(kind));
}

ILuckyBonusHost* LuckyBonusHost() { return RegisteredLuckyBonusHost(); }
// Hands back the host registered before, so a caller can put it back later. Neither host is
// deleted here.
ILuckyBonusHost* SetLuckyBonusHost(ILuckyBonusHost* host) { return std::exchange(RegisteredLuckyBonusHost(), host); }

namespace {

void Save(const UserLuckyBonus& l) {
  if (ILuckyBonusHost* host = RegisteredLuckyBonusHost()) host->Save(l);
}

bool DrawSuperLucky() {
  ILuckyBonusHost* host = RegisteredLuckyBonusHost();
  return host && host->IsSuperLucky();
}

void TakeNormalRow(UserLuckyBonus& l) {
  ILuckyBonusHost* host = RegisteredLuckyBonusHost();
  const DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  // With no host registered the row is picked as if a next build existed.
  const std::optional<ExportLuckyBonus> row =
      data ? LuckyBonusRules::GetLuckyBonus(*data, l, !host || host->HasNextBuild()) : std::nullopt;
  // When no row is found the previous count and item type stay, yet the game is still redrawn and
  // the bonus marked normal.
  if (row) {
    l._bonusCount = row->count;
    l._itemType = row->type;
  }
  l._gameMode = RandomGame();
  l._isNormalLucky = true;
}

// Compares exactly the five fields IsReset can change. A further field written there must be added
// here, or its change alone would not be saved.
bool SameState(const UserLuckyBonus& a, const UserLuckyBonus& b) {
  return a._isSaveResetTime == b._isSaveResetTime && a._isSuperLucky == b._isSuperLucky &&
         a._isReceive == b._isReceive && a._receiveCount == b._receiveCount && a._isComplete == b._isComplete;
}

}  // namespace

void LuckyBonusRules::AdsReset(UserLuckyBonus& l, bool addReceiveCount) {
  // A super-lucky state already won is kept, and only a record without it draws again. The caller
  // has to save, as nothing here does.
  if (!l._isSuperLucky) l._isSuperLucky = DrawSuperLucky();
  if (l._isSuperLucky) {
    l._receiveCountCheck4SuperLucky = 0;
    ILuckyBonusHost* host = RegisteredLuckyBonusHost();
    l._superLuckyPrize = host ? host->GetSuperLuckyBonus() : std::vector<SuperLuckyPrizeRate>{};
    l._gameMode = RandomGame();
    l._isNormalLucky = false;
  } else {
    TakeNormalRow(l);
    if (l._receiveCountCheck4SuperLucky < INT32_MAX) ++l._receiveCountCheck4SuperLucky;
  }
  l._isComplete = false;
  l._isReceive = false;
  if (addReceiveCount && l._receiveCount < INT32_MAX) ++l._receiveCount;
}

void LuckyBonusRules::SetLuckyBonus(UserLuckyBonus& l, int64_t localNow) {
  l._isComplete = false;
  TakeNormalRow(l);
  // The next local midnight: set at 15:00 on a Tuesday, it falls at 00:00 on Wednesday.
  l._resetTime = DayStart(localNow) + kTicksPerDay;
  if (l._receiveCount < INT32_MAX) ++l._receiveCount;
}

void LuckyBonusRules::IsReset(UserLuckyBonus& l, int64_t localNow) {
  // Saved once, and only when something changed: a lobby refresh with nothing due writes nothing.
  const UserLuckyBonus before = l;
  // A reset time of 0 means none was ever set and counts as reached. IsReset itself never moves
  // the time on; clearing _isSaveResetTime lets the next SetResetTime do that.
  const bool dayReached = l._resetTime == 0 || DayStart(localNow) >= l._resetTime;
  if (dayReached && !l._isReceive) {
    l._isSaveResetTime = false;
    l._isSuperLucky = DrawSuperLucky();
    l._isReceive = false;
    l._receiveCount = 0;
  }
  if (l._isReceive) {
    if (!l._isComplete) {  // an accepted bonus waits for its win, across days too
      if (!SameState(before, l)) Save(l);
      return;
    }
    // Reached only for an accepted bonus that has been won: it is closed and super lucky is drawn
    // anew, but the day's receive count goes back to 0 only if the day has turned.
    l._isReceive = false;
    l._isSuperLucky = DrawSuperLucky();
    if (dayReached) {
      l._isSaveResetTime = false;
      l._receiveCount = 0;
    }
  }
  if (!l._isComplete) l._isComplete = true;
  if (!SameState(before, l)) Save(l);
}

void LuckyBonusRules::SetResetTime(UserLuckyBonus& l, int64_t localNow) {
  // The flag lets the time be set once per day; later calls return early and save nothing until
  // IsReset clears it.
  if (l._isSaveResetTime) return;
  l._resetTime = DayStart(localNow) + kTicksPerDay;
  l._isSaveResetTime = true;
  Save(l);
}

bool LuckyBonusRules::IsFirst(const UserLuckyBonus& l) {
  ILuckyBonusHost* host = RegisteredLuckyBonusHost();
  if (host && host->ExistSuperLuckyTicket()) return true;
  // Without a host two picks are free, so receive counts 0 and 1 pass and 2 does not. A ticket
  // passes whatever the count.
  return l._receiveCount < (host ? host->FreeLuckyCount() : 2);
}

void LuckyBonusRules::SetComplete(UserLuckyBonus& l, bool value) {
  l.SetComplete(value);
  if (ILuckyBonusHost* host = RegisteredLuckyBonusHost()) host->MarkLuckyTutorial();
}

void LuckyBonusRules::CheckSuperLucky(UserLuckyBonus& l) {
  ILuckyBonusHost* host = RegisteredLuckyBonusHost();
  if (!host) return;
  const float now = host->RunningTime();
  // The time mark below moves on every call, asked or not, so the host is asked only after a gap
  // of more than 10 since the last call. From a mark of 0, calls at 12, 20 and 31 ask at 12 and
  // 31.
  if (now - host->SuperLuckyCheckTime() > 10.0f) l._isSuperLucky = host->IsSuperLucky();
  host->SuperLuckyCheckTime() = now;
}

}  // namespace cardstead
