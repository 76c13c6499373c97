/*
 * Checks the rules of Pyramid play by driving the game with taps, drops and stock taps: removals,
 * draws, recycles, the free cell and the card reset. Each test starts a scene at a level, usually
 * lays a fixed deal, and calls Settle after moves whose animation must finish before the next
 * step. HARD and MASTER draw onto one fanned waste, while EASY deals onto three open piles.
 * Expected scores rest on table values that the tests set themselves after Start, so they do not
 * depend on the stock settings.
 */
#include <gtest/gtest.h>

#include "pyramid_scene.h"

namespace cardstead::testing_pyramid {
namespace {

// Adjacent cards make the pairs 12 + 1 and 7 + 6. The last two 6s add up to 12 and so serve as the
// pair that must not clear.
const std::vector<std::string> kPlayBottom{"S13", "H12", "D1", "C7", "S6", "H6", "C6"};

// Tests ask this straight after a tap, without Settle, so it relies on the parent changing when
// the removal starts and not when the flight lands.
bool Removed(PyramidScene& s, const std::string& f) { return s.Card(f)->parent() == s.game->clearCardPanel.get(); }

TEST(PyramidRemoval, KingsAlonePairsOfThirteenAndNothingElse) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.game->pyramidTable.clearNumberScore = 10;
  s.Deal(OrderFor(BottomRow(kPlayBottom), {}));
  // A King clears alone, even with another card selected.
  s.Tap("H12");
  // The selected Queen must neither go with the King nor stay selected once the King has cleared.
  EXPECT_EQ(s.game->selectCard.get(), s.Card("H12"));
  s.Tap("S13");
  EXPECT_TRUE(Removed(s, "S13"));
  EXPECT_EQ(s.game->selectCard.get(), nullptr);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_EQ(s.Score(), 10);
  // Tapping the selected card again drops the selection.
  s.Tap("H12");
  s.Tap("H12");
  EXPECT_EQ(s.game->selectCard.get(), nullptr);
  EXPECT_FALSE(Removed(s, "H12"));
  // A Queen with an Ace and a 7 with a 6 clear, each pair scoring once.
  s.Tap("H12");
  s.Tap("D1");
  s.Tap("C7");
  s.Tap("S6");
  EXPECT_TRUE(Removed(s, "H12") && Removed(s, "D1") && Removed(s, "C7") && Removed(s, "S6"));
  // The King paid 10 and each of the two pairs 10 more.
  EXPECT_EQ(s.Score(), 30);
  // Moves count cards, not removals: 1 for the King and 2 for each pair. Selecting and dropping
  // the Queen added nothing.
  EXPECT_EQ(s.game->playRecordData().moveCount, 5);
  // Two 6s do not: the second tap selects the other card instead.
  s.Tap("H6");
  s.Tap("C6");
  EXPECT_FALSE(Removed(s, "H6") || Removed(s, "C6"));
  EXPECT_EQ(s.game->selectCard.get(), s.Card("C6"));
  // A covered card shakes and stays: row 6, slot 5 lies under H6 and C6.
  CGCardBase* covered = s.Row(6)->GetCardChild(5);
  s.Tap(covered);
  EXPECT_EQ(covered->parent(), s.Row(6));
  EXPECT_EQ(s.game->selectCard.get(), s.Card("C6")) << "a locked card leaves the selection";
  // Each removal is one undo action: its first record is numbered 1, the pair's second 2.
  ASSERT_EQ(s.game->undoInfoStack.size(), 5u);
  // Records are pushed card by card: index 0 is the King, 1 and 2 are the Queen and the Ace, 3 and
  // 4 the 7 and the 6. An action count that starts again at 1 marks where the next undo step
  // begins.
  EXPECT_EQ(s.game->undoInfoStack[0]._actionCount, 1);
  EXPECT_EQ(s.game->undoInfoStack[0]._prevPanelId, 1007);
  // S13 lies in slot 0 for GetCardChild, while its record holds position 1.
  EXPECT_EQ(s.game->undoInfoStack[0]._prevPosition, 1);
  EXPECT_EQ(s.game->undoInfoStack[2]._actionCount, 2);
  s.Settle(1.5f);
  EXPECT_EQ(s.game->clearMoveCount, 0);
  EXPECT_FLOAT_EQ(s.Card("S13")->localPosition().y, 0) << "the flight ends on the cleared pile";
}

TEST(PyramidStock, HardDrawsFanThreeAndOnlyTheTopIsPlayable) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kPlayBottom), {"D12", "C1", "H2", "S11", "S2", "D3"}));
  CGPanelBase* waste = s.game->nextCardPanel.get();
  s.TapStock();
  s.Settle(1);
  ASSERT_EQ(waste->childCount(), 3);
  EXPECT_EQ(s.Top(waste), "H2");
  // Child 0 is the bottom of the waste, so slots rise towards the top card, the only playable one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dynamic_cast<CGCardBase*>(waste->GetChild(i))->cardPosition(), i);
  EXPECT_FALSE(s.game->IsUnlockCard(s.Card("C1"))) << "the second waste card";
  EXPECT_TRUE(s.game->IsUnlockCard(s.Card("H2")));
  // A full draw onto a non-empty waste sends every fanned card to slot 0.
  s.TapStock();
  s.Settle(1);
  ASSERT_EQ(waste->childCount(), 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dynamic_cast<CGCardBase*>(waste->GetChild(i))->cardPosition(), 0) << i;
  for (int i = 3; i < 6; ++i) EXPECT_EQ(dynamic_cast<CGCardBase*>(waste->GetChild(i))->cardPosition(), i - 3) << i;
  EXPECT_FLOAT_EQ(s.Card("D3")->localPosition().x, s.game->transOpenPosition[2]->transform().localPosition().x);
  // A draw record per slid card and per drawn card, one action.
  const auto& undo = s.game->undoInfoStack;
  // The first draw leaves three records. In the second, D12 is already in slot 0, so only C1 and
  // H2 slide (two records) before three cards are drawn. That action therefore counts from 1 to 5,
  // at indexes 3 to 7.
  ASSERT_EQ(undo.size(), 3u + 2u + 3u);
  // 2002 is the waste and 2001 the stock, so a slide is recorded as a move from the waste to
  // itself.
  EXPECT_EQ(undo[3]._prevPanelId, 2002) << "the slide comes first";
  EXPECT_EQ(undo[3]._actionCount, 1);
  EXPECT_EQ(undo.back()._actionCount, 5);
  EXPECT_EQ(undo.back()._prevPanelId, 2001);
}

TEST(PyramidStock, DrawingTheLastCardOntoThreeSlidesTheTopTwoByOne) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.ClearStock(4);
  s.TapStock();
  s.Settle(1);
  CGPanelBase* waste = s.game->nextCardPanel.get();
  ASSERT_EQ(waste->childCount(), 3);
  s.TapStock();
  s.Settle(1);
  ASSERT_EQ(waste->childCount(), 4);
  std::vector<int> slots;
  for (int i = 0; i < 4; ++i) slots.push_back(dynamic_cast<CGCardBase*>(waste->GetChild(i))->cardPosition());
  // The first three cards had slots 0, 1 and 2. The single new card needs slot 2, so the others
  // shift down by one to 0, 0 and 1; the lowest stays at 0 instead of going below it.
  EXPECT_EQ(slots, (std::vector<int>{0, 0, 1, 2}));
}

TEST(PyramidStock, RecyclesScoreBeyondTheLimitAndMasterRefusesTheThird) {
  for (GAME_LEVEL level : {GAME_LEVEL::EASY, GAME_LEVEL::HARD, GAME_LEVEL::MASTER}) {
    PyramidScene s;
    s.Start(level);
    s.game->pyramidTable.refreshDrawScore = -5;
    // A limit of 2 makes the third pass of the loop the first recycle beyond it, at which the
    // levels part ways.
    s.game->playRecord().SetCardFlipCountMax(2);
    s.game->SetCardFlipCount(0);
    HudRecorder hud;
    s.ClearStock(5);
    const std::string at = std::to_string(static_cast<int>(level));
    for (int recycle = 1; recycle <= 3; ++recycle) {
      while (s.game->waitCardPanel->childCount() > 0) {
        s.TapStock();
        s.Settle(1);
      }
      if (level == GAME_LEVEL::MASTER && recycle == 3) {
        // The notice must be up as soon as the stock runs out, before the player tries the refused
        // recycle.
        EXPECT_TRUE(s.game->masterLimitObj->activeSelf()) << "no recycle left and the stock drawn down";
      }
      s.TapStock();
      s.Settle(1);
      if (level == GAME_LEVEL::MASTER && recycle == 3) {
        // The refused tap changes nothing on the table: the count stays at 2 and the stock stays
        // empty, with one warning sent to the HUD.
        EXPECT_EQ(s.game->cardFlipCount(), 2) << at;
        EXPECT_EQ(hud.masterWarnings.size(), 1u) << at;
        EXPECT_EQ(s.game->waitCardPanel->childCount(), 0) << at;
      } else {
        EXPECT_EQ(s.game->cardFlipCount(), recycle) << at;
        EXPECT_EQ(s.game->waitCardPanel->childCount(), 5) << at;
        EXPECT_FALSE(dynamic_cast<CGCardBase*>(s.game->waitCardPanel->GetChildLast())->isCardFront());
      }
    }
    const int beyond = level == GAME_LEVEL::MASTER ? 0 : 1;
    EXPECT_EQ(s.Score(), 0) << "the score never drops below 0";
    // The HUD still receives the -5 once at EASY and HARD, although the total is held at 0. MASTER
    // never gets beyond the limit, so it sends none.
    EXPECT_EQ(std::count(hud.scores.begin(), hud.scores.end(), -5), beyond) << at;
    EXPECT_EQ(s.game->waitPanelCount->text(), "0") << at;
    EXPECT_EQ(hud.refreshCounts.back(), 0) << at;
  }
}

TEST(PyramidStock, ARecycleDealsTheCardsAgainInTheOrderTheyWereFirstDrawn) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  std::vector<std::string> first;
  // The 24 stock cards come out in threes, giving eight tops to compare after the recycle. For
  // these to repeat, the recycle has to turn the waste over: the last card drawn goes to the
  // bottom of the stock.
  while (s.game->waitCardPanel->childCount() > 0) {
    s.TapStock();
    s.Settle(1);
    first.push_back(s.Top(s.game->nextCardPanel.get()));
  }
  s.TapStock();
  s.Settle(1);
  for (const std::string& top : first) {
    s.TapStock();
    s.Settle(1);
    EXPECT_EQ(s.Top(s.game->nextCardPanel.get()), top);
  }
}

TEST(PyramidStock, AnEmptyStockAndWasteAtHardDoNothing) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.ClearStock(0);
  s.TapStock();
  // With nothing to draw or recycle, the tap must not leave input locked, count a recycle or push
  // an undo record.
  EXPECT_TRUE(s.game->isCanTouch());
  EXPECT_EQ(s.game->cardFlipCount(), 0);
  EXPECT_TRUE(s.game->undoInfoStack.empty());
}

TEST(PyramidStock, EveryOpenPileTopIsPlayableAtEasy) {
  PyramidScene s;
  s.Start(GAME_LEVEL::EASY);
  s.Deal(OrderFor(BottomRow(kPlayBottom), {"D12", "C1", "H2", "S11", "S2", "D3"}));
  s.TapStock();
  s.Settle(1);
  s.TapStock();
  s.Settle(1);
  // Each draw gives one card to each open pile, and the waste stays unused. After two draws the
  // piles hold D12 under S11, C1 under S2 and H2 under D3.
  EXPECT_EQ(s.game->nextCardPanel->childCount(), 0);
  EXPECT_EQ(s.Top(s.game->openPanelList[0].get()), "S11");
  EXPECT_EQ(s.Top(s.game->openPanelList[2].get()), "D3");
  for (const char* f : {"S11", "S2", "D3"}) EXPECT_TRUE(s.game->IsUnlockCard(s.Card(f))) << f;
  EXPECT_FALSE(s.game->IsUnlockCard(s.Card("D12")));
  // A pair of two open-pile tops.
  s.Tap("S11");
  s.Tap("S2");
  EXPECT_TRUE(Removed(s, "S11") && Removed(s, "S2"));
  // Removing S11 uncovers D12, which becomes playable at once.
  EXPECT_TRUE(s.game->IsUnlockCard(s.Card("D12")));
}

TEST(PyramidFreeCell, ADropFillsTheEmptyCellAFullCellSendsTheCardBackAndAPairReFansTheWaste) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kPlayBottom), {"D12", "C1", "H2", "S11", "S8", "H9", "H5", "C3", "H10"}));
  for (int i = 0; i < 3; ++i) {
    s.TapStock();
    s.Settle(1);
  }
  CGPanelBase* waste = s.game->nextCardPanel.get();
  CGPanelBase* cell = s.game->freeCardPanel.get();
  // Reads the slots of the top three waste cards, bottom one first. The waste must hold at least
  // three cards.
  auto topSlots = [waste] {
    std::vector<int> slots;
    for (int i = waste->childCount() - 3; i < waste->childCount(); ++i)
      slots.push_back(dynamic_cast<CGCardBase*>(waste->GetChild(i))->cardPosition());
    return slots;
  };
  ASSERT_EQ(s.Top(waste), "H10");
  s.DropOn(s.Card("H10"), cell);
  EXPECT_EQ(s.Top(cell), "H10");
  EXPECT_EQ(s.Top(waste), "C3");
  EXPECT_EQ(topSlots(), (std::vector<int>{0, 1, 2})) << "the waste re-fans its top three";
  // The drop leaves three records: H10 leaving the waste, then H5 going from slot 0 to 1 and C3
  // from 1 to 2. H9 is already in slot 0.
  EXPECT_EQ(s.game->undoInfoStack[s.game->undoInfoStack.size() - 3]._prevPanelId, 2002);
  s.DropOn(s.Card("C3"), cell);
  EXPECT_EQ(s.Top(cell), "H10");
  EXPECT_EQ(s.Top(waste), "C3") << "a full cell sends the card back";
  EXPECT_EQ(s.Card("C3")->cardPosition(), 2);
  // The free-cell card and the waste top make 13.
  s.Tap("H10");
  s.Tap("C3");
  EXPECT_TRUE(Removed(s, "H10") && Removed(s, "C3"));
  EXPECT_EQ(s.Top(waste), "H5");
  EXPECT_EQ(topSlots(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(cell->childCount(), 0);
}

TEST(PyramidReset, TwoResetsADealEachLayingTheSameDealWithoutPayingTwice) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.game->pyramidTable.clearNumberScore = 10;
  s.game->pyramidTable.remainCardScore = 1;
  s.Deal(OrderFor(BottomRow(kPlayBottom), {}));
  const std::vector<CGCardData> order = s.game->CardOrder();
  s.Tap("S13");
  s.Tap("H12");
  s.Tap("D1");
  s.TapStock();
  s.Settle(1);
  ASSERT_EQ(s.Score(), 20);
  for (int reset = 1; reset <= 2; ++reset) {
    // Read again on each pass, because the taps after a reset add moves while the reset itself
    // must not.
    const int moves = s.game->playRecordData().moveCount;
    s.game->OnClickBtnCardReset();
    s.Settle(2);
    EXPECT_EQ(s.game->cardResetCount(), reset);
    EXPECT_TRUE(s.game->undoInfoStack.empty());
    EXPECT_EQ(s.Score(), 20) << "the score stays";
    EXPECT_EQ(s.game->playRecordData().moveCount, moves);
    EXPECT_EQ(s.game->waitCardPanel->childCount(), 24);
    EXPECT_EQ(s.game->nextCardPanel->childCount(), 0);
    EXPECT_EQ(s.Row(7)->GetCardChild(0), s.Card("S13")) << "the removed King is back in its slot";
    EXPECT_EQ(s.game->CardOrder()[51].number, order[51].number);
    // The same cards again score nothing and step no combo.
    s.Tap("S13");
    s.Tap("H12");
    s.Tap("D1");
    // Cards that have paid once are remembered across resets, so replaying them keeps the score at
    // 10 + 10 = 20.
    EXPECT_EQ(s.Score(), 20) << reset;
    EXPECT_EQ(s.game->playRecordData().combo, 0);
    EXPECT_TRUE(Removed(s, "S13"));
  }
  s.game->OnClickBtnCardReset();
  s.Settle(2);
  EXPECT_EQ(s.game->cardResetCount(), 2);
  EXPECT_TRUE(Removed(s, "S13")) << "a third reset does nothing";
  // A card never removed before still pays.
  s.Tap("C7");
  s.Tap("S6");
  // 7 + 6 pays its 10 on top of the 20, so the block on paying twice goes by card and not by deal.
  EXPECT_EQ(s.Score(), 30);
  EXPECT_EQ(s.game->CardOrder().size(), order.size());
}

}  // namespace
}  // namespace cardstead::testing_pyramid
