/*
 * Plays the matching game without any popup, feeding it simulated frames and counting its events.
 * The preview must end before a tap counts; after that, each pair is tapped, judged after a delay,
 * and then either found or turned back. Tries, the tap lock and the judging overlap in time, so
 * the waits between taps are part of what is tested.
 */
#include <gtest/gtest.h>

#include "farm/delivery/delivery_card_match.h"

using namespace cardstead::delivery_game;

namespace {

// Frames of simulated time; nothing here reads the clock.
void RunFor(CardMatchGame& game, float seconds) {
  // Advances in whole frames, so it can run slightly past the requested time. The 0.06 s waits in
  // the tests clear the 0.05 s tap lock.
  for (float t = 0; t < seconds; t += 1.0f / 60.0f) game.Advance(1.0f / 60.0f);
}

struct Recorded {
  int fails = 0, cleared = 0, misses = 0, matches = 0;
};

// The callbacks hold a reference to r, so it must outlive every Advance or Tap that may fire them.
CardMatchGame::Events Recorder(Recorded& r) {
  CardMatchGame::Events ev;
  ev.failDue = [&r] { ++r.fails; };
  ev.cleared = [&r] { ++r.cleared; };
  ev.missed = [&r](int, int) { ++r.misses; };
  ev.matched = [&r](int, int) { ++r.matches; };
  return ev;
}

// A started game past its first preview, ready for taps.
void StartPlaying(CardMatchGame& game, std::vector<int> designs, Recorded& r) {
  game.Start(std::move(designs), Recorder(r));
  game.ShowAllCard();
  EXPECT_FALSE(game.Tap(0)) << "no taps during the preview";
  RunFor(game, MatchTimes::kPreview + MatchTimes::kFlip + 0.05f);
  ASSERT_TRUE(game.IsCanPlay());
  for (int i = 0; i < game.Size(); ++i) ASSERT_FALSE(game.IsFront(i));
}

}  // namespace

TEST(DeliveryCardMatch, TapsPairsAndTheThirdTapDuringJudging) {
  CardMatchGame game;
  Recorded r;
  StartPlaying(game, {1, 1, 2, 2, 3, 3}, r);
  EXPECT_EQ(game.TryCount(), 3) << "one try per pair";

  ASSERT_TRUE(game.Tap(0));
  EXPECT_FALSE(game.Tap(2)) << "the 0.05 s lock after a tap";
  RunFor(game, 0.06f);
  game.Tap(0);
  EXPECT_EQ(game.SelectCard1(), 0) << "the first card again does nothing";
  RunFor(game, 0.06f);
  game.Tap(2);  // a miss: judged after 0.23 s
  // A miss costs its try at the second tap, before it is judged.
  EXPECT_EQ(game.TryCount(), 2);
  RunFor(game, 0.06f);
  game.Tap(4);
  EXPECT_EQ(game.SelectCard1(), 4) << "a third card while judging starts the next pair";
  RunFor(game, 0.06f);
  game.Tap(2);
  EXPECT_EQ(game.SelectCard1(), 4) << "a card being judged cannot be taken";
  // Only two waits of 0.06 s have passed since the second tap, less than the 0.23 s judging delay.
  EXPECT_EQ(r.misses, 0);

  RunFor(game, MatchTimes::kJudgeDelay);
  EXPECT_EQ(r.misses, 1);
  EXPECT_TRUE(game.IsFront(0) && game.IsFront(2)) << "the wrong pair plays its clip first";
  RunFor(game, MatchTimes::kWrongClip + MatchTimes::kFlip + 0.05f);
  EXPECT_FALSE(game.IsFront(0) || game.IsFront(2)) << "then turns back and is playable again";
  // Card 4 has stayed selected through the whole miss, so this tap completes its pair.
  game.Tap(5);  // with 4: a pair
  RunFor(game, 0.3f);
  EXPECT_EQ(r.matches, 1);
  EXPECT_TRUE(game.IsFound(4) && game.IsFound(5));
}

TEST(DeliveryCardMatch, TwoQuickMissesOpenOneFailDialogAndBoughtTriesPreviewTheBoard) {
  CardMatchGame game;
  Recorded r;
  StartPlaying(game, {1, 1, 2, 2, 3, 3, 4, 4}, r);
  game.Tap(0);
  RunFor(game, 0.06f);
  game.Tap(1);  // found
  RunFor(game, 0.3f);
  // The found pair cost no try, so the four tries for four pairs drop to two here.
  game.AddTryCount(-2);
  ASSERT_EQ(game.TryCount(), 2);

  // Cards 2 and 4 differ, as do 3 and 6. The second pair is tapped while the first is still being
  // judged, so both misses fall due close together.
  for (int card : {2, 4, 3, 6}) {  // two wrong pairs, each tap right after the lock
    ASSERT_TRUE(game.Tap(card));
    RunFor(game, 0.06f);
  }
  EXPECT_EQ(game.TryCount(), 0);
  EXPECT_FALSE(game.Tap(5)) << "no tries, no taps";
  RunFor(game, 1.0f);
  EXPECT_EQ(r.fails, 1);

  game.FailDialogClosed(true);
  EXPECT_EQ(game.TryCount(), 5);
  EXPECT_TRUE(game.IsShowAllTime());
  EXPECT_TRUE(game.IsFound(0) && game.IsFound(1)) << "found pairs stay gone";
  EXPECT_TRUE(game.IsFront(7));
  RunFor(game, MatchTimes::kPreview + MatchTimes::kFlip + 0.05f);
  EXPECT_TRUE(game.IsCanPlay());
  EXPECT_FALSE(game.IsFront(7));
  game.Tap(0);
  EXPECT_EQ(game.SelectCard1(), -1) << "a found card is out of play";
  RunFor(game, 0.06f);
  EXPECT_TRUE(game.Tap(2));
  EXPECT_EQ(game.SelectCard1(), 2) << "the missed cards are back in play";
  EXPECT_EQ(r.fails, 1);
}

TEST(DeliveryCardMatch, FindingEveryPairClearsOnce) {
  CardMatchGame game;
  Recorded r;
  StartPlaying(game, {5, 6, 6, 5, 7, 7}, r);
  // Each pair begins 0.06 s after the one before is complete, without waiting for it to be judged.
  for (auto [a, b] : {std::pair{0, 3}, {1, 2}, {4, 5}}) {
    game.Tap(a);
    RunFor(game, 0.06f);
    game.Tap(b);
    RunFor(game, 0.06f);
  }
  RunFor(game, 0.5f);
  EXPECT_TRUE(game.IsCleared());
  EXPECT_EQ(game.MatchCount(), 3);
  EXPECT_EQ(game.TryCount(), 3);
  EXPECT_EQ(r.cleared, 1);
}

TEST(DeliveryCardMatch, PlayDialogCountsDownHalfwayThenToThePaidCount) {
  struct Case {
    float t;
    int shown;
  };
  // Paying 12 of 20 counts half of it, 6, evenly over the first 0.5 s: 17 at 0.25 s and 14 at 0.5
  // s. After that it jumps to the final 8.
  for (const Case c : {Case{0.0f, 20}, {0.25f, 17}, {0.5f, 14}, {0.51f, 8}, {2.0f, 8}})
    EXPECT_EQ(PlayCountdownValue(20, 12, c.t), c.shown) << c.t;
}

TEST(DeliveryCardMatch, StarsPayOnlyWhenTenAreThere) {
  int stars = 10;
  EXPECT_TRUE(PayStars(stars));
  EXPECT_EQ(stars, 0);
  stars = 9;
  EXPECT_FALSE(PayStars(stars)) << "the lack-of-stars box opens instead";
  EXPECT_EQ(stars, 9);
}
