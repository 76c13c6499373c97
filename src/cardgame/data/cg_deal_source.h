#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cardgame/data/cg_play_record.h"
#include "foundation/cg_record_data.h"
#include "foundation/challenge_game_no_info.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"

namespace cardstead {

struct CompleteCardInfo {
  CGCARD_SHAPE _shape = CGCARD_SHAPE::CLOVER;
  int _cardNum = 0;
};

// One easy deal: a card order from the game's easy-deal text.
struct CardDeckParseList {
  std::vector<CompleteCardInfo> cardList;
};

// One stored solvable Klondike deal, named by file and line; 52 cards in layout order.
struct CompleteCardDeckList {
  int _cardIndex = 0;  // file 1 to 50
  int _deckIndex = 0;  // line 0 to 999
  std::vector<CompleteCardInfo> _dataList;
};

// How a deal's card order is made and named by a number. CGGameControl keeps one per game
// component and forwards its ShuffleCardList, EasyCardDeckSetting, GetKlondikeDeckDataList and
// CardShuffle to it with its card list as plain card data; the easy-deal lists and the stored-deal
// cache live as long as the source. Every draw comes from the shared random source.
class CGDealSource {
 public:
  // Redraws of a stored deal before the lookup takes the first entry of the first readable file.
  static constexpr int kStoredDealRedraws = 32;
  static constexpr int kStoredDealFiles = 50;
  static constexpr int FIXED_DECK_COUNT = 3;

  explicit CGDealSource(GAME_MODE mode) : gameMode(mode) {}

  GAME_MODE gameMode;
  std::optional<std::vector<CardDeckParseList>> oneEasyCardDeckList;
  std::optional<std::vector<CardDeckParseList>> threeEasyCardDeckList;
  // The daily challenge window chosen last, shared by all games for the app run.
  static inline int preIndex = -1;
  // Set by the test driver's deal command: the next odds pick deals this number, and no easy
  // deal is given while it waits.
  static inline std::optional<int> forcedDealNumber;

  // Numbered deal: a number that names none is replaced by a random one from 1 to 31999; the cards
  // are sorted, then shuffled with it. Answers the number, also stored in the record.
  static int ShuffleCardList(std::vector<CGCardData>& cards, CGPlayRecord& record, int number);
  // Deal chosen by odds: the picker's row gives the number and, at MASTER, the recycle limit.
  static int ShuffleCardList(std::vector<CGCardData>& cards, CGPlayRecord& record, GAME_MODE mode, GAME_LEVEL level);
  // The number when no stored deal can be read at all: a random numbered order recorded as deal 0.
  static void ShuffleAsDealZero(std::vector<CGCardData>& cards, CGPlayRecord& record);
  // The challenge deal's order: the numbered deal of the manager's challenge number.
  static int CardShuffle(std::vector<CGCardData>& cards, CGPlayRecord& record, int challengeGameNo) {
    return ShuffleCardList(cards, record, challengeGameNo);
  }

  static void SortCardDataList(std::vector<CGCardData>& cards);

  // Orders the cards by easy deal `index` of the draw mode (Spider matches by number only) and
  // records deal 0; false, with the order untouched, when there is no such line.
  bool EasyCardDeckSetting(std::vector<CGCardData>& cards, CGPlayRecord& record, CARD_DRAW draw, int index);
  // The first deals of a draw mode: easy deal `counter` while the counter (the player's count of
  // easy deals given) is below FIXED_DECK_COUNT; the counter rises after a deal is given.
  bool EasyCardDeckSettingByCount(std::vector<CGCardData>& cards, CGPlayRecord& record, CARD_DRAW draw, int& counter);
  // Loads the draw mode's easy deals once; a missing resource leaves an empty list.
  const std::vector<CardDeckParseList>& LoadParseEasyCardDeckList(CARD_DRAW draw);
  static std::vector<CardDeckParseList> GetParseCardDeckList(std::string_view text);
  // "GameDeck/<MODE>_ONE" or "GameDeck/<MODE>_THREE"; none for a value that is no game.
  static std::optional<std::string> EasyDeckPath(GAME_MODE mode, CARD_DRAW draw);

  // A stored Klondike deal: number = file x 10000 + line, below 1 a random one. A number that names
  // no readable entry is redrawn a bounded number of times, then the first entry of files 1 to 50
  // is taken; none (logged) when no file can be read. Records the number of the deal found.
  std::optional<CompleteCardDeckList> GetKlondikeDeckDataList(CGPlayRecord& record, CARD_DRAW draw, int number);
  static std::string KlondikeDeckName(CARD_DRAW draw, int file);

  // Challenge deal numbers: by the remote window of the level; by a given window; and as a stage
  // deal or a daily deal of the weighted windows.
  static ChallengeGameNoInfo GetChallengeGameShuffleNoByOdds(GAME_MODE mode, CHALLENGE_GAME_LEVEL level);
  static ChallengeGameNoInfo GetChallengeGameShuffleNoByOdds(GAME_MODE mode, CHALLENGE_GAME_LEVEL level, int min,
                                                             int max);
  static ChallengeGameNoInfo GetChallengeGameShuffleNoByOdds(GAME_MODE mode, CHALLENGE_GAME_LEVEL level,
                                                             bool isChallengeStage);

 private:
  const std::vector<std::string>& KlondikeDeckEntries(CARD_DRAW draw, int file);
  std::optional<CompleteCardDeckList> ReadStoredDeal(CARD_DRAW draw, int file, int line);

  std::unordered_map<int, std::vector<std::string>> klondikeDeckCache_;
};

}  // namespace cardstead
