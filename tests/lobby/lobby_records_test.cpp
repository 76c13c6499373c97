/*
 * Checks the player's challenge record and an icon lookup as plain data, without engine, scene or
 * clock. The current time and the player's id go in as arguments, so each case is fixed by its own
 * numbers. The challenge record keeps two round slots and an index to the current one, and a board
 * reply fills the slot that was not in use.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/data_manager.h"
#include "foundation/records_game.h"
#include "online/protocol/api_records.h"

using namespace cardstead;

// A stored time of 0 means that no wait is set, so it is kept although it is smaller than now.
// Otherwise the limit is inclusive: at exactly now the wait is dropped, one tick earlier it is
// not.
TEST(LobbyRecords, ARewardWaitIsDroppedOnceItsTimeIsReached) {
  constexpr int64_t now = 1'000'000;
  struct Case {
    int64_t fxTime;
    bool dropped;
  };
  for (const Case& c : {Case{0, false}, Case{now + 1, false}, Case{now, true}, Case{now - 1, true}}) {
    SCOPED_TRACE(c.fxTime);
    UserChallenge record;
    record.isExistRewardFxTime = c.fxTime;
    record.isExistRewardFx = true;
    EXPECT_EQ(record.ShowCompleteRewardFx(now), c.dropped);
    // Flag and time change together: both are cleared on a drop, and both stay as they were when
    // the method returns false.
    EXPECT_EQ(record.isExistRewardFx, !c.dropped);
    EXPECT_EQ(record.isExistRewardFxTime, c.dropped ? 0 : c.fxTime);
  }
}

TEST(LobbyRecords, ANewRoundTakesTheOtherSlotAndOnlyANamedEntrysNumbers) {
  UserRankBoard mine;
  mine.BID = "B";
  mine.UserID = "player-1";
  // All numbers differ, so a mix-up of fields would show: Point1 (90) ends up as the stage points
  // and Count2 (1) as the special stage count.
  mine.No = 3;
  mine.Point1 = 90;
  mine.Count1 = 4;
  mine.Point2 = 20;
  mine.Count2 = 1;
  struct Case {
    const char* userId;  // of the reply's entry; null: no entry
    int rank;
  };
  for (const Case& c : {Case{"player-1", 3}, Case{"", 0}, Case{nullptr, 0}}) {
    SCOPED_TRACE(c.userId ? c.userId : "none");
    UserChallenge record;
    // A mark in the slot used before the reply. It must still be 55 after Init has moved the index
    // to 1 and written the new round into secondData.
    record.firstData.totalGetStagePoint = 55;
    // A fresh reply a case: reusing one trips GCC's -O3 maybe-uninitialized check on the optional.
    ApiBoardMyRankNotify reply;
    reply.Round = 7;
    reply.TotalCount = 40;
    if (c.userId) {
      UserRankBoard entry = mine;
      entry.UserID = std::string(c.userId);
      reply.UserRank = std::move(entry);
    }
    EXPECT_TRUE(record.Init(reply, "B", "player-1", 0));
    EXPECT_EQ(record.currentDataIndex, 1);
    EXPECT_EQ(record.firstData.totalGetStagePoint, 55) << "last round's slot stays";
    EXPECT_EQ(record.gameRound, 7);
    EXPECT_EQ(record.myBoardId.value_or(""), "B");
    EXPECT_FALSE(record.IsDifferentId("player-1"));
    EXPECT_TRUE(record.IsDifferentId("player-2"));
    const CChallengeData& round = record.secondData;
    EXPECT_EQ(round.myRank, c.rank);
    // Without a usable entry the new slot's personal numbers are zero; nothing is carried over
    // from the previous round.
    EXPECT_EQ(round.totalGetStagePoint, c.rank ? 90 : 0);
    EXPECT_EQ(round.totalGetSpecialStageCount, c.rank ? 1 : 0);
    EXPECT_EQ(round.totalUserCount, 40) << "the board's size is kept without an entry";
  }
}

TEST(LobbyRecords, DeliveryRewardKindsHaveTheirIconsAndAnUnknownKindNone) {
  struct Case {
    DELIVERY_REWARD_KIND kind;
    const char* sprite;
  };
  // The cast value 99 stands outside the mapped kinds and takes the fallback, so a kind unknown to
  // the lookup is answered rather than treated as an error.
  for (const Case& c : {Case{DELIVERY_REWARD_KIND::COIN, "icon_coins"},
                        Case{DELIVERY_REWARD_KIND::DELIVERY_LETTUCE, "icon_grown_lettuce"},
                        Case{DELIVERY_REWARD_KIND::CARD_FRONT, "icon_character_dummy_04"},
                        Case{DELIVERY_REWARD_KIND::FEED_CHICKEN, "animalfarm_icon_birdsfeed_big"},
                        Case{static_cast<DELIVERY_REWARD_KIND>(99), ""}})
    EXPECT_EQ(DataManager::GetDeliveryCropsSprName(c.kind), c.sprite) << static_cast<int>(c.kind);
}
