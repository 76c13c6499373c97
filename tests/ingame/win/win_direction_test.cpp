/*
 * Drives the win and fail shows directly through WinDirection, without the HUD routine that
 * normally picks one. Each test deals a table, starts one kind of show on the game's own card list
 * and checks which cards move, in what order and where they end up. Timing is checked by stepping
 * single frames of 1/60 s, so the expected counts depend on how a delay rounds to whole frames.
 * Stopping a show early is covered too: motion has to end and pooled butterflies have to go back
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/objectpool/object_pool_manager.h"
#include "ingame/c_butterfly.h"
#include "win_scene.h"

namespace cardstead::testing_win {
namespace {

// Short card name for comparisons, suit letter then rank: shape 3 with number 13 gives "S13". The
// shape indexes "CDHS", so it must be 0 to 3.
std::string Name(const CGCardBase* c) { return std::string(1, "CDHS"[int(c->cardShape())]) + std::to_string(c->cardNumber()); }

// Counts the cards in motion; a null entry adds 0.
int Running(const WinDirection::CardList& cards) {
  int n = 0;
  for (auto& c : cards) n += c && c->isEffectRunning();
  return n;
}

TEST(WinDirectionAni, FortyNineCardsGoIntoTheSlotsInSuitAndRankStepsTheRestStayFaded) {
  WinScene s;
  s.Deal(GAME_LEVEL::EASY);
  WinDirection* d = s.direction();
  // Every card is faded out first, so an alpha of 1 below can only come from SetCard, and the
  // cards past the slots show that they were left alone.
  s.game->SetAllCardAlpha(0, false);
  d->SetCard(s.game->cardListAll, GAME_MODE::KLONDIKE, WIN_DIRECTION_KIND::ANI);
  const auto order = WinDirection::AniOrder(s.game->cardListAll, GAME_MODE::KLONDIKE);
  ASSERT_EQ(order.size(), 52u) << "a full deck comes out with every card once";
  // The names fit a walk in which suit and rank both advance by one a card, suits in the order C,
  // D, S, H: index 12 is back at C with rank 13, index 13 is D with the rank wrapped to 1. As 4
  // and 13 share no factor, such a walk meets all 52 cards once.
  EXPECT_EQ(Name(order[0].get()) + Name(order[1].get()) + Name(order[2].get()) + Name(order[3].get()) +
                Name(order[4].get()) + Name(order[12].get()) + Name(order[13].get()),
            "C1D2S3H4C5C13D1");
  for (size_t i = 0; i < order.size(); ++i) {
    CGCardBase* card = order[i].get();
    // Cards 0 to 23 go to _in, 24 to 48 to _out[0] to _out[24], and 49 to 51 have no slot.
    engine::Transform* slot = i < 24 ? d->_in[i] : i < 49 ? d->_out[i - 24] : nullptr;
    if (slot) {
      EXPECT_EQ(card->transform().parent(), slot) << i;
      EXPECT_FLOAT_EQ(card->cardAlpha(), 1) << i;
      EXPECT_TRUE(card->isCardFront()) << i;
    } else {
      EXPECT_FLOAT_EQ(card->cardAlpha(), 0) << "card " << i << " is past the slots";
    }
  }
  // The two ends lie 380 apart over 19 steps, which is 20 a step if they are evenly spaced.
  EXPECT_EQ(WinDirection::_depth_2[0], 150);
  EXPECT_EQ(WinDirection::_depth_2[19], 530);
}

TEST(WinDirectionAni, SpiderLaysTheLowestObjectIdsAndSortsItsOwnList) {
  WinScene s;
  s.Deal(GAME_LEVEL::EASY);
  // Ids reversed so the order differs from the deal's.
  const int n = int(s.game->cardListAll.size());
  // With 52 cards the ids run from 1000 down to 949, so the card dealt last has to come first
  // after sorting.
  for (int i = 0; i < n; ++i) s.game->cardListAll[size_t(i)]->SetCardId(1000 - i);
  s.direction()->SetCard(s.game->cardListAll, GAME_MODE::SPIDER, WIN_DIRECTION_KIND::ANI);
  EXPECT_TRUE(std::is_sorted(s.game->cardListAll.begin(), s.game->cardListAll.end(),
                             [](const auto& a, const auto& b) { return a->cardId() < b->cardId(); }));
  EXPECT_EQ(s.game->cardListAll[0]->transform().parent(), s.direction()->_in[0]);
  // Index 48 takes the last slot, 48 - 24 = 24; the card after it gets none.
  EXPECT_EQ(s.game->cardListAll[48]->transform().parent(), s.direction()->_out[24]);
  EXPECT_NE(s.game->cardListAll[49]->transform().parent(), s.direction()->_out[24]);
}

TEST(WinDirectionShower, KingsFirstOneCardPerDelayOfFrameTimes) {
  struct Case {
    GAME_MODE mode;
    int framesPerCard;  // 0.05 s or 0.025 s of 1/60 s frames
  };
  // At 60 frames a second 0.05 s is exactly 3 frames, while 0.025 s is 1.5 frames and so rounds up
  // to 2.
  for (const Case c : {Case{GAME_MODE::KLONDIKE, 3}, Case{GAME_MODE::SPIDER, 2}}) {
    for (bool rain : {true, false}) {
      WinScene s;
      s.Deal(GAME_LEVEL::EASY);
      s.game->SetGameMode(c.mode);
      auto& cards = s.game->cardListAll;
      WinDirection* d = s.direction();
      if (rain)
        d->StartRainShower(cards);
      else
        d->StartJumpDisappear(cards);
      std::vector<std::string> started;
      for (int frame = 0; frame < 4 * c.framesPerCard; ++frame) {
        // Cards are remembered by name once seen moving, so one whose motion ends early still
        // counts as started.
        for (auto& card : cards)
          if (card->isEffectRunning() && std::find(started.begin(), started.end(), Name(card.get())) == started.end())
            started.push_back(Name(card.get()));
        // The first card starts before any step. With 3 frames a card, frames 0 to 2 expect 1,
        // frame 3 expects 2 and frame 11 expects 4, which are just the four kings.
        EXPECT_EQ(int(started.size()), frame / c.framesPerCard + 1) << "frame " << frame << " rain " << rain;
        s.engine.Step(1);
      }
      for (const std::string& name : started) EXPECT_EQ(name.substr(1), "13");
      d->StopDirection();
      EXPECT_EQ(Running(cards), 0) << "stopping ends every card's motion";
      EXPECT_FALSE(rain ? d->rainShowerProc.running() : d->jumpDisappearProc.running());
    }
  }
}

TEST(WinDirectionButterFly, TwentySixPairsEndAfterTwentyFiveFlightsAndASkipReturnsEachOnce) {
  for (bool skip : {false, true}) {
    WinScene s;
    s.Deal(GAME_LEVEL::EASY);
    auto& cards = s.game->cardListAll;
    WinDirection* d = s.direction();
    d->StartButterFly(cards);
    // 52 cards make 26 pairs, and the end is counted at 25 flights, one less than the pairs.
    EXPECT_EQ(d->descCount, 25);
    EXPECT_EQ(d->butterFlyList.size(), 1u) << "the first starts at once";
    s.Run(0.5f);
    // Copies the references before the show goes on or is stopped, so the same butterflies can be
    // examined after StopDirection whatever it does to the list.
    std::vector<engine::Ref<CButterFly>> flies = d->butterFlyList;
    if (!skip) {
      s.Run(4.0f);
      EXPECT_EQ(d->butterFlyList.size(), 26u);
      EXPECT_GE(d->currentCount, 25);
      EXPECT_FALSE(d->butterFlyProc.running());
      for (auto& fly : d->butterFlyList) {
        ASSERT_TRUE(fly);
        EXPECT_EQ(fly->poolReturns(), 1);
      }
      for (auto& c : cards) EXPECT_FLOAT_EQ(c->cardAlpha(), 0);
      continue;
    }
    // The skip has to land mid-show, with several butterflies out and others still to start;
    // otherwise it would prove nothing.
    ASSERT_GT(flies.size(), 5u);
    ASSERT_LT(flies.size(), 26u);
    d->StopDirection();
    s.Run(3.0f);
    for (auto& fly : flies) {
      ASSERT_TRUE(fly);
      // Exactly 1 catches both a butterfly that is never returned and one returned by the stop and
      // again by its own ending.
      EXPECT_EQ(fly->poolReturns(), 1);
      EXPECT_FALSE(fly->inFlight());
    }
    for (auto& c : cards) EXPECT_EQ(c->gameObject()->GetComponentInParent<CButterFly>(), nullptr) << "back off the wings";
  }
}

TEST(WinDirectionFailDrop, LowestCardFirstHigherRankFirstAtTheSameHeight) {
  WinScene s;
  s.Deal(GAME_LEVEL::EASY);
  auto& cards = s.game->cardListAll;
  // Two cards at one height: the higher rank must go first.
  CGCardBase* low = s.Card("C2");
  CGCardBase* high = s.Card("S9");
  // Flat under the manager, as the hand-off lays them before a show.
  for (auto& c : cards) {
    c->transform().SetParent(&s.manager->transform(), true);
    c->SetPosition({0, 5, 0});
  }
  // Both sit at y -3 while the rest stay at 5, so height puts these two first and rank 9 against 2
  // decides between them.
  low->SetPosition({0, -3, 0});
  high->SetPosition({0, -3, 0});
  s.direction()->StartFailDrop(cards);
  ASSERT_EQ(s.direction()->wholeCardList.size(), cards.size());
  EXPECT_EQ(s.direction()->wholeCardList[0].get(), high);
  EXPECT_EQ(s.direction()->wholeCardList[1].get(), low);
  // No frame has been stepped yet: the first card falls from within StartFailDrop itself.
  EXPECT_TRUE(high->isEffectRunning());
  EXPECT_FALSE(low->isEffectRunning());
  // Klondike's 0.015 s is under a frame: one card a frame.
  s.engine.Step(1);
  EXPECT_TRUE(low->isEffectRunning());
  EXPECT_FALSE(s.direction()->_root->activeSelf());
}

}  // namespace
}  // namespace cardstead::testing_win
