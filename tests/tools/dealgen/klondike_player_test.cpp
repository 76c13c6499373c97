// The draw-three Klondike player of the win-rate model: its games follow from the seed alone,
// it wins an easy deal nearly always, and every game it wins is a line the rules table replays.
#include <gtest/gtest.h>

#include <vector>

#include "cardgame/rules/deal.h"
#include "klondike_player.h"
#include "klondike_solver.h"

namespace dealgen {
namespace {

using cardrules::Card;

KlondikePlayOptions DrawThree(bool master = false, int recycle_limit = 2) {
  KlondikePlayOptions o;
  o.draw_three = true;
  o.strong = true;
  o.master = master;
  o.recycle_limit = recycle_limit;
  return o;
}

bool SameLine(const std::vector<KlondikeStep>& a, const std::vector<KlondikeStep>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].from != b[i].from || a[i].index != b[i].index || a[i].to != b[i].to ||
        a[i].card.number != b[i].card.number || a[i].card.shape != b[i].card.shape)
      return false;
  return true;
}

// One seed, one game: played twice it makes the same moves; other seeds play other lines, which
// is what spreads a deal's rate between 0 and 100.
TEST(KlondikePlayerTest, AGameFollowsFromItsSeedAndSeedsVaryTheLines) {
  std::vector<Card> deal = cardrules::NumberedDeal(1);
  std::vector<std::vector<KlondikeStep>> lines;
  int wins = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    std::vector<KlondikeStep> first, again;
    bool won = PlayKlondike(deal, DrawThree(), seed, &first);
    EXPECT_EQ(PlayKlondike(deal, DrawThree(), seed, &again), won) << seed;
    EXPECT_TRUE(SameLine(first, again)) << seed;
    wins += won;
    lines.push_back(first);
  }
  int distinct = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    bool seen = false;
    for (size_t j = 0; j < i && !seen; ++j) seen = SameLine(lines[i], lines[j]);
    distinct += !seen;
  }
  EXPECT_GE(distinct, 6);
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, 12);  // deal 1 is won about half the time
  EXPECT_EQ(KlondikeWinRate(deal, DrawThree(), 7, 40), KlondikeWinRate(deal, DrawThree(), 7, 40));
}

// Numbered deal 4 is easy at draw three: the player wins it nearly every time.
TEST(KlondikePlayerTest, TheDrawThreePlayerWinsAnEasyDealNearlyAlways) {
  EXPECT_GE(KlondikeWinRate(cardrules::NumberedDeal(4), DrawThree(), 4, 40), 85);
}

// The player moves on the same rules table the solver's lines replay on; each won game, at HARD
// and at MASTER with one and three recycles, is a line that `VerifyKlondikeLine` accepts. (One
// recycle is hard: the player wins few of these games.)
TEST(KlondikePlayerTest, EveryWonGameIsALineTheRulesTableReplays) {
  struct Level {
    bool master;
    int recycles;
    int least_wins;
  } levels[] = {{false, -1, 10}, {true, 1, 1}, {true, 3, 10}};
  for (const Level& level : levels) {
    int wins = 0;
    for (int number = 1; number <= 30; ++number) {
      std::vector<Card> deal = cardrules::NumberedDeal(number);
      for (uint32_t seed = 1; seed <= 4; ++seed) {
        std::vector<KlondikeStep> line;
        if (!PlayKlondike(deal, DrawThree(level.master, level.recycles), seed * 31 + uint32_t(number), &line)) continue;
        ++wins;
        KlondikeOptions o;
        o.draw_three = true;
        o.recycle_limit = level.recycles;
        EXPECT_TRUE(VerifyKlondikeLine(deal, o, line)) << number << " seed " << seed << " master " << level.master;
      }
    }
    EXPECT_GE(wins, level.least_wins) << "master " << level.master << " recycles " << level.recycles;
  }
}

}  // namespace
}  // namespace dealgen
