// The challenge screen's week group on the frame-stepping driver: the rows it fills, the pay-out
// of won games, the roll-out of the next group and the cards' looks.
#include <gtest/gtest.h>

#include "challenge/screen/challenge_weekly_item.h"
#include "challenge/shop/ui_challenge_package_banner.h"
#include "challenge_screen_kit.h"

using namespace cardstead;
using challenge_test::ScreenScene;

namespace {

std::string LabelText(engine::UILabel* l) { return l ? l->text() : "<none>"; }

TEST(ChallengeGroupView, AFreshRoundShowsGroupOneAndTheLockOfGroupTwo) {
  ScreenScene s;
  ASSERT_NE(s.screen, nullptr);
  ASSERT_TRUE(s.screen->isBound);
  s.Open();
  CChallengeWeeklyGroup& g = s.group();
  ASSERT_EQ(g.activeGameList.size(), 4u);
  EXPECT_EQ(g.currentGroup, &s.round().groupList[0]);
  EXPECT_EQ(s.round().groupList[0].state, CHALLENGE_GROUP_STATE::JOIN);
  EXPECT_FALSE(g.packageBanner->gameObject()->activeSelf()) << "never while group 1 is on show";
  ASSERT_TRUE(g.weeklyLock->gameObject()->activeSelf());
  EXPECT_EQ(LabelText(g.weeklyLock->subjectLabel1.get()), "Challenge 2 locked");
  EXPECT_EQ(LabelText(g.weeklyLock->subjectLabel2.get()), "Complete Challenge 1 to unlock");
  const int h = g.weekGamePrefabs->RowHeight();
  // The four open games fill slots 0 to 3, which puts the lock in slot 4, right under the last
  // card.
  EXPECT_EQ(g.weeklyLock->localPosition().y, CChallengeWeeklyGroup::SlotPosition(4, h).y);
  // Index 4 is one past the last card. Asking for a slot that isn't there answers null, here and
  // on the screen's own lookup.
  EXPECT_EQ(g.GetWeeklyGameActiveItem(4), nullptr);
  EXPECT_EQ(s.screen->GetStageItem(9), nullptr);
  EXPECT_TRUE(s.screen->IsCanTouch());
}

TEST(ChallengeGroupView, WonCardsSlideOutOneAfterAnotherAndTheRestCloseUp) {
  ScreenScene s;
  auto& games = s.round().groupList[0].gameList;
  // isGetReward marks a won game whose pay-out has not been shown yet. Games 0 and 2 are not
  // neighbours, so closing up has to move the cards between and after them.
  games[0].isGetReward = games[2].isGetReward = true;
  // All the times in this test count from this call.
  s.screen->OpenChallenge(false, false, std::nullopt);
  CChallengeWeeklyGroup& g = s.group();
  // The cards are fetched before the run because activeGameList drops them on the way; index 0
  // then names another card.
  CChallengeWeeklyGame* first = g.activeGameList[0].get();
  CChallengeWeeklyGame* second = g.activeGameList[2].get();
  // At 0.65 s no slide has begun. The first starts at 0.7 s and the second at 0.9 s, so 0.85 s
  // catches one card moving and the other still.
  s.Run(0.65f);
  EXPECT_EQ(first->localPosition().x, 0) << "the first slide starts at 0.7 s";
  EXPECT_FALSE(s.screen->IsCanTouch());
  s.Run(0.2f);  // 0.85 s
  EXPECT_LT(first->localPosition().x, 0);
  EXPECT_EQ(second->localPosition().x, 0) << "the second one 0.2 s later";
  s.Run(1.0f);
  EXPECT_EQ(g.activeGameList.size(), 2u);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // The game turns COMPLETE as part of the pay-out; the test never sets it.
  EXPECT_EQ(games[0].state, CHALLENGE_GAME_STATE::COMPLETE);
  const int h = g.weekGamePrefabs->RowHeight();
  // Games 1 and 3 are left and take slots 0 and 1, and the lock follows them up to slot 2.
  EXPECT_EQ(g.activeGameList[1]->localPosition().y, CChallengeWeeklyGroup::SlotPosition(1, h).y);
  EXPECT_EQ(g.weeklyLock->localPosition().y, CChallengeWeeklyGroup::SlotPosition(2, h).y);
  EXPECT_TRUE(s.screen->IsCanTouch());
}

TEST(ChallengeGroupView, TheLastWinOfAGroupUnlocksAndRollsTheNextOneOut) {
  ScreenScene s;
  auto& group0 = s.round().groupList[0];
  group0.state = CHALLENGE_GROUP_STATE::JOIN;
  // Stops one short of the end: the last game is won but not paid out, so its pay-out is what
  // completes the group.
  for (size_t i = 0; i + 1 < group0.gameList.size(); ++i) group0.gameList[i].state = CHALLENGE_GAME_STATE::COMPLETE;
  group0.gameList.back().isGetReward = true;
  s.Open();
  CChallengeWeeklyGroup& g = s.group();
  // At 1.2 s the card has gone and the unlock is playing, at 2.7 s the next group is current with
  // its rows still moving, and at 4.7 s touch is back.
  s.Run(1.2f);
  EXPECT_EQ(g.currentGroup, &group0) << "the unlock plays for 1.5 s first";
  EXPECT_TRUE(g.weeklyLock->ani->IsPlaying("challenge_lock_unlock"));
  s.Run(1.5f);
  EXPECT_EQ(g.currentGroup, &s.round().groupList[1]);
  // The old group is marked COMPLETE by the time the next one becomes current.
  EXPECT_EQ(group0.state, CHALLENGE_GROUP_STATE::COMPLETE);
  EXPECT_FALSE(s.screen->IsCanTouch()) << "rows still rolling out";
  s.Run(2.0f);
  EXPECT_TRUE(s.screen->IsCanTouch());
  ASSERT_EQ(g.activeGameList.size(), 4u);
  EXPECT_EQ(LabelText(g.weeklyLock->subjectLabel1.get()), "Challenge 3 locked");
  for (auto& card : g.activeGameList) {
    EXPECT_TRUE(card->gameObject()->activeSelf());
    // A depth of 0 shows that no card keeps a pushed depth once the roll-out is over.
    EXPECT_EQ(card->orderDepth, 0);
  }
}

TEST(ChallengeGroupView, TheExtraGameIsDrawnAnewInItsSlotAndAllCompleteReopensTheLast) {
  ScreenScene s;
  // With groups 0 and 1 complete and the last group's stage games done, the extra game is the
  // single one left to show.
  for (int i = 0; i < 2; ++i) s.round().groupList[size_t(i)].state = CHALLENGE_GROUP_STATE::COMPLETE;
  auto& last = s.round().groupList[2];
  for (auto& game : last.gameList)
    if (game.isStageGame) game.state = CHALLENGE_GAME_STATE::COMPLETE;
  // A reference into the list. The new game is written over the won one, so the reference reads
  // the new game after the run, and the address check below still holds.
  CChallengeGameData& extra = last.gameList.back();
  ASSERT_FALSE(extra.isStageGame);
  extra.isGetReward = true;
  // Copied out now, as the replacement overwrites the object it is read from.
  const int index = extra.index;
  s.Open();
  CChallengeWeeklyGroup& g = s.group();
  EXPECT_EQ(g.currentGroup, &last);
  // The last group has no successor, so it is opened again when nothing else is left to play.
  EXPECT_EQ(last.state, CHALLENGE_GROUP_STATE::JOIN);
  EXPECT_FALSE(g.weeklyLock->gameObject()->activeSelf()) << "no group after the last";
  ASSERT_EQ(g.activeGameList.size(), 1u);
  s.Run(0.7f);
  EXPECT_FALSE(extra.isGetReward) << "a fresh game in the won one's place";
  EXPECT_EQ(extra.index, index);
  EXPECT_EQ(g.activeGameList[0]->challengeGameData, &extra);
  EXPECT_EQ(LabelText(g.activeGameList[0]->rewardCount.get()), "2 ~ 6");
  EXPECT_TRUE(s.screen->IsCanTouch());
}

TEST(ChallengeGroupView, AFifthGameGetsANewCardAndASetDataMidRunWaitsForTheRun) {
  ScreenScene s;
  auto& group0 = s.round().groupList[0];
  group0.gameList.push_back(group0.gameList[0]);
  // The copy still carries index 0 and has to be given its own position, because a game whose
  // index differs from its slot can't be played.
  group0.gameList.back().index = 4;
  // One win to pay out makes the opening start a run, which the next checks depend on.
  group0.gameList[1].isGetReward = true;
  s.Open();
  CChallengeWeeklyGroup& g = s.group();
  ASSERT_EQ(g.weeklyGameList.size(), 5u);
  EXPECT_EQ(g.weeklyGameList[4]->gameObject()->name(), "WeeklyGame_3_4");
  ASSERT_TRUE(g.IsRunning());
  // A second opening's fill during the run is applied when the run ends, once.
  g.SetData(&s.round(), true);
  // The fill is held back: the list keeps its five rows now and shows four after the run, the paid
  // game being gone.
  g.SetData(&s.round(), false);
  EXPECT_EQ(g.activeGameList.size(), 5u) << "the run's rows are left alone";
  s.Run(2.0f);
  EXPECT_FALSE(g.IsRunning());
  EXPECT_EQ(g.activeGameList.size(), 4u);
  EXPECT_TRUE(s.screen->IsCanTouch());
}

TEST(ChallengeGroupView, ARolloutWithNothingToMoveEndsAtOnce) {
  ScreenScene s;
  // Every group reopened empty: the last one comes back with no open game and no lock.
  for (auto& group : s.round().groupList) {
    group.state = CHALLENGE_GROUP_STATE::COMPLETE;
    for (auto& game : group.gameList) game.state = CHALLENGE_GAME_STATE::COMPLETE;
  }
  // Drops the extra game, which would otherwise leave one card to show. With no card and no lock
  // nothing moves, and the run must still end and give touch back.
  s.round().groupList.back().gameList.pop_back();
  s.Open();
  s.Run(0.5f);
  EXPECT_FALSE(s.group().IsRunning());
  EXPECT_TRUE(s.screen->IsCanTouch());
}

TEST(ChallengeGameCard, LooksByGameAndState) {
  ScreenScene s;
  s.Open();
  CChallengeWeeklyGame& card = *s.group().activeGameList[0];
  // A copy, so the changes below leave the round's own data alone.
  CChallengeGameData game = s.round().groupList[1].gameList[0];
  int taps = 0;
  // Replaces the card's handler, so a tap is counted and starts no game.
  card.onClick = [&taps](CChallengeWeeklyGame*) { ++taps; };
  // button is the expected text, and priced tells whether the star count is shown in its place.
  // The two labels are never on together.
  struct Case {
    const char* name;
    int cost;
    CHALLENGE_GAME_STATE state;
    bool won;
    std::string button;
    bool priced;
  };
  // A win outranks the other states and reads "Complete" even when unlocked. "Free" covers both a
  // cost of 0 and a price already paid; a locked game with a cost shows the number.
  for (const Case& c : {Case{"won", 10, CHALLENGE_GAME_STATE::UNLOCK, true, "Complete", false},
                        Case{"cost 0", 0, CHALLENGE_GAME_STATE::LOCK, false, "Free", false},
                        Case{"paid", 10, CHALLENGE_GAME_STATE::UNLOCK, false, "Free", false},
                        Case{"priced", 10, CHALLENGE_GAME_STATE::LOCK, false, "", true}}) {
    SCOPED_TRACE(c.name);
    game.cost = c.cost;
    game.state = c.state;
    game.isGetReward = c.won;
    card.SetGameData(1, &game);
    EXPECT_EQ(card.btnOkText->gameObject()->activeSelf(), !c.priced);
    EXPECT_EQ(card.btnOkCount->gameObject()->activeSelf(), c.priced);
    if (!c.priced) EXPECT_EQ(card.btnOkText->text(), c.button);
    else EXPECT_EQ(card.btnOkCount->text(), "10");
    const bool free = c.button == "Free";
    // Colour 0 belongs to the free button. Colour 1 serves both the priced and the completed one.
    EXPECT_EQ(card.btnOkSpr->color, card.btnColors[free ? 0 : 1]);
    const int before = taps;
    card.OnClickBtnOk();
    // A completed card swallows the tap, while a priced one still reports it.
    EXPECT_EQ(taps - before, c.won ? 0 : 1);
  }
  // Win rates by their window's colour; Pyramid's master level reads Klondike's text.
  game = s.round().groupList[1].gameList[0];
  game.gameMode = GAME_MODE::PYRAMID;
  game.draw_mode = GAME_LEVEL::MASTER;
  // 30 is the last rate of the lowest window and 61 the first of the highest, so each pair tests
  // an edge.
  for (auto [rate, colour] : {std::pair{30, 2}, {61, 0}}) {
    game.winRate = rate;
    card.SetGameData(1, &game);
    EXPECT_EQ(card.subjectLabel1->color, card.textColors[size_t(colour)]) << rate;
  }
  EXPECT_EQ(card.subjectLabel2->text(), FoundationTables::GameText().TextOrKey("klondike_master"));
  EXPECT_EQ(card.gameIconSpr->spriteName(), "challenge_icon_pyramid");
  EXPECT_EQ(card.bgSpr->spriteName(), "challenge_bg_02");
  // The extra game hides what it is.
  game.isStageGame = false;
  // The real reward is 4, and the card must show the range and not the number.
  game.rewardPoint = 4;
  card.SetGameData(2, &game);
  EXPECT_EQ(card.rewardCount->text(), "2 ~ 6");
  EXPECT_EQ(card.gameIconSpr->spriteName(), "challenge_icon_random");
  EXPECT_EQ(card.gameNameLabel->text(), FoundationTables::GameText().TextOrKey("randomgame"));
  EXPECT_EQ(card.bgSpr->spriteName(), "challenge_bg_04");
  // A depth push and its return leave every widget where it was.
  std::vector<int> before;
  for (engine::UIWidget* w : card.gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) before.push_back(w->depth);
  card.SetOrderDepth(-1000);
  // before[0] is the card's own widget, the first in the collected list.
  EXPECT_EQ(card.GetComponent<engine::UIWidget>()->depth, before[0] - 1000);
  // The depth is an absolute offset, not added to the last one. If it were added, 0 after -1000
  // would leave the card pushed back.
  card.SetOrderDepth(0);
  std::vector<int> after;
  for (engine::UIWidget* w : card.gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) after.push_back(w->depth);
  EXPECT_EQ(after, before);
}

TEST(ChallengeGameCard, AnUnplayableSlotShowsCompleteAndStartsNothing) {
  ScreenScene s;
  // The game in position 1 claims index 3, and that mismatch is what makes it unplayable.
  s.round().groupList[0].gameList[1].index = 3;  // sits at another position
  s.Open();
  CChallengeWeeklyGame& card = *s.group().activeGameList[1];
  EXPECT_EQ(card.btnOkText->text(), "Complete");
  // Calls the group's handler directly, so the refusal is shown to lie there and not just in the
  // button's look.
  s.group().OnClickBtnGame(&card);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
}

}  // namespace
