/*
 * Reads and changes the saved level, experience and tutorial flags of four card games. The
 * per-game fields are reached through one mode switch that gives a pointer, or null for a value
 * that is no game, and the methods build their fallback answers on that null. Experience feeds the
 * level id, which the data manager's table turns into a grade view. After loading, the tutorial
 * record reads those grades to mark games that must already have been played.
 */
#include "foundation/records_game.h"

#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"

namespace cardstead {

namespace {

// One of four per-game fields; none for a value that is no game.
template <typename P>
P* ByMode(GAME_MODE mode, P* klondike, P* spider, P* pyramid, P* freecell) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return klondike;
    case GAME_MODE::SPIDER: return spider;
    case GAME_MODE::PYRAMID: return pyramid;
    case GAME_MODE::FREECELL: return freecell;
    default: return nullptr;
  }
}

// The record type is deduced, so const methods get a pointer to const and AddExp a writable one
// from the same helper.
template <typename G>
auto* LevelIdOf(G& g, GAME_MODE m) { return ByMode(m, &g._klondikeLevelId, &g._spiderLevelId, &g._pyramidLevelId, &g._freecellLevelId); }
template <typename G>
auto* ExpOf(G& g, GAME_MODE m) { return ByMode(m, &g._klondikeExp, &g._spiderExp, &g._pyramidExp, &g._freecellExp); }
template <typename T>
auto* IngameListOf(T& t, GAME_MODE m) { return ByMode(m, &t._kIngame, &t._sIngame, &t._pIngame, &t._fIngame); }
template <typename T>
auto* PlayFlagOf(T& t, GAME_MODE m) { return ByMode(m, &t._kGamePlay, &t._sGamePlay, &t._pGamePlay, &t._fGamePlay); }

// VersionCheck uses the flag pointer for these without a null test, so each entry must be a mode
// that ByMode knows.
constexpr GAME_MODE kGames[] = {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::PYRAMID, GAME_MODE::FREECELL};

}  // namespace

int UserGrade::GetLevelId(GAME_MODE mode) const {
  const int32_t* id = LevelIdOf(*this, mode);
  return id ? *id : 0;
}

int UserGrade::GetExp(GAME_MODE mode) const {
  const int32_t* exp = ExpOf(*this, mode);
  return exp ? *exp : 0;
}

GradeInfo UserGrade::GetGradeInfo(GAME_MODE mode) const {
  const int32_t* at = LevelIdOf(*this, mode);
  const int id = at ? *at : _freecellLevelId;
  // Records repaired before any scene runs have no table to read: the grade only, no level.
  if (!engine::World::current()) return {id, DataManager::CalcGrade(id), 0, id, false, false};
  return DataManager::Instance()->GetGradeInfo(id);
}

// Experience is kept even when no level is gained. With 80 held, 50 added and 100 required, the
// level rises and 30 is returned; an exact hit returns 0, which is why -1 means no level-up.
int UserGrade::AddExp(GAME_MODE mode, int exp) {
  int32_t* id = LevelIdOf(*this, mode);
  int32_t* have = ExpOf(*this, mode);
  if (!id || !have) return -1;
  *have += exp;
  const GradeInfo info = GetGradeInfo(mode);
  if (!info.canLevelUp || *have < info.requireExpForNextLevel) return -1;
  *have -= info.requireExpForNextLevel;
  // From the row the view read, so an id without a row moves to a real one.
  *id = info.id + 1;
  return *have;
}

bool UserTutorialInfo::GetTutorialPlayMode(GAME_MODE mode) const {
  const bool* flag = PlayFlagOf(*this, mode);
  return flag && *flag;
}

void UserTutorialInfo::SetTutorialPlayMode(GAME_MODE mode, bool is_val) {
  if (bool* flag = PlayFlagOf(*this, mode)) *flag = is_val;
}

bool UserTutorialInfo::GetIngameTutorialIndex(GAME_MODE mode, int index) {
  std::vector<bool>* list = IngameListOf(*this, mode);
  if (!list) return true;
  if (index < 0) return true;  // no step to mark
  const auto at = static_cast<size_t>(index);
  if (list->size() <= at) list->resize(at + 1, false);
  return (*list)[at];
}

// A false answer from the getter proves that the list exists, the index is not negative and the
// list is long enough, so the write needs no checks of its own.
void UserTutorialInfo::SetIngameTutorialIndex(GAME_MODE mode, int index) {
  if (!GetIngameTutorialIndex(mode, index)) (*IngameListOf(*this, mode))[static_cast<size_t>(index)] = true;
}

bool UserTutorialInfo::VersionCheck(const UserGrade& grade, int32_t petDetail4, bool hasPurchase, int32_t lastBuildID) {
  for (GAME_MODE mode : kGames) {
    bool* played = PlayFlagOf(*this, mode);
    if (*played) continue;
    // BRONZE level 5 is the starting point, so a game there stays unplayed, while BRONZE level 4
    // or a higher grade marks it played.
    const GradeInfo info = grade.GetGradeInfo(mode);
    // Level 0 means the table has no rows: nothing to tell from.
    if (info.grade != Grade::BRONZE || (info.level != 0 && info.level != 5)) *played = true;
  }
  if (!_luckyBonus && petDetail4 > 1) _luckyBonus = true;
  if (!_shopBonus && hasPurchase) _shopBonus = true;
  if (!_isShowPlayMsg && FarmGateOpen(FarmGate::FIRST_PLAY_SHOWN, lastBuildID)) _isShowPlayMsg = true;
  return false;
}

}  // namespace cardstead
