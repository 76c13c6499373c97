/*
 * Checks the two text forms of stored deals by parsing them and by writing deals out and reading
 * them back. The easy form is lenient and drops or defaults what it cannot read, while the
 * Klondike form turns a malformed entry down as a whole.
 */
#include "cardgame/rules/deck_text.h"

#include <gtest/gtest.h>

#include "cardgame/rules/deal.h"

namespace cardrules {
namespace {

TEST(EasyDeckTextTest, ParsesLinesSkippingShortItemsAndBlankLines) {
  auto deals = GetParseCardDeckList(" C:1, D:13 ,x,H:7\r\n\n  \nS:x9,Q:4,S:12\n");
  ASSERT_EQ(deals.size(), 2u);
  constexpr auto C = CGCARD_SHAPE::CLOVER, D = CGCARD_SHAPE::DIAMOND, H = CGCARD_SHAPE::HEART, S = CGCARD_SHAPE::SPADE;
  EXPECT_EQ(deals[0], (std::vector<Card>{{C, 1}, {D, 13}, {H, 7}}));
  // A bad number reads 0; an unknown suit letter counts as CLOVER.
  EXPECT_EQ(deals[1], (std::vector<Card>{{S, 0}, {C, 4}, {S, 12}}));
}

TEST(EasyDeckTextTest, FormatRoundTrips) {
  std::vector<Card> deal = NumberedDeal(77);
  auto parsed = GetParseCardDeckList(FormatEasyDeckLine(deal));
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0], deal);
}

TEST(KlondikeDeckTextTest, EntriesRoundTripInTwoHalves) {
  std::vector<Card> a = NumberedDeal(3), b = NumberedDeal(4);
  std::string text = FormatKlondikeDeckEntry(a) + "@\n" + FormatKlondikeDeckEntry(b) + "@\n";
  // The slash follows the first 28 cards, the 1 + 2 + ... + 7 of the tableau, with no comma before
  // it.
  EXPECT_EQ(FormatKlondikeDeckEntry(a).find('/'), FormatEasyDeckLine({a.begin(), a.begin() + 28}).size());
  auto entries = SplitKlondikeDeckEntries(text);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(ParseKlondikeDeckEntry(entries[0]), a);
  EXPECT_EQ(ParseKlondikeDeckEntry(entries[1]), b);
}

TEST(KlondikeDeckTextTest, RejectsGarbledEntries) {
  // In turn: no slash, a number above 13, no colon, no number, and a number that is not one. The
  // easy form would read the last as 0.
  for (const char* bad : {"C:1,D:2", "C:1,D:14/H:3", "C:1,Dx2/H:3", "C:/H:3", "C:1,D:x/"})
    EXPECT_FALSE(ParseKlondikeDeckEntry(bad).has_value()) << bad;
  // An unknown suit letter still reads as CLOVER, as the format says.
  auto odd = ParseKlondikeDeckEntry("Z:5/S:6");
  ASSERT_TRUE(odd.has_value());
  EXPECT_EQ((*odd)[0], (Card{CGCARD_SHAPE::CLOVER, 5}));
}

}  // namespace
}  // namespace cardrules
