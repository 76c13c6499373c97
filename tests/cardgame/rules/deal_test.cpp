/*
 * Pins down how a deal number becomes a card order: the random generator, the shuffle it drives,
 * the numbered deals and the reordering for easy decks. The expected values are exact, because a
 * deal number must give the same cards every time. A change in the number or order of random draws
 * would show up here as different columns.
 */
#include "cardgame/rules/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cardgame/rules/freecell_rules.h"

namespace cardrules {
namespace {

TEST(CGRandomTest, FirstValueOfSeedOneIs41AndStaysBelow32768) {
  CGRandom r(1);
  EXPECT_EQ(r.Next(), 41);
  // A negative seed must still give values from 0 to 32767, since the shuffle uses them to pick
  // indices.
  CGRandom big(-7);
  for (int i = 0; i < 1000; ++i) {
    int v = big.Next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

TEST(ShuffleTest, DrawsOneValueForEveryIndexIncludingZero) {
  // With a single item the shuffle still draws once, so the generator moves on by one step.
  std::vector<int> one = {5};
  ShuffleCardDataList(one, 1);
  EXPECT_EQ(one, std::vector<int>{5});
  // Two items: i = 1 uses the first value (41 % 2 = 1, no swap), i = 0 the second.
  std::vector<int> two = {1, 2};
  ShuffleCardDataList(two, 1);
  EXPECT_EQ(two, (std::vector<int>{1, 2}));
}

TEST(NumberedDealTest, DealOneLaysTheKnownFreecellColumns) {
  freecell::Layout layout = freecell::LayOut(NumberedDeal(1), nullptr);
  constexpr auto C = CGCARD_SHAPE::CLOVER, D = CGCARD_SHAPE::DIAMOND, H = CGCARD_SHAPE::HEART, S = CGCARD_SHAPE::SPADE;
  const Card bottom[8] = {{D, 11}, {D, 2}, {H, 9}, {C, 11}, {D, 5}, {H, 7}, {C, 7}, {H, 5}};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(layout.columns[size_t(c)][0], bottom[c]) << "column " << c;
  const std::vector<Card> column0 = {{D, 11}, {D, 13}, {S, 2}, {C, 4}, {S, 3}, {D, 6}, {S, 6}};
  EXPECT_EQ(layout.columns[0], column0);
  EXPECT_EQ(NumberedDeal(1), NumberedDeal(1));
}

TEST(NumberedDealTest, BadNumbersAreReplacedByDraws) {
  for (int bad : {kExcludedDealNumber, 0, 32001, -5}) {
    // The first draw is itself the excluded number, so a replacement has to be checked again
    // before it is taken; 777 is the second draw. Numbers from 1 to 32000 are in range.
    std::vector<int> draws = {kExcludedDealNumber, 777};
    size_t next = 0;
    EXPECT_EQ(NormalizeDealNumber(bad, [&] { return draws[next++]; }), 777) << bad;
  }
  EXPECT_EQ(NormalizeDealNumber(32000, [] { return 1; }), 32000);
}

TEST(SortTest, SortsByNumberThenSuit) {
  std::vector<Card> deck = StandardDeck();
  SortCardDataList(deck);
  // Sorted, a card sits at (number - 1) * 4 + suit, with suits in the order C, D, H, S: the two of
  // clovers is at 4.
  EXPECT_EQ(deck[0], (Card{CGCARD_SHAPE::CLOVER, 1}));
  EXPECT_EQ(deck[3], (Card{CGCARD_SHAPE::SPADE, 1}));
  EXPECT_EQ(deck[4], (Card{CGCARD_SHAPE::CLOVER, 2}));
  EXPECT_EQ(deck[51], (Card{CGCARD_SHAPE::SPADE, 13}));
}

TEST(EasyOrderTest, PlacesCardsInLineOrderAndMatchesSpiderByNumber) {
  std::vector<Card> list = StandardDeck();
  std::vector<Card> line = NumberedDeal(5);
  ApplyEasyDeckOrder(list, line, false);
  EXPECT_EQ(list, line);
  // Number-only matching takes the last card of that number each time.
  std::vector<Card> spider = CreateDeck({CGCARD_SHAPE::SPADE, CGCARD_SHAPE::HEART});
  ApplyEasyDeckOrder(spider, {{CGCARD_SHAPE::CLOVER, 1}, {CGCARD_SHAPE::CLOVER, 1}}, true);
  // The line's CLOVER is ignored. The heart Ace comes later in the deck, so it is taken first and
  // the spade Ace second; cards the line does not name stay in the list.
  EXPECT_EQ(spider[0], (Card{CGCARD_SHAPE::HEART, 1}));
  EXPECT_EQ(spider[1], (Card{CGCARD_SHAPE::SPADE, 1}));
  EXPECT_EQ(spider.size(), 26u);
}

TEST(NumbersTest, BucketsAndStoredDealNumbers) {
  struct Case {
    int rate, bucket;
  } cases[] = {{0, 0}, {1, 0}, {10, 0}, {11, 1}, {60, 5}, {61, 6}, {100, 9}};
  for (auto c : cases) EXPECT_EQ(WinRateBucket(c.rate), c.bucket) << c.rate;
  EXPECT_EQ(StoredDealFile(15123), 1);
  EXPECT_EQ(StoredDealLine(15123), 5123);
  EXPECT_FALSE(IsStoredDealNumber(15123));
  EXPECT_TRUE(IsStoredDealNumber(500999));
  EXPECT_FALSE(IsStoredDealNumber(510000));
  EXPECT_FALSE(IsStoredDealNumber(999));
}

}  // namespace
}  // namespace cardrules
