/*
 * Checks what a tap on the stock deals, when the deal is refused, and when a finished run leaves
 * its column for a foundation. Tables are laid, tapped and settled, then piles and columns are
 * compared with cardMoveInfo, which lists the operations in the order they happened. That order
 * matters: a deal or a completed run writes one record for each card, after the record of the move
 * before it. The parameterised cases share one test body and differ in layout and expected
 * outcome.
 */
#include "spider_scene.h"

namespace cardstead::testing_spider {
namespace {

using Cols = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

// Takes the first list by value, so appending changes a copy and the caller's list stays whole.
// The second list lands on top: {"#4S"} joined with a run puts the 4 under the King.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct StockCase {
  // Becomes part of the generated test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  Cols columns;
  bool dealt;
};
class SpiderStockRule : public ::testing::TestWithParam<StockCase> {};

TEST_P(SpiderStockRule, AnEmptyColumnRefusesTheDealOnlyWithMoreThanSevenCardsOut) {
  SpiderScene s;
  HudLog hud;
  s.Lay({GAME_LEVEL::HARD, GetParam().columns});
  s.Tap(s.game->WastePanel(0));
  s.Settle();
  const bool dealt = s.game->wasteCardList()[0].empty();
  EXPECT_EQ(dealt, GetParam().dealt);
  // A refusal tells the player through one popup and records nothing; a deal shows none and
  // records its eight cards.
  EXPECT_EQ(hud.Count("Popup:"), dealt ? 0 : 1);
  EXPECT_EQ(s.game->cardMoveInfo().size(), dealt ? 8u : 0u);
}
// The limit lies between 7 and 8 cards: 4 + 4 = 8 with empty columns is refused, 4 + 3 = 7 deals
// although six columns are empty. The last case has 9 cards out but no empty column, so the count
// does not matter.
const StockCase kStock[] = {
    {"EightCardsAndAnEmptyColumnRefuse", {{"KS", "QS", "JS", "10S"}, {"9S", "8S", "7S", "6S"}}, false},
    {"SevenCardsDealOntoEmptyColumns", {{"KS", "QS", "JS", "10S"}, {"9S", "8S", "7S"}}, true},
    {"NoEmptyColumnDeals", {{"KS"}, {"QS"}, {"JS"}, {"10S"}, {"9S"}, {"8S"}, {"7S"}, {"6S", "5S"}}, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpiderStockRule, ::testing::ValuesIn(kStock),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpiderStock, TheFirstFullPileDealsItsTopCardToTheLeftColumnAndEndsTheCombo) {
  SpiderScene s;
  // Four piles remain, so pile 0 is already empty and pile 1 is the next to go. After the 8 moves,
  // the 3 is still in column 1, which keeps the columns filled for the deal.
  s.Lay({GAME_LEVEL::EASY, Cols{{"9S"}, {"#3S", "8S"}, {"#2S", "KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}}, 0, 4});
  ASSERT_TRUE(s.game->wasteCardList()[0].empty());
  s.Tap(s.Card(1, 1));  // the 8 onto the 9: a scoring step
  s.Settle();
  ASSERT_EQ(s.game->playRecordData().combo, 1);
  std::vector<int> pile;
  for (const auto& ref : s.game->wasteCardList()[1]) pile.push_back(ref->cardId());
  const int moves = s.game->playRecordData().moveCount;
  s.Tap(s.game->wasteCardList()[4].front().get());  // a tap anywhere on the stock deals the next full pile
  s.Settle();
  EXPECT_TRUE(s.game->wasteCardList()[1].empty());
  EXPECT_EQ(s.game->wasteCardList()[2].size(), 8u);
  for (int k = 0; k < 8; ++k) {
    // Dealing runs from the back of the pile: entry 7 goes to column 0 first and entry 0 to column
    // 7 last.
    CGCardSpider* top = s.Card(7 - k, -1);
    EXPECT_EQ(top->cardId(), pile[size_t(k)]) << "entry " << k << " goes to column " << 7 - k;
    EXPECT_TRUE(top->isCardFront());
  }
  EXPECT_EQ(s.game->playRecordData().combo, 0);
  EXPECT_EQ(s.game->playRecordData().moveCount, moves + 1) << "a whole stock deal is one move";
  ASSERT_EQ(s.game->cardMoveInfo().size(), 9u);
  EXPECT_EQ(s.game->cardMoveInfo()[1]._nowLine, SPIDER_CARD_LINE::ONE) << "column 0 is dealt first";
  EXPECT_EQ(s.game->cardMoveInfo()[1]._prePosition, SPIDER_CARD_POSITION::WASTE);
}

struct RunCase {
  const char* name;
  Cols columns;
  int tapColumn;
  int tapIndex;  // -1: the top card
  int fullBefore;
  Names columnZeroAfter;
};
class SpiderCompletedRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SpiderCompletedRun, GoesToTheNextEmptyFoundationAndScores) {
  const RunCase& c = GetParam();
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, c.columns, c.fullBefore});
  const int score = s.game->playRecordData().score;
  CGCardSpider* tapped = s.Card(c.tapColumn, c.tapIndex);
  s.Tap(tapped);
  s.Settle();
  const auto& home = s.game->foundationCardList()[size_t(c.fullBefore)];
  // Must hold before front and back are read, as both are undefined on an empty vector.
  ASSERT_EQ(home.size(), 13u);
  EXPECT_EQ(home.front()->cardNumber(), 1);
  EXPECT_EQ(home.back()->cardNumber(), 13);
  for (const auto& ref : home) EXPECT_EQ(ref->_cardPostion(), SPIDER_CARD_POSITION::FOUNDATION);
  EXPECT_EQ(s.Column(0), c.columnZeroAfter);
  // A lower bound, since the move that completes the run may add a gain of its own.
  EXPECT_GE(s.game->playRecordData().score, score + s.game->scoreTable.completeCardDeck);
  // One move record, then thirteen for the run, Ace first.
  ASSERT_EQ(s.game->cardMoveInfo().size(), 14u);
  EXPECT_EQ(s.game->cardMoveInfo()[1]._myCardId, home.front()->cardId());
  EXPECT_TRUE(s.game->cardMoveInfo().back()._isCompleteCardDeck);
}
// The cases reach a full run in different ways: an Ace landing on a 2, seven cards from the 7 down
// landing on an 8, and a stray 5 leaving an already complete run. The fourth has a face-up 9 above
// the King, which must stay behind. In the fifth, five full foundations leave index 5 as the place
// to go.
const RunCase kRuns[] = {
    {"ByAMove", {RunCol(13, 2), {"AS"}}, 1, -1, 0, {}},
    {"ByAWalkToTheKing", {RunCol(13, 8), RunCol(7, 1)}, 1, 0, 0, {}},
    {"ByUncovering", {Join(RunCol(13, 1), {"5S"}), {"6S"}}, 0, -1, 0, {}},
    {"OnlyTheThirteenFromTheKingAndTheCardBelowTurns", {Join({"#4S", "9S"}, RunCol(13, 2)), {"AS"}}, 1, -1, 0, {"#4S", "9S"}},
    {"TheSixthFillsTheLastFoundation", {RunCol(13, 2), {"AS"}}, 1, -1, 5, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpiderCompletedRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpiderCompletedRun, TheCardUnderTheKingTurnsUpAsTheRunLeaves) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{Join({"#4S"}, RunCol(13, 2)), {"AS"}, {"KS"}}});
  s.Tap(s.Card(1, 0));
  s.Settle();
  EXPECT_EQ(s.Column(0), (Names{"4S"}));
  // The run is recorded Ace first, so the last record is the King's. It notes that the 4 beneath
  // was face down, which undo needs to turn it back.
  EXPECT_TRUE(s.game->cardMoveInfo().back()._preParentBack) << "the King's record";
}

TEST(SpiderCompletedRun, ARunUncoveredAboveAnotherKingStaysUntilItsAceMovesOffAndBack) {
  SpiderScene s;
  // Column 0 holds two Kings. The search starts at the first, finds a 3 on it and stops, so 2 + 13
  // = 15 cards stay when the 5 leaves. A move of the Ace itself starts from the second King's run
  // and finds it whole.
  s.Lay({GAME_LEVEL::HARD, Cols{Join({"KS", "3S"}, Join(RunCol(13, 1), {"5S"})), {"6S"}, {"2S"}}});
  s.Tap(s.Card(0, -1));  // the stray 5 leaves; only the lowest face-up King is looked at
  s.Settle();
  ASSERT_EQ(s.game->tableauCardList()[0].size(), 15u);
  EXPECT_TRUE(s.game->foundationCardList()[0].empty());
  s.Tap(s.Card(0, -1));  // the Ace onto the 2 of column 2
  s.Settle();
  EXPECT_EQ(s.Column(2), (Names{"2S", "AS"}));
  s.Tap(s.Card(2, -1));  // and back: the move completes the run
  s.Settle();
  EXPECT_EQ(s.game->foundationCardList()[0].size(), 13u);
  EXPECT_EQ(s.Column(0), (Names{"KS", "3S"}));
}

}  // namespace
}  // namespace cardstead::testing_spider
