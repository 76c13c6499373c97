/*
 * Checks how the lobby's feature buttons open, idle and close, and how its countdowns write their
 * labels and end. A switch call reads the player's data to choose on or off; when on, it plays an
 * open clip and raises the button's idle flag afterwards, and taps depend on that flag. Countdowns
 * run as routines that compare a stored end time with the frozen clock, so a test sets the end,
 * starts the countdown, moves the clock and runs a little over a second for the next update. The
 * text helpers are also tested alone, with fixed spans.
 */
#include <gtest/gtest.h>

#include "engine/core/animation.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "lobby/features/features_fixture.h"

using namespace cardstead;
using features_test::FeatureScene;

namespace {

// Gives the first playing clip in clipNames order, or an empty string when none plays. A null
// animation gets its own text, which would pass a "not empty" check, so the caller asserts the
// animation first.
std::string Playing(const engine::Ref<engine::Animation>& ani) {
  if (!ani) return "<no animation>";
  for (const std::string& name : ani->clipNames())
    if (ani->IsPlaying(name)) return name;
  return "";
}

}  // namespace

TEST(Switches, EachButtonOpensIdlesAndClosesByItsRecord) {
  struct Case {
    const char* name;
    // A pointer to member, so that one loop body can reach each button's record on whichever
    // controller the new scene holds.
    UIManager::FeatureButton UIManager::* button;
    std::function<void(AppManager&, bool)> set;
    std::function<void(UIManager&, bool)> doSwitch;
    const char* idleClip;
    // Tells which object the switch shows and hides: the record's obj when true, the object
    // carrying the animation when false.
    bool onContainer;
  };
  const Case cases[] = {
      {"random box", &UIManager::_randomBox,
       [](AppManager& a, bool on) { a.UserInfo().userRandomBox._nextOpenTick = on ? -1 : AppManager::Now() + kTicksPerHour; },
       [](UIManager& u, bool ani) { u.SwitchRandomBox(ani); }, "Randombox_btnidle", false},
      {"pass", &UIManager::_pass,
       [](AppManager& a, bool on) {
         auto& p = a.UserInfo().userPassEvent;
         p.state = on ? PASS_STATE::PLAY : PASS_STATE::NONE;
         p.settleDate.ticks = AppManager::Now() + 3 * kTicksPerDay;
       },
       [](UIManager& u, bool ani) { u.SwitchPass(ani); }, "Randombox_btnidle", true},
      {"album", &UIManager::_quinnAlbum,
       [](AppManager& a, bool on) {
         // The scene starts with this preference at 0. It is set for both on and off, so that only
         // the event state differs between them.
         engine::Prefs::SetInt("OpenQuinnAlbum", 1);
         a.UserInfo().userAlbum.albumEventState = on ? AlbumEventState::PLAY : AlbumEventState::NONE;
       },
       [](UIManager& u, bool ani) { u.SwitchQuinnAlbum(ani); }, "Randombox_btnidle", true},
      {"lucky bonus", &UIManager::_luckyBonus,
       [](AppManager& a, bool on) { a.UserLuckyBonus()._isReceive = !on; },
       [](UIManager& u, bool ani) { u.SwitchLuckyBonus(ani); }, "LuckycardPanel_idle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureScene s;
    UIManager::FeatureButton& b = s.ui->*c.button;
    ASSERT_TRUE(b.obj && b.ani);
    engine::GameObject* shown = c.onContainer ? b.obj.get() : b.ani->gameObject();
    b.obj->SetActive(true);
    c.set(s.app(), true);
    c.doSwitch(*s.ui, false);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_FALSE(b.idle) << "not idle during the open clip";
    EXPECT_NE(Playing(b.ani), "");
    // Long enough for the open clip to end and the idle clip to take over, which is when the flag
    // goes up.
    s.Run(1.5f);
    EXPECT_TRUE(b.idle);
    EXPECT_EQ(Playing(b.ani), c.idleClip);

    c.set(s.app(), false);
    c.doSwitch(*s.ui, true);
    // The flag drops as the close begins, not when its clip ends, so a button on its way out no
    // longer counts as idle.
    EXPECT_FALSE(b.idle);
    // (The pass also runs its countdown, which ends at once and re-shows the side buttons.)
    if (c.button != &UIManager::_pass) {
      EXPECT_TRUE(shown->activeInHierarchy()) << "the close clip plays on a shown button";
      EXPECT_TRUE(Playing(b.ani) == "petbook_out" || Playing(b.ani) == "LuckycardPanel_out") << Playing(b.ani);
    }
    c.doSwitch(*s.ui, false);
    EXPECT_FALSE(shown->activeSelf()) << "without the animation it hides at once";
  }
}

TEST(Switches, AButtonSwitchedOnWhileTheLobbyIsHiddenHasNoIdleClip) {
  FeatureScene s;
  s.app().UserInfo().userRandomBox._nextOpenTick = -1;
  s.ui->_randomBox.obj->SetActive(true);
  // Hidden before the switch, so the wait for idle never completes; showing the lobby again does
  // not make up for it.
  s.lobby->SetActive(false);
  s.ui->SwitchRandomBox(false);
  s.Run(1.5f);
  EXPECT_FALSE(s.ui->_randomBox.idle);
  s.lobby->SetActive(true);
  s.ui->OnClickRandomBox();
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "taps are ignored until the lobby switches it again";
}

TEST(Switches, TheWinBoxOffWithoutAnimationLeavesAShownButtonAndOnShowsTheStreak) {
  FeatureScene s;
  UserWinBoxData& box = s.app().UserInfo().userWinBox;
  s.ui->_winBox.obj->SetActive(true);
  box.winboxOn = false;
  s.ui->SwitchWinBox(false);
  // The win box differs from the buttons in the table above, which hide at once when switched off
  // without animation.
  EXPECT_TRUE(s.ui->_winBox.obj->activeSelf());
  box.winboxOn = true;
  box.winningStreak = 7;
  s.ui->SwitchWinBox(true);
  EXPECT_EQ(s.Text("Top/WinBox/Package_btn/Root/dayLabel"), "7");
}

TEST(LuckyBadge, ShowsOnlyTheLuckyGamesBadgeWithItsPrize) {
  struct Case {
    ITEM_TYPE type;
    int count;
    const char* text;
    const char* icon;
  };
  // A coin prize is written as a multiple, "X3", while a star prize is a plain amount with a
  // thousands separator, "1,200".
  for (const Case& c : {Case{ITEM_TYPE::COIN, 3, "X3", "icon_coin"}, Case{ITEM_TYPE::STAR, 1200, "1,200", "icon_star"}}) {
    SCOPED_TRACE(c.text);
    FeatureScene s;
    UserLuckyBonus& lucky = s.app().UserLuckyBonus();
    // The badge needs a bonus that has been received but not completed; setting _isComplete
    // further down takes it away again.
    lucky._isReceive = true;
    lucky._isComplete = false;
    lucky._gameMode = GAME_MODE::SPIDER;
    lucky._itemType = c.type;
    lucky._bonusCount = c.count;
    lucky._isSuperLucky = lucky._isNormalLucky = true;  // both set: the normal badge
    s.ui->RefreshLuckyBadge();
    const std::string spider = "Bottom/Bg/LobbyIcon/GameIconGrid/GameStartSpider/";
    EXPECT_TRUE(s.Find(spider + "Lucky")->activeSelf());
    EXPECT_FALSE(s.Find(spider + "Lucky_super")->activeSelf());
    EXPECT_FALSE(s.Find("Bottom/Bg/LobbyIcon/GameIconGrid/GameStartKlondike/Lucky")->activeSelf());
    EXPECT_EQ(s.Text(spider + "Lucky/Label"), c.text);
    EXPECT_EQ(s.Find(spider + "Lucky/icon")->GetComponent<engine::UISprite>()->spriteName(), c.icon);
    EXPECT_TRUE(s.ui->IsOnLuckyBonus());

    lucky._isComplete = true;
    s.ui->RefreshLuckyBadge();
    EXPECT_FALSE(s.Find(spider + "Lucky")->activeSelf());
    EXPECT_FALSE(s.ui->IsOnLuckyBonus());
  }
}

TEST(PassTimer, WritesDaysAndHoursAndAnEndedPassReshowsTheButtonsOnce) {
  FeatureScene s;  // loads the texts "ui_02" comes from
  // The 20 minutes are dropped and not rounded. A span that is already negative reads as zero, not
  // as "-1h".
  EXPECT_EQ(UIManager::PassTimeText(3 * kTicksPerDay + 4 * kTicksPerHour + 20 * kTicksPerMinute), "3d 4h");
  EXPECT_EQ(UIManager::PassTimeText(-kTicksPerHour), "0d 0h");

  UserPassEvent& pass = s.app().UserInfo().userPassEvent;
  pass.state = PASS_STATE::SETTLE;
  // In the SETTLE state the label counts to endDate, here 3 days and 4 hours ahead.
  pass.endDate.ticks = AppManager::Now() + 3 * kTicksPerDay + 4 * kTicksPerHour;
  s.ui->SwitchPass(false);
  s.Run(0.1f);
  EXPECT_EQ(s.Text("Top/PassPackage/Package_btn/Root/dayLabel"), "3d 4h");
  EXPECT_TRUE(s.ui->isPlayingPassTimer);

  // The end passes while the record still says SETTLE: the state moves on before the buttons are
  // re-shown, so no new countdown starts.
  FeatureScene::SetClock(FeatureScene::Noon() + 4 * kTicksPerDay);
  s.Run(1.1f);
  EXPECT_EQ(s.Text("Top/PassPackage/Package_btn/Root/dayLabel"), "0d 0h");
  EXPECT_EQ(pass.state, PASS_STATE::END);
  EXPECT_FALSE(s.ui->isPlayingPassTimer);
}

TEST(Countdowns, TheAdCountdownShowsHoursOrMinutesAndBlinksItsColon) {
  // From one hour up the text is hours and minutes, so the 15 seconds vanish; below that it is
  // minutes and seconds, 50:05. The second argument picks colon or space, except at zero, which
  // keeps its colon.
  EXPECT_EQ(UIManager::DailyMissionAdsText(2 * kTicksPerHour + 30 * kTicksPerMinute + 15 * kTicksPerSecond, true), "02:30");
  EXPECT_EQ(UIManager::DailyMissionAdsText(50 * kTicksPerMinute + 5 * kTicksPerSecond, true), "50:05");
  EXPECT_EQ(UIManager::DailyMissionAdsText(50 * kTicksPerMinute + 5 * kTicksPerSecond, false), "50 05");
  EXPECT_EQ(UIManager::DailyMissionAdsText(0, false), "00:00");

  FeatureScene s;
  // The countdown writes to whichever label it is given; the win box's is simply borrowed here.
  engine::UILabel* label = s.Find("Top/WinBox/Package_btn/Root/dayLabel")->GetComponent<engine::UILabel>();
  s.app().UserDailyMission().initTime = AppManager::Now() + 2 * kTicksPerHour + 30 * kTicksPerMinute + 15 * kTicksPerSecond;
  s.ui->StartDailyMissionAdsCountdown(label);
  EXPECT_EQ(label->text(), "02:30");
  s.Run(1.05f);
  EXPECT_EQ(label->text(), "02:30") << "the first update keeps the colon";
  // The clock is frozen, so the digits stay at 02:30 and only the colon changes from one second to
  // the next.
  s.Run(1.f);
  EXPECT_EQ(label->text(), "02 30");
  s.Run(1.f);
  EXPECT_EQ(label->text(), "02:30");
  // Three hours on is past the end at 2 h 30 min 15 s, so the next update writes zeros and the
  // routine stops.
  FeatureScene::SetClock(FeatureScene::Noon() + 3 * kTicksPerHour);
  s.Run(1.1f);
  EXPECT_EQ(label->text(), "00:00");
  EXPECT_FALSE(s.ui->dailymissionAdsCountDownProc.running());
}

TEST(Countdowns, OneWeekendCountdownPerControllerAndAPastHolidayClosesAtOnce) {
  FeatureScene s;
  s.app().UserInfo().weekendEvent.CurrentData().endTicks = AppManager::Now() - 1;  // already over
  s.ui->StartWeekendEventTime();
  s.Run(0.1f);
  EXPECT_FALSE(s.ui->weekendEventTimeProc.running());
  // The end is now a day ahead, yet the second start is refused, and the span keeps the negative
  // value the first one left.
  s.app().UserInfo().weekendEvent.CurrentData().endTicks = AppManager::Now() + kTicksPerDay;
  s.ui->StartWeekendEventTime();
  s.Run(0.1f);
  EXPECT_FALSE(s.ui->weekendEventTimeProc.running()) << "no second weekend countdown";
  EXPECT_LT(s.ui->weekendEventTimeSpan, 0);

  s.app().UserInfo().holidayEvent.endTick = AppManager::Now() - 1;
  s.ui->StartHolidayEventTime();
  s.Run(0.1f);
  EXPECT_FALSE(s.ui->holidayEventTimeProc.running());
}

TEST(Countdowns, TheSeasonCountdownLabelsThePackAndHandsOverToTheClosing) {
  FeatureScene s;
  // 30 hours hold one whole day, hence "D-1". Ten hours later 20 remain, "D-Day", and at 31 hours
  // the end is one hour past.
  s.app().UserSeasonEventSystemData().delayTime = AppManager::Now() + 30 * kTicksPerHour;
  s.ui->StartSeasonEventTime();
  s.Run(1.2f);
  EXPECT_EQ(UIManager::DDayText(s.ui->seasonEventTimeSpan), "D-1");
  FeatureScene::SetClock(FeatureScene::Noon() + 10 * kTicksPerHour);
  s.Run(1.1f);
  EXPECT_EQ(UIManager::DDayText(s.ui->seasonEventTimeSpan), "D-Day");
  FeatureScene::SetClock(FeatureScene::Noon() + 31 * kTicksPerHour);
  // Three seconds leave room for both routines: the season countdown has to end before the grace
  // countdown can run out.
  s.Run(3);
  EXPECT_FALSE(s.ui->seasonEventTimeProc.running());
  EXPECT_FALSE(s.ui->seasonEventDelayTimeProc.running()) << "the grace countdown closed the season too";
}

TEST(LuckyLock, TwoQuickTapsOnTheLockedButtonPlayTheLockOnce) {
  FeatureScene s;
  s.ui->_luckyBonus.obj->SetActive(true);
  s.ui->_luckyBonus.idle = true;  // the first plays are not all done: the button is locked
  s.ui->OnClickLuckyBonus();
  engine::Ref<engine::GameObject> lock = s.ui->_luckyLockInfo;
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->activeSelf());
  // A copy of the handle taken before the second tap; that it is still running afterwards shows
  // the tap did not stop the first play to start another.
  auto first = s.ui->luckyLockProc;
  s.ui->OnClickLuckyBonus();
  EXPECT_TRUE(first.running());
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  s.Run(1);
  EXPECT_FALSE(lock->activeSelf());
}
