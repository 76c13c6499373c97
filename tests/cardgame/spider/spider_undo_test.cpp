/*
 * Checks that undo restores cards, faces, score and move count, and that it copes with records
 * that do not fit the table. Moves are made by taps, or a record list is laid with the table; then
 * UseItemUndo starts the way back and Settle lets the cards arrive. Records in cardMoveInfo are
 * used up from the end. A stock deal, or a completed run with the operation that caused it, spans
 * many records but counts as one use of the item.
 */
#include "spider_scene.h"

namespace cardstead::testing_spider {
namespace {

using Cols = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

TEST(SpiderUndo, ARunGoesBackOntoItsParentWhichTurnsDownAgain) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"KS"}, {"#3S", "8S", "7S", "6S", "5S"}, {"#4S"}, {"#4S"}, {"#4S"}, {"#4S"}, {"QS", "9S"}}});
  // Tapping the 8 takes the 7, 6 and 5 with it, and the 3 it leaves behind turns up. Undo has to
  // reverse both.
  s.Tap(s.Card(1, 1));
  s.Settle();
  ASSERT_EQ(s.Column(6), (Names{"QS", "9S", "8S", "7S", "6S", "5S"}));
  const int moves = s.game->playRecordData().moveCount;
  ASSERT_GT(s.game->playRecordData().score, 0);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  // Touch is off while the cards travel, so no tap can start a move on a half-restored table.
  EXPECT_FALSE(s.game->isCanTouch());
  s.Settle();
  EXPECT_EQ(s.Column(1), (Names{"#3S", "8S", "7S", "6S", "5S"}));
  EXPECT_EQ(s.Column(6), (Names{"QS", "9S"}));
  EXPECT_EQ(s.game->playRecordData().score, 0);
  EXPECT_EQ(s.game->playRecordData().moveCount, moves - 1);
  EXPECT_EQ(s.game->playRecordData().itemUndo, 1);
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED) << "an empty list";
}

TEST(SpiderUndo, AStockDealGoesBackFaceDownOntoItsPileAsOneMove) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"KS"}, {"QS"}, {"QS"}}});
  std::vector<int> pile;
  for (const auto& ref : s.game->wasteCardList()[0]) pile.push_back(ref->cardId());
  const int moves = s.game->playRecordData().moveCount;
  s.Tap(s.game->WastePanel(0));
  s.Settle();
  ASSERT_TRUE(s.game->wasteCardList()[0].empty());
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  std::vector<int> back;
  for (const auto& ref : s.game->wasteCardList()[0]) {
    back.push_back(ref->cardId());
    EXPECT_FALSE(ref->isCardFront());
    EXPECT_EQ(ref->_cardPostion(), SPIDER_CARD_POSITION::WASTE);
  }
  // Compares order as well as content, because an entry's place in the pile decides which column
  // it is dealt to.
  EXPECT_EQ(back, pile);
  EXPECT_EQ(s.game->playRecordData().moveCount, moves);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(s.Column(c).size(), 1u);
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
}

TEST(SpiderUndo, ACompletedRunComesBackWithTheMoveThatCompletedItCountedOnce) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{RunCol(13, 2), {"#5S", "AS"}}});
  s.Tap(s.Card(1, 1));
  s.Settle();
  ASSERT_EQ(s.game->foundationCardList()[0].size(), 13u);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  // The Ace's move and the thirteen cards it sent home come back together: first the run leaves
  // the foundation, then the Ace returns to its own column.
  EXPECT_EQ(s.Column(0), RunCol(13, 2)) << "the King goes back to the empty column's own pile";
  EXPECT_EQ(s.Column(1), (Names{"#5S", "AS"}));
  EXPECT_TRUE(s.game->foundationCardList()[0].empty());
  EXPECT_EQ(s.game->playRecordData().itemUndo, 1);
  EXPECT_EQ(s.game->playRecordData().score, 0);
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
  EXPECT_TRUE(s.game->isCanTouch());
  // The King had no card beneath it, so its parent must be the column's panel again.
  EXPECT_EQ(s.Card(0, 0)->parent(), s.game->TableauPanel(0));
}

TEST(SpiderUndo, TwoRunsCompletedByOneStockDealAndTheDealAreOneUndo) {
  SpiderScene s;
  Table t{GAME_LEVEL::HARD, Cols{RunCol(13, 2), RunCol(13, 2), {"#5S"}, {"#5S"}, {"#5S"}, {"#5S"}, {"#5S"}, {"#5S"}}, 0, 1};
  // Entries 7 and 6 are dealt to columns 0 and 1, so the two Aces land on the two 2s and complete
  // both runs. The 3s cover the face-down 5s.
  t.lastStockPile = {"3S", "3S", "3S", "3S", "3S", "3S", "AS", "AS"};
  s.Lay(t);
  s.Tap(s.game->WastePanel(4));
  s.Settle();
  ASSERT_EQ(s.game->foundationCardList()[0].size(), 13u);
  ASSERT_EQ(s.game->foundationCardList()[1].size(), 13u);
  // Eight records for the deal and 2 x 13 for the runs, 34 in all, which a single undo must work
  // through.
  ASSERT_EQ(s.game->cardMoveInfo().size(), 8u + 26u);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle(6000);
  EXPECT_EQ(s.game->playRecordData().itemUndo, 1);
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
  EXPECT_EQ(s.game->wasteCardList()[4].size(), 8u);
  EXPECT_EQ(s.Column(0), RunCol(13, 2));
  EXPECT_EQ(s.Column(1), RunCol(13, 2));
  EXPECT_TRUE(s.game->isCanTouch());
}

TEST(SpiderUndo, AWandMoveGivesTheDroppedCardsBackToThePickedCard) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::MASTER, Cols{{"KS"}, {"KS"}, {"#4H", "9S", "8S", "7S"}, {"KS"}, {"KS"}, {"#2S", "3H"}}});
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  s.Tap(s.Card(2, 1));
  s.Tap(s.Card(5, -1));
  s.Settle();
  // The wand takes the 9 alone. The 8 and 7 that lay on it drop onto the face-down 4, which does
  // not turn up.
  EXPECT_EQ(s.Column(2), (Names{"#4H", "8S", "7S"}));
  EXPECT_EQ(s.Column(5), (Names{"#2S", "3H", "9S"}));
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.Column(2), (Names{"#4H", "9S", "8S", "7S"}));
  EXPECT_EQ(s.Column(5), (Names{"#2S", "3H"}));
}

TEST(SpiderUndo, AnUndoThatReformsARunSendsItHomeAndRecordsIt) {
  SpiderScene s;
  // A finished run above another King is not looked at until one of its cards moves.
  std::vector<std::string> col{"KS", "3S"};
  for (const auto& c : RunCol(13, 1)) col.push_back(c);
  s.Lay({GAME_LEVEL::HARD, Cols{col, {"2S"}}});
  s.Tap(s.Card(0, -1));
  s.Settle();
  ASSERT_EQ(s.Column(1), (Names{"2S", "AS"}));
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.game->foundationCardList()[0].size(), 13u);
  EXPECT_EQ(s.Column(0), (Names{"KS", "3S"}));
  // The undone move's record is gone and the thirteen of the new run take its place, so this run
  // can be undone in turn.
  EXPECT_EQ(s.game->cardMoveInfo().size(), 13u);
}

TEST(SpiderUndo, ARecordWhoseCardIsNotWhereItSaysIsDroppedAndTheTableComesBack) {
  SpiderScene s;
  Table t{GAME_LEVEL::HARD, Cols{{"KS"}, {"QS"}}};
  CGRecordData record;
  record.score = 500;
  // The record claims that card 2 lies in the fourth column, but that column is empty. Its score
  // of 500 must not reach the table when the record is dropped.
  t.undo = {SPIDER_UNDO_INFO(SPIDER_CARD_POSITION::TABLEAU, SPIDER_CARD_LINE::THREE, SPIDER_CARD_POSITION::TABLEAU,
                             SPIDER_CARD_LINE::FOUR, 2, -202, false, false, record)};
  s.Lay(t);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_TRUE(s.game->cardMoveInfo().empty()) << "dropped, not put back";
  EXPECT_EQ(s.game->playRecordData().score, 0) << "the score is left as it is";
  EXPECT_TRUE(s.game->isCanTouch());
  EXPECT_EQ(s.game->playRecordData().itemUndo, 0);
}

TEST(SpiderUndo, ACompletedRunWhoseChainedUndoFindsNothingEndsWithTouchOn) {
  SpiderScene s;
  Table t{GAME_LEVEL::HARD, Cols{{"#5S"}}, 1};
  // Laid once just to learn the ids of the cards on the foundation; the second Lay uses them in
  // its records.
  s.Lay(t);
  // The thirteen records of the saved run, Ace first, as a completed run writes them.
  const auto& home = s.game->foundationCardList()[0];
  ASSERT_EQ(home.size(), 13u);
  std::vector<SPIDER_UNDO_INFO> undo;
  for (size_t i = 0; i < home.size(); ++i) {
    // A card's parent is the next one up in rank, so the Ace names the 2. The King has none in the
    // run and gets -201 instead of a card id.
    const int parent = i + 1 < home.size() ? home[i + 1]->cardId() : -201;
    undo.emplace_back(SPIDER_CARD_POSITION::TABLEAU, SPIDER_CARD_LINE::TWO, SPIDER_CARD_POSITION::FOUNDATION,
                      SPIDER_CARD_LINE::ONE, home[i]->cardId(), parent, false, true, CGRecordData{});
  }
  t.undo = undo;
  s.Lay(t);
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.Column(1).size(), 13u);
  // Undoing a run goes on to the move that completed it. Here no such record exists, and the chain
  // must still end by giving touch back.
  EXPECT_TRUE(s.game->isCanTouch());
  EXPECT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_EQ(s.game->playRecordData().itemUndo, 1);
}

}  // namespace
}  // namespace cardstead::testing_spider
