/*
 * Turns a deal number, an odds row or a stored text into a card order, and writes into the play
 * record the number that names it. Numbered deals all end in the ShuffleCardList that takes a
 * number, which sorts before it shuffles. Easy deals and stored Klondike deals come from text
 * resources, which each source reads once and then keeps, even when they turn out empty. The
 * challenge functions touch no cards: they pick a number and its terms from the odds tables, for a
 * later numbered shuffle. The forced number and the last daily window are static, so every source
 * shares them.
 */
#include "cardgame/data/cg_deal_source.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "online/firebase_database_manager.h"

namespace cardstead {
namespace {

cardrules::Card CardOf(const CGCardData& c) { return {c.shape, c.number}; }

std::vector<CompleteCardInfo> ToInfo(const std::vector<cardrules::Card>& cards) {
  std::vector<CompleteCardInfo> out;
  out.reserve(cards.size());
  for (const auto& c : cards) out.push_back({c.shape, c.number});
  return out;
}

std::optional<ExportGameOdds> ChallengeRow(GAME_MODE mode, GAME_LEVEL table, int min, int max) {
  // A record repaired outside a running app (a tool, a test) has no table store to make.
  DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  const ChallengeGameNoOdds* odds = data ? data->GetChallengeOdds(mode) : nullptr;
  return odds ? odds->GetGameLevelData(table, min, max) : std::nullopt;
}

// Without a row the number and the rate keep the values the info was constructed with.
void FillFromRow(ChallengeGameNoInfo& info, const std::optional<ExportGameOdds>& row) {
  if (!row) return;
  info.gameNo = row->gameNo;
  info.winRate = row->winRate;
}

}  // namespace

// Sorting first makes the result depend on the number alone and not on the order the cards arrive
// in, so the same number gives the same deal again. The record gets the number after normalising,
// since a random replacement could not be repeated from the one passed in.
int CGDealSource::ShuffleCardList(std::vector<CGCardData>& cards, CGPlayRecord& record, int number) {
  number = cardrules::NormalizeDealNumber(number, [] { return engine::Random::Range(1, 32000); });
  record.SetGameShuffleNumber(number);
  SortCardDataList(cards);
  cardrules::ShuffleCardDataList(cards, number);
  return number;
}

int CGDealSource::ShuffleCardList(std::vector<CGCardData>& cards, CGPlayRecord& record, GAME_MODE mode,
                                  GAME_LEVEL level) {
  DataManager* data = DataManager::Instance();
  auto row = data ? data->GetGameOddsData(mode, level) : std::nullopt;
  const bool master_row = level == GAME_LEVEL::MASTER && row;
  record.SetCardFlipCountMax(master_row ? row->division : CGRecordData::CARD_FLIP_COUNT_DEFAULT);
  // With no row the number is 0, which the numbered shuffle replaces with a random one.
  int number = row ? row->gameNo : 0;
  // The exchange empties the forced number as it is read, so it serves one deal. It replaces the
  // row's number but not the recycle limit set above.
  if (forcedDealNumber) number = *std::exchange(forcedDealNumber, std::nullopt);
  return ShuffleCardList(cards, record, number);
}

// The shuffle records the random number it drew, so the 0 has to be written after it.
void CGDealSource::ShuffleAsDealZero(std::vector<CGCardData>& cards, CGPlayRecord& record) {
  ShuffleCardList(cards, record, 0);
  record.SetGameShuffleNumber(0);
}

void CGDealSource::SortCardDataList(std::vector<CGCardData>& cards) { cardrules::SortCardDataList(cards, CardOf); }

std::vector<CardDeckParseList> CGDealSource::GetParseCardDeckList(std::string_view text) {
  std::vector<CardDeckParseList> out;
  for (const auto& line : cardrules::GetParseCardDeckList(text)) out.push_back({ToInfo(line)});
  return out;
}

// For SPIDER and a draw of THREE this gives "GameDeck/SPIDER_THREE".
std::optional<std::string> CGDealSource::EasyDeckPath(GAME_MODE mode, CARD_DRAW draw) {
  if (mode == GAME_MODE::NONE || mode == GAME_MODE::MAX) return std::nullopt;
  auto name = EnumName(mode);
  if (!name) return std::nullopt;
  return "GameDeck/" + std::string(*name) + (draw == CARD_DRAW::ONE ? "_ONE" : "_THREE");
}

// An unset optional means the text was not read yet, while an empty list means it was read and
// gave nothing. A missing resource is therefore not looked up again by this source.
const std::vector<CardDeckParseList>& CGDealSource::LoadParseEasyCardDeckList(CARD_DRAW draw) {
  auto& list = draw == CARD_DRAW::ONE ? oneEasyCardDeckList : threeEasyCardDeckList;
  if (!list) {
    auto path = EasyDeckPath(gameMode, draw);
    auto text = path ? ResourceHelper::LoadAssetText(*path) : std::nullopt;
    list = text ? GetParseCardDeckList(*text) : std::vector<CardDeckParseList>{};
  }
  return *list;
}

// All the tests come before the first change to cards or record, so after false the caller can go
// on to another kind of deal with both intact. A waiting forced number is only looked at here and
// stays for the odds pick.
bool CGDealSource::EasyCardDeckSetting(std::vector<CGCardData>& cards, CGPlayRecord& record, CARD_DRAW draw,
                                       int index) {
  if (forcedDealNumber) return false;
  const auto& list = LoadParseEasyCardDeckList(draw);
  if (index < 0 || size_t(index) >= list.size()) return false;
  std::vector<cardrules::Card> line;
  for (const auto& c : list[size_t(index)].cardList) line.push_back({c._shape, c._cardNum});
  cardrules::ApplyEasyDeckOrder(cards, line, gameMode == GAME_MODE::SPIDER, CardOf);
  record.SetGameShuffleNumber(0);
  return true;
}

// Counter values 0, 1 and 2 give the easy deals with those indexes, and from 3 on the answer is
// false. A failed attempt leaves the counter alone, so that easy deal is still due next time.
bool CGDealSource::EasyCardDeckSettingByCount(std::vector<CGCardData>& cards, CGPlayRecord& record, CARD_DRAW draw,
                                              int& counter) {
  if (counter >= FIXED_DECK_COUNT || !EasyCardDeckSetting(cards, record, draw, counter)) return false;
  ++counter;
  return true;
}

std::string CGDealSource::KlondikeDeckName(CARD_DRAW draw, int file) {
  return (draw == CARD_DRAW::ONE ? "one_" : "three_") + std::to_string(file);
}

const std::vector<std::string>& CGDealSource::KlondikeDeckEntries(CARD_DRAW draw, int file) {
  // One map serves both draw modes, so the offset keeps their files apart: file 7 is 200007 for
  // ONE and 100007 for the other draw.
  const int key = file + (draw == CARD_DRAW::ONE ? 200000 : 100000);
  auto [it, added] = klondikeDeckCache_.try_emplace(key);
  if (added) {
    // A missing file is kept as empty, so a redraw does not read it again.
    if (auto text = ResourceHelper::GetKlondikeDeck(KlondikeDeckName(draw, file)))
      for (auto entry : cardrules::SplitKlondikeDeckEntries(*text)) it->second.emplace_back(entry);
  }
  return it->second;
}

std::optional<CompleteCardDeckList> CGDealSource::ReadStoredDeal(CARD_DRAW draw, int file, int line) {
  const auto& entries = KlondikeDeckEntries(draw, file);
  if (line < 0 || size_t(line) >= entries.size()) return std::nullopt;
  auto cards = cardrules::ParseKlondikeDeckEntry(entries[size_t(line)]);
  if (!cards) return std::nullopt;
  // An entry that is not the 52 cards once each counts as a missing line.
  if (!cardrules::IsWholeStandardDeck(*cards)) return std::nullopt;
  return CompleteCardDeckList{file, line, ToInfo(*cards)};
}

// The number passed in is tried first if it is 1 or more, followed by up to kStoredDealRedraws
// random ones. The record is written only once a deal has been read, so it names the deal returned
// and not the one asked for.
std::optional<CompleteCardDeckList> CGDealSource::GetKlondikeDeckDataList(CGPlayRecord& record, CARD_DRAW draw,
                                                                           int number) {
  for (int attempt = 0; attempt <= kStoredDealRedraws; ++attempt) {
    if (number < 1) {
      number = cardrules::StoredDealNumber(engine::Random::Range(1, kStoredDealFiles + 1),
                                           engine::Random::Range(0, 1000));
    }
    const int file = cardrules::StoredDealFile(number), line = cardrules::StoredDealLine(number);
    auto deal = line > 999 || file > kStoredDealFiles ? std::nullopt : ReadStoredDeal(draw, file, line);
    if (deal) {
      record.SetGameShuffleNumber(number);
      return deal;
    }
    // Zero makes the next pass draw a random number instead of trying the same one again.
    number = 0;
  }
  for (int file = 1; file <= kStoredDealFiles; ++file) {
    if (auto deal = ReadStoredDeal(draw, file, 0)) {
      record.SetGameShuffleNumber(cardrules::StoredDealNumber(file, 0));
      return deal;
    }
  }
  // The record is left untouched on this path, so the caller has to set the deal number, as
  // ShuffleAsDealZero does.
  engine::Log::Error("no stored Klondike deal could be read; the deal is a numbered shuffle recorded as deal 0");
  return std::nullopt;
}

ChallengeGameNoInfo CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE mode, CHALLENGE_GAME_LEVEL level) {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  auto window = remote ? remote->GetChallengeOdds(level) : FirebaseDatabaseManager::DefaultChallengeOdds(level);
  return GetChallengeGameShuffleNoByOdds(mode, level, window.first, window.second);
}

ChallengeGameNoInfo CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE mode, CHALLENGE_GAME_LEVEL level, int min,
                                                                  int max) {
  ChallengeGameNoInfo info;
  info.level = level;
  // The table is not the one of the same name: a NORMAL challenge reads the HARD rows and a HARD
  // one the MASTER rows.
  info.drawMode = level == CHALLENGE_GAME_LEVEL::EASY     ? GAME_LEVEL::EASY
                  : level == CHALLENGE_GAME_LEVEL::NORMAL ? GAME_LEVEL::HARD
                                                          : GAME_LEVEL::MASTER;
  info.is3draw = level != CHALLENGE_GAME_LEVEL::EASY;
  const auto row = ChallengeRow(mode, info.drawMode, min, max);
  if (!row) {
    // A level without rows deals 0 at a rate of 0; said once per game and level.
    static std::set<std::pair<int, int>> told;
    if (told.insert({int(mode), int(info.drawMode)}).second)
      engine::Log::Warning("challenge deals: game " + std::to_string(int(mode)) + " has no rows at level " +
                           std::to_string(int(info.drawMode)) + "; deal 0 is played");
  }
  FillFromRow(info, row);
  return info;
}

// The level passed in matters only for a stage deal; a daily deal works out its own.
ChallengeGameNoInfo CGDealSource::GetChallengeGameShuffleNoByOdds(GAME_MODE mode, CHALLENGE_GAME_LEVEL level,
                                                                  bool isChallengeStage) {
  ChallengeGameNoInfo info;
  if (isChallengeStage) {
    int min = 0, max = 100;
    info.drawMode = GAME_LEVEL::EASY;
    switch (level) {
      case CHALLENGE_GAME_LEVEL::EASY: min = 61; break;
      case CHALLENGE_GAME_LEVEL::NORMAL: min = 31, max = 60; break;
      case CHALLENGE_GAME_LEVEL::HARD: max = 30, info.drawMode = GAME_LEVEL::HARD; break;
    }
    FillFromRow(info, ChallengeRow(mode, info.drawMode, min, max));
    return info;
  }

  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  const CChallengeBaseData base = remote ? remote->_challengeBaseData : CChallengeBaseData{};
  // The three lists may differ in length, so only indexes present in all of them count as windows.
  const size_t windows =
      std::min({base.dailyWinRate.size(), base.dailyGameRate.size(), base.specialStagePoins.size()});
  const int a = engine::Random::Range(0, 100);
  int sum = 0, chosen = -1;
  for (size_t i = 0; i < windows; ++i) {
    // Takes the first window whose running total reaches the draw. With rates 20, 30 and 50, a
    // draw of 35 passes 20 and stops at 50, the second window.
    sum += base.dailyGameRate[i];
    if (sum >= a) {
      chosen = int(i);
      break;
    }
  }
  // Reached when there are no windows or the rates add up to less than the draw. Any EASY row will
  // do then, and preIndex is not changed.
  if (chosen < 0) {
    FillFromRow(info, ChallengeRow(mode, GAME_LEVEL::EASY, 0, 100));
    return info;
  }
  // Keeps two daily picks in a row from using the same window by moving on one, from the last back
  // to the first. With a single window the remainder is 0 and it is used again.
  if (chosen == preIndex) chosen = (chosen + 1) % int(windows);
  preIndex = chosen;
  const size_t i = size_t(chosen);
  // Each window starts just above the upper rate of the one before: with upper rates 20 and 40,
  // the second covers 21 to 40.
  const int min = i == 0 ? 0 : base.dailyWinRate[i - 1] + 1;
  info.point = base.specialStagePoins[i];
  if (engine::Random::Range(0, 2) == 0) {
    info.drawMode = GAME_LEVEL::EASY;
  } else {
    info.drawMode = GAME_LEVEL::HARD;
    info.is3draw = true;
    if (chosen != 4) info.point += base.specialStage3cardbonus;
  }
  // The level follows the window, not the draw mode: window 0 starts at win rate 0 and counts as
  // HARD.
  info.level = chosen == 0 ? CHALLENGE_GAME_LEVEL::HARD : chosen == 1 ? CHALLENGE_GAME_LEVEL::NORMAL
                                                                      : CHALLENGE_GAME_LEVEL::EASY;
  FillFromRow(info, ChallengeRow(mode, info.drawMode, min, base.dailyWinRate[i]));
  return info;
}

}  // namespace cardstead
