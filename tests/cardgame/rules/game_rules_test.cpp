/*
 * Checks the pure rules of the four card games, with no scene or game object behind them. Deals
 * come from fixed numbers, and layouts are compared with positions in the deal list, so a failure
 * points at the dealing order and not at the shuffle. The predicates are tried on both sides of
 * their limits, mostly with one accepted and one refused move.
 */
#include <gtest/gtest.h>

#include <set>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/freecell_rules.h"
#include "cardgame/rules/klondike_rules.h"
#include "cardgame/rules/pyramid_rules.h"
#include "cardgame/rules/spider_rules.h"

namespace cardrules {
namespace {

constexpr Card C(CGCARD_SHAPE s, int n) { return Card{s, n}; }
constexpr CGCARD_SHAPE kC = CGCARD_SHAPE::CLOVER, kD = CGCARD_SHAPE::DIAMOND, kH = CGCARD_SHAPE::HEART,
                       kS = CGCARD_SHAPE::SPADE;

TEST(KlondikeRulesTest, LayoutGivesColumnIOnePlusICardsAndDrawsFromTheEnd) {
  std::vector<Card> deal = NumberedDeal(9);
  klondike::Layout l = klondike::LayOut(deal);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l.columns[size_t(i)].size(), size_t(i + 1));
  EXPECT_EQ(l.columns[0][0], deal[0]);
  // Rows are dealt across the columns: row 0 takes cards 0 to 6, and row 1 starts at column 1 with
  // card 7, so column 6 gets card 7 + 5 = 12.
  EXPECT_EQ(l.columns[6][1], deal[12]);  // row 1 starts at column 1 with card 7
  EXPECT_EQ(l.columns[6].back(), deal[27]);
  ASSERT_EQ(l.waste.size(), 24u);
  EXPECT_EQ(l.waste.front(), deal[51]);
  EXPECT_EQ(l.waste.back(), deal[28]);
}

TEST(KlondikeRulesTest, MovePredicates) {
  EXPECT_TRUE(klondike::CanStackOnTableau(C(kH, 6), C(kS, 7)));
  EXPECT_FALSE(klondike::CanStackOnTableau(C(kD, 6), C(kH, 7)));
  EXPECT_FALSE(klondike::CanStackOnTableau(C(kC, 5), C(kH, 7)));
  EXPECT_TRUE(klondike::CanPlaceOnEmptyColumn(C(kC, 13)));
  EXPECT_FALSE(klondike::CanPlaceOnEmptyColumn(C(kC, 12)));
  // A default Card stands for an empty foundation, which takes an Ace.
  EXPECT_TRUE(klondike::CanStackOnFoundation(C(kH, 1), Card{}));
  EXPECT_TRUE(klondike::CanStackOnFoundation(C(kH, 2), C(kH, 1)));
  // Both are red, but a foundation goes by suit, not by colour.
  EXPECT_FALSE(klondike::CanStackOnFoundation(C(kD, 2), C(kH, 1)));
}

TEST(KlondikeRulesTest, RecycleLimitsAndWinTest) {
  EXPECT_EQ(klondike::RecycleLimit(GAME_LEVEL::MASTER, 0), 1);
  EXPECT_EQ(klondike::RecycleLimit(GAME_LEVEL::MASTER, 1), 1);
  EXPECT_EQ(klondike::RecycleLimit(GAME_LEVEL::MASTER, 3), 3);
  EXPECT_EQ(klondike::RecycleLimit(GAME_LEVEL::HARD, 3), 2);
  // At HARD the limit does not bind, so 10 passes a limit of 2; at MASTER 2 of 2 is already used
  // up.
  EXPECT_TRUE(klondike::CanRecycle(GAME_LEVEL::HARD, 10, 2));
  EXPECT_FALSE(klondike::CanRecycle(GAME_LEVEL::MASTER, 2, 2));
  // Draw three wants at most one card left in the stock and waste; draw one ignores them.
  EXPECT_FALSE(klondike::IsTableWin(true, 0, 2));
  EXPECT_TRUE(klondike::IsTableWin(true, 0, 1));
  EXPECT_TRUE(klondike::IsTableWin(false, 0, 20));
  EXPECT_FALSE(klondike::IsTableWin(false, 1, 0));
}

TEST(SpiderRulesTest, NormalDealLaysFortyStockCardsAndThirtyEight) {
  std::vector<Card> list = NumberedDeal(3, CreateDeck(spider::SetShapes(false, kS, kH)));
  spider::Layout l = spider::LayOut(list, GAME_LEVEL::HARD);
  // 6 * 5 + 2 * 4 = 38 cards, which with five stock piles of 8 makes the 78 cards of six sets.
  const size_t sizes[8] = {5, 5, 5, 5, 5, 5, 4, 4};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(l.columns[size_t(c)].size(), sizes[c]);
  for (const auto& pile : l.stock) EXPECT_EQ(pile.size(), 8u);
  EXPECT_EQ(l.stock[0][0], list[0]);
  EXPECT_EQ(l.columns[0][0], list[40]);
}

TEST(SpiderRulesTest, EasyDealArrangesAKingToAceColumnAndLeavesPileZeroEmpty) {
  std::vector<Card> list = NumberedDeal(8, CreateDeck(spider::SetShapes(false, kS, kH)));
  // The sort has to come before LayOut, as it puts the King-to-Ace run where column 0 is dealt
  // from.
  spider::SortEasyModeCard(list);
  spider::Layout l = spider::LayOut(list, GAME_LEVEL::EASY);
  EXPECT_TRUE(l.stock[0].empty());
  // Column 0 holds its usual 5 cards and the 8 that stock pile 0 gives up, so the total stays 78.
  ASSERT_EQ(l.columns[0].size(), 13u);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(l.columns[0][size_t(i)].number, 13 - i);
  EXPECT_EQ(l.columns[1].size(), 5u);
  EXPECT_EQ(l.columns[7].size(), 4u);
}

TEST(SpiderRulesTest, MovePredicatesAndStockRule) {
  EXPECT_TRUE(spider::CheckValidCard(C(kS, 4), C(kS, 5), true));
  EXPECT_FALSE(spider::CheckValidCard(C(kS, 4), C(kS, 5), false));
  EXPECT_FALSE(spider::CheckValidCard(C(kH, 4), C(kS, 5), true));
  // Dropping a card ignores the suit, while CheckValidCard wants the same suit.
  EXPECT_TRUE(spider::CanDropOnCard(C(kH, 4), C(kS, 5)));
  EXPECT_TRUE(spider::CanDealStock(7, true));
  EXPECT_FALSE(spider::CanDealStock(8, true));
  EXPECT_TRUE(spider::CanDealStock(50, false));
}

TEST(FreecellRulesTest, CapacityAndCells) {
  EXPECT_EQ(freecell::GetMaxMoveCardCount(3, 0), 4);
  EXPECT_EQ(freecell::GetMaxMoveCardCount(1, 2), 8);
  // The result is the first count plus one, times a factor set by the second: 1 for 0, 4 for 2 and
  // 7 for 3. Doubling for each column would give 8 here, not 7.
  EXPECT_EQ(freecell::GetMaxMoveCardCount(0, 3), 7);
  EXPECT_EQ(freecell::GetMaxMoveCardCount(2, 2), 12);
  EXPECT_EQ(freecell::FreeCellCount(GAME_LEVEL::EASY), 4);
  EXPECT_EQ(freecell::FreeCellCount(GAME_LEVEL::HARD), 3);
  EXPECT_TRUE(freecell::IsAutoMoveCandidate(4, 3));
  EXPECT_FALSE(freecell::IsAutoMoveCandidate(6, 4));
  EXPECT_TRUE(freecell::IsCardSequenceTree(C(kS, 8), true, C(kH, 7), true));
  EXPECT_FALSE(freecell::IsCardSequenceTree(C(kS, 8), false, C(kH, 7), true));
}

TEST(FreecellRulesTest, MasterPatternThreeHidesTheBottomRow) {
  const std::vector<int>& pattern = freecell::MasterHidePattern(23);  // 23 mod 20 = 3
  freecell::Layout l = freecell::LayOut(NumberedDeal(23), &pattern);
  for (int c = 0; c < 8; ++c) {
    EXPECT_TRUE(l.face_down[size_t(c)][0]) << c;
    EXPECT_FALSE(l.face_down[size_t(c)].back()) << c;
  }
  // Comparing addresses shows that deals 0 and 20 share one stored pattern.
  EXPECT_EQ(&freecell::MasterHidePattern(0), &freecell::MasterHidePattern(20));
}

TEST(PyramidRulesTest, LayoutAndPairs) {
  std::vector<Card> deal = NumberedDeal(12);
  pyramid::Layout l = pyramid::LayOut(deal);
  // Slot p takes deal[51 - p], so the 28 slots use cards 51 down to 24 and the stock keeps 0 to
  // 23.
  EXPECT_EQ(l.slots[0], deal[51]);
  EXPECT_EQ(l.slots[27], deal[24]);
  ASSERT_EQ(l.stock.size(), 24u);
  EXPECT_EQ(l.stock.back(), deal[23]);  // the stock's top card, drawn first
  // Six rows lie above row 7, holding 1 + 2 + ... + 6 = 21 slots.
  EXPECT_EQ(pyramid::SlotIndex(7, 0), 21);
  EXPECT_TRUE(pyramid::IsClearPair(C(kC, 12), C(kH, 1)));
  EXPECT_TRUE(pyramid::IsClearPair(C(kC, 7), C(kH, 6)));
  EXPECT_FALSE(pyramid::IsClearPair(C(kC, 6), C(kH, 6)));
  // The bottom row is open whatever the two flags say; higher up, one side alone does not free a
  // slot.
  EXPECT_TRUE(pyramid::IsUnlockSlot(7, true, true));
  EXPECT_FALSE(pyramid::IsUnlockSlot(3, false, true));
  EXPECT_FALSE(pyramid::CanRecycle(GAME_LEVEL::MASTER, 2, 2));
}

}  // namespace
}  // namespace cardrules
