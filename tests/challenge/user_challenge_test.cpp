/*
 * Checks the saved weekly challenge record by itself, without popups or a server. A rank reply
 * lays out one of the record's two round slots, and the tests then follow points, ads, best
 * results, the reward marker and mission progress through it, down to a save and load. Small
 * builders make the replies, board entries, missions and rounds by hand. Tests that lay out a
 * round first build a scene that installs the challenge services and seeds the random deals, while
 * those that only change numbers do without. The services are shared by the whole process, so a
 * test that swaps one puts it back.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "challenge/challenge_services.h"
#include "engine/core/random.h"
#include "foundation/challenge_calendar.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/records_challenge.h"
#include "online/protocol/api_records.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// A rank reply from the server. Without an entry it stands for a player who is not on the board
// yet.
ApiBoardMyRankNotify Reply(int round, int total, std::optional<UserRankBoard> entry = std::nullopt) {
  ApiBoardMyRankNotify reply;
  reply.Round = round;
  reply.TotalCount = total;
  reply.UserRank = std::move(entry);
  return reply;
}

// Point1 and Count1 end up in the round's stage totals, Point2 and Count2 in its special stage
// totals.
UserRankBoard Entry(int no, int p1, int c1, int p2, int c2) {
  UserRankBoard e;
  e.BID = "B1";
  e.UserID = "me";
  e.No = no;
  e.Point1 = p1, e.Count1 = c1, e.Point2 = p2, e.Count2 = c2;
  return e;
}

const int64_t kNoon = CivilToTicks(2026, 12, 30, 12);

// The engine is a member, so it is ready before the constructor loads the scene and installs the
// services. The fixed seed makes the laid out deals the same in each run.
struct RecordScene {
  testing_support::TestEngine engine;
  RecordScene() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    InstallChallengeServices();
    engine::Random::InitState(4);
  }
};

TEST(UserChallengeRecord, NewRoundsAlternateSlotsFromTheReply) {
  RecordScene scene;
  UserChallenge record;
  // A fresh record stands at slot 0 and Init moves to the other one, so the first round goes to
  // slot 1, which is secondData.
  ASSERT_TRUE(record.Init(Reply(7, 120, Entry(12, 40, 5, 6, 1)), "B1", "me", kNoon));
  EXPECT_EQ(record.currentDataIndex, 1);
  EXPECT_EQ(record.myBoardId, "B1");
  EXPECT_EQ(record.gameRound, 7);
  EXPECT_EQ(record.userId, "me");
  EXPECT_FALSE(record.IsDifferentId("me"));
  EXPECT_TRUE(record.IsDifferentId("other"));
  EXPECT_GT(record.nextInitAdsTime, kNoon) << "the ad day starts with the first round";
  const CChallengeData& first = record.secondData;
  EXPECT_EQ(first.groupList.size(), 3u);
  EXPECT_EQ(first.totalGetStagePoint, 40);
  EXPECT_EQ(first.totalGetStageCount, 5);
  EXPECT_EQ(first.totalGetSpecialStagePoint, 6);
  EXPECT_EQ(first.totalGetSpecialStageCount, 1);
  EXPECT_EQ(first.myRank, 12);
  EXPECT_EQ(first.totalUserCount, 120);
  // Kept to show below that the next layout leaves this slot's deals alone.
  const int firstDeal = first.groupList[0].gameList[0].gameNo;

  // The next round lays out firstData; secondData keeps last round.
  ASSERT_TRUE(record.Init(Reply(8, 37), "B2", "me", kNoon));
  EXPECT_EQ(record.currentDataIndex, 0);
  EXPECT_EQ(record.GetCurrentChallengeData(), &record.firstData);
  EXPECT_EQ(record.secondData.myRank, 12);
  EXPECT_EQ(record.secondData.groupList[0].gameList[0].gameNo, firstDeal);
  // A new round starts from the reply and not from the other slot, so the rank 12 of last round is
  // not carried over.
  EXPECT_EQ(record.firstData.myRank, 0) << "no UserRank";
  EXPECT_EQ(record.firstData.TotalGetPoint(), 0);
  EXPECT_EQ(record.firstData.totalUserCount, 37);

  // A reply's negative numbers store 0.
  record.SetServerRound(Entry(-4, -10, -1, -2, -3), -9);
  const CChallengeData& now = *record.GetCurrentChallengeData();
  EXPECT_EQ(now.myRank, 0);
  EXPECT_EQ(now.totalUserCount, 0);
  EXPECT_EQ(now.TotalGetPoint(), 0);
  EXPECT_EQ(now.totalGetStageCount + now.totalGetSpecialStageCount, 0);

  // An index other than 0 or 1 gives null instead of some slot, so callers have to check the
  // result.
  record.currentDataIndex = 2;
  EXPECT_EQ(record.GetCurrentChallengeData(), nullptr);
}

TEST(UserChallengeRecord, PointsByEarnPlace) {
  UserChallenge record;
  record.firstData.groupList.resize(1);
  // The rows run in order on one record, so each expects the sums of those before it. The wallet
  // goes 120, 20, 26, 30, 45, 47. The total skips the spent 100 and goes 120, 120, 126, 130, 145,
  // 147. Only CLASSIC and INFINITI points reach the round's own totals.
  struct Case {
    int point;
    CHALLENGE_POINT_EARN place;
    int wallet, total, stage, special;
  } cases[] = {{120, CHALLENGE_POINT_EARN::NONE, 120, 120, 0, 0},      {-100, CHALLENGE_POINT_EARN::NONE, 20, 120, 0, 0},
               {6, CHALLENGE_POINT_EARN::CLASSIC, 26, 126, 6, 0},      {4, CHALLENGE_POINT_EARN::INFINITI, 30, 130, 6, 4},
               {15, CHALLENGE_POINT_EARN::WEEK_MISSION, 45, 145, 6, 4}, {2, CHALLENGE_POINT_EARN::ADS, 47, 147, 6, 4}};
  for (const auto& c : cases) {
    record.AddChallengePoint(c.point, c.place);
    EXPECT_EQ(record.challengePoint, c.wallet) << c.point;
    EXPECT_EQ(record.totalPoints, c.total) << c.point;
    EXPECT_EQ(record.firstData.totalGetStagePoint, c.stage) << c.point;
    EXPECT_EQ(record.firstData.totalGetSpecialStagePoint, c.special) << c.point;
  }
}

TEST(UserChallengeRecord, RecordsAdsAndTheRewardMarker) {
  UserChallenge record;
  record.SetBestRanking(3);
  record.SetBestRanking(5);
  EXPECT_EQ(record.topRanking, 3);
  UserChallenge fresh;
  // For ranks lower is better, yet 0 means that there is none, so the first rank must replace it
  // although 5 is greater.
  fresh.SetBestRanking(5);
  EXPECT_EQ(fresh.topRanking, 5);
  record.SetBestEarnPoint(80);
  record.SetBestEarnPoint(60);
  EXPECT_EQ(record.bestWeekGetPoints, 80);
  // NONE and MAX are no games and must change no counter, so four calls of each kind leave a sum
  // of 2.
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::FREECELL, GAME_MODE::NONE, GAME_MODE::MAX}) {
    record.AddPlayCount(mode);
    record.AddClearCount(mode);
  }
  EXPECT_EQ(record.k_totalPlayCount + record.f_totalPlayCount + record.s_totalPlayCount + record.p_totalPlayCount, 2);
  EXPECT_EQ(record.k_totalWinCount + record.f_totalWinCount, 2);

  // Five ads a day; the sixth waits for the local midnight.
  const CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  record.InitShowAdsCount(kNoon);
  // The reset falls on the next midnight, half a day after noon here, and not 24 hours after the
  // call.
  EXPECT_EQ(record.nextInitAdsTime, CivilToTicks(2026, 12, 31));
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(record.IsCanShowAds(tuning));
    record.ResultShowAds();
  }
  EXPECT_FALSE(record.IsCanShowAds(tuning));
  // Called at exactly the reset time it already counts as the new day: the ads are free again and
  // the next reset moves on by one day.
  record.InitShowAdsCount(record.nextInitAdsTime);
  EXPECT_TRUE(record.IsCanShowAds(tuning));
  EXPECT_EQ(record.nextInitAdsTime, CivilToTicks(2027, 1, 1));

  // The reward time is stored once and dropped when reached.
  EXPECT_TRUE(record.SetExistRewardFxTick(tuning, kNoon));
  const int64_t due = record.isExistRewardFxTime;
  EXPECT_EQ(due, challenge_calendar::RewardTime(tuning, kNoon));
  // A time is stored already, so a call a day later returns false and must not push the reward
  // back.
  EXPECT_FALSE(record.SetExistRewardFxTick(tuning, kNoon + kTicksPerDay));
  EXPECT_EQ(record.isExistRewardFxTime, due);
  record.SetExistRewardFx();
  EXPECT_FALSE(record.ShowCompleteRewardFx(due - 1));
  // One tick before the due time nothing happens. At the due time it returns true and clears both
  // the time and the flag, so the effect is shown once.
  EXPECT_TRUE(record.ShowCompleteRewardFx(due));
  EXPECT_EQ(record.isExistRewardFxTime, 0);
  EXPECT_FALSE(record.isExistRewardFx);
}

// Builds a joined round by hand, without Init and its services. The second group is a copy of the
// first with its own index, and each holds four games, one for each of the first four game modes.
CChallengeData RoundWithMissions(std::vector<CChallengeMissionValue> missions) {
  CChallengeData round;
  CChallengeGroup group;
  group.state = CHALLENGE_GROUP_STATE::JOIN;
  for (int i = 0; i < 4; ++i) group.gameList.emplace_back(i, GAME_MODE(i), CHALLENGE_GAME_LEVEL::EASY, 1, true,
                                                          GAME_LEVEL::EASY, 70, 4, 0);
  round.groupList = {group, group};
  round.groupList[1].idx = 1;
  round.missionList = std::move(missions);
  return round;
}

CChallengeMissionValue Mission(CHALLENGE_MISSION_TYPE type, int val, int max) {
  CChallengeMissionValue m;
  m.type = type;
  m.val = val;
  m.valMax = max;
  return m;
}

TEST(ChallengeMissions, ProgressByType) {
  using T = CHALLENGE_MISSION_TYPE;
  CChallengeData round = RoundWithMissions({Mission(T::GET_POINT_COUNT, 28, 30), Mission(T::GET_POINT_COUNT, 0, 50),
                                            Mission(T::GAME_WIN_COUNT, 0, 2), Mission(T::CHALLENGE1_CLEAR, 0, 4)});
  // 28 + 6 would be 34, but the value stops at the goal of 30. The result is true when the call
  // completes a mission, so the later step from 6 to 16 of 50 returns false.
  EXPECT_TRUE(round.ChallengeMissionUpdate(T::GET_POINT_COUNT, 6));
  EXPECT_EQ((*round.missionList)[0].val, 30);
  EXPECT_TRUE((*round.missionList)[0].complete);
  EXPECT_EQ((*round.missionList)[1].val, 6) << "one type advances together";
  EXPECT_FALSE(round.ChallengeMissionUpdate(T::GET_POINT_COUNT, 10));
  EXPECT_EQ((*round.missionList)[0].val, 30) << "a complete one stays";
  EXPECT_EQ((*round.missionList)[1].val, 16);
  EXPECT_EQ((*round.missionList)[2].val, 0);

  // The first group's won games, whatever the value; wins of group 1 do not count.
  round.groupList[1].gameList[0].isGetReward = true;
  // This type ignores the value passed in and counts the games again, so the 9 adds nothing.
  EXPECT_FALSE(round.ChallengeMissionUpdate(T::CHALLENGE1_CLEAR, 9));
  EXPECT_EQ((*round.missionList)[3].val, 0);
  round.groupList[0].gameList[0].isGetReward = round.groupList[0].gameList[1].isGetReward = true;
  round.ChallengeMissionUpdate(T::CHALLENGE1_CLEAR, 0);
  EXPECT_EQ((*round.missionList)[3].val, 2);
  // With the group complete all four of its games count, though only two are marked as won.
  round.groupList[0].state = CHALLENGE_GROUP_STATE::COMPLETE;
  EXPECT_TRUE(round.ChallengeMissionUpdate(T::CHALLENGE1_CLEAR, 0));
  EXPECT_EQ((*round.missionList)[3].val, 4);
  EXPECT_FALSE(round.IsChallengeMissionComplete());
  round.ChallengeMissionUpdate(T::GAME_WIN_COUNT, 2);
  // 16 + 40 passes the goal of 50 and finishes the last open mission.
  round.ChallengeMissionUpdate(T::GET_POINT_COUNT, 40);
  EXPECT_TRUE(round.IsChallengeMissionComplete());

  EXPECT_TRUE(RoundWithMissions({}).IsChallengeMissionComplete()) << "no missions count as done";
  // A default round has no mission list at all, which differs from an empty one: it is not
  // complete and cannot progress.
  CChallengeData none;
  EXPECT_FALSE(none.IsChallengeMissionComplete()) << "a missing list does not";
  EXPECT_FALSE(none.ChallengeMissionUpdate(T::GAME_WIN_COUNT, 1));
}

TEST(ChallengeMissions, CopiedFromTheTableAtEveryLayout) {
  RecordScene scene;
  std::vector<ExportChallengeMission> rows = {{11, CHALLENGE_MISSION_TYPE::GAME_WIN_COUNT, 8, 10},
                                              {12, CHALLENGE_MISSION_TYPE::CHALLENGE1_CLEAR, 4, 10}};
  // The service returns the address of the local rows, so they can be changed later in the test.
  // It must be removed before they go out of scope.
  CChallengeData::Services().missionRows = [&rows] { return &rows; };
  CChallengeData round;
  round.Init();
  ASSERT_TRUE(round.missionList);
  ASSERT_EQ(round.missionList->size(), 2u);
  const CChallengeMissionValue& m = (*round.missionList)[0];
  EXPECT_EQ(m.id, 11);
  EXPECT_EQ(m.valMax, 8);
  EXPECT_EQ(m.rewardCount, 10);
  EXPECT_EQ(m.val, 0);
  EXPECT_FALSE(m.complete || m.reward);
  (*round.missionList)[0].reward = true;
  (*round.missionList)[0].val = 3;

  // A row gone from the table leaves a saved mission as it was.
  rows.clear();
  round.version = 3;
  round.VersionCheck(0);
  // The check finds no row with this mission's id, so the goal and reward copied at the layout
  // stay valid.
  EXPECT_EQ((*round.missionList)[0].valMax, 8);
  EXPECT_EQ((*round.missionList)[0].rewardCount, 10);
  // A new round starts over, here with no rows at all.
  round.Init();
  EXPECT_TRUE(round.missionList && round.missionList->empty());
  EXPECT_TRUE(round.IsChallengeMissionComplete());
  CChallengeData::Services().missionRows = nullptr;

  // The title puts the goal of 8 into the text of the language that is current at the call.
  ExportChallengeMission row{1, CHALLENGE_MISSION_TYPE::GAME_WIN_COUNT, 8, 10};
  DataManager::exportTextDic().SetLanguageCode(int(AppLanguage::ENG));
  EXPECT_EQ(row.GetTitle(), "Win 8 challenge games");
  DataManager::exportTextDic().SetLanguageCode(int(AppLanguage::GER));
  EXPECT_EQ(row.GetTitle(), "Gewinne 8 Herausforderungsspiele");
}

TEST(UserChallengeRecord, BothSlotsSaveAndLoad) {
  RecordScene scene;
  UserChallenge record;
  record.Init(Reply(7, 120, Entry(12, 40, 5, 6, 1)), "B1", "me", kNoon);
  // Two layouts fill both slots. The second goes to firstData, which is therefore the current one
  // below.
  record.Init(Reply(8, 90, Entry(3, 8, 1, 0, 0)), "B1", "me", kNoon);
  record.AddChallengePoint(30, CHALLENGE_POINT_EARN::CLASSIC);
  (*record.firstData.missionList)[1].val = 9;
  const Json saved = JsonHelper::ToJson(record);
  auto loaded = JsonHelper::FromJson<UserChallenge>(saved);
  ASSERT_TRUE(loaded);
  UserChallenge back = std::move(loaded.value());
  back.firstData.VersionCheck(back.gameRound);
  back.secondData.VersionCheck(back.gameRound);
  // Comparing the JSON of the whole record catches a field that is lost on loading as well as one
  // that the version checks alter.
  EXPECT_EQ(JsonHelper::ToJson(back), saved) << "a load and the checks change nothing";
  // A pointer between groups cannot be stored in JSON, so it is set up again after loading. It
  // must point into this record's own list, not into the object it was moved from.
  EXPECT_EQ(back.secondData.groupList[2].unlockTarget, &back.secondData.groupList[1]);
  // The 8 points of the second reply plus the 30 added as CLASSIC.
  EXPECT_EQ(back.GetCurrentChallengeData()->totalGetStagePoint, 38);
}

}  // namespace
