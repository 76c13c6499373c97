/*
 * Tests the daily mission record: drawing the list and its five reward boxes, counting progress,
 * claiming, and deciding which missions a running deal can advance. The fixture's host supplies
 * the clock, quest number, farm, season and network state, so each case sets those fields before
 * the call that reads them. InitDailyMission draws once the clock has reached initTime, and
 * DataCheck also redraws when the list holds fewer than ten. Draws are random, so they are checked
 * by properties, over many rolls, or with tables so small that the outcome is fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "missions_fixture.h"

using namespace cardstead;
using missions_test::Mission;
using missions_test::MissionsTest;
using D = DAILYMISSION_TYPE;

namespace {

// A set drops repeats, so comparing its size with the list's shows whether a kind was drawn twice.
std::set<D> Kinds(const UserDailyMissionData& r) {
  std::set<D> kinds;
  for (const auto& m : r.currentDailyMission) kinds.insert(m.id);
  return kinds;
}

TEST_F(MissionsTest, TheRolloverDrawsTenDistinctKindsOncePerLocalDay) {
  UserDailyMissionData r;
  // Points left from before, so that the reset to 0 can be seen.
  r._dailyPoint = 40;
  r.InitDailyMission();
  ASSERT_EQ(r.currentDailyMission.size(), 10u);
  const std::set<D> kinds = Kinds(r);
  EXPECT_EQ(kinds.size(), 10u) << "no kind twice";
  EXPECT_FALSE(kinds.count(D::WIN_ALL_GAME));
  EXPECT_FALSE(kinds.count(D::EXPERT_MODE)) << "all grades are BRONZE";
  EXPECT_EQ(r._dailyMissionList.size(), 10u);
  EXPECT_EQ(r.currentDailyReward.size(), 5u);
  EXPECT_EQ(r._dailyPoint, 0);
  // initTime holds the next local midnight, the moment from which a new draw is due, and not the
  // time of this draw.
  EXPECT_EQ(r.initTime, CivilToTicks(2026, 12, 30));
  for (const auto& m : r.currentDailyMission) {
    EXPECT_EQ(m.currentCount, 0);
    EXPECT_GT(m.descCount, 0);
    EXPECT_EQ(m.pointValue, 10) << "quest 9 draws low missions only";
    EXPECT_EQ(m.time, host.now);
  }

  // Later the same day, and after the clock is set back: nothing changes.
  const auto before = r.currentDailyMission.front().id;
  r._dailyPoint = 35;
  // Both times lie before initTime: one minute to midnight, and nine days back. Turning the clock
  // back must not bring a second draw.
  for (int64_t at : {CivilToTicks(2026, 12, 29, 23, 59), CivilToTicks(2026, 12, 20, 12, 0)}) {
    host.now = at;
    r.InitDailyMission();
    EXPECT_EQ(r._dailyPoint, 35);
    EXPECT_EQ(r.currentDailyMission.front().id, before);
  }
  // The first request after midnight replaces missions, boxes and points.
  host.now = CivilToTicks(2026, 12, 30, 0, 0, 1);
  // A box is marked claimed first, because a fresh unclaimed one proves that the boxes were
  // replaced too.
  r.currentDailyReward[0].isGetReward = true;
  r.InitDailyMission();
  EXPECT_EQ(r._dailyPoint, 0);
  EXPECT_FALSE(r.currentDailyReward[0].isGetReward);
  EXPECT_EQ(r.initTime, CivilToTicks(2026, 12, 31));
}

TEST_F(MissionsTest, UnderTenAtStartRedrawsAtOnceMidDay) {
  UserDailyMissionData r;
  // The next draw is still ahead, so it is the single-entry list that causes the redraw, and the
  // points are lost with it.
  r.initTime = CivilToTicks(2026, 12, 30);
  r.currentDailyMission = {Mission(D::PLAY_GAME, 1, 3)};
  r._dailyPoint = 20;
  r.DataCheck();
  EXPECT_EQ(r.currentDailyMission.size(), 10u);
  EXPECT_EQ(r._dailyPoint, 0);
  // A full list is left alone.
  r._dailyPoint = 5;
  // With ten missions in the list and midnight still ahead, DataCheck keeps the points.
  r.DataCheck();
  EXPECT_EQ(r._dailyPoint, 5);
}

TEST_F(MissionsTest, FewerKindsThanTenGiveFewerMissionsLogged) {
  data->exportDailyMissionList.resize(3);  // two Klondike rows and one Spider row
  testing_support::LogCapture log;
  UserDailyMissionData r;
  r.InitDailyMission();
  // Two of the three rows share a kind, so two missions come out. The draw stops there instead of
  // repeating a kind, and warns once.
  EXPECT_EQ(r.currentDailyMission.size(), Kinds(r).size());
  EXPECT_EQ(r.currentDailyMission.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "daily missions"), 1);
}

TEST_F(MissionsTest, ProgressIsCutAtTheTargetAndReportedToThePassOnce) {
  UserDailyMissionData r;
  r.currentDailyMission = {Mission(D::PLAY_GAME, 8, 10), Mission(D::WIN_STREAK, 2, 3)};
  // 8 + 5 would be 13, so the count is cut at 10. Reaching the target makes one pass report.
  EXPECT_TRUE(r.UpdateDailyMission(D::PLAY_GAME, 5));
  EXPECT_EQ(r.currentDailyMission[0].currentCount, 10);
  EXPECT_EQ(host.passReports, 1);
  // A finished mission still answers true, because it is in today's list, but neither its count
  // nor the pass reports move.
  EXPECT_TRUE(r.UpdateDailyMission(D::PLAY_GAME, 1));
  EXPECT_EQ(r.currentDailyMission[0].currentCount, 10);
  EXPECT_EQ(host.passReports, 1);
  EXPECT_FALSE(r.UpdateDailyMission(D::GET_COMBO, 1)) << "not in today's list";

  // A lost deal resets an open streak; a finished one keeps what it earned.
  r.ResetDailyMission(D::WIN_STREAK);
  EXPECT_EQ(r.currentDailyMission[1].currentCount, 0);
  // At 3 of 3 the streak is finished, so this time the reset must leave it.
  r.currentDailyMission[1].currentCount = 3;
  r.ResetDailyMission(D::WIN_STREAK);
  EXPECT_EQ(r.currentDailyMission[1].currentCount, 3);

  // A saved mission of an unknown kind never advances.
  r.currentDailyMission.push_back(Mission(static_cast<D>(77), 0, 2));
  EXPECT_FALSE(r.UpdateDailyMission(static_cast<D>(77), 1));
  EXPECT_EQ(r.currentDailyMission.back().currentCount, 0);
}

TEST_F(MissionsTest, AllGamesCountsOneWinPerGame) {
  UserDailyMissionData r;
  r.currentDailyMission = {Mission(D::WIN_ALL_GAME, 0, 1)};
  // One slot per game, indexed by the mode number passed to UpdateDailyMission.
  r.currentDailyMission[0].parms = std::vector<int32_t>{0, 0, 0, 0};
  // Mode 0 is won twice yet its slot stays at 1. Three of four games leave currentCount at 0; the
  // win in mode 3 fills the last slot and completes the mission.
  for (int mode : {0, 0, 1, 2}) r.UpdateDailyMission(D::WIN_ALL_GAME, mode, 1);
  EXPECT_EQ(*r.currentDailyMission[0].parms, (std::vector<int32_t>{1, 1, 1, 0}));
  EXPECT_EQ(r.currentDailyMission[0].currentCount, 0);
  r.UpdateDailyMission(D::WIN_ALL_GAME, 3, 1);
  EXPECT_EQ(r.currentDailyMission[0].currentCount, 1);
  EXPECT_EQ(host.passReports, 1);
}

TEST_F(MissionsTest, TheDifficultyRollFollowsTheQuestAndTheFarm) {
  // The three numbers are the targets of the low, middle and high difficulty, which pay 10, 15 and
  // 20 points.
  const ExportDailyMission row{1, 2, D::WIN_KLONDIKE, {1, 2, 3}, 0};
  const ExportDailyMission hints{1, 2, D::USE_HINT, {2, 4, 6}, 0};
  host.nextBuild = false;  // a finished farm pays no coins, except the item-use missions
  std::set<int> points;
  // Two hundred rolls, so that each difficulty can be expected to turn up at least once for the
  // set comparison after the loop.
  for (int i = 0; i < 200; ++i) {
    host.quest = 30;
    const DailyMissionRewardData roll = data->GetDescCount(row);
    EXPECT_NE(roll.type, ITEM_TYPE::COIN);
    // Target and points must come from the same difficulty: 10 points go with a target of 1, 15
    // with 2 and 20 with 3.
    EXPECT_EQ(roll.descCount, roll.point == 10 ? 1 : roll.point == 15 ? 2 : 3);
    points.insert(roll.point);
    EXPECT_EQ(data->GetDescCount(hints).type, ITEM_TYPE::COIN);
    host.quest = 9;
    EXPECT_EQ(data->GetDescCount(row).point, 10) << "low only below quest 10";
  }
  EXPECT_EQ(points, (std::set<int>{10, 15, 20}));

  // Terms below the bands' quest gates roll the empty mission.
  auto& p = data->exportDailyMissionPropertyList.front();
  // The middle difficulty gets the full 100 percent and its terms of 5 are met at quest 7, yet the
  // quest gate still refuses it. Target, points and reward amount then all read 0.
  p.mpercent = 100;
  p.mterms = 5;
  host.quest = 7;
  const DailyMissionRewardData empty = data->GetDescCount(row);
  EXPECT_EQ(empty.descCount, 0);
  EXPECT_EQ(empty.point, 0);
  EXPECT_EQ(empty.rewardCount, 0);
  // An empty property table reads 0.
  data->exportDailyMissionPropertyList.clear();
  // Without property rows the roll falls back to the low difficulty, with 10 points and no reward.
  EXPECT_EQ(data->GetDescCount(row).point, 10);
  EXPECT_EQ(data->GetDescCount(row).rewardCount, 0);
}

TEST_F(MissionsTest, TheBoxesFollowTheQuestTheSeasonAndTheChallenge) {
  UserDailyMissionData r;
  // Quest 9 with a bonus of 70 gives five fixed boxes, 570 coins in the third, so they can be
  // compared exactly.
  host.quest = 9;
  host.bonus = 70;
  r.SetDailyReward();
  ASSERT_EQ(r.currentDailyReward.size(), 5u);
  const std::vector<std::pair<ITEM_TYPE, int>> quest9 = {
      {ITEM_TYPE::UNDO, 2}, {ITEM_TYPE::STAR, 3}, {ITEM_TYPE::COIN, 570}, {ITEM_TYPE::HINT, 2}, {ITEM_TYPE::MAGIC, 1}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(r.currentDailyReward[i].type, std::vector<ITEM_TYPE>{quest9[i].first}) << "box " << i + 1;
    EXPECT_EQ(r.currentDailyReward[i].amount, std::vector<int32_t>{quest9[i].second}) << "box " << i + 1;
  }
  host.season = true;
  r.SetDailyReward();
  // During a season the third box holds 50 event coins in place of the coins.
  EXPECT_EQ(r.currentDailyReward[2].type, std::vector<ITEM_TYPE>{ITEM_TYPE::EVENTCOIN});
  EXPECT_EQ(r.currentDailyReward[2].amount, std::vector<int32_t>{50});

  // From quest 16 box 1 can be one crop x 20 and box 5 four crops x 5.
  host.quest = 16;
  bool crop1 = false, crop4 = false;
  // Crop boxes are random, so the draw repeats until both forms have been seen, at most 300 times.
  for (int i = 0; i < 300 && !(crop1 && crop4); ++i) {
    r.SetDailyReward();
    const auto& one = r.currentDailyReward[0];
    // The comparison relies on crop kinds being numbered from DELIVERY_TOMATO upwards.
    if (one.type.size() == 1 && one.type[0] >= ITEM_TYPE::DELIVERY_TOMATO) crop1 = one.amount == std::vector<int32_t>{20};
    const auto& five = r.currentDailyReward[4];
    if (five.type.size() == 4) {
      // The set has four members only if the four crops differ; each of them must pay 5.
      crop4 = std::set<ITEM_TYPE>(five.type.begin(), five.type.end()).size() == 4 && five.amount == std::vector<int32_t>(4, 5);
      EXPECT_TRUE(crop4);
    }
  }
  EXPECT_TRUE(crop1);
  EXPECT_TRUE(crop4);
}

TEST_F(MissionsTest, BoxesAreClaimedInOrderAndTheBadgeSeesAnyReachedBox) {
  UserDailyMissionData r;
  r.SetDailyReward();
  // 60 points reach the first three boxes. Arguments count from 0, so CanClaimBox(2) asks for box
  // 3.
  r._dailyPoint = 60;
  EXPECT_FALSE(r.CanClaimBox(2)) << "boxes 1 and 2 first";
  // The badge ignores the claiming order: one reached, unclaimed box is enough.
  EXPECT_TRUE(r.CheckCanReward());
  r.currentDailyReward[0].isGetReward = r.currentDailyReward[1].isGetReward = true;
  EXPECT_TRUE(r.CanClaimBox(2));
  EXPECT_FALSE(r.CanClaimBox(3));
  r.currentDailyReward[2].isGetReward = true;
  // Box 4 is not reached and there are no missions yet, so nothing is left to claim.
  EXPECT_FALSE(r.CheckCanReward());
  r._dailyPoint = 200;  // ten high missions: the bar stays full
  for (int i = 3; i < 5; ++i) {
    EXPECT_TRUE(r.CanClaimBox(i));
    r.currentDailyReward[static_cast<size_t>(i)].isGetReward = true;
  }
  // An index past the last box is refused.
  EXPECT_FALSE(r.CanClaimBox(5));
  // Both are finished but the second is already claimed, so just the first is listed, and the
  // all-clear has to wait until it is claimed as well.
  r.currentDailyMission = {Mission(D::PLAY_GAME, 3, 3), Mission(D::GET_COMBO, 3, 3, true)};
  EXPECT_TRUE(r.CheckCanReward());
  EXPECT_EQ(r.GetCompleteDailyIdList(), std::vector<D>{D::PLAY_GAME});
  EXPECT_FALSE(r.DailyMissionAllclearCheck());
  r.GetReward(D::PLAY_GAME);
  EXPECT_TRUE(r.DailyMissionAllclearCheck());
}

TEST_F(MissionsTest, TheDeckCheckAndTheShopLimiterFollowTheDraw) {
  // With three rows of different kinds each allowed kind gets drawn, which makes the result
  // predictable.
  data->exportDailyMissionList = {{1, 2, D::VISIT_SHOP, {1, 1, 1}, 0}, {1, 2, D::CHANGE_CARD_DECK, {1, 2, 3}, 0},
                                  {1, 2, D::PLAY_GAME, {1, 2, 3}, 0}};
  UserDailyMissionData r;
  r._visitStoreCount = 1;  // a limiter from an earlier day: the draw clears it first
  r.InitDailyMission();
  // Drawing the shop mission sets its limiter to the next midnight and its count back to 1. The
  // deck mission in the same draw clears the deck check once.
  EXPECT_EQ(r._visitStoreInitTime, CivilToTicks(2026, 12, 30));
  EXPECT_EQ(Kinds(r), (std::set<D>{D::VISIT_SHOP, D::CHANGE_CARD_DECK, D::PLAY_GAME}));
  EXPECT_EQ(host.deckChecksCleared, 1);
  EXPECT_EQ(r._visitStoreCount, 1);
  // A forced redraw the same day leaves the shop out; after midnight it is back.
  r.DataCheck();
  EXPECT_EQ(Kinds(r), (std::set<D>{D::CHANGE_CARD_DECK, D::PLAY_GAME}));
  // Eight in the morning is past the limiter's midnight, so the shop may be drawn again.
  host.now = CivilToTicks(2026, 12, 30, 8, 0);
  r.DataCheck();
  EXPECT_TRUE(Kinds(r).count(D::VISIT_SHOP));
  // Offline, no video mission.
  data->exportDailyMissionList.push_back({1, 2, D::WATCH_REWARD, {1, 2, 3}, 0});
  host.online = false;
  host.now = CivilToTicks(2026, 12, 31, 8, 0);
  r.InitDailyMission();
  EXPECT_FALSE(Kinds(r).count(D::WATCH_REWARD));
}

// Each row gives a mission kind, the running deal and whether the mission can move in it. Game
// missions need their own game, EXPERT_MODE is refused at EASY but taken at MASTER, LUCKY_BONUS
// follows the deal's third field, and CHANGE_CARD_DECK does not move during a deal.
TEST(DailyMissionShading, TheRunningDealDecidesWhichMissionsCanAdvance) {
  using M = GAME_MODE;
  struct Case {
    D kind;
    DailyMissionDeal deal;
    bool live;
  } cases[] = {
      {D::WIN_KLONDIKE, {M::KLONDIKE, GAME_LEVEL::EASY, false}, true},
      {D::COLLECT_KLONDIKE_STAR, {M::SPIDER, GAME_LEVEL::EASY, false}, false},
      {D::COLLECT_FREECELL_STAR, {M::FREECELL, GAME_LEVEL::EASY, false}, true},
      {D::WIN_PYRAMID, {M::PYRAMID, GAME_LEVEL::HARD, false}, true},
      {D::CHANGE_CARD_DECK, {M::KLONDIKE, GAME_LEVEL::EASY, false}, false},
      {D::EXPERT_MODE, {M::KLONDIKE, GAME_LEVEL::EASY, false}, false},
      {D::EXPERT_MODE, {M::KLONDIKE, GAME_LEVEL::MASTER, false}, true},
      {D::LUCKY_BONUS, {M::KLONDIKE, GAME_LEVEL::EASY, true}, true},
      {D::LUCKY_BONUS, {M::KLONDIKE, GAME_LEVEL::EASY, false}, false},
      {D::NO_ITEM, {M::SPIDER, GAME_LEVEL::EASY, false}, true},
      {static_cast<D>(40), {M::SPIDER, GAME_LEVEL::EASY, false}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UserDailyMissionData::CanCompleteMission(Mission(c.kind, 0, 1), c.deal), c.live) << static_cast<int>(c.kind);
}

}  // namespace
