/*
 * Checks the treasure box from the wait for it, through its flight and countdown, to its closing,
 * and the record that decides when one is due. Play time adds up in the record while canTimeAdd is
 * set; a move then asks whether a box is due and, if so, sends it flying. While a box is out the
 * wait stands still, and closing it starts the wait for the next. Tests either play the seconds or
 * write the counted time straight into the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_manager.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "online/firebase_database_manager.h"
#include "foundation/c_treasure_box.h"
#include "ingame/c_flying_two_leg.h"
#include "engine/core/world.h"
#include "ui/ui_popup_base.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// A free-play deal in PLAY whose box wait counts; the guided first box already seen.
struct BoxScene : HudScene {
  // Popups outlive a scene, so they are cleared here and again in the destructor. With guidedSeen
  // false the first box opens the guided tour instead of a plain countdown.
  explicit BoxScene(bool guidedSeen = true) {
    UIPopupBase::Clear();
    s.app().Usertutorial()._treasureBox = guidedSeen;
    s.game->SetGameType(GAME_TYPE::GENERAL);
    s.game->SetCanTouch(true);
    s.game->SetState(CONTROL_STATE::PLAY);
    box().canTimeAdd = true;
  }
  ~BoxScene() { UIPopupBase::Clear(); }
  CTreasureBox& box() { return s.game->playRecordData().treasureBox; }
  void Move() { hud->OnCheckTreasureBox({10, 20, 0}); }
  bool Shown() const { return hud->_treasureBoxObj->activeSelf(); }
  std::string Time() const { return hud->_treasureTimeLabel->text(); }
  // Tells the red of the blink from the normal colour by its low green part.
  bool Red() const { return hud->_treasureTimeLabel->color.g < 0.5f; }
  void Play(float seconds) { s.Run(seconds); }
  // Frames until the flying box has landed and the box shows.
  void Land() {
    // Gives up after 600 frames, or ten seconds, so a box that does not land shows up as a failed
    // check and not as an endless loop.
    for (int i = 0; i < 600 && !Shown(); ++i) Frames(1);
  }
};

TEST(HudTreasureBox, FirstAfterFortySecondsThenAfterTwoMinutesUpToTheLimit) {
  BoxScene h;
  h.Play(39);
  h.Move();
  EXPECT_FALSE(h.hud->treasureBoxRunning());
  // Brings the wait to 40.5 s, past the first box's 40, and leaves more than the second that must
  // lie between two checks.
  h.Play(1.5f);
  h.Move();
  EXPECT_TRUE(h.hud->treasureBoxRunning());
  EXPECT_FALSE(h.box().canTimeAdd);  // the wait stops while a box is out
  h.Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<CFlyingBoxObj>().size(), 1u) << "the box flies as the box item";
  h.Land();
  EXPECT_TRUE(h.Shown());
  EXPECT_TRUE(engine::FindObjectsOfType<CFlyingBoxObj>().empty()) << "back in its pool on arrival";
  EXPECT_TRUE(h.hud->_canClickTreasureBox);
  EXPECT_NE(h.hud->_treasureItem, ITEM_TYPE::NONE);
  EXPECT_GE(h.hud->_treasureCount, 1);
  h.hud->OffTreasureBox();
  EXPECT_FALSE(h.Shown());
  EXPECT_TRUE(h.box().canTimeAdd);
  // The wait began again from zero when the box closed. 100 s would be enough for a first box but
  // not for a later one, which needs 120; the next 21 s make it 121.
  h.Play(100);
  h.Move();
  EXPECT_FALSE(h.hud->treasureBoxRunning());  // later boxes wait the other time
  h.Play(21);
  h.Move();
  EXPECT_TRUE(h.hud->treasureBoxRunning());
  h.hud->SwitchTreasureBox();
  // Three boxes taken is the limit, so even 130 s of waiting brings no more.
  h.box().treasureBoxGet = 3;
  h.Play(130);
  h.Move();
  EXPECT_FALSE(h.hud->treasureBoxRunning());
}

TEST(HudTreasureBox, AtMostOneCheckASecond) {
  BoxScene h;
  h.Play(2);
  h.Move();  // not due: this second's check is spent
  // The box is now due by its time, so only the check already used in this second can hold it
  // back.
  h.box().treasureBoxTime = 50;
  h.Move();
  EXPECT_FALSE(h.hud->treasureBoxRunning());
  h.Play(1.1f);
  h.Move();
  EXPECT_TRUE(h.hud->treasureBoxRunning());
}

TEST(HudTreasureBox, CountdownBlinksRedFromSixAndFreezesOutsidePlay) {
  BoxScene h;
  h.box().treasureBoxTime = 40;
  h.Play(2);
  h.Move();
  h.Land();
  ASSERT_TRUE(h.Shown());
  EXPECT_EQ(h.Time(), "15");
  EXPECT_FALSE(h.Red());
  h.Play(1.05f);  // a frame or two past the first second
  EXPECT_EQ(h.Time(), "14");
  h.s.game->SetState(CONTROL_STATE::POPUP);
  h.Play(5);
  EXPECT_EQ(h.Time(), "14");  // frozen under a popup
  h.s.game->SetState(CONTROL_STATE::PLAY);
  // The popup's five seconds do not count: 1.05 + 7.9 = 8.95 s have run, eight whole seconds, and
  // 15 - 8 = 7.
  h.Play(7.9f);
  EXPECT_EQ(h.Time(), "7");
  EXPECT_FALSE(h.Red());
  h.Play(1);
  EXPECT_EQ(h.Time(), "6");
  EXPECT_TRUE(h.Red());
  h.Play(1);
  EXPECT_EQ(h.Time(), "5");
  // From six down the colour changes with each second: red at 6, normal at 5, red again at 4.
  EXPECT_FALSE(h.Red());
  h.Play(1);
  EXPECT_TRUE(h.Red());
  h.Play(6);
  EXPECT_FALSE(h.Shown());
  EXPECT_FALSE(h.hud->treasureBoxRunning());
  EXPECT_TRUE(h.box().canTimeAdd);
}

TEST(HudTreasureBox, GuidedFirstBoxHasNoCountdownAndIsMarkedSeen) {
  BoxScene h(false);
  h.box().treasureBoxTime = 40;
  h.Play(2);
  h.Move();
  // Longer than the fifteen seconds of a normal box, yet it is still there with the time
  // unchanged.
  h.Play(20);
  EXPECT_TRUE(h.Shown());
  EXPECT_EQ(h.Time(), "15");
  // The tour holds the deal until it ends; here it is left at once.
  UIPopupBase* tour = UIPopupBase::GetPopupTagName("ui_popup_helptreasurebox");
  ASSERT_NE(tour, nullptr);
  // The tour counts as seen when it is closed, not when it opens.
  EXPECT_FALSE(h.s.app().Usertutorial()._treasureBox);
  tour->OnPopupOk();
  h.Play(1);
  EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_TRUE(h.s.app().Usertutorial()._treasureBox);
  EXPECT_TRUE(h.hud->_canClickTreasureBox);
}

TEST(HudTreasureBox, NoBoxInChallengeTutorialOrAimingDeals) {
  for (int kind = 0; kind < 3; ++kind) {
    BoxScene h;
    if (kind == 0) h.s.game->SetGameType(GAME_TYPE::CHALLENGE);
    if (kind == 1) h.s.game->SetTutorialPlay(true);
    if (kind == 2) h.s.game->SetMagicUsing(true);
    // Well past both waiting times, so the kind of deal is the one thing that can refuse the box.
    h.box().treasureBoxTime = 500;
    h.Play(2);
    h.Move();
    EXPECT_FALSE(h.hud->treasureBoxRunning()) << kind;
  }
}

TEST(TreasureBoxRecord, DueByTheRemoteTimesAndLimit) {
  struct Case {
    int limit;
    float first, other;
    bool shownBefore;
    float counted;
    int taken;
    bool due;
  };
  // The time is reached at exactly 40, not at 39.9. Once a box has been shown the other time
  // applies, so 100 is too early and 120 is due. Three taken or a limit of -1 refuses however long
  // the wait, and negative times make a box due at 0.
  const Case cases[] = {
      {3, 40, 120, false, 40, 0, true},   {3, 40, 120, false, 39.9f, 0, false}, {3, 40, 120, true, 100, 1, false},
      {3, 40, 120, true, 120, 2, true},   {3, 40, 120, true, 500, 3, false},    {-1, 40, 120, false, 500, 0, false},
      {3, -5, -5, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    // The scene supplies the remote values that the record reads when it is asked.
    HudScene h;
    FirebaseDatabaseManager& remote = h.s.remote();
    remote._TreasureBoxLimitCount = c.limit;
    remote._TreasureBoxFirstTime = c.first;
    remote._TreasureBoxOtherTime = c.other;
    CTreasureBox box;
    box.isTreasureBoxFirst = c.shownBefore;
    box.treasureBoxTime = c.counted;
    box.treasureBoxGet = c.taken;
    EXPECT_EQ(box.CheckCanGetTreasureBox(), c.due) << c.limit << " " << c.counted << " " << c.taken;
  }
  CTreasureBox box;
  box.treasureBoxTime = 33;
  // Stopping the wait also clears the counted time and marks the first box as shown. A true
  // isTreasureBoxFirst thus means that the first is over, and the longer wait applies from then
  // on.
  box.SetCanTimeAdd(false);
  EXPECT_EQ(box.treasureBoxTime, 0.0f);
  EXPECT_TRUE(box.isTreasureBoxFirst);
}

}  // namespace
