// The menu's fresh deal for a challenge slot: a group game is redealt in place, the extra game is
// drawn anew and handed to the challenge screen's start popup.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "challenge/challenge_services.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/random.h"
#include "ui/ui_popup_base.h"
#include "ingame/hud_tree.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// Fixture for a running challenge deal: it lays out a round from a fixed seed, so the same games
// come up on each run, and sets game type and state to CHALLENGE and PLAY before the HUD is asked
// for a new deal.
struct RefreshScene : HudScene {
  UserChallenge& record() { return s.app().UserChallenge(); }
  RefreshScene() {
    InstallChallengeServices();
    engine::Random::InitState(21);
    record().firstData.Init();
    s.game->SetGameType(GAME_TYPE::CHALLENGE);
    s.game->SetState(CONTROL_STATE::PLAY);
  }
  // Puts a slot in play the way the manager holds it: as a copy plus its gameNo. ChallengeNewGame
  // therefore has to find the round's own slot from that copy, so a slot changed after this call
  // is no longer what the manager holds.
  void Play(const CChallengeGameData& slot) {
    s.manager->_challengeData = slot;
    s.manager->_challengeGameNo = slot.gameNo;
    s.game->SetGameMode(slot.gameMode);
  }
};

TEST(HudChallengeRefresh, GroupGameIsRedealtInItsSlot) {
  RefreshScene h;
  // Group 1's EASY game laid out in the middle window is redealt from its level's window.
  CChallengeGameData* slot = nullptr;
  // Group 1's layout has a single EASY game at 60 or below, its other EASY game lying in 61 to
  // 100, so the loop can match one slot at most.
  for (auto& game : h.record().firstData.groupList[1].gameList)
    if (game.gameLevel == CHALLENGE_GAME_LEVEL::EASY && game.winRate <= 60) slot = &game;
  ASSERT_NE(slot, nullptr);
  slot->state = CHALLENGE_GAME_STATE::UNLOCK;
  // The redeal writes through the slot in place, so the old values must be copied out first or the
  // comparisons below would test the slot against itself.
  const CChallengeGameData before = *slot;
  h.Play(before);
  h.hud->ChallengeNewGame();

  EXPECT_EQ(slot->index, before.index);
  EXPECT_EQ(slot->gameMode, before.gameMode);
  EXPECT_EQ(slot->gameLevel, before.gameLevel);
  EXPECT_EQ(slot->rewardPoint, before.rewardPoint);
  EXPECT_EQ(slot->cost, before.cost);
  EXPECT_EQ(slot->state, CHALLENGE_GAME_STATE::UNLOCK);
  EXPECT_TRUE(slot->isStageGame);
  EXPECT_GT(slot->winRate, 60) << "EASY draws from 61 to 100";
  EXPECT_EQ(slot->draw_mode, GAME_LEVEL::EASY);
  ASSERT_TRUE(h.s.manager->_challengeData);
  EXPECT_EQ(h.s.manager->_challengeData->gameNo, slot->gameNo);
  EXPECT_EQ(h.s.manager->_challengeGameNo, slot->gameNo);
  EXPECT_EQ(h.s.game->pauseKinds, std::vector<PAUSE_KIND>{PAUSE_KIND::NEWGAME});
  // Which game sits in the slot depends on the seed, so the four play counters are summed: the
  // redeal counts as one play whatever the mode.
  EXPECT_EQ(h.record().s_totalPlayCount + h.record().k_totalPlayCount + h.record().p_totalPlayCount +
                h.record().f_totalPlayCount,
            1);
}

TEST(HudChallengeRefresh, ExtraGameIsDrawnAnewAndOpensItsStart) {
  RefreshScene h;
  UIChallenge* screen = UIChallenge::Instance();
  ASSERT_NE(screen, nullptr);
  CChallengeGameData& extra = h.record().firstData.groupList[2].gameList[4];
  // UNLOCK differs from the LOCK a fresh layout gives, so the check on the state can tell a kept
  // state from a reset one.
  extra.state = CHALLENGE_GAME_STATE::UNLOCK;
  h.Play(extra);
  h.hud->ChallengeNewGame();
  EXPECT_FALSE(extra.isStageGame);
  EXPECT_EQ(extra.index, 4);
  EXPECT_EQ(extra.state, CHALLENGE_GAME_STATE::UNLOCK) << "the state is kept";
  EXPECT_EQ(h.s.game->pauseKinds, std::vector<PAUSE_KIND>{PAUSE_KIND::EXIT});
  EXPECT_EQ(screen->openGameStartCount, 1);
  ASSERT_TRUE(screen->openedGameStart);
  EXPECT_EQ(screen->openedGameStart->gameNo, extra.gameNo);
}

TEST(HudChallengeRefresh, ADealWithoutASlotGoesOn) {
  RefreshScene h;
  // No slot of the round holds this deal, so the refresh has nowhere to write and leaves both the
  // game and the manager's deal alone.
  CChallengeGameData stranger(2, GAME_MODE::PYRAMID, CHALLENGE_GAME_LEVEL::HARD, 123456, true, GAME_LEVEL::MASTER, 5, 18, 20);
  h.Play(stranger);
  h.hud->ChallengeNewGame();
  EXPECT_TRUE(h.s.game->pauseKinds.empty());
  EXPECT_EQ(h.s.manager->_challengeData->gameNo, 123456);
}

}  // namespace

namespace {

// The price here is 5 stars: 12 leaves 7, while 4 is too few, so nothing is charged and a notice
// opens.
TEST(HudChallengeRefresh, TheRefreshAnswerChargesTheTuningsPriceOrReturnsToTheDeal) {
  struct Case {
    const char* name;
    int param, stars;
    int starsAfter;
    std::vector<PAUSE_KIND> kinds;
    bool shortNotice;
  } cases[] = {
      {"paid", 1, 12, 7, {PAUSE_KIND::NEWGAME}, false},
      {"short of stars", 1, 4, 4, {}, true},
      {"watched an ad", 2, 4, 4, {PAUSE_KIND::NEWGAME}, false},
      {"closed", 0, 12, 12, {}, false},
  };
  for (const Case& c : cases) {
    RefreshScene h;
    UIPopupBase::Clear();
    h.s.app().UserItem().star = c.stars;
    CChallengeGameData& slot = h.record().firstData.groupList[0].gameList[1];
    h.Play(slot);
    h.s.game->SetState(CONTROL_STATE::POPUP);
    // The state to return to when the answer is to close; the "closed" row checks that POPUP gives
    // way to it.
    h.hud->preStatus = CONTROL_STATE::PLAY;
    h.hud->OnChallengeRefreshAnswer(c.param);
    EXPECT_EQ(h.s.app().UserItem().star, c.starsAfter) << c.name;
    EXPECT_EQ(h.s.game->pauseKinds, c.kinds) << c.name;
    EXPECT_EQ(UIPopupBase::PopupCount(), c.shortNotice ? 1 : 0) << c.name;
    if (c.kinds.empty() && !c.shortNotice) {
      EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY) << c.name;
    }
    // The popup list is static and outlives the scene, so a notice left here would be seen beyond
    // this case.
    UIPopupBase::Clear();
  }
}

}  // namespace
