// The reward descriptions and the streak price the lobby and the result screen ask for.
#include <array>

#include "app/app_manager.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_database_manager.h"

namespace cardstead {
namespace {

struct PlayerGrade {
  int32_t g = 0;      // the grade as a number, BRONZE 0 to ACE 6
  int32_t level = 0;  // the level within the grade
};

// Zero stands for no hub or for a mode outside these four; GradeOf turns it into the lowest grade,
// so callers need no separate check.
int32_t LevelIdOf(GAME_MODE mode) {
  AppManager* app = AppManager::Instance();
  if (!app) return 0;
  const UserGrade& grades = app->UserGrade();
  switch (mode) {
    case GAME_MODE::KLONDIKE: return grades._klondikeLevelId;
    case GAME_MODE::SPIDER: return grades._spiderLevelId;
    case GAME_MODE::PYRAMID: return grades._pyramidLevelId;
    case GAME_MODE::FREECELL: return grades._freecellLevelId;
    default: return 0;
  }
}

// Five levels make a grade; a level id outside the six upper grades counts as the lowest.
PlayerGrade GradeOf(GAME_MODE mode) {
  const int32_t id = LevelIdOf(mode);
  PlayerGrade out;
  // Integer division puts ids 1 to 5 at 0, 6 to 10 at 1 and 31 to 35 at 6. Id 36 gives 7, which
  // the next line brings back to 0.
  const int32_t g = (id - 1) / 5;
  out.g = g >= 1 && g <= 6 ? g : 0;
  // Without the table, or without a row for this id, the level stays 0.
  if (DataManager* data = DataManager::Instance())
    for (const auto& row : data->exportUserLevelList)
      if (row.id == id) out.level = row.lv;
  return out;
}

// Bronze has a name only on request: the level-up popup can show it, while the grade reward starts
// at silver.
std::optional<std::string> GradeName(int32_t g, bool withBronze) {
  static constexpr std::array<const char*, 7> kKeys{"bronze", "silver", "gold", "platinum", "diamond", "kingofcard", "ace"};
  if (g < 0 || g > 6 || (g == 0 && !withBronze)) return std::nullopt;
  return FoundationTables::GameText().GetGameText(kKeys[static_cast<size_t>(g)]);
}

const char* ModePrefix(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "k";
    case GAME_MODE::SPIDER: return "s";
    case GAME_MODE::PYRAMID: return "p";
    case GAME_MODE::FREECELL: return "f";
    default: return "";
  }
}

// A template because the popup records share these field names but no base type. Picture numbers
// start at 1, so a spider player of grade 2 gets "bg_3", "level_3" and "s_3".
template <class Info>
void FillCard(Info& info, GAME_MODE mode, const PlayerGrade& pg) {
  const std::string n = std::to_string(pg.g + 1);
  info.textureId = "bg_" + n;
  info.levelbgId = "level_" + n;
  info.logoId = std::string(ModePrefix(mode)) + "_" + n;
  info.levelId = pg.level;
  info.grade = static_cast<Grade>(pg.g);
}

int32_t StreakOf(GAME_MODE mode) {
  AppManager* app = AppManager::Instance();
  return app ? app->Play().WinningStreak(mode) : 0;
}

}  // namespace

GradeRewardPopupInfo FirebaseDatabaseManager::GetGradeReward(GAME_MODE mode) const {
  GradeRewardPopupInfo info;
  const PlayerGrade pg = GradeOf(mode);
  // The table has no bronze row, so silver is row 0 and gold, grade 2, reads row 1. Bronze or a
  // grade beyond the table returns the empty record, with no name or pictures either.
  if (pg.g < 1 || static_cast<size_t>(pg.g - 1) >= _gradeReward.size()) return info;
  info.data = _gradeReward[static_cast<size_t>(pg.g - 1)];
  info.gradeName = GradeName(pg.g, false);
  FillCard(info, mode, pg);
  return info;
}

GradeLevelupRewardPopupInfo FirebaseDatabaseManager::GetGradeLevelupReward(GAME_MODE mode) const {
  GradeLevelupRewardPopupInfo info;
  const PlayerGrade pg = GradeOf(mode);
  // Unlike the grade reward table, this one is indexed by the grade itself, bronze being row 0. A
  // short table leaves the count at 0, and the name and pictures are still filled in.
  if (static_cast<size_t>(pg.g) < _gradeLevelReward.size()) info.itemCount = _gradeLevelReward[static_cast<size_t>(pg.g)];
  info.gradeName = GradeName(pg.g, true);
  FillCard(info, mode, pg);
  return info;
}

WinsinarowRewardPopupInfo FirebaseDatabaseManager::GetWinsinarowReward(GAME_MODE mode) const {
  WinsinarowRewardPopupInfo info;
  const int32_t streak = StreakOf(mode);
  info.data = GetWinsinarowReward(streak);
  // The streak is passed on only together with a row; otherwise it stays 0, even for a player who
  // has one.
  if (info.data) info.winsInaRow = streak;
  return info;
}

int32_t FirebaseDatabaseManager::GetWinsinarowKeepStarCount(GAME_MODE gamemode) const {
  // The number of keeps is one value for the player, while the streak belongs to the game asked
  // about.
  AppManager* app = AppManager::Instance();
  const int32_t keeps = app ? app->UserPlay().winsinarowKeepCount : 0;
  return _winsInaRowKeep.GetStartValue(StreakOf(gamemode), keeps);
}

}  // namespace cardstead
