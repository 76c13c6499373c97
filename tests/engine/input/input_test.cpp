/*
 * Drives the static Input class the way a platform layer would, queueing touch and key events and
 * then calling BeginFrame to publish them. Queries report the state as of the last BeginFrame, so
 * each check follows one. The tests walk a touch through its phases, squeeze several events into
 * one frame, and send events for fingers that are not down.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Input keeps its state in statics, so a touch left down by one test would leak into the next
  // without a reset on both sides.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // FindTouch returns null for a finger with no touch, so call this only where the finger is known
  // to be present.
  static TouchPhase Phase(int finger) { return Input::FindTouch(finger)->phase; }
};

TEST_F(InputTest, TouchGoesThroughEachPhaseOnceThenDisappears) {
  Input::PressTouch(0, {10, 20});
  EXPECT_EQ(Input::touchCount(), 0);  // nothing until the frame begins
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_EQ(Input::touches()[0].position, (Vector2{10, 20}));

  Input::BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Stationary);

  // Two moves in one frame merge into one: the delta runs from the last published position, (10,
  // 20) to (15, 30), giving (5, 10).
  Input::MoveTouch(0, {13, 24});
  Input::MoveTouch(0, {15, 30});
  Input::BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Moved);
  EXPECT_EQ(Input::FindTouch(0)->deltaPosition, (Vector2{5, 10}));

  Input::BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Stationary);
  EXPECT_EQ(Input::FindTouch(0)->deltaPosition, Vector2::zero());

  // A release carries its own position, so the Ended frame can still report motion: (16, 30) less
  // (15, 30) is (1, 0).
  Input::ReleaseTouch(0, {16, 30});
  Input::BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Ended);
  EXPECT_EQ(Input::FindTouch(0)->deltaPosition, (Vector2{1, 0}));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::FindTouch(0), nullptr);
}

TEST_F(InputTest, TapInsideOneFrameStillShowsBeganThenEnded) {
  // Press and release arrive before the same frame, yet a touch has one phase per frame, so Ended
  // waits for the next BeginFrame.
  Input::PressTouch(0, {1, 1});
  Input::ReleaseTouch(0, {2, 1});
  Input::PressTouch(1, {50, 50});  // another finger is not held back
  Input::BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_EQ(Phase(1), TouchPhase::Began);
  Input::BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Ended);
  EXPECT_EQ(Input::FindTouch(0)->position, (Vector2{2, 1}));
  EXPECT_EQ(Phase(1), TouchPhase::Stationary);

  // Release and press again in one frame: the old touch ends, the new one begins a frame later.
  Input::ReleaseTouch(1, {50, 50});
  Input::PressTouch(1, {60, 60});
  Input::BeginFrame();
  EXPECT_EQ(Phase(1), TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Phase(1), TouchPhase::Began);
  EXPECT_EQ(Input::FindTouch(1)->position, (Vector2{60, 60}));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, StrayEventsCancelAndKeys) {
  Input::MoveTouch(3, {1, 1});
  Input::ReleaseTouch(4, {1, 1});
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);

  Input::PressTouch(0, {0, 0});
  Input::PressTouch(1, {5, 5});
  Input::PressKey(Key::Back);
  Input::BeginFrame();
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  Input::CancelTouches();
  Input::BeginFrame();
  EXPECT_FALSE(Input::backKeyDown());  // down for one frame only
  EXPECT_EQ(Phase(0), TouchPhase::Canceled);
  EXPECT_EQ(Phase(1), TouchPhase::Canceled);
  // The finger was already canceled, so this late release must not produce an Ended phase. The
  // second BeginFrame below proves it was not merely held back a frame, as the release of a quick
  // tap is.
  Input::ReleaseTouch(0, {0, 0});
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
