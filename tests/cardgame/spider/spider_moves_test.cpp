/*
 * Checks Spider's ordinary moves by tap and by drag: which runs may be lifted, which column a
 * tapped run picks, where a drop lands and what the undo record keeps. Each test lays a table with
 * Lay, sends the input, and calls Settle before it reads the columns, because cards travel over
 * several frames. The choice of column for a tap is covered by the kTaps rows, run through one
 * parameterised body.
 */
#include "spider_scene.h"

namespace cardstead::testing_spider {
namespace {

using Cols = std::vector<std::vector<std::string>>;

TEST(SpiderMoves, AMixedSuitRunIsBuiltCardByCardButNeverLiftedAndMasterWarns) {
  SpiderScene s;
  HudLog hud;
  s.Lay({GAME_LEVEL::MASTER, Cols{{"9S"}, {"#3S", "8H"}, {"KS"}}});
  ASSERT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  s.Tap(s.Card(1, -1));  // the 8 of hearts onto the 9 of spades: any suit one higher takes it
  s.Settle();
  EXPECT_EQ(s.Column(0), (std::vector<std::string>{"9S", "8H"}));
  EXPECT_EQ(s.Column(1), (std::vector<std::string>{"3S"})) << "the uncovered card turned up";
  // The 8 fits the 9 by rank but not by suit, which is enough to build on it and not enough to
  // lift both together.
  EXPECT_FALSE(CGGameSpider::IsCanMoveCard(s.Card(0, 0)));
  // Columns 3 to 7 are empty and could take a run from the bottom of a column, so staying put
  // comes from the mixed suits and not from a lack of room.
  s.Tap(s.Card(0, 0));  // the mixed run does not move
  s.Settle();
  EXPECT_EQ(s.Column(0), (std::vector<std::string>{"9S", "8H"}));
  s.Drag(s.Card(0, 0), s.Card(2, -1)->position());
  s.Settle();
  EXPECT_EQ(s.Column(0), (std::vector<std::string>{"9S", "8H"})) << "never lifted";
  // One warning in all, over the placing of the 8, the refused tap and the refused drag.
  EXPECT_EQ(hud.Count("Master:"), 1);
}

TEST(SpiderMoves, ADropOverAnEmptyColumnAndAFittingCardTakesTheEmptyColumn) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"#4S", "8S"}, {"KS"}, {}, {"9S"}}});
  CGCardSpider* eight = s.Card(0, -1);
  const engine::Vector3 a = s.game->TableauPanel(2)->position(), b = s.Card(3, -1)->position();
  // Halfway between the two, the card is as near to the empty column as to the 9, and both would
  // accept an 8.
  s.Drag(eight, {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
  s.Settle();
  EXPECT_EQ(s.Column(2), (std::vector<std::string>{"8S"}));
  EXPECT_EQ(s.Column(3), (std::vector<std::string>{"9S"}));
  // Dropped where nothing takes it, a card goes back.
  s.Drag(s.Card(2, 0), s.game->WastePanel(0)->position() + engine::Vector3{0, 300, 0});
  s.Settle();
  EXPECT_EQ(s.Column(2), (std::vector<std::string>{"8S"}));
  // Dropped squarely on the 9, the same card is taken, which shows that the 9 was a real rival in
  // the first drop.
  s.Drag(s.Card(2, 0), s.Card(3, -1)->position());
  s.Settle();
  EXPECT_EQ(s.Column(3), (std::vector<std::string>{"9S", "8S"}));
}

struct TapCase {
  const char* name;
  GAME_LEVEL level;
  Cols columns;
  int tapped;    // column whose top run base is tapped
  int expected;  // column it lands on, -1 for none
  int index = -1;  // the tapped card's place in its column; -1: the base of the top run
};

class SpiderTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(SpiderTap, SendsTheRunToTheChosenColumn) {
  const TapCase& c = GetParam();
  SpiderScene s;
  s.Lay({c.level, c.columns});
  // Index -1 is the top card. The loop below then walks down while each pair is a valid run, so
  // for K-Q the tap falls on the king.
  CGCardSpider* card = s.Card(c.tapped, c.index < 0 ? -1 : c.index);
  if (c.index < 0)
    while (card->Below() && CGGameSpider::CheckValidCard(card, card->Below())) card = card->Below();
  const auto before = s.Column(c.tapped);
  // The former top card must end up on top of the target column; if only part of the run had
  // moved, another card would be there.
  const CGCardSpider* tail = s.Card(c.tapped, -1);
  s.Tap(card);
  s.Settle();
  if (c.expected < 0) {
    EXPECT_EQ(s.Column(c.tapped), before);
    return;
  }
  EXPECT_EQ(card->_cardLine(), LineOf(c.expected));
  EXPECT_EQ(s.game->tableauCardList()[size_t(c.expected)].back().get(), tail) << "the run travels whole";
}

// Rows give the target run lengths to compare: LongestRunWins offers 1, 2 and 3 cards and expects
// the 3 in column 3. In ALockedRunStays a 10 waits for the 9, but the 7 on that 9 breaks the run,
// so the tap does nothing.
const TapCase kTaps[] = {
    {"LongestRunWins", GAME_LEVEL::HARD, {{"8S"}, {"#2S", "9S"}, {"10S", "9S"}, {"JS", "10S", "9S"}}, 0, 3},
    {"TiesGoLeft", GAME_LEVEL::HARD, {{"8S"}, {"10S", "9S"}, {"#2S"}, {"10S", "9S"}}, 0, 1},
    {"SameSuitBeatsALongerOtherSuitInTwoSuits", GAME_LEVEL::MASTER, {{"5H"}, {"8S", "7S", "6S"}, {"#AS", "6H"}}, 0, 2},
    {"NoSuitPreferenceInOneSuit", GAME_LEVEL::HARD, {{"5S"}, {"8S", "7S", "6S"}, {"#AS", "6S"}}, 0, 1},
    {"ABottomRunGoesToTheFirstEmptyColumn", GAME_LEVEL::HARD, {{"KS", "QS"}, {"#2S"}, {"#3S"}, {}, {}}, 0, 3},
    {"NothingFitsAndNoEmptyColumn", GAME_LEVEL::HARD, {{"KS"}, {"#2S"}, {"#3S"}, {"#4S"}, {"#5S"}, {"#6S"}, {"#7S"}, {"#8S"}},
     0, -1},
    {"ALockedRunStays", GAME_LEVEL::HARD, {{"9S", "7S", "6S"}, {"10S"}}, 0, -1, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpiderTap, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpiderMoves, MovingOffAFaceDownCardTurnsItUpAndTheRecordSaysSo) {
  SpiderScene s;
  s.Lay({GAME_LEVEL::HARD, Cols{{"#3S", "8S", "7S"}, {"9S"}}});
  const int moves = s.game->playRecordData().moveCount;
  s.Tap(s.Card(0, 1));
  s.Settle();
  EXPECT_EQ(s.Column(1), (std::vector<std::string>{"9S", "8S", "7S"}));
  EXPECT_EQ(s.Column(0), (std::vector<std::string>{"3S"}));
  // The 8 and 7 travel together, so two cards make one record and add one to moveCount.
  ASSERT_EQ(s.game->cardMoveInfo().size(), 1u);
  const SPIDER_UNDO_INFO& r = s.game->cardMoveInfo().back();
  EXPECT_EQ(r._prePosition, SPIDER_CARD_POSITION::TABLEAU);
  EXPECT_EQ(r._preLine, SPIDER_CARD_LINE::ONE);
  EXPECT_EQ(r._nowLine, SPIDER_CARD_LINE::TWO);
  // The record keeps the state before the move: the 3 was face down then, though it is face up by
  // now. ONE and TWO stand for columns 0 and 1.
  EXPECT_TRUE(r._preParentBack);
  EXPECT_EQ(r._preParentId, s.Card(0, 0)->cardId());
  EXPECT_EQ(s.game->playRecordData().moveCount, moves + 1);
}

}  // namespace
}  // namespace cardstead::testing_spider
