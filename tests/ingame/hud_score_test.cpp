/*
 * Checks how the HUD turns score, combo, star and time changes into moving displays. A gain enters
 * a queue that a routine empties one fly-up at a time, while a separate count-up brings the shown
 * score to the new total; a loss skips the queue. The remembered values such as _preScore are
 * checked apart from the label texts, since the two can differ while something is still moving.
 * Most tests use the full HUD tree, and the last one leaves out a child to see that the displays
 * stay off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/control/control_scene.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "hud_tree.h"
#include "ingame/c_flying_score.h"
#include "ingame/ui_game_control.h"
#include "ui/ui_number_format.h"

using namespace cardstead;
using cardstead::testing_control::ControlScene;
using testing_support::LogCapture;
using testing_hud::BuildHud;
using testing_hud::HudScene;
using testing_hud::kNormal;

namespace {

TEST(HudScore, FiveGainsInOneFrameFlyOneThenAfterAGapThenInABurst) {
  HudScene h;
  for (int i = 1; i <= 5; ++i) h.hud->OnChangeScore(10 * i, 10, {0, 0, 0});
  // Each gain lifts the drawing depth by two, so five make 10 above the base of 4999 and later
  // fly-ups draw over earlier ones.
  EXPECT_EQ(h.hud->_scoreDepth, 4999 + 10);
  EXPECT_EQ(h.hud->_plusQueue.size(), 4u);  // the first flew at once
  EXPECT_EQ(h.FlyingPlus(), 1);
  h.Frames(20);  // a third of a second: nothing more
  EXPECT_EQ(h.hud->_plusQueue.size(), 4u);
  // Twenty and seven frames make 27/60, which is 0.45 s.
  h.Frames(7);  // 0.45 s: the second flies, and with three still waiting the gap becomes 0.01 s
  EXPECT_EQ(h.hud->_plusQueue.size(), 3u);
  // A gap of 0.01 s is shorter than a frame of about 0.017 s, so from here one gain leaves the
  // queue per frame: three waiting, then two, then none after two more frames.
  h.Frames(1);
  EXPECT_EQ(h.hud->_plusQueue.size(), 2u);
  h.Frames(2);
  EXPECT_TRUE(h.hud->_plusQueue.empty());
  EXPECT_EQ(h.FlyingPlus(), 5);
  EXPECT_EQ(h.hud->_scoreDepth, 4999 + 10);
  // The routine needs one more frame after the queue runs empty to notice it, end and put the
  // depth back.
  h.Frames(1);
  EXPECT_FALSE(h.hud->scoreFlightsRunning());
  EXPECT_EQ(h.hud->_scoreDepth, 4999);  // the next fly-up draws at the bottom again
  EXPECT_EQ(h.Score(), "50");
  h.Frames(60);
  EXPECT_EQ(h.FlyingPlus(), 0);  // each went back to its pool
}

TEST(HudScore, LossesFlyAtOnceAndZeroOnlyRestartsTheCountUp) {
  struct Case {
    int from, to, change;
    int plus, minus;
  };
  for (const Case& c : {Case{0, 1200, 1200, 1, 0}, Case{500, 300, -200, 0, 1}, Case{500, 500, 0, 0, 0}}) {
    HudScene h;
    // A change of 0 sends no fly-up but still counts to the new total, which makes it a way to set
    // the starting score. Twenty frames outlast the quarter second, or 15 frames, of the count.
    h.hud->OnChangeScore(c.from, 0, {});
    h.Frames(20);
    ASSERT_EQ(h.Score(), FormatN0(c.from)) << c.from;
    h.hud->OnChangeScore(c.to, c.change, {1, 2, 0});
    EXPECT_EQ(h.FlyingPlus(), c.plus) << c.change;
    EXPECT_EQ(h.FlyingMinus(), c.minus) << c.change;
    EXPECT_TRUE(h.hud->_plusQueue.empty());
    EXPECT_TRUE(h.hud->scoreCountRunning());
    h.Frames(7);  // partway through the quarter second
    // After 7 of 15 frames the remembered score must lie on the way, since it follows the count
    // and does not jump to the target. With equal ends there is no value between them to look for.
    if (c.from != c.to) {
      EXPECT_NE(h.hud->_preScore, c.from);
      EXPECT_NE(h.hud->_preScore, c.to);
    }
    h.Frames(10);
    EXPECT_FALSE(h.hud->scoreCountRunning());
    EXPECT_EQ(h.hud->_preScore, c.to);
    EXPECT_EQ(h.Score(), FormatN0(c.to));
  }
}

TEST(HudScore, ComboGaugeOpensLightsStepsAndCloses) {
  HudScene h;
  // The star label goes at once, but the gauge appears when the background has widened from 130 to
  // 270, which is done within ten frames.
  h.hud->OnChangeComboCount(1, {});
  EXPECT_FALSE(h.hud->_starLabel->gameObject()->activeSelf());
  h.Frames(10);
  EXPECT_TRUE(h.hud->_comboGaugeObj->activeSelf());
  EXPECT_EQ(h.hud->_starBg->width(), 270);
  EXPECT_TRUE(h.Lit(1));
  for (int step = 2; step <= 5; ++step) EXPECT_FALSE(h.Lit(step)) << step;
  for (int combo = 2; combo <= 6; ++combo) {
    h.hud->OnChangeComboCount(combo, {});
    // There are five steps, so a combo of 6 has nothing new to light and leaves the fifth on.
    EXPECT_TRUE(h.Lit(std::min(combo, 5))) << combo;
  }
  for (int step = 1; step <= 5; ++step) EXPECT_TRUE(h.Lit(step)) << step;

  // With true the gauge closes within the call, background width included; with false, as in the
  // next test, the narrowing takes frames.
  h.hud->StopCombo(true);
  EXPECT_TRUE(h.hud->_starLabel->gameObject()->activeSelf());
  EXPECT_FALSE(h.hud->_comboGaugeObj->activeSelf());
  EXPECT_EQ(h.hud->_starBg->width(), 130);
  EXPECT_FALSE(h.Lit(2));
  EXPECT_FALSE(h.hud->comboGaugeRunning());
}

TEST(HudScore, StopComboWhileOpeningNarrowsFromWhereItIs) {
  HudScene h;
  h.hud->OnChangeComboCount(1, {});
  h.Frames(3);
  const int partWay = h.hud->_starBg->width();
  EXPECT_GT(partWay, 130);
  EXPECT_LT(partWay, 270);
  // The opening has to be stopped here. If it ran on, it would pull the width back up against the
  // narrowing and switch the gauge on when it finished.
  h.hud->StopCombo(false);
  EXPECT_TRUE(h.hud->_starLabel->gameObject()->activeSelf());
  EXPECT_FALSE(h.hud->_comboGaugeObj->activeSelf());
  h.Frames(1);
  EXPECT_LE(h.hud->_starBg->width(), partWay);
  h.Frames(12);
  EXPECT_EQ(h.hud->_starBg->width(), 130);
  EXPECT_FALSE(h.hud->_comboGaugeObj->activeSelf());  // the opening never finished
  EXPECT_FALSE(h.hud->comboGaugeRunning());
}

TEST(HudScore, SavedComboIsRestoredOpen) {
  for (int combo : {0, 3, 8}) {
    HudScene h;
    h.s.game->playRecordData().combo = combo;
    // Restoring shows the end state with no frames run: a combo of 3 lights steps 2 and 3 and
    // leaves 4 and 5 dark, while 8 lights them all.
    h.hud->SetComboGaugeAtLoad();
    EXPECT_EQ(h.hud->_comboGaugeObj->activeSelf(), combo > 0) << combo;
    EXPECT_EQ(h.hud->_starLabel->gameObject()->activeSelf(), combo == 0);
    EXPECT_EQ(h.hud->_starBg->width(), combo > 0 ? 270 : 130);
    for (int step = 2; step <= 5; ++step) EXPECT_EQ(h.Lit(step), step <= combo) << combo << " step " << step;
  }
}

TEST(HudScore, StarsPlayTimeAndTheRecord) {
  HudScene h;
  // Minutes run on past the hour: 3725 s is 62 minutes and 5 seconds.
  for (auto [seconds, text] : {std::pair{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3725, "62:05"}}) {
    h.hud->OnChangePlayTime(seconds);
    EXPECT_EQ(h.hud->_timeLabel->text(), text);
  }
  h.hud->OnChangeStarCount(1234, {100, -300, 0});
  // The remembered count moves on at once while the label waits for the flying star.
  EXPECT_EQ(h.hud->_preStar, 1234);
  EXPECT_NE(h.hud->_starLabel->text(), "1,234") << "shown when the star lands";
  h.s.Run(2.0f);
  EXPECT_EQ(h.hud->_starLabel->text(), "1,234");

  CGRecordData& record = h.s.game->playRecordData();
  record.score = 4321;
  record.star = 7;
  record.eventCoin = 12;
  // A refresh from the record sets the labels and the remembered values together, so a later
  // count-up starts from the right number.
  h.hud->OnRefreshInfo();
  EXPECT_EQ(h.Score(), "4,321");
  EXPECT_EQ(h.hud->_clgScoreLabel->text(), "4,321");
  EXPECT_EQ(h.hud->_eventCoinLabel->text(), "12");
  EXPECT_EQ(h.hud->_preScore, 4321);
  EXPECT_EQ(h.hud->_preEventCoin, 12);
  h.hud->OnRefreshUserItemData(10, 3);  // shown only; the remembered values stay
  EXPECT_EQ(h.Score(), "10");
  EXPECT_EQ(h.hud->_preScore, 4321);
  EXPECT_EQ(h.hud->_preStar, 7);
}

TEST(HudScore, HidingDropsWaitingGains) {
  HudScene h;
  for (int i = 0; i < 4; ++i) h.hud->OnChangeScore(10 * (i + 1), 10, {});
  // One gain has flown and three are waiting. Hiding stops the routine, so the queue and its
  // running mark must be cleared with it, or later gains would wait for a routine that is gone.
  h.hud->gameObject()->SetActive(false);
  EXPECT_TRUE(h.hud->_plusQueue.empty());
  EXPECT_FALSE(h.hud->scoreFlightsRunning());
  h.hud->gameObject()->SetActive(true);
  h.hud->OnChangeScore(50, 10, {});
  EXPECT_TRUE(h.hud->_plusQueue.empty());  // a fresh routine flew it at once
  // 4999 plus two for a single gain: hiding also put the depth back.
  EXPECT_EQ(h.hud->_scoreDepth, 5001);
}

TEST(HudScore, AMissingChildIsNamedAndTheDisplaysStayOff) {
  ControlScene s;
  // Created before the component is added, because the missing child is reported while the HUD
  // starts up.
  LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("UIGameControl", s.manager->gameObject());
  // The second argument is the path of the child to leave out of the tree.
  BuildHud(go, std::string(kNormal) + "StarObj/Label");
  auto* hud = go->AddComponent<UIGameControl>();
  EXPECT_FALSE(hud->componentInit);
  ASSERT_EQ(log.Count(engine::LogLevel::Error, "UIGameControl"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Anchor/TopButtons/NormalObj/StarObj/Label"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "CoinObj/Label"), 0);  // only what is missing
  // None of these calls may touch a widget or start a routine, because the HUD did not finish its
  // setup.
  hud->OnChangeScore(10, 10, {});
  hud->OnChangeComboCount(1, {});
  hud->StopCombo(false);
  hud->SwitchBotBtns(false);
  s.engine.Step(30);
  EXPECT_TRUE(hud->_plusQueue.empty());
  EXPECT_FALSE(hud->comboGaugeRunning());
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIGameControl"), 1);  // said once
}

}  // namespace
