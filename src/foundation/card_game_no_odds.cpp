/*
 * Picks deals from odds rows in two ways. CardGameNoOdds counts each pick and lets grade, level
 * and that count choose a list, from which it takes a random or an indexed row.
 * ChallengeGameNoOdds must first be filled by Init, which sorts each list into win-rate buckets;
 * later picks draw a rate and take a row from its bucket.
 */
#include "foundation/card_game_no_odds.h"

#include <algorithm>

#include "engine/core/random.h"

namespace cardstead {

namespace {

bool HasRows(const std::optional<std::vector<ExportGameOdds>>& list) { return list && !list->empty(); }

std::optional<ExportGameOdds> RandomRow(const std::vector<ExportGameOdds>& rows) {
  if (rows.empty()) return std::nullopt;
  return rows[size_t(engine::Random::Range(0, int(rows.size())))];
}

}  // namespace

// The count goes up before any choice, so master, bronze and failed picks also move the cycle on.
// A null result is a rest turn, while a pointer to an empty optional is a missing list; callers
// test both.
const std::optional<std::vector<ExportGameOdds>>* CardGameNoOdds::ChooseList(Grade grade, GAME_LEVEL level,
                                                                             int modulus) {
  const int p = ++playCount;
  if (level == GAME_LEVEL::MASTER) return HasRows(masterGameOddsList) ? &masterGameOddsList : &hardGameOddsList;
  if (grade == Grade::BRONZE) return &easyGameOddsList;
  const int r = p % modulus;
  if (r == 0) return nullptr;
  // With modulus 5, counts 1 to 4 give silver easy, hard, easy, easy, and the grades above bronze
  // and silver easy, hard, easy, hard; count 5 rests.
  if (grade == Grade::SILVER) return r % 3 == 2 ? &hardGameOddsList : &easyGameOddsList;
  return r % 2 == 1 ? &easyGameOddsList : &hardGameOddsList;
}

std::optional<ExportGameOdds> CardGameNoOdds::GetGameOddsData(Grade grade, GAME_LEVEL level) {
  auto* list = ChooseList(grade, level, gameMode == GAME_MODE::PYRAMID ? 50 : 5);
  if (!list || !*list) return std::nullopt;
  return RandomRow(**list);
}

std::optional<ExportGameOdds> CardGameNoOdds::GetGameOddsData(Grade grade, GAME_LEVEL level, int index) {
  auto* list = ChooseList(grade, level, gameMode == GAME_MODE::PYRAMID ? 20 : 5);
  // The index is checked only after ChooseList has counted the pick, so a bad index still uses up
  // a turn.
  if (!list || !*list || index < 0 || size_t(index) >= (*list)->size()) return std::nullopt;
  return (**list)[size_t(index)];
}

ChallengeGameNoOdds::Buckets ChallengeGameNoOdds::Sort(const std::vector<ExportGameOdds>& rows) {
  Buckets buckets;
  // A rate outside 1 to 100 joins the nearest end bucket rather than being lost.
  for (const auto& row : rows)
    buckets[size_t(std::clamp(WinRateBucket(row.winRate), 0, kBuckets - 1))].push_back(row);
  return buckets;
}

void ChallengeGameNoOdds::Init(GAME_MODE mode, const std::optional<std::vector<ExportGameOdds>>& easy,
                               const std::optional<std::vector<ExportGameOdds>>& hard,
                               const std::optional<std::vector<ExportGameOdds>>& master) {
  gameMode = mode;
  // Cleared first, so that a list absent this time does not leave the previous game's table
  // behind.
  easyTable = hardTable = masterTable = std::nullopt;
  if (easy) easyTable = Sort(*easy);
  if (hard) hardTable = Sort(*hard);
  if (master) masterTable = Sort(*master);
  masterRows = master;
}

std::optional<ExportGameOdds> ChallengeGameNoOdds::GetGameLevelData(GAME_LEVEL game_level, int odds_min,
                                                                    int odds_max) const {
  const auto& table = game_level == GAME_LEVEL::EASY ? easyTable
                      : game_level == GAME_LEVEL::HARD ? hardTable
                                                       : masterTable;
  const int rate = engine::Random::Range(odds_min, odds_max);
  if (!table) return std::nullopt;
  // The drawn rate's bucket is r / 10, so 61 to 99 weighs buckets 6 to 9 as 9 : 10 : 10 : 10.
  const int bucket = rate / 10;
  // Division truncates toward zero, so rates -9 to -1 still land in bucket 0, while -10 would
  // index below the array. A rate of 100 gives bucket 10 and goes to the fallback.
  if (rate >= -9 && bucket < kBuckets && !(*table)[size_t(bucket)].empty())
    return RandomRow((*table)[size_t(bucket)]);
  std::vector<int> filled;
  for (int b = 0; b < kBuckets; ++b)
    if (!(*table)[size_t(b)].empty()) filled.push_back(b);
  if (filled.empty()) return std::nullopt;
  // Filled buckets are equally likely whatever their size: with one row in bucket 2 and fifty in
  // bucket 7, the single row comes up half the time.
  return RandomRow((*table)[size_t(filled[size_t(engine::Random::Range(0, int(filled.size())))])]);
}

std::optional<ExportGameOdds> ChallengeGameNoOdds::GetGameMasterLevelData(int number) const {
  if (!masterRows || number < 0) return std::nullopt;
  for (const auto& row : *masterRows)
    if (row.gameNo == number) return row;
  return std::nullopt;
}

}  // namespace cardstead
