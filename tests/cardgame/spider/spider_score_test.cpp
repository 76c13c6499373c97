/*
 * Checks how moves, the wand and undo change a spider table's score and combo, and when the table
 * counts as won. A test lays a small table, taps cards and settles the engine before it reads
 * columns and playRecordData, because moves take engine steps to finish. Gains are compared with
 * the game's own scoreTable. The win tests step the engine to the FINISH state or call the win
 * check straight on a laid table.
 */
#include "spider_scene.h"

namespace cardstead::testing_spider {
namespace {

using Cols = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

TEST(SpiderScore, AFirstPlacementInSequenceScoresAndStepsTheComboARepeatEndsIt) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"9S"}, {"#2S", "8S"}, {"9S"}, {"#3S", "4S"}}});
  const int rot = s.game->scoreTable.cardRotOrEmpty;
  s.Tap(s.Card(1, -1));
  s.Settle();
  EXPECT_EQ(s.Column(0), (Names{"9S", "8S"}));
  EXPECT_EQ(s.game->playRecordData().score, rot);
  EXPECT_EQ(s.game->playRecordData().combo, 1);
  s.Tap(s.Card(0, -1));  // the same 8 onto the other 9: in sequence again, but it has scored
  s.Settle();
  EXPECT_EQ(s.Column(2), (Names{"9S", "8S"}));
  // The 8 already has its gain, so the total stays at one cardRotOrEmpty while the combo drops
  // from 1 to 0.
  EXPECT_EQ(s.game->playRecordData().score, rot);
  EXPECT_EQ(s.game->playRecordData().combo, 0);
}

TEST(SpiderScore, AMoveOntoAnEmptyColumnOrAnotherSuitEndsTheComboButNotUnderTheWand) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::MASTER, Cols{{"9S"}, {"#2S", "8S"}, {"#3S", "KH"}, {}, {"#4S", "9H"}, {"#5H", "8H"}}});
  s.Tap(s.Card(1, -1));
  s.Settle();
  ASSERT_EQ(s.game->playRecordData().combo, 1);
  s.Tap(s.Card(2, -1));  // the King to the empty column
  s.Settle();
  EXPECT_EQ(s.Column(3), (Names{"KH"}));
  EXPECT_EQ(s.game->playRecordData().combo, 0);

  s.Tap(s.Card(5, -1));  // 8 of hearts onto the 9 of hearts: a step again
  s.Settle();
  ASSERT_EQ(s.game->playRecordData().combo, 1);
  ASSERT_EQ(s.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();  // the HUD fades the item background in first
  // No Settle between the taps: the first picks a card and the second names its target. The 8
  // matches the King in neither suit nor sequence.
  s.Tap(s.Card(0, -1));  // pick the 8 of spades
  s.Tap(s.Card(3, -1));  // onto the King of hearts
  s.Settle();
  EXPECT_EQ(s.Column(3), (Names{"KH", "8S"}));
  EXPECT_EQ(s.game->playRecordData().combo, 1) << "a wand move leaves the combo running";
}

TEST(SpiderScore, FiveStepsMakeTheLowestTopCardAComboCardWhichScoresTheElementWhenPlaced) {
  SpiderScene s;
  // Q, J, 10, 9 and 8 go in turn onto column 0, so the combo passes through five steps and falls
  // back to 0. The top cards are then 8, five Kings, 7 and 6, which makes the 6 the combo card.
  s.Lay({GAME_LEVEL::HARD, Cols{{"KS"}, {"#KS", "QS"}, {"#KS", "JS"}, {"#KS", "10S"}, {"#KS", "9S"}, {"#KS", "8S"},
                                {"#AS", "7S"}, {"#3S", "6S"}}});
  for (int c = 1; c <= 5; ++c) {
    s.Tap(s.Card(c, -1));
    s.Settle();
  }
  const auto& tops = s.game->tableauCardList();
  ASSERT_EQ(tops[0].size(), 6u);
  EXPECT_EQ(s.game->playRecordData().combo, 0) << "five steps fall back by five";
  CGCardSpider* combo = s.Card(7, -1);
  EXPECT_TRUE(combo->isCardCombo()) << "the 6, the lowest top card";
  for (int c = 0; c < 7; ++c) EXPECT_FALSE(s.Card(c, -1)->isCardCombo()) << c;
  const int before = s.game->playRecordData().score;
  s.Tap(combo);  // onto the 7
  s.Settle();
  EXPECT_EQ(s.Column(6), (Names{"#AS", "7S", "6S"}));
  EXPECT_FALSE(combo->isCardCombo());
  EXPECT_EQ(s.game->playRecordData().score, before + s.game->scoreTable.getElement + s.game->scoreTable.cardRotOrEmpty);
}

TEST(SpiderScore, UndoLowersTheGainSoTheSameMoveScoresAgain) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"9S"}, {"#2S", "8S"}}});
  s.Tap(s.Card(1, -1));
  s.Settle();
  const int scored = s.game->playRecordData().score;
  ASSERT_EQ(s.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  s.Settle();
  EXPECT_EQ(s.game->playRecordData().score, 0);
  // The gain count belongs to the card. If undo left it raised, the repeated move would add
  // nothing.
  EXPECT_EQ(s.Card(1, -1)->scoreGainCount(), 0);
  s.Tap(s.Card(1, -1));
  s.Settle();
  EXPECT_EQ(s.game->playRecordData().score, scored);
}

TEST(SpiderWin, AFreePlayDealIsWonWithRunsInSeveralColumnsAndCompletesItself) {
  SpiderScene s;
  // Five foundations are full and the stock is empty. The sixth run is split as K to 7, 6 to 3,
  // Ace and 2: 7 + 4 + 1 + 1 = 13 cards.
  s.Lay({GAME_LEVEL::HARD, Cols{RunCol(13, 7), RunCol(6, 3), {"AS"}, {"2S"}}, 5, 0});
  ASSERT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  s.Tap(s.Card(3, 0));  // the 2 onto the 3: every column is one run, the stock is spent
  for (int i = 0; i < 3000 && s.game->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step();
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(s.game->playRecordData().isGameClear);
  for (int f = 0; f < 6; ++f) EXPECT_EQ(s.game->foundationCardList()[size_t(f)].size(), 13u) << f;
  EXPECT_EQ(s.game->playRecordData().score % 10, 0);
  EXPECT_GE(s.game->playRecordData().score, s.game->scoreTable.completeCardDeck);
}

TEST(SpiderWin, ACardSetTargetWinsWhenSixLessItsValueFoundationsAreFullAndTheCardsFade) {
  SpiderScene s;
  Table t{GAME_LEVEL::HARD, Cols{RunCol(13, 2), {"AS"}, {"#5S"}}, 0, 5};
  // With value 5 the target is 6 - 5 = 1 full foundation, so one completed run wins although stock
  // and a face-down 5 remain.
  t.winInfo = CGGameWinInfo{GAME_WIN::CARD_SET, 5, {}};
  s.Lay(t);
  s.Tap(s.Card(1, 0));
  for (int i = 0; i < 3000 && s.game->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step();
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(s.game->playRecordData().missionComplete);
  s.engine.Step(40);
  EXPECT_FLOAT_EQ(s.Card(2, 0)->cardAlpha(), 0.0f);
}

TEST(SpiderWin, AFaceDownCardOrAMixedColumnOrStockLeftIsNoWin) {
  SpiderScene s;
  // Three layouts each miss the win for their own reason: a face-down 4, a gap between 6 and 4,
  // and undealt stock. No card is tapped, so the check is seen alone.
  s.Lay({GAME_LEVEL::HARD, Cols{RunCol(13, 7), {"#4S"}}, 5, 0});
  EXPECT_FALSE(s.game->IsGameWinCheck());
  s.Lay({GAME_LEVEL::HARD, Cols{RunCol(13, 7), {"6S", "4S"}}, 5, 0});
  EXPECT_FALSE(s.game->IsGameWinCheck());
  s.Lay({GAME_LEVEL::HARD, Cols{RunCol(13, 7)}, 4, 5});
  EXPECT_FALSE(s.game->IsGameWinCheck());
}

}  // namespace
}  // namespace cardstead::testing_spider
