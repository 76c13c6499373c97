/*
 * Feeds a live HUD the events of a running deal and checks the widgets that answer: the streak
 * badge, the lucky label, the daily mission rows and the gold card panel. Each test builds its own
 * EventScene, writes the user data the HUD will read, calls a HUD method and then looks at text,
 * visibility and alpha. The order matters, because the HUD reads that data during the call. Flips,
 * clips and slides move on only as Frames runs, so the frame counts place each check inside or
 * after a given phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "ui/ui_number_format.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

struct EventScene : HudScene {
  // The language is fixed to English because the tests compare label text word for word. Mode and
  // type are set before the state, since entering a state is itself an event the HUD answers using
  // them.
  explicit EventScene(GAME_TYPE type = GAME_TYPE::GENERAL, GAME_MODE mode = GAME_MODE::SPIDER) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    s.game->SetGameMode(mode);
    s.game->SetGameType(type);
    s.game->SetState(CONTROL_STATE::PLAY);
  }
};

TEST(HudStreakBadge, ShowsTheStreakAndFlipsOnlyInPlay) {
  EventScene h;
  h.s.app().Play().CustomSetWinningStreak(GAME_MODE::SPIDER, 3);
  // Cleared so that this counts as the first sight of the badge: OnWinningStreak must then ask for
  // the help and set the flag again, as the last two checks of this block show.
  h.s.app().Usertutorial()._winStreak = false;
  h.hud->OnWinningStreak();
  const WINNINGSTREAK_DATA d = h.s.app().Play().GetWinningStreakPercent(GAME_MODE::SPIDER);
  EXPECT_TRUE(h.hud->_winStreakObj->activeSelf());
  EXPECT_EQ(h.hud->_winStreakCount->text(), "3");
  EXPECT_EQ(h.hud->_winStreakNext->text(), "Next : " + FormatN0(d.nextStreak));
  // Adding 0.5 before the cast rounds to the nearest whole percent, so 12.4 gives 12 and 12.5
  // gives 13. A bare cast would cut both down to 12.
  EXPECT_EQ(h.hud->_winStreakValue->text(), FormatN0(static_cast<int64_t>(d.nextPercent + 0.5f)) + "%");
  EXPECT_TRUE(h.hud->_openWinStreakHelp);
  EXPECT_TRUE(h.s.app().Usertutorial()._winStreak);

  h.hud->OnClickWinningStreak();
  EXPECT_TRUE(h.hud->winStreakFlipRunning());
  h.Frames(25);  // a third of a second: the back is up
  EXPECT_FLOAT_EQ(h.hud->_winStreakFront->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(h.hud->_winStreakBack->alpha(), 1.0f);
  h.hud->OnClickWinningStreak();  // ignored while flipping
  // With the 25 frames before, this makes 235, just under four seconds. By then the badge has
  // turned to its back, waited and returned to the front without a second tap.
  h.Frames(60 * 3 + 30);
  EXPECT_FALSE(h.hud->winStreakFlipRunning());
  EXPECT_FLOAT_EQ(h.hud->_winStreakFront->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(h.hud->_winStreakBack->alpha(), 0.0f);

  // A tap under a popup must not start a flip, even though the badge is idle and its front is
  // showing again.
  h.s.game->SetState(CONTROL_STATE::POPUP);
  h.hud->OnClickWinningStreak();
  EXPECT_FALSE(h.hud->winStreakFlipRunning());
}

TEST(HudStreakBadge, HiddenInChallengeAndTutorialDeals) {
  for (bool tutorial : {false, true}) {
    // Each pass has one reason to hide: the first is a challenge without a tutorial, the second a
    // free-play deal flagged as a tutorial.
    EventScene h(tutorial ? GAME_TYPE::GENERAL : GAME_TYPE::CHALLENGE);
    h.s.game->SetTutorialPlay(tutorial);
    // Switched on by hand, so that finding it off proves OnWinningStreak hid it and not that it
    // was never shown.
    h.hud->_winStreakObj->SetActive(true);
    h.hud->OnWinningStreak();
    EXPECT_FALSE(h.hud->_winStreakObj->activeSelf()) << tutorial;
  }
}

TEST(HudStreakBadge, ANewPlayersFirstDealShowsNoBadge) {
  // The manager shows the badge before it learns that this first free-play deal is the tutorial.
  for (bool played : {false, true}) {
    EventScene h(GAME_TYPE::GENERAL);
    *CGGameManager::TutorialPlayMark(h.s.app().Usertutorial(), GAME_MODE::KLONDIKE) = played;
    // The scene starts in Spider, so this call changes the mode as well as dealing. A mode without
    // its played mark becomes a tutorial deal, and the badge must be gone by the time the call
    // returns.
    ASSERT_TRUE(h.s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
    EXPECT_EQ(h.s.manager->currentGame->IsTutorialPlay(), !played);
    EXPECT_EQ(h.hud->_winStreakObj->activeSelf(), played) << "played before: " << played;
    if (played) {
      // A streak of zero still shows the badge with its number; only the tutorial hides it here.
      EXPECT_EQ(h.hud->_winStreakCount->text(), "0");
    }
  }
}

TEST(HudLuckyLabel, ShowsThisModesReceivedBonus) {
  struct Case {
    const char* name;
    GAME_TYPE type;
    GAME_MODE bonusMode;
    bool receive, super, show;
    bool shown;
  };
  // The row "normal" is the base. Each of the four hidden rows below it changes one field of it,
  // so a failure names the condition that was not respected. The first row differs from it only in
  // being super.
  const Case cases[] = {
      {"super", GAME_TYPE::GENERAL, GAME_MODE::SPIDER, true, true, true, true},
      {"normal", GAME_TYPE::GENERAL, GAME_MODE::SPIDER, true, false, true, true},
      {"another mode", GAME_TYPE::GENERAL, GAME_MODE::KLONDIKE, true, false, true, false},
      {"not received", GAME_TYPE::GENERAL, GAME_MODE::SPIDER, false, false, true, false},
      {"challenge", GAME_TYPE::CHALLENGE, GAME_MODE::SPIDER, true, false, true, false},
      {"asked off", GAME_TYPE::GENERAL, GAME_MODE::SPIDER, true, false, false, false},
  };
  for (const Case& c : cases) {
    EventScene h(c.type);
    UserLuckyBonus& bonus = h.s.app().UserLuckyBonus();
    bonus._gameMode = c.bonusMode;
    bonus._isReceive = c.receive;
    bonus._isSuperLucky = c.super;
    bonus._itemType = ITEM_TYPE::COIN;
    // The normal label takes this count and shows X2. The super label takes the prize list
    // instead, so its coin entry of 3 shows X3, and a mix-up of the two sources would be seen.
    bonus._bonusCount = 2;
    // List order decides the slot: the star entry fills label and icon 0, the coin entry 1. Stars
    // are written as an added amount, coins as a multiplier.
    bonus._superLuckyPrize = {{ITEM_TYPE::STAR, 2, 0}, {ITEM_TYPE::COIN, 3, 0}};
    // The second argument asks for no entrance animation, which is why the super animator is
    // expected to be disabled.
    h.hud->ShowLuckyBonusLabel(c.show, false);
    EXPECT_EQ(h.hud->_luckyBonusObj->activeSelf(), c.shown) << c.name;
    // What a hidden label holds does not matter, so its contents are left unchecked.
    if (!c.shown) continue;
    EXPECT_EQ(h.hud->_luckySuper->activeSelf(), c.super) << c.name;
    EXPECT_EQ(h.hud->_luckyNormal->activeSelf(), !c.super) << c.name;
    if (c.super) {
      EXPECT_EQ(h.hud->_superLuckyLabels[0]->text(), "+2");
      EXPECT_EQ(h.hud->_superLuckyIcons[0]->spriteName(), "icon_star");
      EXPECT_EQ(h.hud->_superLuckyLabels[1]->text(), "X3");
      EXPECT_EQ(h.hud->_superLuckyIcons[1]->spriteName(), "icon_coin");
      EXPECT_FALSE(h.hud->_luckySuperAni->enabled());
    } else {
      EXPECT_EQ(h.hud->_luckyLabel->text(), "X2");
    }
  }
}

// Builds a mission with progress current out of target. Setting claimed marks its reward as
// already taken, which rules it out of the choice.
DailyMissionData Mission(DAILYMISSION_TYPE id, int current, int target, bool claimed = false) {
  DailyMissionData m;
  m.id = id;
  m.contentId = static_cast<int>(id);
  m.currentCount = current;
  m.descCount = target;
  m.getReward = claimed;
  return m;
}

TEST(HudDailyMissions, ChoosesUpToThreeDifferentPlayableOnes) {
  // Three entries, but two candidates: the undo mission stands at 5 of 5 with its reward claimed.
  const std::vector<DailyMissionData> two = {Mission(DAILYMISSION_TYPE::USE_HINT, 0, 3),
                                             Mission(DAILYMISSION_TYPE::USE_UNDO, 5, 5, true),
                                             Mission(DAILYMISSION_TYPE::GET_COMBO, 1, 4)};
  // The pick is random, so the rules are checked under several fixed seeds: the right number, no
  // repeats and nothing unplayable. A fixed seed also makes a failure repeatable.
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    engine::Random::InitState(seed);
    const auto chosen = UIGameControl::ChooseShowMissions(two);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_NE(chosen[0].id, chosen[1].id);
    for (const auto& m : chosen) EXPECT_TRUE(m.CanPlay());
  }
  // Five playable missions against a limit of three rows; the empty list after it must give an
  // empty choice.
  std::vector<DailyMissionData> many;
  for (auto id : {DAILYMISSION_TYPE::USE_HINT, DAILYMISSION_TYPE::USE_UNDO, DAILYMISSION_TYPE::GET_COMBO,
                  DAILYMISSION_TYPE::USE_MAGIC, DAILYMISSION_TYPE::WATCH_REWARD})
    many.push_back(Mission(id, 0, 2));
  EXPECT_EQ(UIGameControl::ChooseShowMissions(many).size(), 3u);
  EXPECT_TRUE(UIGameControl::ChooseShowMissions({}).empty());
}

TEST(HudDailyMissions, ShowFillsTheRowsAndHidesWhenTheClipEnds) {
  {
    EventScene challenge(GAME_TYPE::CHALLENGE);
    challenge.hud->ShowDailyMissionAni();
    EXPECT_FALSE(challenge.hud->dailyMissionShowRunning());
  }
  EventScene h;
  h.s.app().UserDailyMission().currentDailyMission = {Mission(DAILYMISSION_TYPE::USE_HINT, 0, 3),
                                                       Mission(DAILYMISSION_TYPE::GET_COMBO, 1, 4)};
  h.hud->ShowDailyMissionAni();
  // The choice is kept in the user data as well as shown. Two entries fill two rows, and the third
  // row must be switched off.
  EXPECT_EQ(h.s.app().UserDailyMission().ingameShowList.size(), 2u);
  EXPECT_TRUE(h.hud->_missionObj->activeSelf());
  EXPECT_TRUE(h.hud->_missionRows[0].obj->activeSelf());
  EXPECT_TRUE(h.hud->_missionRows[1].obj->activeSelf());
  EXPECT_FALSE(h.hud->_missionRows[2].obj->activeSelf());
  EXPECT_FLOAT_EQ(h.hud->_missionRows[0].bg->color.a, 0.5f);
  h.Frames(70);  // the clip-less show ends after its second
  EXPECT_FALSE(h.hud->_missionObj->activeSelf());
}

TEST(HudGoldCardSlot, PreparesThePanelForTheFoundCardsSet) {
  // The columns are the card found, how many of it were held before, and the place, open position
  // and grade expected. A third 7 goes to place 3. Card 8 goes to place 4 with only one held, so
  // there the place does not come from the count.
  struct Case {
    int card, collected;
    int place;
    float openTo;
    const char* grade;
  };
  for (const Case& c : {Case{7, 2, 3, 376, "3"}, Case{10, 0, 1, 450, "1"}, Case{8, 1, 4, 450, "4"}}) {
    EventScene h;
    WeekendEventData& weekend = h.s.app().UserInfo().weekendEvent.CurrentData();
    // For a count of zero nothing is written, leaving the set as it is before any find.
    if (c.collected) (*weekend.Combination(WeekendEventRate::SetOf(c.card)))[c.card] = c.collected;
    h.hud->SetGoldCardSlot(c.card);
    EXPECT_EQ(h.hud->goldCardDescIndex, c.place) << c.card;
    EXPECT_FLOAT_EQ(h.hud->goldCardDescPos, c.openTo) << c.card;
    EXPECT_EQ(h.hud->_goldCardSlotGrade->text(), c.grade) << c.card;
    // SetGoldCardSlot books the card itself, before any animation runs, so a caller must not count
    // it again.
    EXPECT_EQ(weekend.Collected(c.card), c.collected + 1) << c.card;
    // The panel shows the set as it was: the new card's own place is still empty.
    EXPECT_FALSE(h.hud->_goldCardSprsList[static_cast<size_t>(c.place)]->enabled()) << c.card;
    EXPECT_EQ(h.hud->_goldCardBgLabelList[static_cast<size_t>(c.place)]->text(), UIGameControl::GoldCardRank(c.card));
  }
  EventScene h;
  (*h.s.app().UserInfo().weekendEvent.CurrentData().Combination(2))[7] = 2;
  h.hud->SetGoldCardSlot(7);
  // Places are numbered from 1, hence the loop bounds. In this set all four places carry the same
  // rank, with the two sevens already held lit and the place after the new one empty.
  for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(h.hud->_goldCardBgLabelList[i]->text(), "7");
  EXPECT_TRUE(h.hud->_goldCardSprsList[1]->enabled());
  EXPECT_TRUE(h.hud->_goldCardSprsList[2]->enabled());
  EXPECT_FALSE(h.hud->_goldCardSprsList[4]->enabled());
}

TEST(HudGoldCardSlot, SlidesOpenHoldsAndClosesOrStopsAtOnce) {
  for (bool stop : {false, true}) {
    EventScene h;
    // Must come before OpenGoldCardSlot: it works out the position the panel slides to, 450 for
    // card 10.
    h.hud->SetGoldCardSlot(10);
    h.s.game->IsFlyingGoldCardPlay = true;
    int started = 0, ended = 0;
    h.hud->OpenGoldCardSlot(10, [&](engine::Vector3) { ++started; }, [&] { ++ended; });
    // Just over half a second, enough for the slide to finish and report its start callback once.
    h.Frames(32);
    EXPECT_FLOAT_EQ(h.hud->_goldCardBgTr->localPosition().x, 450.0f);
    EXPECT_EQ(started, 1);
    h.Frames(60);  // inside the 2-second hold
    if (stop) h.hud->StopGoldCardSlot();
    EXPECT_EQ(h.hud->goldCardSlotRunning(), !stop);
    h.Frames(120);
    EXPECT_FLOAT_EQ(h.hud->_goldCardBgTr->localPosition().x, 0.0f);
    // Both ways of ending bring the panel back to 0 and clear the flying flag, but the end
    // callback belongs to a full run and stays silent after a stop.
    EXPECT_EQ(ended, stop ? 0 : 1);
    EXPECT_FALSE(h.s.game->IsFlyingGoldCardPlay);
  }
}

}  // namespace
