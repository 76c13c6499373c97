/*
 * Checks FreeCell's points, combos and stars and the conditions for a win, on tables laid out with
 * Arrange. The scoring tests tap a card, let the move settle and then read the score or the play
 * record. The win tests ask IsGameWinCheck about a still table, or set COMPLETE and run until
 * FINISH. Expected points come from the game's own scoreTable, so a change of the point values
 * does not break them.
 */
#include <gtest/gtest.h>


#include "freecell_scene.h"
#include "support/cg_recorders.h"

namespace cardstead::testing_freecell {
namespace {

// The rank letter is picked by n - 1, so Suit('H', 3) gives AH, 2H, 3H, and upTo must not pass 13.
std::vector<std::string> Suit(char s, int upTo) {
  std::vector<std::string> out;
  for (int n = 1; n <= upTo; ++n) out.push_back(std::string(1, "A23456789TJQK"[n - 1]) + s);
  return out;
}

TEST(FreeCellScore, SortingCardScoresOncePerCardAndAgainAfterAnUndo) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  const int sorting = f.game->scoreTable.sortingCard;
  // With a value of zero the checks below could not tell a gain from no gain.
  ASSERT_GT(sorting, 0);
  f.Arrange({{"KS"}, {"9C", "QH"}, {"KC"}, {"2H", "9D"}});
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.Tap(f.card("QH"));  // onto K♠: first time in sequence
  f.Settle();
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS", "QH"}));
  EXPECT_EQ(f.score(), sorting);
  f.Tap(f.card("QH"));  // onto K♣: no second gain
  f.Settle();
  EXPECT_EQ(f.Column(2), (std::vector<std::string>{"KC", "QH"}));
  EXPECT_EQ(f.score(), sorting);
  // The count rises with both landings in sequence, although points were paid for the first alone.
  // Each undo has to lower it again, 2 to 1 to 0; otherwise the last tap of this test would pay
  // nothing.
  EXPECT_EQ(f.card("QH")->scoreGainCount(), 2);
  ASSERT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  f.Settle();
  ASSERT_EQ(f.game->UseItemUndo(), USE_ITEM_RESULT::SUCCESS);
  f.Settle();
  EXPECT_EQ(f.Column(1), (std::vector<std::string>{"9C", "QH"}));
  EXPECT_EQ(f.score(), 0);
  EXPECT_EQ(f.card("QH")->scoreGainCount(), 0);
  // An undo takes its move off the count instead of adding one: two moves and two undos leave 0.
  EXPECT_EQ(f.moves(), 0);
  f.Tap(f.card("QH"));
  f.Settle();
  EXPECT_EQ(f.score(), sorting);
}

TEST(FreeCellScore, WhatEndsTheCombo) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  auto combo = [&] { return f.game->playRecordData().combo; };
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> columns;
    const char* tap;
    // Combo expected after the tap when it starts at 1: 2 if the move extended it, 0 if the move
    // ended it.
    int after;
  } cases[] = {
      {"in sequence", {{"KS"}, {"9C", "QH"}, {"2H", "9D"}}, "QH", 2},
      {"into a free cell", {{"KS"}, {"9C", "5H"}, {"2H", "9D"}, {"3C"}, {"4C"}, {"TC"}, {"7C"}, {"8C"}}, "5H", 0},
      {"a non-King onto an empty column", {{"KS"}, {"9C", "5H"}, {"2H", "9D"}}, "5H", 0},
      {"a King onto an empty column", {{"QS"}, {"9C", "KH"}, {"2H", "9D"}}, "KH", 2},
  };
  // In the free cell case all eight columns hold cards and none ends in a black 6, so a cell is
  // the one place for 5H. In the two cases after it the unfilled columns take the card.
  for (const Case& c : cases) {
    f.Arrange(c.columns);
    // Set again in each round, since the case before leaves the count at 0 or 2.
    f.game->playRecord().SetComboCount(1);
    f.Tap(f.card(c.tap));
    f.Settle();
    EXPECT_EQ(combo(), c.after) << c.name;
  }
  // The wand's out-of-sequence landing keeps the combo.
  f.Arrange({{"KS"}, {"9C", "5H"}, {"2H", "9D"}});
  f.game->playRecord().SetComboCount(1);
  ASSERT_EQ(f.game->UseItemMagic(), USE_ITEM_RESULT::SUCCESS);
  // The wand takes two clicks, first the card and then the card it shall land on.
  f.game->OnClickObject(f.card("5H"));
  f.game->OnClickObject(f.card("KS"));
  f.Settle();
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS", "5H"}));
  EXPECT_EQ(combo(), 1);
}

TEST(FreeCellScore, NoComboInAChallengeOrTheTutorial) {
  struct Case {
    GAME_TYPE type;
    bool tutorial;
    bool combo;
  } cases[] = {{GAME_TYPE::GENERAL, false, true}, {GAME_TYPE::CHALLENGE, false, false}, {GAME_TYPE::GENERAL, true, false}};
  for (const Case& c : cases) {
    FreeCellScene f(GAME_LEVEL::HARD, 1);
    // A challenge stays in READY: its play clock would ask the challenge screen for its time.
    if (c.type == GAME_TYPE::GENERAL) f.game->SetState(CONTROL_STATE::PLAY);
    f.game->SetGameType(c.type);
    f.game->SetTutorialPlay(c.tutorial);
    f.Arrange({{"KS"}, {"9C", "QH"}, {"2H", "9D"}});
    // Makes comboCountMax - 1 calls, so the combo is still building when it is read. The call
    // after the check fills it, and a combo card must then be picked wherever combos count.
    for (int i = 0; i + 1 < f.game->scoreTable.comboCountMax; ++i) f.game->GameComboProc(true, {});
    EXPECT_EQ(f.game->playRecordData().combo > 0, c.combo) << int(c.type) << c.tutorial;
    f.game->GameComboProc(true, {});
    EXPECT_EQ(f.game->comboCardList.empty(), !c.combo) << int(c.type) << c.tutorial;
  }
}

TEST(FreeCellScore, TheComboCardIsTheLowestColumnTailFirstColumnOnATie) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"9C"}, {"KD", "3H"}, {"3S"}, {"7D"}}, {"2C"});
  // The tails are 9C, 3H, 3S and 7D. The 2C is lower but lies in a cell, and 3H wins the tie with
  // 3S because its column comes first.
  EXPECT_EQ(f.game->GetRandomComboCard(), f.card("3H"));
  // A full combo makes it a combo card.
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  f.game->playRecord().SetComboCount(f.game->scoreTable.comboCountMax - 1);
  f.game->GameComboProc(true, {});
  EXPECT_TRUE(f.card("3H")->isCardCombo());
  // 3H is a combo card already, so the next pick passes on to 3S.
  EXPECT_EQ(f.game->GetRandomComboCard(), f.card("3S"));
}

TEST(FreeCellScore, APlayedComboCardsStarReachesTheHudAndTheRecord) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS", "AH"}, {"9C"}, {"KC"}, {"9D"}});
  f.game->SetState(CONTROL_STATE::PLAY);
  f.Settle();
  ASSERT_TRUE(f.game->AddComboCard(f.card("AH")));
  // Has to exist before the tap to catch the star that the move sends to the HUD.
  testing_support::HudCountProbe hud;
  f.Tap(f.card("AH"));  // home to a foundation
  f.Settle();
  EXPECT_FALSE(f.card("AH")->isCardCombo());
  EXPECT_EQ(f.game->playRecordData().star, 1);
  EXPECT_EQ(hud.stars, 1);
}

// A win needs the columns in falling order with alternating colours and face up, while the cells
// may hold cards. The second table fails on the face-down QH, the third on the step from KS to JC,
// which skips a rank. Such a win does not count as a completed mission.
TEST(FreeCellWin, ColumnsInSequenceWinWithCardsInTheCells) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS", "QH", "JC"}, {"TD"}, {}, {"KH"}}, {"5H", "9S"});
  EXPECT_TRUE(f.game->IsGameWinCheck());
  EXPECT_FALSE(f.game->playRecordData().missionComplete);
  f.Arrange({{"KS", "*QH", "JC"}, {"TD"}});
  EXPECT_FALSE(f.game->IsGameWinCheck());
  f.Arrange({{"KS", "JC"}});
  EXPECT_FALSE(f.game->IsGameWinCheck());
}

TEST(FreeCellWin, CardClearWithMaxNeedsAllFourQueensHome) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  // MAX in place of a suit asks for card number 12, the Queen, in all four suits. In the first
  // table below QD still lies on a column, so three Queens are home and the mission is open.
  f.game->playRecord().SetGameWinInfo(CGGameWinInfo{GAME_WIN::CARD_CLEAR, 0, {{0, CGCARD_SHAPE::MAX, 12}}});
  // K♥ under K♠ keeps the columns out of sequence.
  f.Arrange({{"KC", "QD"}, {"KH", "KS"}}, {}, {Suit('C', 12), Suit('D', 11), Suit('H', 12), Suit('S', 12)});
  EXPECT_FALSE(f.game->IsGameWinCheck());
  f.Arrange({{"KC"}, {"KH", "KS"}}, {}, {Suit('C', 12), Suit('D', 12), Suit('H', 12), Suit('S', 12)});
  EXPECT_TRUE(f.game->IsGameWinCheck());
  EXPECT_TRUE(f.game->playRecordData().missionComplete);
  // A mission win fades the cards and finishes without flying them.
  f.game->SetState(CONTROL_STATE::COMPLETE);
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::FINISH; });
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
  // The pile still ends at the Queen, so the completion added no card to it.
  EXPECT_EQ(f.Pile(f.base(1)).size(), 12u);
}

// Hearts and clubs already have foundations 0 and 1, so the two empty ones get spades and then
// diamonds.
TEST(FreeCellWin, TheCompletionGivesEmptyFoundationsTheMissingSuitsSpadeFirst) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS", "QH", "JC"}}, {"5H"}, {{"AH"}, {"AC"}});
  const int before = f.score();
  f.game->SetState(CONTROL_STATE::COMPLETE);
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::FINISH; }, 40);
  ASSERT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_EQ(f.Pile(f.base(0)), Suit('H', 13));
  EXPECT_EQ(f.Pile(f.base(1)), Suit('C', 13));
  EXPECT_EQ(f.Pile(f.base(2)), Suit('S', 13));
  EXPECT_EQ(f.Pile(f.base(3)), Suit('D', 13));
  // Two Aces were home before, so 52 - 2 = 50 cards score, although Arrange names just four cards
  // outside the foundations.
  EXPECT_EQ(f.score() - before, 50 * f.game->scoreTable.completeCard);
  EXPECT_TRUE(f.game->playRecordData().isGameClear);
}

}  // namespace
}  // namespace cardstead::testing_freecell
