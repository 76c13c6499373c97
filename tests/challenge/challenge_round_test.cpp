/*
 * Checks the rules of a challenge round: how its three groups are laid out, when a group counts as
 * won and opens the next, what games cost, how rank changes are judged, and how saved rounds are
 * repaired on load. Layout tests draw real deals and need RoundScene alive first, while the rule
 * tests build a fixed round with RoundWith and set states by hand. The groups are linked by
 * pointers into the round's own list, so several tests check that this chain is right after
 * building, copying and loading.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "challenge/challenge_services.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/records_challenge.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

// The odds step of a shown win rate: 0 is 61 to 100, 1 is 31 to 60, 2 is 0 to 30.
int Step(int winRate) { return winRate > 60 ? 0 : winRate > 30 ? 1 : 2; }

// The shipped deal tables behind the real deal choice and point table.
struct RoundScene {
  testing_support::TestEngine engine;
  // Laying out a round picks deals and points through the services installed here, so a scene must
  // exist before Init, or before a VersionCheck that rebuilds. RoundWith fills in its own numbers
  // and does without it.
  RoundScene() {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    InstallChallengeServices();
  }
};

TEST(ChallengeRound, LayoutOverManySeeds) {
  RoundScene scene;
  // Gathered over all the seeds: a single round has one extra game, so its spread of kinds and
  // points can only be judged at the end.
  std::set<std::pair<int, int>> extraKinds;
  std::set<int> extraPoints;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    engine::Random::InitState(seed);
    CChallengeData round;
    round.Init();
    ASSERT_EQ(round.groupList.size(), 3u);
    for (int g = 0; g < 3; ++g) {
      const CChallengeGroup& group = round.groupList[size_t(g)];
      EXPECT_EQ(group.idx, g);
      EXPECT_EQ(group.group, CHALLENGE_GROUP::CLASSIC);
      EXPECT_EQ(group.state, CHALLENGE_GROUP_STATE::LOCK);
      ASSERT_EQ(group.gameList.size(), g == 2 ? 5u : 4u);
      // The target is the address of the previous group within this same list, so moving the
      // groups in memory without chaining them again would break it. Group 0 waits for nobody.
      EXPECT_EQ(group.unlockTarget, g == 0 ? nullptr : &round.groupList[size_t(g - 1)]);
      for (int i = 0; i < 4; ++i) {
        const CChallengeGameData& game = group.gameList[size_t(i)];
        ASSERT_EQ(game.gameMode, GAME_MODE(i));
        ASSERT_EQ(game.index, i);
        ASSERT_TRUE(game.isStageGame);
        // The price grows by group: 0, 10, then 20.
        ASSERT_EQ(game.cost, g * 10);
        ASSERT_EQ(game.state, CHALLENGE_GAME_STATE::LOCK);
        ASSERT_GT(game.gameNo, 0) << "seed " << seed;
      }
    }
    // Group 0: three easy-window games worth 4, one middle-window game worth 6.
    std::map<std::pair<int, int>, int> g0;
    for (const auto& game : round.groupList[0].gameList) {
      EXPECT_EQ(game.gameLevel, CHALLENGE_GAME_LEVEL::EASY);
      // Counts games by window and points together, so a 6-point game in the easy window would
      // show up as an extra key and not be hidden in a total.
      ++g0[{Step(game.winRate), game.rewardPoint}];
    }
    EXPECT_EQ(g0, (std::map<std::pair<int, int>, int>{{{0, 4}, 3}, {{1, 6}, 1}})) << "seed " << seed;
    // Group 1: each (level, window) once; the NORMAL row pays by window.
    std::set<std::pair<int, int>> g1;
    for (const auto& game : round.groupList[1].gameList) {
      // Four games filling a set of four expected pairs means no pair occurs twice; a duplicate
      // would leave the set one short.
      g1.insert({int(game.gameLevel), Step(game.winRate)});
      EXPECT_EQ(game.rewardPoint, Step(game.winRate) == 0 ? 6 : 8);
    }
    EXPECT_EQ(g1, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}})) << "seed " << seed;
    // Group 2: HARD in 0 to 30 worth 18, EASY in 31 to 60 worth 14, NORMAL once in each.
    std::set<std::pair<int, int>> g2;
    // Stops at 4 to leave out the extra game, whose kind and points are drawn freely and follow
    // none of these windows.
    for (int i = 0; i < 4; ++i) {
      const auto& game = round.groupList[2].gameList[size_t(i)];
      g2.insert({int(game.gameLevel), Step(game.winRate)});
      EXPECT_EQ(game.rewardPoint, Step(game.winRate) == 2 ? 18 : 14);
    }
    EXPECT_EQ(g2, (std::set<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}, {2, 2}})) << "seed " << seed;
    // The extra game.
    const CChallengeGameData& extra = round.groupList[2].gameList[4];
    EXPECT_FALSE(extra.isStageGame);
    EXPECT_EQ(extra.index, 4);
    EXPECT_EQ(extra.cost, 10);
    EXPECT_EQ(extra.state, CHALLENGE_GAME_STATE::LOCK);
    EXPECT_TRUE(extra.rewardPoint >= 2 && extra.rewardPoint <= 6);
    extraKinds.insert({int(extra.gameMode), int(extra.gameLevel)});
    extraPoints.insert(extra.rewardPoint);
    ASSERT_TRUE(round.missionList);
    EXPECT_EQ(round.missionList->size(), 3u);
  }
  // Four games times three levels; a thousand rounds are enough for every pairing to turn up under
  // these fixed seeds.
  EXPECT_EQ(extraKinds.size(), 12u) << "every game and level";
  EXPECT_EQ(extraPoints, (std::set<int>{2, 3, 4, 5, 6}));
}

// A round whose four group games of group `g` are in `state`.
CChallengeData RoundWith(CHALLENGE_GROUP_STATE s0, CHALLENGE_GAME_STATE games0) {
  // Builds a round with fixed numbers, no drawing involved. Only group 0 takes the given states;
  // the other groups keep their defaults. Deal numbers 100 to 103 repeat in each group, while the
  // extra game's 9 is unique.
  CChallengeData round;
  for (int g = 0; g < 3; ++g) {
    CChallengeGroup group;
    group.idx = g;
    for (int i = 0; i < 4; ++i) group.gameList.emplace_back(i, GAME_MODE(i), CHALLENGE_GAME_LEVEL::EASY, 100 + i, true,
                                                            GAME_LEVEL::EASY, 70, 4, 0);
    round.groupList.push_back(group);
  }
  round.groupList[2].gameList.emplace_back(4, GAME_MODE::SPIDER, CHALLENGE_GAME_LEVEL::HARD, 9, false, GAME_LEVEL::MASTER,
                                           40, 5, 10);
  round.groupList[0].state = s0;
  for (auto& game : round.groupList[0].gameList) game.state = games0;
  // Chained last, because adding groups can move the list in memory and leave earlier targets
  // pointing at freed storage.
  round.InitGroupTarget();
  return round;
}

TEST(ChallengeRound, GroupTestsAndTheChain) {
  // The group's state is asked first: LOCK is never complete even with its games won, COMPLETE is
  // complete whatever the games say, and JOIN depends on the games.
  struct Case {
    CHALLENGE_GROUP_STATE state;
    CHALLENGE_GAME_STATE games;
    bool complete;
  } cases[] = {{CHALLENGE_GROUP_STATE::LOCK, CHALLENGE_GAME_STATE::COMPLETE, false},
               {CHALLENGE_GROUP_STATE::COMPLETE, CHALLENGE_GAME_STATE::LOCK, true},
               {CHALLENGE_GROUP_STATE::JOIN, CHALLENGE_GAME_STATE::COMPLETE, true},
               {CHALLENGE_GROUP_STATE::JOIN, CHALLENGE_GAME_STATE::UNLOCK, false}};
  for (const auto& c : cases) {
    CChallengeData round = RoundWith(c.state, c.games);
    EXPECT_EQ(round.groupList[0].IsCompleteCheck(), c.complete);
    EXPECT_EQ(round.IsChallengeGroupComplete(CHALLENGE_GROUP::CLASSIC, 0), c.complete);
    EXPECT_EQ(round.groupList[1].IsUnlockCheck(), c.complete) << "group 1 waits for group 0";
    EXPECT_TRUE(round.groupList[0].IsUnlockCheck());
  }
  CChallengeData round = RoundWith(CHALLENGE_GROUP_STATE::JOIN, CHALLENGE_GAME_STATE::COMPLETE);
  EXPECT_FALSE(round.IsChallengeGroupComplete(CHALLENGE_GROUP::ROTATION, 0)) << "no such group";
  EXPECT_FALSE(round.IsChallengeGroupComplete(CHALLENGE_GROUP::CLASSIC, 7));
  // Group 2 holds the extra game, so its four won games do not complete it.
  round.groupList[2].state = CHALLENGE_GROUP_STATE::JOIN;
  for (int i = 0; i < 4; ++i) round.groupList[2].gameList[size_t(i)].state = CHALLENGE_GAME_STATE::COMPLETE;
  EXPECT_FALSE(round.groupList[2].IsCompleteCheck());

  CChallengeGroup& g1 = round.groupList[1];
  EXPECT_EQ(g1.GetGameCompleteCount(), 0);
  // The count goes by isGetReward, not by the game's state, so two flags give 2 although these
  // games are still locked.
  g1.gameList[0].isGetReward = g1.gameList[2].isGetReward = true;
  EXPECT_EQ(g1.GetGameCompleteCount(), 2);
  EXPECT_FALSE(g1.IsGameStageComplete());
  g1.state = CHALLENGE_GROUP_STATE::COMPLETE;
  // A group marked COMPLETE reports its four games without looking at the flags, two of which are
  // still unset.
  EXPECT_EQ(g1.GetGameCompleteCount(), 4);
  for (int i = 0; i < 4; ++i) round.groupList[2].gameList[size_t(i)].isGetReward = true;
  // This test skips the extra game, unlike IsCompleteCheck above, which the unfinished extra game
  // keeps false for the same group.
  EXPECT_TRUE(round.groupList[2].IsGameStageComplete()) << "the extra game is not counted";

  // Lookups by position, by the very game and by the chain.
  EXPECT_EQ(round.GetChallengeGroup(-1), nullptr);
  EXPECT_EQ(round.GetChallengeGroup(3), nullptr);
  // FindChallengeGroup compares addresses, so it needs a pointer into the round; FindSlot takes a
  // game by value and finds the matching slot, which is what a caller holding a copy has to use.
  EXPECT_EQ(round.FindChallengeGroup(&round.groupList[2].gameList[4]), &round.groupList[2]);
  const CChallengeGameData copy = round.groupList[2].gameList[4];
  EXPECT_EQ(round.FindChallengeGroup(&copy), nullptr) << "an equal copy is not the game";
  EXPECT_EQ(round.FindSlot(copy), &round.groupList[2].gameList[4]);
  EXPECT_EQ(round.GetChallengeGroupByUnlockTarget(&round.groupList[0]), &round.groupList[1]);
  // Null finds the group that waits for nobody, the start of the chain.
  EXPECT_EQ(round.GetChallengeGroupByUnlockTarget(nullptr), &round.groupList[0]);

  EXPECT_EQ(round.groupList[0].GetRotationGameMode(), -1);
  round.groupList[0].group = CHALLENGE_GROUP::ROTATION;
  EXPECT_EQ(round.groupList[0].GetRotationGameMode(), 0);

  // A copy chains its own groups.
  const CChallengeData other = round;
  // A plain member-by-member copy would leave this target pointing into the first round, and
  // dangling once that round is gone.
  EXPECT_EQ(other.groupList[2].unlockTarget, &other.groupList[1]);
}

TEST(ChallengeRound, PricesRankPercentAndRankChange) {
  CChallengeGameData game(0, GAME_MODE::SPIDER, CHALLENGE_GAME_LEVEL::HARD, 5, true, GAME_LEVEL::MASTER, 20, 18, 20);
  EXPECT_EQ(game.state, CHALLENGE_GAME_STATE::LOCK);
  EXPECT_FALSE(game.isGetReward);
  EXPECT_FALSE(game.IsGameFree());
  game.state = CHALLENGE_GAME_STATE::UNLOCK;
  // Either reason is enough: an unlocked game is free despite its price of 20, and a locked one is
  // free at price 0.
  EXPECT_TRUE(game.IsGameFree());
  game.state = CHALLENGE_GAME_STATE::LOCK;
  game.cost = 0;
  EXPECT_TRUE(game.IsGameFree());

  CChallengeData round;
  round.SetRankInfo(3, 1);
  // Rounded up: 1 of 3 is 33.3 and gives 34. Rank 0 means unranked and gives 0.
  EXPECT_EQ(round.GetMyRankPercent(), 34);
  round.SetRankInfo(3, 0);
  EXPECT_EQ(round.GetMyRankPercent(), 0);

  // A change is shown if the displayed rank would change. 160 and 151 of 1000 both round up to
  // 16%, so nothing is shown, while 152 to 141 goes from 16% to 15%. From 100 down the plain ranks
  // are compared, so one place is enough.
  struct Case {
    int current, users, up;
    bool shown;
  } cases[] = {{160, 1000, 151, false}, {152, 1000, 141, true}, {150, 1000, 141, true},
               {100, 1000, 99, true},   {100, 1000, 100, false}, {0, 1000, 500, true},  // unranked: the board size
               {0, 0, 5, false}};  // nobody on the board: no share to compare
  for (const auto& c : cases) {
    round.SetRankInfo(c.users, c.current);
    const CRank_Compare cmp(&round, c.up, c.users);
    EXPECT_EQ(cmp.isUpdateExist, c.shown) << c.current << " to " << c.up;
    // An unranked player is treated as last on the board, so the comparison starts from the user
    // count.
    EXPECT_EQ(cmp.currentRank, c.current != 0 ? c.current : c.users);
  }
  round.SetRankInfo(0, 150);
  EXPECT_FALSE(CRank_Compare(&round, 5, 0).isUpdateExist) << "rank 101 or more with no users";
}

TEST(ChallengeRound, VersionCheckRebuildsOldLayoutsAndKeepsCurrentOnes) {
  RoundScene scene;
  engine::Random::InitState(9);
  CChallengeData old = RoundWith(CHALLENGE_GROUP_STATE::JOIN, CHALLENGE_GAME_STATE::COMPLETE);
  // One version below the current 3, which makes VersionCheck discard the layout and draw a new
  // one; the won games and the joined state go with it.
  old.version = 2;
  EXPECT_TRUE(old.VersionCheck(0));
  EXPECT_EQ(old.version, 3);
  EXPECT_EQ(old.groupList[0].state, CHALLENGE_GROUP_STATE::LOCK) << "laid out anew";
  // 100 is RoundWith's own number, so any other value shows that the deal was drawn again.
  EXPECT_NE(old.groupList[0].gameList[0].gameNo, 100);

  // A saved version-3 round keeps its games and regains its chain and missions.
  CChallengeData kept = RoundWith(CHALLENGE_GROUP_STATE::JOIN, CHALLENGE_GAME_STATE::COMPLETE);
  kept.version = 3;
  // The targets and the mission list are not written to JSON, so a loaded round cannot judge its
  // unlocks until VersionCheck has restored them.
  auto loaded = JsonHelper::FromJson<CChallengeData>(JsonHelper::ToJson(kept));
  ASSERT_TRUE(loaded);
  CChallengeData round = std::move(loaded.value());
  EXPECT_FALSE(round.missionList);
  EXPECT_EQ(round.groupList[1].unlockTarget, nullptr) << "not saved";
  round.VersionCheck(0);
  EXPECT_EQ(round.groupList[0].gameList[0].gameNo, 100);
  EXPECT_EQ(round.groupList[0].state, CHALLENGE_GROUP_STATE::JOIN);
  EXPECT_EQ(round.groupList[1].unlockTarget, &round.groupList[0]);
  ASSERT_TRUE(round.missionList);
  EXPECT_EQ(round.missionList->size(), 3u);
}

// A slot that cannot be played must not block the player: it counts as won for its group, so the
// next group can still open, but it cannot be started.
TEST(ChallengeRound, BrokenSavedSlotsAreKeptCountAsWonAndCannotStart) {
  // One bad value in each: a game mode of 7, a level of 9, a state of 5, and an index of 3 in a
  // slot that sits at position 0.
  const char* broken[] = {R"({"gameMode": 7, "index": 0, "isStageGame": true, "draw_mode": 1})",
                          R"({"gameMode": 0, "index": 0, "isStageGame": true, "gameLevel": 9, "draw_mode": 1})",
                          R"({"gameMode": 0, "index": 0, "isStageGame": true, "state": 5, "draw_mode": 1})",
                          R"({"gameMode": 0, "index": 3, "isStageGame": true, "draw_mode": 1})"};
  for (const char* slot : broken) {
    CChallengeData round = RoundWith(CHALLENGE_GROUP_STATE::JOIN, CHALLENGE_GAME_STATE::COMPLETE);
    round.version = 3;
    Json saved = JsonHelper::ToJson(round);
    saved["groupList"][0]["gameList"][0] = Json::parse(slot);
    auto loaded = JsonHelper::FromJson<CChallengeData>(saved);
    ASSERT_TRUE(loaded) << slot;
    CChallengeData back = std::move(loaded.value());
    back.VersionCheck(0);
    const CChallengeGameData& game = back.groupList[0].gameList[0];
    // The argument is the slot's position in its group; the last row is broken only because its
    // index disagrees with it.
    EXPECT_TRUE(game.IsBroken(0)) << slot;
    EXPECT_FALSE(game.CanStart(0)) << slot;
    // The other three games are in state COMPLETE, so the result hangs on the broken slot alone.
    EXPECT_TRUE(back.groupList[0].IsCompleteCheck()) << slot;
    // The other three have no reward flag set, so the 1 comes from the broken slot.
    EXPECT_EQ(back.groupList[0].GetGameCompleteCount(), 1) << slot;
    EXPECT_EQ(JsonHelper::ToJson(back)["groupList"][0]["gameList"][0], JsonHelper::ToJson(game)) << "kept as read";
  }
}

}  // namespace
