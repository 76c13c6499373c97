/*
 * Checks the ghost cards that show a hint and the rules by which a request for one is refused. The
 * slide tests start a hint on a small table, step the engine and read the ghosts' parents, sprites
 * and positions. Ghosts come from an object pool, so stopping or replacing a hint is checked by
 * the change in the pool's idle count. The refusal test runs HintRefusal over a list of game
 * conditions and records the messages that it broadcasts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/hint/cg_hint_show.h"
#include "cardgame/table/cg_hint_card.h"
#include "cardgame/table/card_scene.h"
#include "cardgame/control/control_scene.h"
#include "foundation/event_broadcast.h"

namespace cardstead {
namespace {

using testing_cards::CardScene;

// Listens from construction to destruction, so it must be created before the call under test. Its
// scope also bounds what it counts: one made inside a loop starts empty in each round.
struct MessageRecorder : IGameUIEventHandler {
  MessageRecorder() { EventBroadcast::RegisterEvent<IGameUIEventHandler>(this); }
  ~MessageRecorder() override { EventBroadcast::UnregisterEvent<IGameUIEventHandler>(this); }
  void PopupMessage(const std::string& msg, engine::Transform* parent) override {
    messages.push_back(msg);
    parents.push_back(parent);
  }
  std::vector<std::string> messages;
  std::vector<engine::Transform*> parents;
};

// Counts the ghosts lying unused in the pool; a pool that does not exist yet counts as 0. Tests
// compare differences and not totals, because the pool is reached through a global instance and
// may hold ghosts from earlier tests.
int IdleGhosts() {
  auto* data = ObjectPoolManager::Instance()->GetObjectPoolData("CGHintCard");
  return data ? data->stackCount() : 0;
}

// A column of a face-down card and a run of three face-up cards, and a single card elsewhere.
struct HintTable {
  // Members are built in the order they are declared, so the scene must come first: the panels and
  // cards below are made through it. host refers to column and must follow it. In cards, index 0
  // is the face-down card and 1 to 3 are the run.
  CardScene s;
  CGPanelBase* column = s.Panel(1, {-200, 300, 0});
  std::vector<CGCardBase*> cards = s.Column(column, 1, 3);
  CGPanelBase* other = s.Panel(2, {200, -100, 0});
  CGHintShow hint;
  engine::Component& host = *column;
};

TEST(HintShow, TheRunSlidesTogetherAndEndsBelowATargetCard) {
  HintTable t;
  CGCardBase* base = t.cards[1];
  const engine::Vector3 start = base->position();
  const engine::Vector3 target = t.other->position();
  t.hint.HintStart(t.host, base, target, false);
  t.s.engine.Step(1);
  ASSERT_TRUE(t.hint.IsHintPlay());
  ASSERT_EQ(t.hint.hintList().size(), 3u);
  // The hinted card's ghost first, then the cards on it nearest first, each under the one before.
  EXPECT_EQ(t.hint.hintList()[0]->_icon->spriteName(), base->cardSprite()->_iconSprName());
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(t.hint.hintList()[i]->transform().parent(), &t.hint.hintList()[i - 1]->transform());
    EXPECT_EQ(t.hint.hintList()[i]->_icon->spriteName(), t.cards[i + 1]->cardSprite()->_iconSprName());
  }
  // Offset of the run's last card from the hinted one on the real table. The ghosts must show the
  // same offset at the end, which proves that they slid as one.
  const engine::Vector3 gap = t.cards[3]->position() - start;
  t.s.engine.Step(60);  // most of the slide of 1.5 s
  t.s.engine.Step(35);  // the slide is over, the pause runs
  engine::Vector3 end = t.hint.hintList()[0]->transform().position();
  EXPECT_NEAR(end.x, target.x, 1e-4);
  // The false passed to HintStart marks the target as a card, and the run then ends
  // kCardTargetDrop below it. With true, as in the pile test, it ends on the target position
  // itself.
  EXPECT_NEAR(end.y, target.y - CGHintShow::kCardTargetDrop, 1e-4);
  engine::Vector3 top = t.hint.hintList()[2]->transform().position() - end;
  EXPECT_NEAR(top.x, gap.x, 1e-4);
  EXPECT_NEAR(top.y, gap.y, 1e-4);
  // The routine's steps are long over; the hint still shows until stopped, and the real cards
  // never moved.
  EXPECT_TRUE(t.hint.IsHintPlay());
  EXPECT_EQ(base->position(), start);
}

TEST(HintShow, APileTargetTakesNoDropAndStopGivesEveryGhostBack) {
  HintTable t;
  // cards[3] ends the run and has nothing on it, so this hint needs a single ghost.
  t.hint.HintStart(t.host, t.cards[3], t.other->position(), true);
  t.s.engine.Step(1);
  ASSERT_EQ(t.hint.hintList().size(), 1u);
  EXPECT_EQ(t.hint.endPosition(), t.other->position());
  // Taken while the ghost is out, so the stop must raise the count by exactly one.
  const int idle = IdleGhosts();
  t.hint.StopHint();
  EXPECT_FALSE(t.hint.IsHintPlay());
  EXPECT_TRUE(t.hint.hintList().empty());
  EXPECT_EQ(IdleGhosts(), idle + 1);
  t.hint.StopHint();  // a second stop does nothing
  EXPECT_EQ(IdleGhosts(), idle + 1);
}

TEST(HintShow, ANewHintReplacesTheOneShowing) {
  HintTable t;
  // cards[1] heads the run of three, so three ghosts are out when the idle count is taken.
  t.hint.HintStart(t.host, t.cards[1], t.other->position(), false);
  t.s.engine.Step(1);
  const int idle = IdleGhosts();
  t.hint.HintStart(t.host, t.cards[3], t.other->position(), true);
  t.s.engine.Step(1);
  EXPECT_EQ(t.hint.hintList().size(), 1u);
  // Three ghosts went back, one of them came out again.
  EXPECT_EQ(IdleGhosts(), idle + 2);
}

// The state and touch come first and are refused with CAN_NOT_USED and no message, even with the
// magic in use, as the POPUP row shows. A press or a busy item gives CAN_NOT_EXECUTE, and the busy
// item also shows the message.
TEST(HintRefusal, StateTouchPressAndItemsInBothOrders) {
  struct Case {
    CONTROL_STATE state;
    // magic and showing are the two ways of being busy: the magic item in use, or a hint already
    // on the table.
    bool touch, press, magic, showing;
    HintCheckOrder order;
    // No value means that the hint may go ahead.
    std::optional<USE_ITEM_RESULT> answer;
    int messages;
  };
  using R = USE_ITEM_RESULT;
  const auto P = HintCheckOrder::PressFirst, U = HintCheckOrder::InUseFirst;
  const Case cases[] = {
      {CONTROL_STATE::READY, true, false, false, false, P, std::nullopt, 0},
      {CONTROL_STATE::PLAY, true, false, false, false, U, std::nullopt, 0},
      {CONTROL_STATE::PREVIEW, true, false, false, false, P, R::CAN_NOT_USED, 0},
      {CONTROL_STATE::POPUP, true, false, true, false, U, R::CAN_NOT_USED, 0},
      {CONTROL_STATE::PLAY, false, false, false, false, P, R::CAN_NOT_USED, 0},
      {CONTROL_STATE::PLAY, true, true, false, false, P, R::CAN_NOT_EXECUTE, 0},
      {CONTROL_STATE::PLAY, true, true, false, false, U, R::CAN_NOT_EXECUTE, 0},
      {CONTROL_STATE::PLAY, true, false, true, false, P, R::CAN_NOT_EXECUTE, 1},
      {CONTROL_STATE::PLAY, true, false, false, true, U, R::CAN_NOT_EXECUTE, 1},
      // Held and busy: the order decides whether the message shows.
      {CONTROL_STATE::PLAY, true, true, false, true, P, R::CAN_NOT_EXECUTE, 0},
      {CONTROL_STATE::PLAY, true, true, false, true, U, R::CAN_NOT_EXECUTE, 1},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so that flags set for one do not reach the next.
    testing_control::ControlScene s;
    s.game->dealOnPreview = false;
    s.game->SetState(c.state);
    s.game->SetCanTouch(c.touch);
    s.game->touch.pressed = c.press;
    s.game->SetMagicUsing(c.magic);
    // Created after the setup, so that it counts just what HintRefusal broadcasts.
    MessageRecorder rec;
    EXPECT_EQ(HintRefusal(*s.game, c.showing, c.order), c.answer) << static_cast<int>(c.state);
    // Stops the test on a wrong count, so the reads of element 0 below cannot run on an empty
    // list.
    ASSERT_EQ(static_cast<int>(rec.messages.size()), c.messages);
    if (c.messages) {
      EXPECT_EQ(rec.messages[0], "Another item is already in use.");
      EXPECT_EQ(rec.parents[0], nullptr);
    }
  }
}

}  // namespace
}  // namespace cardstead
