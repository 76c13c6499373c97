/*
 * Puts the shared card game control through its states, clocks, pause, back key, menu, touches,
 * card lookup and card clean-up, using a small test game placed under a real manager and HUD. A
 * test builds a `ControlScene`, prepares options or game fields, then calls `SetState` or feeds
 * input and runs frames. Results come back through broadcasts caught by a `BroadcastRecorder`,
 * states heard by a `StateListener` and records kept by the test game. Setting CHANCE_MODE starts
 * a deal and moves on through PREVIEW to READY by itself, unless `dealOnPreview` is off, which
 * holds the game in PREVIEW.
 */
#include <gtest/gtest.h>

#include "cardgame/card/cg_card_base.h"
#include "control_scene.h"
#include "foundation/date_time.h"
#include "foundation/farm_gates.h"

namespace cardstead::testing_control {
namespace {

using testing_support::BroadcastRecorder;
using testing_support::StateListener;

TEST(GameControlState, SettingTheCurrentStateAgainDoesNothing) {
  ControlScene s;
  StateListener listener;
  s.game->onChangeState = listener.callback();
  s.game->SetState(CONTROL_STATE::READY);
  s.game->SetState(CONTROL_STATE::PLAY);
  // Attached after PLAY was entered, so it can only count what the repeated call sends.
  BroadcastRecorder rec(s.game);
  const size_t changes = s.game->stateChanges.size();
  s.game->SetState(CONTROL_STATE::PLAY);
  EXPECT_EQ(rec.Count("OnGmaeStateChange:PLAY"), 0);
  EXPECT_EQ(s.game->stateChanges.size(), changes);
  EXPECT_EQ(listener.heard.size(), 2u);
  EXPECT_EQ(s.game->lastState(), CONTROL_STATE::READY);
}

TEST(GameControlState, ChanceModeHandsOverToPreviewWithTwoBroadcastsWhenNoAdvertIsDue) {
  ControlScene s;
  s.game->dealOnPreview = false;
  StateListener listener;
  s.game->onChangeState = listener.callback();
  BroadcastRecorder rec(s.game);
  // The control moves on to PREVIEW inside this call, before CHANCE_MODE itself is announced. With
  // no advert due, both PREVIEW broadcasts come at once, but the listener is told only once, with
  // the second.
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PREVIEW);
  EXPECT_EQ(s.game->lastState(), CONTROL_STATE::CHANCE_MODE);
  EXPECT_EQ(rec.Count("OnGmaeStateChange:CHANCE_MODE"), 0);
  EXPECT_EQ(rec.Count("OnGmaeStateChange:PREVIEW"), 2);
  EXPECT_EQ(listener.heard, std::vector<CONTROL_STATE>{CONTROL_STATE::PREVIEW});
  EXPECT_EQ(s.game->stateChanges, std::vector<CONTROL_STATE>{CONTROL_STATE::PREVIEW});
  EXPECT_TRUE(s.game->showFullBanner());
}

TEST(GameControlState, ANewDealClearsTheWeekendRollAndTheFlyingGoldCard) {
  ControlScene s;
  s.game->dealOnPreview = false;
  // Leftovers of an earlier deal, which entering CHANCE_MODE must clear; the validate flag is
  // worked out anew rather than kept.
  s.game->_weekendEvent.upToFoundationCount = 5;
  s.game->IsFlyingGoldCardPlay = true;
  s.game->_isWeekendEventValidate = true;
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  EXPECT_EQ(s.game->_weekendEvent.upToFoundationCount, 0);
  EXPECT_FALSE(s.game->IsFlyingGoldCardPlay);
  EXPECT_FALSE(s.game->_isWeekendEventValidate) << "no weekend event runs yet";
}

TEST(GameControlGoldCard, TheBaseTestAsksForAFreeDealOnAWeekendWithNoCardFlying) {
  struct Case {
    const char* name;
    bool weekend, tutorial, challenge, flying;
    CONTROL_STATE state;
    bool rolls;
  };
  const Case cases[] = {
      {"a free deal in play on a weekend", true, false, false, false, CONTROL_STATE::PLAY, true},
      {"in preview", true, false, false, false, CONTROL_STATE::PREVIEW, true},
      {"on a weekday", false, false, false, false, CONTROL_STATE::PLAY, false},
      {"in a tutorial", true, true, false, false, CONTROL_STATE::PLAY, false},
      {"in a challenge", true, false, true, false, CONTROL_STATE::PLAY, false},
      {"while one flies", true, false, false, true, CONTROL_STATE::PLAY, false},
      {"once complete", true, false, false, false, CONTROL_STATE::COMPLETE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 2026-12-26 is a Saturday, the 28th a Monday.
    Clock::FreezeUtcForTests(CivilToTicks(2026, 12, c.weekend ? 26 : 28, 12));
    ControlScene s;
    // An end far in the future, so that the frozen date alone decides whether the weekend event is
    // running.
    s.app().UserInfo().weekendEvent.CurrentData().endTicks = INT64_MAX / 2;
    s.game->SetTutorialPlay(c.tutorial);
    s.game->SetGameType(c.challenge ? GAME_TYPE::CHALLENGE : GAME_TYPE::GENERAL);
    s.game->_isWeekendEventValidate = true;
    s.game->IsFlyingGoldCardPlay = c.flying;
    s.game->SetState(c.state);
    // Set again because the state change may already have worked the flag out. After the check it
    // is false only in the weekday row.
    s.game->_isWeekendEventValidate = true;
    EXPECT_EQ(s.game->CheckGoldCard({}, nullptr, nullptr, false), c.rolls);
    EXPECT_EQ(s.game->_isWeekendEventValidate, c.weekend || c.tutorial || c.challenge || c.flying)
        << "asked again only when the rest allows it";
  }
  // The frozen clock is static and would carry over into later tests.
  Clock::FreezeUtcForTests(std::nullopt);
}

TEST(GameControlState, AnAdvertDueAtPreviewDelaysItsSecondBroadcastUntilTheAdvertCloses) {
  ControlScene s;
  s.game->dealOnPreview = false;
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);  // re-arms the advert flag
  s.game->SetState(CONTROL_STATE::READY);
  auto fake = s.UseFakeAds();
  fake->listener->OnAdLoaded(platform::AdFormat::Interstitial, s.ads().interstitailInfo.adsId);
  // Pacing lets this one through: past the second farm quest, with the deal counter due and no
  // spacing after the start.
  s.app().UserFarm().lastBuildID = cardstead::FarmGateFirstQuest(cardstead::FarmGate::FULLSCREEN_ADS);
  s.remote()._currentShowFullBannerCount = s.remote()._fullBannerCooltime;
  s.remote()._ShowRewardAdsDelay = 0;
  StateListener listener;
  s.game->onChangeState = listener.callback();
  BroadcastRecorder rec(s.game);
  // The first PREVIEW broadcast goes out at once. The second, and the listener with it, waits for
  // `OnAdHidden`: a full second of frames with the advert still up brings neither.
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  EXPECT_EQ(rec.Count("OnGmaeStateChange:PREVIEW"), 1);
  EXPECT_TRUE(listener.heard.empty());
  s.Run(1.0f);
  EXPECT_TRUE(listener.heard.empty()) << "still on screen";
  fake->listener->OnAdHidden(platform::AdFormat::Interstitial, s.ads().interstitailInfo.adsId);
  s.Run(0.6f);
  EXPECT_EQ(rec.Count("OnGmaeStateChange:PREVIEW"), 2);
  EXPECT_EQ(listener.heard, std::vector<CONTROL_STATE>{CONTROL_STATE::PREVIEW});
}

TEST(GameControlState, AChallengeManagerNeverHearsPreview) {
  ControlScene s;
  s.game->dealOnPreview = false;
  // A manager running a challenge lets the first PREVIEW broadcast out, but the second one and the
  // listener's call do not follow.
  ASSERT_TRUE(s.manager->PlayGame(CChallengeGameData{}, GAME_TYPE::CHALLENGE, GAME_MODE::KLONDIKE,
                                  CONTROL_STATE::TAPTOPLAY, false));
  StateListener listener;
  s.game->onChangeState = listener.callback();
  BroadcastRecorder rec(s.game);
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  s.Run(0.5f);
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_EQ(rec.Count("OnGmaeStateChange:PREVIEW"), 1);
}

TEST(GameControlState, AStateChangedInTheHookIsHeardTwiceByTheListener) {
  ControlScene s;
  StateListener listener;
  s.game->onChangeState = listener.callback();
  // The hook runs before the listener is told. Its nested `SetState` completes first and reports
  // PLAY; the outer call for READY then reports the current state, which is PLAY by now, so READY
  // is never heard.
  s.game->onStateHook = [](testing_support::CGTestGame& g) {
    if (g.currentState() == CONTROL_STATE::READY) g.SetState(CONTROL_STATE::PLAY);
  };
  s.game->SetState(CONTROL_STATE::READY);
  EXPECT_EQ(listener.heard, (std::vector<CONTROL_STATE>{CONTROL_STATE::PLAY, CONTROL_STATE::PLAY}));
}

TEST(GameControlClock, ComboCardsLeaveTheListWhenTheirTimeRunsOutAndOthersKeepCounting) {
  ControlScene s;
  s.game->Deal();
  ASSERT_GE(s.game->cardListAll.size(), 2u);
  cardstead::CGCardBase* brief = s.game->cardListAll[0].get();
  cardstead::CGCardBase* lasting = s.game->cardListAll[1].get();
  // After one second the 0.5 s card has run out, losing both its combo mark and its place in the
  // list, while the 3 s card has about 2 s left.
  brief->SetCardCombo(true, 0.5f);
  lasting->SetCardCombo(true, 3.0f);
  s.game->comboCardList = {brief, lasting};
  s.game->SetState(CONTROL_STATE::PLAY);
  s.Run(1.0f);
  ASSERT_EQ(s.game->comboCardList.size(), 1u);
  EXPECT_EQ(s.game->comboCardList[0].get(), lasting);
  EXPECT_FALSE(brief->isCardCombo());
  EXPECT_NEAR(lasting->comboTimeNow(), 2.0f, 0.1f);
}

TEST(GameControlClock, TheHudClockStandsStillOutsidePlayAndTicksOncePerSecondInPlay) {
  struct Case {
    CONTROL_STATE state;
    bool tutorial;
    int ticks;  // SetTime(1) over 2.1 seconds
  };
  for (const Case& c : {Case{CONTROL_STATE::READY, false, 0}, Case{CONTROL_STATE::PLAY, false, 2},
                        Case{CONTROL_STATE::PLAY, true, 0}}) {
    ControlScene s;
    s.game->SetTutorialPlay(c.tutorial);
    s.game->SetState(c.state);
    BroadcastRecorder rec(s.game);
    s.Run(2.1f);
    EXPECT_EQ(rec.Count("SetTime(1)"), c.ticks) << static_cast<int>(c.state);
    if (c.state != CONTROL_STATE::PLAY) {
      // 2.1 s is about 126 frames at 60 a second, so more than 100 means the HUD is refreshed in
      // nearly each of them with a step of 0.
      EXPECT_GT(rec.Count("SetTime(0)"), 100);
    }
    if (c.ticks > 0) {
      EXPECT_EQ(rec.Count("OnChangePlayTime(2)"), 1);
    }
    // A tutorial in PLAY sends no ticks, and its recorded play time does not get past 1.5 s
    // either.
    EXPECT_EQ(s.game->playRecordData().playTime > 1.5f, c.ticks > 0);
  }
}

TEST(GameControlPause, APauseResumesWhenItsPopupClosesAndOnlyAReturnToPlayReappliesTheMargin) {
  for (CONTROL_STATE from : {CONTROL_STATE::READY, CONTROL_STATE::PLAY}) {
    ControlScene s;
    s.game->SetState(from);
    // Both options are changed before the pause, the margin to the opposite of the value in force,
    // so that reapplying them counts as a change. The layout is reapplied on either return, the
    // margin only on the one to PLAY.
    s.app().UserOption().cardMargin = !CGGameControl::AUTO_CARD_MARGIN;
    s.app().UserOption().game_layout.fill(TABLE_LAYOUT_POSITION::Left);
    s.game->SetState(CONTROL_STATE::PAUSE);
    s.AnswerPausePopup();
    EXPECT_EQ(s.game->currentState(), from);
    EXPECT_EQ(s.game->layoutChanges, 1);
    EXPECT_EQ(s.game->marginChanges, from == CONTROL_STATE::PLAY ? 1 : 0);
    s.app().UserOption().cardMargin = true;
    s.app().UserOption().game_layout.fill(TABLE_LAYOUT_POSITION::Right);
  }
  // `ControlScene` does not reset this static when it is destroyed, and the return to PLAY may
  // have changed it.
  CGGameControl::AUTO_CARD_MARGIN = true;
}

TEST(GameControlKeys, BackKeyByStateTouchAndMagicItem) {
  struct Case {
    CONTROL_STATE state;
    bool touch;
    bool magic;
    GAME_MODE mode;
    bool handled;
    int menus;
    int cancels;
  };
  // The key opens the menu in PLAY with touch on. With touch off, or in PREVIEW, it is reported as
  // not handled. While a magic item is in use the key is taken without opening the menu, and of
  // the two modes tried only SPIDER cancels the item.
  const Case cases[] = {
      {CONTROL_STATE::PLAY, true, false, GAME_MODE::KLONDIKE, true, 1, 0},
      {CONTROL_STATE::PLAY, false, false, GAME_MODE::KLONDIKE, false, 0, 0},
      {CONTROL_STATE::PREVIEW, true, false, GAME_MODE::KLONDIKE, false, 0, 0},
      {CONTROL_STATE::PLAY, true, true, GAME_MODE::KLONDIKE, true, 0, 0},
      {CONTROL_STATE::PLAY, true, true, GAME_MODE::SPIDER, true, 0, 1},
  };
  for (const Case& c : cases) {
    ControlScene s;
    s.game->dealOnPreview = false;
    s.game->SetState(c.state);
    s.game->SetGameMode(c.mode);
    s.game->SetCanTouch(c.touch);
    s.game->SetMagicUsing(c.magic);
    BroadcastRecorder rec(s.game);
    EXPECT_EQ(s.game->OnKeyBack(), c.handled);
    EXPECT_EQ(rec.Count("OpenMenuPopup"), c.menus);
    EXPECT_EQ(s.game->cancels, c.cancels);
  }
}

TEST(GameControlMenu, NewGameUploadsOnlyAFreePlayDealWithoutMagicAndRetryRestartsTheRecord) {
  struct Case {
    GAME_TYPE type;
    bool tutorial;
    int magic;
    PAUSE_KIND kind;
    size_t uploads;
  };
  // The other rows each break one condition of the first, the only one that uploads: magic used
  // once, a tutorial, a challenge, a retry.
  const Case cases[] = {
      {GAME_TYPE::GENERAL, false, 0, PAUSE_KIND::NEWGAME, 1}, {GAME_TYPE::GENERAL, false, 1, PAUSE_KIND::NEWGAME, 0},
      {GAME_TYPE::GENERAL, true, 0, PAUSE_KIND::NEWGAME, 0},  {GAME_TYPE::CHALLENGE, false, 0, PAUSE_KIND::NEWGAME, 0},
      {GAME_TYPE::GENERAL, false, 0, PAUSE_KIND::RETRY, 0},
  };
  for (const Case& c : cases) {
    ControlScene s;
    s.remote().sentDecks.clear();
    s.game->SetGameType(c.type);
    s.game->SetTutorialPlay(c.tutorial);
    s.game->playRecordData().itemMagic = c.magic;
    s.game->playRecordData().score = 0;  // the abandoned deal is sent whatever its score
    s.game->OnClickNewGamePopup(c.kind);
    EXPECT_EQ(s.remote().sentDecks.size(), c.uploads);
    if (c.kind == PAUSE_KIND::RETRY) {
      EXPECT_EQ(s.game->playRecordData().retryCount, 1);
    }
  }
}

TEST(GameControlTouch, PressDragReleaseAndTapReachTheGameThroughTheFilters) {
  struct Case {
    const char* name;
    // Applied twice, so the finger ends at double this: 40 means 80 pixels from the press, 3 means
    // 6.
    float move;             // screen pixels moved while held
    bool disableWhileHeld;  // touch switched off after the press
    bool vetoPress;
    std::vector<std::string> expect;
  };
  const Case cases[] = {
      {"short press is a tap", 3, false, false, {"press:Card4", "release:Card4", "tap:Card4"}},
      {"drag gives no tap", 40, false, false, {"press:Card4", "drag:Card4", "release:Card4"}},
      {"held through disable", 40, true, false, {"press:Card4", "drag:Card4", "release:Card4"}},
      {"vetoed press still taps", 0, false, true, {"tap:Card4"}},
  };
  for (const Case& c : cases) {
    ControlScene s;
    s.game->SetState(CONTROL_STATE::CHANCE_MODE);
    ASSERT_EQ(s.game->currentState(), CONTROL_STATE::READY);
    s.game->SetCanTouch(true);
    // Refusing the press drops both the press and the release event, but the tap is still
    // delivered.
    if (c.vetoPress) s.game->onPressForce = [](CGGameObject*, bool) { return false; };
    s.engine.Step(2);
    // The last card of the first column lies on top; its world position is turned into screen
    // pixels below because touches are given in those.
    CGCardBase* top = s.game->cardListAll[testing_support::CGTestGame::kColumnCount - 1].get();
    ASSERT_TRUE(top);
    auto* root = s.root->GetComponent<engine::UIRoot>();
    const engine::Vector2 at = root->WorldToScreen(top->transform().position());
    engine::Input::PressTouch(0, at);
    s.engine.Step();
    // Turning touch off does not cut short a gesture already accepted: drag and release still
    // arrive. Only the new press further down is refused.
    if (c.disableWhileHeld) s.game->SetCanTouch(false);
    engine::Input::MoveTouch(0, {at.x + c.move, at.y});
    s.engine.Step();
    engine::Input::MoveTouch(0, {at.x + c.move * 2, at.y});
    s.engine.Step();
    engine::Input::ReleaseTouch(0, {at.x + c.move * 2, at.y});
    s.engine.Step(2);
    EXPECT_EQ(s.game->touches, c.expect) << c.name;
    EXPECT_FALSE(s.game->touch.selected) << c.name;
    if (c.disableWhileHeld) {
      s.game->touches.clear();
      engine::Input::PressTouch(0, at);
      s.engine.Step(2);
      EXPECT_TRUE(s.game->touches.empty()) << "no new press while touch is off";
    }
  }
}

TEST(GameControlLookup, TutorialKeysFindCardsAboveThePileTail) {
  ControlScene s;
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  // The column holds, bottom up: K clubs, Q diamonds, J hearts, 10 spades.
  struct Case {
    const char* key;
    int value;
    const char* found;  // card name, or "" for none
  };
  // A key may name a pile and ends in a suit letter, and the value must match too: T0:S with 10
  // finds the spade, but with 12 nothing, because the queen there is a diamond. A accepts any
  // suit, so T0.A with 13 finds the king of clubs, and a bare H finds the jack without a pile. The
  // unknown pile TT0 or suit X gives null.
  const Case cases[] = {
      {"T0:S", 10, "Card4"}, {"T0:D", 12, "Card2"}, {"T0.A", 13, "Card1"}, {"T0:S", 12, ""},
      {"TT0:S", 10, ""},     {"H", 11, "Card3"},    {"T0:X", 10, ""},      {"F0:A", 1, ""},
  };
  for (const Case& c : cases) {
    CGGameObject* got = s.game->FindGameObject(c.key, c.value);
    EXPECT_EQ(got ? got->gameObject()->name() : std::string(), c.found) << c.key << " " << c.value;
  }
}

TEST(GameControlCards, ExitUnloadsTheDealAndDeletesTheSave) {
  ControlScene s;
  s.game->SetState(CONTROL_STATE::CHANCE_MODE);
  ASSERT_EQ(s.game->cardListAll.size(), 52u);
  s.game->SaveUserGamePlayData();
  // Proves that a save existed, so that its absence after EXIT is the work of that state.
  ASSERT_TRUE(CGGamePlaySave::LoadGamePlayData());
  s.game->SetState(CONTROL_STATE::EXIT);
  EXPECT_TRUE(s.game->cardListAll.empty());
  EXPECT_FALSE(CGGamePlaySave::LoadGamePlayData());
}

TEST(GameControlCards, AllCardsFadeOutAndPyramidsLeaveTheView) {
  for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::PYRAMID}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ControlScene s;
    s.game->SetGameMode(mode);
    s.game->SetState(CONTROL_STATE::CHANCE_MODE);
    ASSERT_FALSE(s.game->cardListAll.empty());
    CGCardBase* card = s.game->cardListAll.front().get();
    const engine::Vector3 at = card->position();
    // The fade runs over the following frames: partly done after 0.1 s, finished by 0.6 s.
    s.game->SetAllCardAlpha(0, true);
    EXPECT_FLOAT_EQ(card->cardAlpha(), 1.0f) << "a fade, not a cut";
    s.Run(0.1f);
    EXPECT_GT(card->cardAlpha(), 0.0f);
    EXPECT_LT(card->cardAlpha(), 1.0f);
    s.Run(0.5f);
    EXPECT_FLOAT_EQ(card->cardAlpha(), 0.0f);
    // Pyramid cards are also moved to this point, out of view; a Klondike card keeps its place and
    // is merely invisible.
    const engine::Vector3 out{100, 100, 0};
    EXPECT_EQ(card->position() == out, mode == GAME_MODE::PYRAMID);
    if (mode != GAME_MODE::PYRAMID) {
      EXPECT_EQ(card->position(), at);
    }
  }
}

}  // namespace
}  // namespace cardstead::testing_control
