#include <gtest/gtest.h>

#include "cardgame/rules/freecell_rules.h"
#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

TEST(FreeCellRules, CapacityByEmptyCellsAndOtherEmptyColumns) {
  struct Case {
    int cells, columns, capacity;
  } cases[] = {{3, 0, 4}, {1, 2, 8}, {0, 3, 7}, {0, 0, 1}, {2, 2, 12}, {0, 4, 11}, {3, 1, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(cardrules::freecell::GetMaxMoveCardCount(c.cells, c.columns), c.capacity) << c.cells << "," << c.columns;

  // On the table: three empty columns (4, 5, 6 and 7 minus one filled) and one empty cell at HARD.
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS"}, {"KH"}, {"KD"}, {"KC"}, {}, {}, {}, {"QC"}}, {"2C", "3C"});
  EXPECT_EQ(f.game->GetMaxMoveCardCount(f.card("KS")), 2 * 7);   // a card target: all three columns count
  EXPECT_EQ(f.game->GetMaxMoveCardCount(f.column(4)), 2 * 4);    // the target column is left out
  EXPECT_TRUE(f.game->IsCanMoveCardTreeCount(f.column(4), f.card("KH"), false));
}

TEST(FreeCellRules, PickUpAndDropTable) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  // Column 0: K♠ Q♥ J♣ (a run); column 1: *9♦ 8♠ 5♥ (broken); column 2: 7♦; column 3 empty;
  // cells: 4♣; foundations: A♠ 2♠ | A♦.
  f.Arrange({{"KS", "QH", "JC"}, {"*9D", "8S", "5H"}, {"7D"}, {}, {"TD"}}, {"4C"}, {{"AS", "2S"}, {"AD"}});
  struct Start {
    const char* card;
    bool can;
  } starts[] = {{"KS", true}, {"QH", true}, {"JC", true}, {"9D", false}, {"8S", false},
                {"5H", true}, {"4C", true}, {"2S", false}, {"AD", false}};
  for (const Start& s : starts) EXPECT_EQ(f.game->IsCanMoveStart(f.card(s.card)), s.can) << s.card;

  struct End {
    CGGameObject* parent;
    const char* child;
    bool can;
  } ends[] = {
      {f.column(3), "QH", true},         // a run onto the empty column
      {f.card("JC"), "TD", true},        // red ten on black jack
      {f.card("QH"), "JC", false},       // own pile
      {f.card("5H"), "4C", true},        // from a cell onto the column tail
      {f.card("8S"), "7D", false},       // not the tail
      {f.cell(1), "7D", true},           // an empty cell takes a single card
      {f.cell(0), "7D", false},          // a full cell
      {f.cell(1), "QH", false},          // never a run into a cell
      {f.base(0), "3S", false},          // 3♠ is off the table: no root pile
      {f.card("AD"), "2S", false},       // wrong suit
      {f.base(2), "AD", false},          // a foundation card never moves
      {f.card("TD"), "5H", false},       // wrong number
  };
  for (const End& e : ends) EXPECT_EQ(f.game->IsCanMoveEnd(e.parent, f.card(e.child)), e.can) << e.child;
  // A run is never taken by a foundation; a single card in sequence is, and an Ace goes to the
  // last empty foundation.
  f.Arrange({{"KS", "QH"}, {"2D"}, {"AH"}, {"AC", "2H"}}, {}, {{"AD"}});
  EXPECT_EQ(f.game->GetCanMoveBasePanel(f.card("2D")), f.base(0));
  EXPECT_EQ(f.game->GetCanMoveBasePanel(f.card("AH")), f.base(3));
  EXPECT_EQ(f.game->GetCanMoveBasePanel(f.card("AC")), nullptr);
  EXPECT_FALSE(f.game->IsCanMoveEnd(f.base(3), f.card("AC")));
}

TEST(FreeCellTaps, TapTargetsInOrderAndRefusals) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  // Each table keeps one column out of sequence (the 2♥), so that no move wins the deal.
  // A lone bottom King with another column empty, no empty cell and its foundation not ready:
  // the tap only shakes.
  f.Arrange({{"KS"}, {"2C"}, {"3C"}, {"4C"}, {"5C"}, {"6C"}, {"7C", "2H"}}, {"8C", "9C", "TC"});
  f.Tap(f.card("KS"));
  f.Settle();
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS"}));
  EXPECT_EQ(f.moves(), 0);
  EXPECT_EQ(f.game->undoInfoStack.size(), 0u);
  // A free-cell card with no other target stays in its cell.
  f.Arrange({{"KS"}, {"2C"}, {"3C"}, {"4C"}, {"5C"}, {"6C"}, {"7C"}, {"8C", "2H"}}, {"9C"});
  f.Tap(f.card("9C"));
  f.Settle();
  EXPECT_EQ(f.Pile(f.cell(0)), (std::vector<std::string>{"9C"}));
  // The order: a column card that takes it before an empty column, before a cell.
  f.Arrange({{"KS"}, {"QH"}, {"2S", "8D"}, {}, {"3C"}, {"4C"}, {"5C"}, {"6C", "2H"}});
  f.Tap(f.card("QH"));
  f.Settle();
  EXPECT_EQ(f.Column(0), (std::vector<std::string>{"KS", "QH"}));
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::PLAY);
  f.Tap(f.card("8D"));  // the last empty column
  f.Settle();
  EXPECT_EQ(f.Column(3), (std::vector<std::string>{"8D"}));
  EXPECT_TRUE(f.Column(1).empty());
  f.Tap(f.card("8D"));  // the bottom card of its column does not go to another empty column
  f.Settle();
  EXPECT_EQ(f.Pile(f.cell(0)), (std::vector<std::string>{"8D"}));
}

TEST(FreeCellTaps, TooLongARunShowsTheCapacityAndStays) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  testing_support::BroadcastRecorder hud;
  struct Popups : IGameUIEventHandler {
    std::vector<std::string> texts;
    Popups() { EventBroadcast::RegisterEvent<IGameUIEventHandler>(this); }
    ~Popups() override { EventBroadcast::UnregisterEvent<IGameUIEventHandler>(this); }
    void PopupMessage(const std::string& m, engine::Transform*) override { texts.push_back(m); }
  } popups;
  f.Arrange({{"KS"}, {"9H", "8C", "7H", "6C", "5H"}, {"TC"}, {"2C"}, {"3C"}, {"4C"}, {"6D", "2H"}, {"7D"}},
            {"KD", "QD", "JD"});
  f.Tap(f.card("9H"));
  f.Settle();
  EXPECT_EQ(f.Column(2), (std::vector<std::string>{"TC"}));
  ASSERT_EQ(popups.texts.size(), 1u);
  EXPECT_NE(popups.texts[0].find('1'), std::string::npos) << popups.texts[0];
}

}  // namespace
}  // namespace cardstead::testing_freecell
