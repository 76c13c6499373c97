/*
 * Checks how cards travel on a FreeCell table after a tap: long runs routed through free cells and
 * empty columns, and the automatic moves home that follow. Tables are set with Arrange, and one
 * tap sets off everything that is then checked. A routed run counts as one move with one undo
 * record, while each automatic move home adds a record of its own.
 */
#include <gtest/gtest.h>

#include <map>

#include "freecell_scene.h"

namespace cardstead::testing_freecell {
namespace {

// Bottom card first. A card's index here is its number in the transfer labels below: L0 is K♠, L11
// is 2♥.
const std::vector<std::string> kRun = {"KS", "QH", "JC", "TH", "9C", "8H", "7C", "6H", "5C", "4H", "3C", "2H"};

std::string PileName(FreeCellScene& f, CGGameObject* root) {
  for (int i = 0; i < 8; ++i)
    if (root == f.column(i)) return "t" + std::to_string(i);
  for (int i = 0; i < 4; ++i)
    if (root == f.cell(i)) return "c" + std::to_string(i);
  for (int i = 0; i < 4; ++i)
    if (root == f.base(i)) return "b" + std::to_string(i);
  return "?";
}

TEST(FreeCellRoute, TwelveCardsTravelInGroupsOfThreeTransferByTransfer) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  std::vector<std::string> column0 = {"2D"};
  column0.insert(column0.end(), kRun.begin(), kRun.end());
  // Two empty cells (the first holds 8S), two empty columns beside the target (the last one).
  f.Arrange({column0, {"3S", "5D"}, {"4S"}, {"6S"}, {"9D"}, {}, {}, {}}, {"8S"});
  // Two empty cells and two spare empty columns carry (2 + 1) * 4 = 12 cards, so the run is
  // exactly as long as the table allows.
  f.game->showCardRoute = true;
  std::map<std::string, std::string> at;
  for (const std::string& c : kRun) at[c] = "t0";
  std::vector<std::string> transfers;
  f.Tap(f.card("KS"));
  // Stepping single frames catches every change of pile; the cap of 1800 frames ends the loop if
  // the route never does.
  for (int frame = 0; frame < 60 * 30 && (f.game->moveRunning() || f.game->flyingCount() > 0); ++frame) {
    f.s.engine.Step();
    for (size_t i = 0; i < kRun.size(); ++i) {
      const std::string now = PileName(f, f.card(kRun[i])->root());
      if (now != at[kRun[i]]) {
        transfers.push_back("L" + std::to_string(i) + ">" + now);
        at[kRun[i]] = now;
      }
    }
  }
  auto path = [](int from, int to, const std::string& dest) {
    // Through the cells c1, c2: the top cards up, the bottom card across, the rest back down.
    std::vector<std::string> out;
    // path(9, 11, "t5") sends L11 to c1 and L10 to c2, then L9, L10 and L11 to t5 in that order.
    // Numbering starts at c1 because 8♠ fills c0.
    for (int i = to; i > from; --i) out.push_back("L" + std::to_string(i) + ">c" + std::to_string(1 + to - i));
    for (int i = from; i <= to; ++i) out.push_back("L" + std::to_string(i) + ">" + dest);
    return out;
  };
  std::vector<std::string> expected;
  // The top six cards gather on column 6 and the next three on column 5. The bottom three then
  // cross to column 7, and the other groups follow, L9 to L11 stepping aside to column 5 so that
  // L6 to L8 can move.
  for (auto part : {path(9, 11, "t5"), path(6, 8, "t6"), path(9, 11, "t6"), path(3, 5, "t5"), path(0, 2, "t7"),
                    path(3, 5, "t7"), path(9, 11, "t5"), path(6, 8, "t7"), path(9, 11, "t7")})
    expected.insert(expected.end(), part.begin(), part.end());
  EXPECT_EQ(transfers, expected);
  EXPECT_EQ(f.Column(7), kRun);
  EXPECT_TRUE(f.Column(5).empty() && f.Column(6).empty());
  EXPECT_EQ(f.Pile(f.cell(0)), (std::vector<std::string>{"8S"}));
  ASSERT_EQ(f.game->undoInfoStack.size(), 1u);
  EXPECT_EQ(f.game->undoInfoStack[0]._cardId, f.card("KS")->cardId());
  EXPECT_EQ(f.game->undoInfoStack[0]._nowId, f.column(7)->objectId());
  EXPECT_EQ(f.moves(), 1);
}

TEST(FreeCellRoute, ASaveDuringTheRouteStoresTheTableBeforeTheMove) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"2D", "KS", "QH", "JC", "TH", "9C"}, {"3S", "5D"}, {}, {}, {}, {"6S"}, {"7S"}, {"9D"}});
  f.game->showCardRoute = true;
  const std::optional<std::string> before = f.game->GetCustomPlayData();
  f.Tap(f.card("KS"));
  f.s.Run(0.35f);
  // If the route had already ended, the comparison below would no longer look at a save in
  // mid-move.
  ASSERT_TRUE(f.game->moveRunning());
  EXPECT_EQ(f.game->GetCustomPlayData(), before);
  f.Settle();
  EXPECT_NE(f.game->GetCustomPlayData(), before);
  EXPECT_EQ(f.game->undoInfoStack.size(), 1u);
}

TEST(FreeCellAuto, OnlyCardsAtMostOneAboveTheLowestFoundationGoHome) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"9C", "JD"}, {"4C"}, {"6D"}, {"KS"}, {"QH"}}, {},
            {{"AC", "2C", "3C"}, {"AD", "2D", "3D", "4D", "5D"}, {"AH", "2H", "3H", "4H"},
             {"AS", "2S", "3S", "4S", "5S", "6S"}});
  // Q♥ goes to K♠ and sets off the automatic moves. Clubs are lowest at 3, so 4♣ may go home; the
  // lowest is then 4, which allows fives but not the 6♦.
  f.Tap(f.card("QH"));
  f.Settle();
  EXPECT_EQ(f.Pile(f.base(0)).back(), "4C");
  EXPECT_EQ(f.Column(2), (std::vector<std::string>{"6D"}));
  EXPECT_EQ(f.game->undoInfoStack.size(), 2u);
}

TEST(FreeCellAuto, FreeCellsGoFirstOneRecordEach) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"9C", "JD"}, {"2C"}, {"KS"}, {"QH"}}, {"2H"}, {{"AC"}, {"AD"}, {"AH"}, {"AS"}});
  // Both twos may go home, as every foundation stands at its Ace; the 2♥ from the cell must
  // precede the 2♣ from the column.
  f.Tap(f.card("QH"));
  f.Settle();
  ASSERT_EQ(f.game->undoInfoStack.size(), 3u);
  EXPECT_EQ(f.game->undoInfoStack[1]._cardId, f.card("2H")->cardId());
  EXPECT_EQ(f.game->undoInfoStack[2]._cardId, f.card("2C")->cardId());
  EXPECT_EQ(f.moves(), 3);
}

TEST(FreeCellAuto, ARouteLeavingEveryColumnInSequenceCompletesTheDeal) {
  FreeCellScene f(GAME_LEVEL::HARD, 1);
  f.Arrange({{"KS", "QH", "JC"}, {"TD", "9S"}}, {"5H"});
  f.game->showCardRoute = true;
  // 10♦ and 9♠ join the run on J♣, leaving a single ordered column. The 5♥ still in a free cell
  // does not hold up the completion.
  f.Tap(f.card("TD"));
  f.RunUntil([&] { return f.game->currentState() == CONTROL_STATE::FINISH; }, 40);
  EXPECT_EQ(f.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(f.game->playRecordData().isGameClear);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Pile(f.base(i)).size(), 13u) << i;
}

}  // namespace
}  // namespace cardstead::testing_freecell
