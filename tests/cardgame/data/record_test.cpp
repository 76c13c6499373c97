/*
 * Exercises the record of a deal in progress: score, combos, item use, retries, win conditions and
 * event coins. Several calls take a deal context whose game type, control state and tutorial flag
 * decide whether a change counts. Results come back as return values, such as a clamped score or
 * an optional number to announce, and the tests compare these with the stored data. State builds
 * up within a test, so the order of calls matters.
 */
#include "cardgame/data/cg_play_record.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/random.h"
#include "foundation/date_time.h"
#include "foundation/records_events.h"
#include "foundation/records_missions.h"
#include "foundation/records_rewards.h"
#include "foundation/user_play_data.h"

using namespace cardstead;

namespace {

// The combo card and event coin tests get a refusal by changing one field of this context.
const CGDealContext kPlay{GAME_MODE::KLONDIKE, GAME_TYPE::GENERAL, CONTROL_STATE::PLAY, false};

TEST(PlayRecordTest, ScoreIsClampedAtZeroButTheHudHearsTheSignedChange) {
  CGPlayRecord record;
  record.SetScore(30, 30);
  auto change = record.AddScore(-50);
  // 30 - 50 would be -20, so the stored score stops at 0 while value keeps the full -50.
  EXPECT_EQ(change.score, 0);
  EXPECT_EQ(change.value, -50);
  EXPECT_EQ(record.data().score, 0);
  // Adds to the clamped 0; had -20 been kept, the sum would be -5.
  EXPECT_EQ(record.AddScore(15).score, 15);
  EXPECT_EQ(record.SetScore(-1, 4).score, 0);
}

TEST(PlayRecordTest, ComboCountsOutsideTutorialsAndChallengesAndIsAnnouncedInReadyOrPlay) {
  // From 1, adding 2 gives 3 where the combo counts and leaves 1 where it does not. POPUP counts
  // without announcing, so the two decisions are separate.
  struct Case {
    GAME_TYPE type;
    CONTROL_STATE state;
    bool tutorial;
    int combo;
    std::optional<int> announced;
  } cases[] = {
      {GAME_TYPE::GENERAL, CONTROL_STATE::PLAY, false, 3, 3},
      {GAME_TYPE::GENERAL, CONTROL_STATE::READY, false, 3, 3},
      {GAME_TYPE::GENERAL, CONTROL_STATE::POPUP, false, 3, std::nullopt},
      {GAME_TYPE::CHALLENGE, CONTROL_STATE::PLAY, false, 1, std::nullopt},
      {GAME_TYPE::GENERAL, CONTROL_STATE::PLAY, true, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    CGPlayRecord record;
    record.SetComboCount(1);
    EXPECT_EQ(record.AddComboCount(2, {GAME_MODE::SPIDER, c.type, c.state, c.tutorial}), c.announced);
    EXPECT_EQ(record.data().combo, c.combo);
  }
}

TEST(PlayRecordTest, ComboCardsRunOutTogetherAndARepeatRestartsTheTimer) {
  CGComboCards combo;
  // Unlike the combo count, a combo card is refused in READY.
  EXPECT_FALSE(combo.Add(1, {GAME_MODE::KLONDIKE, GAME_TYPE::GENERAL, CONTROL_STATE::READY, false}));
  EXPECT_FALSE(combo.Add(1, {GAME_MODE::KLONDIKE, GAME_TYPE::GENERAL, CONTROL_STATE::PLAY, true}));
  ASSERT_TRUE(combo.Add(1, kPlay));
  ASSERT_TRUE(combo.Add(2, kPlay));
  // Both cards drop from 10 seconds to 6.
  EXPECT_TRUE(combo.Update(4.0f, CONTROL_STATE::PLAY).empty());
  EXPECT_TRUE(combo.Update(4.0f, CONTROL_STATE::PAUSE).empty());  // timers wait outside PLAY
  EXPECT_FLOAT_EQ(combo.Find(1)->timeLeft, 6.0f);
  ASSERT_TRUE(combo.Add(1, kPlay));  // again: one entry, newest last, full time
  ASSERT_EQ(combo.list().size(), 2u);
  EXPECT_EQ(combo.list().back().id, 1);
  EXPECT_FLOAT_EQ(combo.list().back().timeLeft, 10.0f);
  ASSERT_TRUE(combo.Add(3, kPlay));
  // Card 2 has exactly 6 seconds left and expires on reaching zero; cards 1 and 3 drop from 10 to
  // 4.
  EXPECT_EQ(combo.Update(6.0f, CONTROL_STATE::PLAY), std::vector<int>{2});
  // Two cards with the same time left leave in the same frame, the card behind them runs on.
  ASSERT_TRUE(combo.Add(4, kPlay));
  // Cards 1 and 3 have 4 seconds left and card 4 has the full 10, so one step of 10 ends all
  // three. The ids come back in list order.
  EXPECT_EQ(combo.Update(10.0f, CONTROL_STATE::PLAY), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(combo.list().empty());
}

TEST(PlayRecordTest, CompletingAComboCardGivesAStarOnlyForALiveOne) {
  CGPlayRecord record;
  UserPlayData stats;
  UserDailyMissionData missions;
  record.comboCards.Add(7, kPlay);
  EXPECT_EQ(record.CompleteComboCard(8, GAME_MODE::KLONDIKE, &stats, &missions), std::nullopt);
  // Returns the star count and ends the card, which is why the same id gives nothing the next
  // time.
  EXPECT_EQ(record.CompleteComboCard(7, GAME_MODE::KLONDIKE, &stats, &missions), 1);
  EXPECT_EQ(record.CompleteComboCard(7, GAME_MODE::KLONDIKE, &stats, &missions), std::nullopt);
  EXPECT_EQ(record.data().star, 1);
  EXPECT_EQ(stats.k_comboComplete, 1);
  record.comboCards.Add(9, kPlay);
  // Clear hands back the ids of the cards it drops, here the one still running.
  EXPECT_EQ(record.comboCards.Clear(), std::vector<int>{9});
}

TEST(PlayRecordTest, ItemsAreNotCountedWhileTheTimedFreeItemRuns) {
  UserWinBoxData box;
  // A tick is 100 nanoseconds, so 10'000'000 make a second and this end lies 600 seconds ahead.
  box.hintEndDateTime = {Clock::UtcNowTicks() + 600LL * 10'000'000, DateTimeKind::Utc};
  box.undoEndDateTime = {Clock::UtcNowTicks() - 10'000'000, DateTimeKind::Utc};  // over
  // The local clock goes with the Local kind; mixing clock and kind would shift the end by the
  // time zone offset.
  box.magicEndDateTime = {Clock::LocalNowTicks() + 600LL * 10'000'000, DateTimeKind::Local};
  // False even though the hint's end time is still ahead, so this result cannot be read as a free
  // hint running.
  EXPECT_FALSE(box.HaveTimeItem(ITEM_TYPE::HINT));
  CGPlayRecord record;
  record.AddItemHint(1, box);
  record.AddItemUndo(1, box);
  record.AddItemMagic(1, box);
  EXPECT_EQ(record.data().itemHint, 0);
  EXPECT_EQ(record.data().itemUndo, 1);
  EXPECT_EQ(record.data().itemMagic, 0);
  // With no end times set, the use is counted in full.
  UserWinBoxData none;
  record.AddItemHint(2, none);
  EXPECT_EQ(record.data().itemHint, 2);
}

TEST(PlayRecordTest, RetryKeepsTheDealAndANewDealKeepsOnlyTheWinCondition) {
  CGPlayRecord record;
  CGRecordData& d = record.data();
  // Before the first Init the recycle limit is already 2, but there is no game key.
  EXPECT_EQ(d.flipCountMax, 2);
  EXPECT_FALSE(d.gameKey);
  record.SetGameShuffleNumber(321);
  record.AddGetGoldCardCount(2);
  record.SetCardFlipCountMax(3);
  record.SetGameWinInfo(CGGameWinInfo{GAME_WIN::SCORE, 500, {}});
  record.SetScore(40, 40);
  record.AddTreasure(1);
  record.AddCardMoveCount(5);
  record.AddCardFlipCount(1);
  record.SetGameClear(true);
  // true means a retry: it raises the retry count and clears the progress, but leaves the shuffle
  // number, gold cards, recycle limit and win condition.
  d.Init(true);
  // Copied, because the next Init replaces the key inside d.
  const std::string first_key = *d.gameKey;
  // A version 4 GUID in lower case: the third group starts with 4, the fourth with 8, 9, a or b.
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(first_key, guid));
  EXPECT_EQ(d.retryCount, 1);
  EXPECT_EQ(d.gameShuffleNumber, 321);
  EXPECT_EQ(d.getGoldCardCount, 2);
  EXPECT_EQ(d.flipCountMax, 3);
  ASSERT_TRUE(d.winInfo);
  // Without the reset this sum would be 40 + 5 + 1 + 1 = 47.
  EXPECT_EQ(d.score + d.moveCount + d.flipCount + d.treasureBox.treasureBoxGet, 0);
  EXPECT_FALSE(d.isGameClear);

  d.Init(false);
  EXPECT_NE(*d.gameKey, first_key);
  EXPECT_EQ(d.retryCount, 0);
  EXPECT_EQ(d.gameShuffleNumber, 0);
  EXPECT_EQ(d.getGoldCardCount, 0);
  EXPECT_EQ(d.flipCountMax, 2);
  ASSERT_TRUE(d.winInfo);
  EXPECT_EQ(d.winInfo->winVal, 500);
}

TEST(PlayRecordTest, RecycleLimitAndWinConditions) {
  CGPlayRecord record;
  // Limits below 1 are raised to 1; larger ones are kept.
  const std::pair<int, int> limits[] = {{1, 1}, {0, 1}, {-3, 1}, {2, 2}, {4, 4}};
  for (auto [n, limit] : limits) {
    record.SetCardFlipCountMax(n);
    EXPECT_EQ(record.data().flipCountMax, limit);
  }
  // With no win condition set, the deal is neither won nor failed by one.
  EXPECT_FALSE(record.IsGameWinCheck());
  EXPECT_FALSE(record.IsGameWinFail());
  record.SetGameWinInfo(CGGameWinInfo{GAME_WIN::SCORE, 100, {}});
  record.SetScore(99, 0);
  EXPECT_FALSE(record.IsGameWinCheck());
  // One point short reads as failed; reaching the target exactly is a win.
  EXPECT_TRUE(record.IsGameWinFail());
  record.SetScore(100, 0);
  EXPECT_TRUE(record.IsGameWinCheck());
  // A target of 0 does not count as met, although the score is still 100.
  record.SetGameWinInfo(CGGameWinInfo{GAME_WIN::SCORE, 0, {}});
  EXPECT_FALSE(record.IsGameWinCheck());

  std::vector<CGCardData> cards;
  for (int s = 0; s < 4; ++s)
    for (int n = 1; n <= 13; ++n) cards.push_back({int(cards.size()) + 1, CGCARD_SHAPE(s), n});
  cards.push_back({53, CGCARD_SHAPE::HEART, 5});  // a second five of hearts is not marked
  // Shape MAX matches any suit, so number 1 marks the four aces, ids 1, 14, 27 and 40. The five of
  // hearts is 2 * 13 + 5 = 31. Ids follow the order of the conditions, so 31 comes after 40.
  record.SetGameWinInfo(CGGameWinInfo{
      GAME_WIN::CARD_CLEAR, 0, {{0, CGCARD_SHAPE::MAX, 1}, {0, CGCARD_SHAPE::HEART, 5}}});
  EXPECT_EQ(record.GameWinCardSetting(cards), (std::vector<int>{1, 14, 27, 40, 31}));
}

TEST(PlayRecordTest, EventCoinChanceOncePerCardWithinTheDealCap) {
  UserSeasonEvent season;
  season.limitEventCoinCount = 0;  // no cap
  // At 100 percent the draw is certain, so a refusal below cannot be mistaken for a lost draw.
  season.eventCoinPercent.Set(GAME_MODE::KLONDIKE, 100);
  using Card = CGPlayRecord::EventCoinCard;
  CGPlayRecord record;
  // Every refusal leaves the card's chance untouched.
  const CGDealContext challenge{GAME_MODE::KLONDIKE, GAME_TYPE::CHALLENGE, CONTROL_STATE::PLAY, false};
  const CGDealContext paused{GAME_MODE::KLONDIKE, GAME_TYPE::GENERAL, CONTROL_STATE::PAUSE, false};
  const CGDealContext tutorial{GAME_MODE::KLONDIKE, GAME_TYPE::GENERAL, CONTROL_STATE::PLAY, true};
  EXPECT_FALSE(record.CheckEventCoin(challenge, Card{}, season, true).marked);
  EXPECT_FALSE(record.CheckEventCoin(paused, Card{}, season, true).marked);
  EXPECT_FALSE(record.CheckEventCoin(tutorial, Card{}, season, true).marked);
  EXPECT_FALSE(record.CheckEventCoin(kPlay, Card{true}, season, true).marked);
  EXPECT_FALSE(record.CheckEventCoin(kPlay, Card{false, false, true}, season, true).marked);
  EXPECT_FALSE(record.CheckEventCoin(kPlay, Card{}, season, false).marked);
  for (int i = 0; i < 20; ++i) {
    // The fourth flag delays the coin by one second and has no effect on winning it.
    auto chance = record.CheckEventCoin(kPlay, Card{false, false, false, i == 0}, season, true);
    ASSERT_TRUE(chance.won);
    EXPECT_FLOAT_EQ(chance.delay, i == 0 ? 1.0f : 0.0f);
  }
  EXPECT_EQ(record.data().eventCoin, 20);
  season.limitEventCoinCount = 20;
  // The 20 coins already won reach the cap of 20.
  EXPECT_FALSE(record.CheckEventCoin(kPlay, Card{}, season, true).marked);
  season.limitEventCoinCount = 21;
  season.eventCoinPercent.Set(GAME_MODE::KLONDIKE, 0);
  // A cap of 21 leaves room for one more, so the card's chance is spent (marked) even though 0
  // percent cannot win.
  auto lost = record.CheckEventCoin(kPlay, Card{}, season, true);
  EXPECT_TRUE(lost.marked);
  EXPECT_FALSE(lost.won);
  EXPECT_EQ(UserSeasonEvent{}.GetEventCoinPercent(GAME_MODE::SPIDER), 20);
  EXPECT_EQ(UserSeasonEvent{}.GetEventCoinPercent(GAME_MODE::FREECELL), 14);
  EXPECT_EQ(UserSeasonEvent{}.GetEventCoinPercent(GAME_MODE::NONE), 10);
}

}  // namespace
