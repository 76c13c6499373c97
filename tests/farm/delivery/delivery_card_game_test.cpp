/*
 * Checks the card game's plain functions and the help countdown: dealing order, board layout, the
 * drawn deck, the test for a playable game and the text up to midnight. They take their counts,
 * owned ids and ticks as arguments; only the draw uses random numbers, which the test seeds.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "farm/delivery/delivery_card_game.h"
#include "farm/delivery/delivery_help_countdown.h"
#include "foundation/date_time.h"

using namespace cardstead::delivery_game;

TEST(DeliveryCardGame, CardsLandAlongAntiDiagonals) {
  // Six cards lie in rows of three, so the diagonals are 0, then 1 and 3, then 2 and 4, then 5.
  // Eight cards lie in rows of four.
  EXPECT_EQ(DealOrder(6), (std::vector<int>{0, 1, 3, 2, 4, 5}));
  EXPECT_EQ(DealOrder(8), (std::vector<int>{0, 1, 4, 2, 5, 3, 6, 7}));
  for (int n : {12, 16, 20, 24}) {
    const std::vector<int> order = DealOrder(n);
    ASSERT_EQ(static_cast<int>(order.size()), n) << "every card is dealt once";
    EXPECT_EQ(order.back(), n - 1) << "the last card lands last";
  }
}

TEST(DeliveryCardGame, BoardLayouts) {
  const auto six = LayoutFor(6);
  ASSERT_TRUE(six);
  EXPECT_EQ(six->columns, 3);
  const engine::Vector2 p4 = six->Position(4);  // second row, middle column
  EXPECT_FLOAT_EQ(p4.x, -182 + 178);
  EXPECT_FLOAT_EQ(p4.y, 114 - 237);
  const auto twentyFour = LayoutFor(24);
  ASSERT_TRUE(twentyFour);
  EXPECT_FLOAT_EQ(twentyFour->Position(23).y, 362 - 151 * 5) << "six rows of four";
  EXPECT_EQ(twentyFour->cardWidth, 96);
  EXPECT_FALSE(LayoutFor(10)) << "no layout: the previous one stays";
}

TEST(DeliveryCardGame, EachDrawnDesignLiesOnTwoCards) {
  // Eleven cards but ten designs, because 1001 appears twice.
  const std::vector<int> owned{1001, 1002, 1003, 2001, 2002, 2003, 2004, 1, 2, 3, 1001};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    for (int size : {6, 12, 20}) {
      const auto cards = GetCardList(size, owned);
      ASSERT_TRUE(cards);
      std::map<int, int> count;
      for (int id : *cards) ++count[id];
      EXPECT_EQ(static_cast<int>(count.size()), size / 2);
      for (const auto& [id, n] : count) EXPECT_EQ(n, 2) << id;
    }
  }
  EXPECT_FALSE(GetCardList(24, owned)) << "12 pairs need 12 distinct designs; 10 are owned";
}

TEST(DeliveryCardGame, AGameNeedsItsCardsAndEnoughDistinctDesigns) {
  const std::vector<int> ten{1001, 1002, 1003, 2001, 2002, 2003, 2004, 1, 2, 3};
  EXPECT_TRUE(CanPlayGame(12, 12, ten));
  EXPECT_FALSE(CanPlayGame(11, 12, ten)) << "one card short";
  EXPECT_FALSE(CanPlayGame(30, 24, ten)) << "12 pairs, 10 designs: refused before paying";
  // Six cards need three designs, and these five cards hold two.
  EXPECT_FALSE(CanPlayGame(30, 6, {1001, 1001, 1001, 2001, 2001})) << "duplicates count once";
}

TEST(DeliveryHelp, CountsDownToTheNextLocalMidnight) {
  using cardstead::delivery_help::MidnightCountdownText;
  struct Case {
    int hour, minute, second;
    const char* shown;
  };
  // At midnight itself a full day remains, not zero. The numbers are not padded, and a format may
  // leave out the seconds.
  for (const Case c : {Case{23, 59, 30, "0:0:30"}, {0, 0, 0, "24:0:0"}, {12, 30, 5, "11:29:55"}})
    EXPECT_EQ(MidnightCountdownText("{0}:{1}:{2}", cardstead::CivilToTicks(2026, 12, 28, c.hour, c.minute, c.second)), c.shown);
  EXPECT_EQ(MidnightCountdownText("Cards refill in {0}h {1}m", cardstead::CivilToTicks(2026, 12, 28, 22)), "Cards refill in 2h 0m");
}
