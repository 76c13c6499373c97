#pragma once
#include <array>
#include <optional>
#include <vector>

#include "cardgame/rules/deal.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/shop_table_rows.h"

namespace cardstead {

using cardrules::WinRateBucket;


// The deal picker of one game over its odds lists (a list may be missing). `playCount` counts the
// picks of this run and is not saved.
class CardGameNoOdds {
 public:
  GAME_MODE gameMode = GAME_MODE::NONE;
  int playCount = 0;
  std::optional<std::vector<ExportGameOdds>> easyGameOddsList;
  std::optional<std::vector<ExportGameOdds>> hardGameOddsList;
  std::optional<std::vector<ExportGameOdds>> masterGameOddsList;

  void InitGameOddsList(GAME_MODE mode, std::optional<std::vector<ExportGameOdds>> list) {
    gameMode = mode;
    easyGameOddsList = std::move(list);
  }
  void InitGameOddsList(GAME_MODE mode, std::optional<std::vector<ExportGameOdds>> easy,
                        std::optional<std::vector<ExportGameOdds>> hard,
                        std::optional<std::vector<ExportGameOdds>> master) {
    gameMode = mode;
    easyGameOddsList = std::move(easy);
    hardGameOddsList = std::move(hard);
    masterGameOddsList = std::move(master);
  }

  // Counts one pick and answers a random row of the list the grade and the count choose; none on
  // the count's rest turns (the deal then gets a random number) and for a missing or empty list.
  std::optional<ExportGameOdds> GetGameOddsData(Grade grade, GAME_LEVEL level);
  // The same choice with the Pyramid's shorter cycle, answering the row at `index` of the list.
  std::optional<ExportGameOdds> GetGameOddsData(Grade grade, GAME_LEVEL level, int index);

 private:
  const std::optional<std::vector<ExportGameOdds>>* ChooseList(Grade grade, GAME_LEVEL level, int modulus);
};

// The challenge deals of one game: each level's table sorted into ten buckets by win rate.
class ChallengeGameNoOdds {
 public:
  static constexpr int kBuckets = 10;
  using Buckets = std::array<std::vector<ExportGameOdds>, kBuckets>;

  GAME_MODE gameMode = GAME_MODE::NONE;
  std::optional<Buckets> easyTable, hardTable, masterTable;
  // The master rows as shipped, for the lookup by deal number.
  std::optional<std::vector<ExportGameOdds>> masterRows;

  void Init(GAME_MODE mode, const std::optional<std::vector<ExportGameOdds>>& easy,
            const std::optional<std::vector<ExportGameOdds>>& hard,
            const std::optional<std::vector<ExportGameOdds>>& master);

  // A random row of bucket r / 10 of a rate r drawn from [odds_min, odds_max) in the level's table
  // (EASY, HARD, else the master table). An empty or out-of-range bucket gives way to a random
  // bucket that holds rows, possibly outside the window; none only when the table is missing or
  // empty.
  std::optional<ExportGameOdds> GetGameLevelData(GAME_LEVEL game_level, int odds_min, int odds_max) const;
  std::optional<ExportGameOdds> GetGameLevelData(bool is_easy, int odds_min, int odds_max) const {
    return GetGameLevelData(is_easy ? GAME_LEVEL::EASY : GAME_LEVEL::HARD, odds_min, odds_max);
  }
  // The master row of deal `number`; none without master rows or for a negative or absent number.
  std::optional<ExportGameOdds> GetGameMasterLevelData(int number) const;

  static Buckets Sort(const std::vector<ExportGameOdds>& rows);
};

}  // namespace cardstead
