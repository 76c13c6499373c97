/*
 * Checks the items a player can use on a FreeCell table: undo, the magic wand and the hint. A test
 * arranges a small table, enters PLAY, acts through taps or item calls and lets the cards settle
 * before it compares columns, score, move count and the undo stack. That stack links the items:
 * moves push records on it, undo takes them off, and the hint must not offer the move that would
 * merely reverse the last one.
 */
#include <gtest/gtest.h>

#include "freecell_scene.h"
#include "support/cg_recorders.h"

namespace cardstead::testing_freecell {
namespace {

// The card travels back over several frames, so the columns can be compared only after Settle. A
// failed ASSERT leaves this helper alone; the calling test carries on.
void Undo(FreeCellScene& f) {
  ASSERT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  f.Settle();
}

TEST(FreeCellUndo, AMoveAndEachAutomaticMoveTakeOneUndoApiece) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  // Q♥ onto K♠ uncovers A♣ and then A♥: two automatic moves home.
  f.Arrange({{"KS"}, {"9D", "AH", "AC", "QH"}, {"2H", "9C"}});
  // The 9♣ on 2♥ keeps one column out of sequence, so the deal does not complete by itself, and it
  // holds the 2♥ back from following its Ace home.
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.Tap(f.card("QH"));
  f.Settle();
  // Aces fill the foundations from the last empty one: A♣ goes home first and takes 3, then A♥
  // takes 2.
  ASSERT_EQ(f.Pile(f.base(3)), (std::vector<std::string>{"AC"}));
  ASSERT_EQ(f.Pile(f.base(2)), (std::vector<std::string>{"AH"}));
  ASSERT_EQ(f.game->undoInfoStack.size(), 3u);
  // Each record holds the score from before its own move, so record 2 has the score after the
  // first Ace and record 1 the score after the tap alone.
  const int afterMove = f.game->undoInfoStack[1]._preScore, afterAce = f.game->undoInfoStack[2]._preScore;
  EXPECT_EQ(f.moves(), 3);
  Undo(f);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "AH"}));
  EXPECT_EQ(f.score(), afterAce);
  EXPECT_EQ(f.moves(), 2);
  Undo(f);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "AH", "AC"}));
  EXPECT_EQ(f.score(), afterMove);
  Undo(f);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "AH", "AC", "QH"}));
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS"}));
  EXPECT_EQ(f.score(), 0);
  EXPECT_EQ(f.moves(), 0);
  EXPECT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_USED);
}

TEST(FreeCellUndo, ARouteMoveIsOneUndo) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"2D", "KS", "QH", "JC", "TH", "9C"}, {"3S", "5D"}, {}, {}, {}, {"6S"}, {"7S"}, {"9D"}});
  // Three free cells alone carry four cards, so this run of five must also pass through an empty
  // column. The stops on the way must leave no records of their own.
  f.game->showCardRoute = true;
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.Tap(f.card("KS"));
  f.Settle();
  ASSERT_EQ(f.Column(4), (std::vector<std::string>{"KS", "QH", "JC", "TH", "9C"}));
  Undo(f);
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"2D", "KS", "QH", "JC", "TH", "9C"}));
  EXPECT_TRUE(f.Column(4).empty());
}

TEST(FreeCellUndo, AMasterCardTurnedUpByAMoveIsFaceDownAgainAfterItsUndo) {
  FreeCellScene f(GAME_LEVEL::MASTER, 1);
  f.Arrange({{"KS"}, {"*9D", "QH"}, {"2H", "9C"}});
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.Tap(f.card("QH"));
  f.Settle();
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D"}));
  // The flag sits on the record of the move that uncovered the 9♦, so a single undo returns the Q♥
  // and turns the 9♦ down.
  EXPECT_EQ(f.game->undoInfoStack.back()._prevTurned, true);
  Undo(f);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"*9D", "QH"}));
  // A record from an older save, without the flag, turns nothing back.
  f.Tap(f.card("QH"));
  f.Settle();
  f.game->undoInfoStack.back()._prevTurned.reset();
  Undo(f);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "QH"}));
}

TEST(FreeCellUndo, ARecordNamingNoCardIsDroppedWithoutAMove) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS"}, {"9D", "QH"}, {"2H", "9C"}});
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.game->playRecord().SetScore(40, 40);
  // 1001 and 1002 are real columns, but there is no card 99. Undo still answers SUCCESS and drops
  // the record, and the score stays at 40.
  f.game->undoInfoStack.push_back(FREECELL_UNDO_INFO(1, 99, 1001, 0, 1002, 0, 7));
  Undo(f);
  EXPECT_EQ(f.score(), 40);
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "QH"}));
  EXPECT_TRUE(f.game->undoInfoStack.empty());
}

TEST(FreeCellWand, AMidColumnWandMoveIsOneUndoAndTurnsItsFaceDownCardBack) {
  FreeCellScene f(GAME_LEVEL::MASTER, 1);
  f.Arrange({{"KS", "QD"}, {"9D", "*4C", "8H", "2S"}, {"2H", "9C"}});
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  const int items = f.s.app().UserItem().magic;
  testing_support::HudCountProbe hud;
  ASSERT_EQ(f.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  // An active wand blocks the hint.
  EXPECT_EQ(f.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  f.game->OnClickObject(f.card("4C"));  // the face-down card in mid-column
  f.game->OnClickObject(f.base(0));      // a foundation: nothing
  f.game->OnClickObject(f.cell(0));      // a free cell: nothing
  EXPECT_EQ(f.game->undoInfoStack.size(), 0u);
  // The clicks on the foundation and the cell kept the 4♣ selected, so this one moves it. The wand
  // ignores rank and colour order: a black four lands on a red queen.
  f.game->OnClickObject(f.card("QD"));
  f.Settle();
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS", "QD", "4C"}));
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "8H", "2S"}));
  EXPECT_FALSE(f.game->IsMagic());
  // The wand move leaves two records, which the one Undo below takes back together.
  EXPECT_EQ(f.game->undoInfoStack.size(), 2u);
  EXPECT_EQ(f.s.app().UserItem().magic, items - 1);
  EXPECT_EQ(f.game->playRecordData().itemMagic, 1);
  EXPECT_EQ(hud.itemRefreshes, 1) << "the HUD's count follows the wallet";
  EXPECT_EQ(f.s.app().lastAchievement.type, ACHIEVE_TYPE::USED_ITEM_MAGIC);
  EXPECT_EQ(f.s.app().lastPetMission.type, PET_MISSION::MASTER_USE_MAGIC);
  Undo(f);
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS", "QD"}));
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9D", "*4C", "8H", "2S"}));
  EXPECT_TRUE(f.game->undoInfoStack.empty());
}

TEST(FreeCellWand, SelectingAndUnselectingSpendsNothing) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  const int items = f.s.app().UserItem().magic;
  // Starting the wand is free; the item is charged when a card is moved, so cancelling leaves the
  // count as it was.
  ASSERT_EQ(f.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  CGCardBase* c = f.column(0)->GetTailCard();
  f.game->OnClickObject(c);
  EXPECT_EQ(f.game->selectMagicWandCard.get(), c);
  f.game->OnClickObject(c);
  EXPECT_EQ(f.game->selectMagicWandCard.get(), nullptr);
  EXPECT_TRUE(f.game->IsMagic());
  f.game->UseItemCancel();
  EXPECT_FALSE(f.game->IsMagic());
  EXPECT_EQ(f.s.app().UserItem().magic, items);
  EXPECT_TRUE(f.game->undoInfoStack.empty());
}

TEST(FreeCellHint, NeverStraightBackAndNothingWhenThereIsNoMove) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  // Q♥ moved from K♠ onto K♣; the only move left for it is straight back.
  f.Arrange({{"KS", "QH"}, {"KC"}, {"2H", "9C"}, {"3C"}, {"4C"}, {"5C"}, {"6C"}, {"7C"}}, {"8C", "TC", "KD"});
  f.Tap(f.card("QH"));
  f.Settle();
  ASSERT_EQ(f.Column(1), (std::vector<std::string>{"KC", "QH"}));
  // The three usable cells are full and no column is empty, so K♠ is the one place that could take
  // the Q♥.
  EXPECT_EQ(f.game->UseItemHint(), USE_ITEM_RESULT::CAN_NOT_USED);
  EXPECT_FALSE(f.game->isUseItemHint);
  // With a move about, the hint shows it and blocks the other items until the next tap.
  f.Arrange({{"KS"}, {"KC", "QH"}, {"2H", "9C"}, {"3C"}, {"4C"}, {"5C"}, {"6C"}, {"7C"}}, {"8C", "TC", "KD"});
  // The cards lie just as they did after the tap above, but Arrange has cleared the undo stack, so
  // Q♥ to K♠ now counts as a move to show.
  ASSERT_EQ(f.game->UseItemHint(), USE_ITEM_RESULT::SUCCESS);
  EXPECT_EQ(f.game->selectHintCard.get(), f.card("QH"));
  // The stack is empty here too, which alone would give CAN_NOT_USED; the hint's block is answered
  // first.
  EXPECT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::CAN_NOT_EXECUTE);
  f.Tap(f.card("9C"));
  EXPECT_FALSE(f.game->isUseItemHint);
}

}  // namespace
}  // namespace cardstead::testing_freecell
