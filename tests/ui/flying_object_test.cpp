/*
 * Flies pooled icons to a target and checks their timing, path, size, sound, delay and return to
 * the pool. Each test builds a FlyScene, takes an icon, starts it with one of the Flying overloads
 * and steps the engine until the scene's callback counts an arrival. A self-returning icon goes
 * back to the pool when its flight ends, otherwise the caller keeps it. Since icons are reused,
 * several checks are about state left over from an earlier flight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "support/test_engine.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

using engine::Vector3;
constexpr float kDt = testing_support::TestEngine::kDelta;

// A phone-sized UI root with a counter bar under it; flyers come from the real pool templates.
struct FlyScene {
  // Declared first so that it is built before and destroyed after everything else in the scene.
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  engine::GameObject* bar = nullptr;
  int arrived = 0;
  CFlyingObject* lastArrived = nullptr;

  FlyScene() {
    // Popup state is static, so it is cleared on the way in and out to keep scenes independent.
    UIPopupBase::Clear();
    root = engine::GameObject::Create("UI Root");
    // The layer the crops test expects its flyer to take over.
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    bar = engine::GameObject::Create("bar", root);
  }
  // The destructor body runs before the members go, so the engine still exists during this call.
  ~FlyScene() { UIPopupBase::Clear(); }

  CFlyingObject* Take() { return ObjectPoolManager::Instance()->GetObject<CFlyingObject>(&bar->transform()); }
  // The callback holds this, so the scene must outlive any flight it starts.
  CFlyingObject::Callback Count() {
    return [this](CFlyingObject* o) {
      ++arrived;
      lastArrived = o;
    };
  }
  // Frames until the first arrival, as seconds; -1 when none came within `limit` seconds.
  float RunUntilArrived(float limit = 3) {
    // Counting from 1 makes an arrival in the first step cost one frame. The default limit of 3 s
    // is about 180 frames.
    for (int frames = 1; frames * kDt <= limit; ++frames) {
      engine.Step();
      if (arrived > 0) return static_cast<float>(frames) * kDt;
    }
    return -1;
  }
  // Being back in the pool shows as having the pool manager as parent.
  bool Parked(CFlyingObject* o) { return o->transform().parent() == &ObjectPoolManager::Instance()->transform(); }
  static engine::UISprite& Sprite(CFlyingObject* o) { return *o->_sprite; }
  static int OneShots() { return SoundManager::Instance()->EffectSource()->oneShotCount(); }
};

TEST(CFlyingObject, FlightTimeFollowsTheStartRate) {
  struct Case {
    // The times fit a progress of speed * t + t * t / 2 reaching 1. Speed 0.5 gives 0.5 + 0.5 = 1
    // at 1 s, and speed 1 gives t = sqrt(3) - 1 = 0.732.
    float speed, seconds;
  } cases[] = {{0.5f, 1.0f}, {1.0f, 0.732f}, {1.5f, 0.562f}};
  for (const Case& c : cases) {
    FlyScene s;
    CFlyingObject* icon = s.Take();
    ASSERT_NE(icon, nullptr);
    const Vector3 target{120, 480, 0};
    // After the two sizes come the delay, the callback, self-return, sound on arrival, the start
    // rate and whether to keep the caller's parent. The neighbouring bools are easy to swap
    // unnoticed.
    icon->Flying({-100, -200, 0}, target, "icon_coin", {70, 70}, {30, 30}, 0, s.Count(), true, false, c.speed, true);
    EXPECT_EQ(icon->transform().parent(), &s.bar->transform()) << "setParent keeps the caller's parent";
    const float took = s.RunUntilArrived();
    EXPECT_NEAR(took, c.seconds, 2.5f * kDt) << "speed " << c.speed;
    EXPECT_EQ(s.arrived, 1);
    // Compared exactly: the last frame must land on the target, not merely near it.
    EXPECT_EQ(icon->transform().position(), target);
    EXPECT_EQ(FlyScene::Sprite(icon).width(), 30);
    EXPECT_EQ(FlyScene::Sprite(icon).height(), 30);
    EXPECT_TRUE(s.Parked(icon)) << "self-returning";
  }
}

TEST(CFlyingObject, CurveSagsBelowTheLineToTheCounter) {
  FlyScene s;
  CFlyingObject* icon = s.Take();
  // A counter level with the start: the middle point's pull is all that moves the icon off the line.
  icon->Flying({0, 0, 0}, {300, 0, 0}, "icon_star", {70, 70}, {30, 30}, s.Count(), false, false);
  EXPECT_EQ(icon->transform().parent(), &s.root->transform()) << "the short form flies under the UI root";
  // The middle point varies within a range, so the test checks its bounds instead of one position.
  EXPECT_LE(icon->_midPos.y, -110.0f);
  EXPECT_GE(icon->_midPos.y, -200.0f);
  EXPECT_GE(icon->_midPos.x, -50.0f);
  EXPECT_LE(icon->_midPos.x, 140.0f);
  float lowest = 0;
  // The frame limit ends the loop if the icon never arrives.
  for (int frame = 0; s.arrived == 0 && frame < 600; ++frame) {
    s.engine.Step();
    lowest = std::min(lowest, icon->transform().position().y);
  }
  // The smallest allowed drop is 110, and a quarter of it is 27.5, so the limit of 27 holds for
  // every middle point in the range.
  EXPECT_LT(lowest, -27.0f) << "a quarter of the middle point's drop, at mid-flight";
  EXPECT_FALSE(s.Parked(icon)) << "not self-returning: the caller keeps it";
}

TEST(CFlyingObject, ArrivalSoundBySprite) {
  EXPECT_EQ(CFlyingIconBase::ArrivalEffect("icon_star"), EFFECT::STAR_INSERT);
  EXPECT_EQ(CFlyingIconBase::ArrivalEffect("icon_point"), EFFECT::CHALLENGE_POINT_INSERT);
  EXPECT_EQ(CFlyingIconBase::ArrivalEffect("item_hint"), EFFECT::COIN_INSERT);
  EXPECT_EQ(CFlyingIconBase::ArrivalEffect("icon_coin"), EFFECT::COIN_INSERT);

  struct Case {
    const char* sprite;
    bool isEffect;
    EFFECT effect;
  } cases[] = {{"icon_point", true, EFFECT::CHALLENGE_POINT_INSERT},
               {"icon_star", true, EFFECT::STAR_INSERT},
               {"item_hint", true, EFFECT::COIN_INSERT},
               {"icon_star", false, EFFECT::STAR_INSERT}};
  for (const Case& c : cases) {
    FlyScene s;
    SoundManager& sound = *SoundManager::Instance();
    // Emptied so that finding the effect afterwards proves this flight asked for it.
    sound.effectData.clear();
    const int before = FlyScene::OneShots();
    s.Take()->Flying({0, 0, 0}, {0, 300, 0}, c.sprite, {70, 70}, {30, 30}, 0, s.Count(), true, c.isEffect, 1.5f, true);
    // Also rules out the -1 that stands for no arrival.
    ASSERT_GT(s.RunUntilArrived(), 0);
    EXPECT_EQ(FlyScene::OneShots() - before, c.isEffect ? 1 : 0) << c.sprite;
    EXPECT_EQ(sound.effectData.contains(c.effect), c.isEffect) << c.sprite;
  }
}

TEST(CFlyingObject, DelayHidesTheSpriteAtTheStartUnlessAskedToShow) {
  for (bool isDelayActive : {false, true}) {
    FlyScene s;
    CFlyingObject* icon = s.Take();
    const Vector3 start{-50, 40, 0};
    // Only the longer overload, which also takes a middle point and a middle size, has the flag
    // for showing the icon during its delay.
    if (isDelayActive)
      icon->Flying(start, {0, 100, 0}, {200, 500, 0}, "icon_coin", {70, 70}, {70, 70}, {30, 30}, 0.3f, s.Count(), true,
                   false, true, 0.5f);
    else
      icon->Flying(start, {200, 500, 0}, "icon_coin", {70, 70}, {30, 30}, 0.3f, s.Count(), true, false, 0.5f, false);
    s.engine.Step(16);  // 0.27 s
    EXPECT_EQ(FlyScene::Sprite(icon).enabled(), isDelayActive);
    EXPECT_EQ(icon->transform().position(), start);
    // 20 frames in all are 0.33 s, just past the 0.3 s delay, so the icon must be visible and
    // moving.
    s.engine.Step(4);
    EXPECT_TRUE(FlyScene::Sprite(icon).enabled());
    EXPECT_NE(icon->transform().position(), start);
  }
}

TEST(CFlyingObject, MiddleSizeHoldsThroughTheMiddleOfTheFlight) {
  FlyScene s;
  CFlyingObject* icon = s.Take();
  // Not self-returning, so the final size can still be read from the sprite after arrival.
  icon->Flying({0, 0, 0}, {0, 500, 0}, "icon_coin", {50, 50}, {100, 100}, {40, 40}, 0, s.Count(), false, false, 0.5f);
  std::vector<int> widths;
  while (s.arrived == 0 && widths.size() < 200) {
    s.engine.Step();
    widths.push_back(FlyScene::Sprite(icon).width());
  }
  ASSERT_EQ(s.arrived, 1);
  // p reaches 0.25, 0.5 and 0.75 at about 0.35 s, 0.62 s and 0.82 s of the 1.0 s flight.
  auto at = [&](float seconds) { return widths[static_cast<size_t>(seconds / kDt)]; };
  EXPECT_LT(at(0.15f), 100);
  EXPECT_EQ(at(0.40f), 100);
  EXPECT_EQ(at(0.60f), 100);
  EXPECT_EQ(at(0.86f), 40);
  EXPECT_EQ(widths.back(), 40);
  EXPECT_EQ(FlyScene::Sprite(icon).height(), 40);
}

TEST(CFlyingObject, FinishedEarlyRunsTheCallbackOnceWithoutSound) {
  for (bool selfReturn : {true, false}) {
    FlyScene s;
    CFlyingObject* icon = s.Take();
    // Sound is switched on here, so the silence checked below comes from finishing early.
    icon->Flying({0, 0, 0}, {0, 300, 0}, "icon_star", {70, 70}, {30, 30}, s.Count(), selfReturn, true);
    s.engine.Step(10);
    const int before = FlyScene::OneShots();
    icon->OnFlyComplete();
    EXPECT_EQ(s.arrived, 1);
    EXPECT_EQ(s.lastArrived, icon);
    // 1.5 s more, enough for a flight that had wrongly carried on to arrive a second time.
    s.engine.Step(90);
    EXPECT_EQ(s.arrived, 1) << "the flight does not go on";
    EXPECT_EQ(FlyScene::OneShots(), before);
    EXPECT_EQ(s.Parked(icon), selfReturn);
  }
}

TEST(CFlyingObject, FlyerTakenAgainStartsShownAndUnturned) {
  FlyScene s;
  CFlyingObject* icon = s.Take();
  icon->FlyingRotation({0, 0, 0}, {0, 300, 0}, "icon_coin", {70, 70}, {30, 30}, 0.2f, s.Count(), 30);
  // Half a second, so the 0.2 s delay is over and the icon has turned.
  s.engine.Step(30);
  EXPECT_NE(icon->transform().localEulerAngles().z, 0.0f);
  icon->OnFlyComplete();
  ObjectPoolManager::Instance()->ReturnObject(icon);  // a spinning flight is never self-returning

  CFlyingObject* again = s.Take();
  ASSERT_EQ(again, icon);
  again->Flying({0, 0, 0}, {0, 300, 0}, "icon_coin", {70, 70}, {30, 30}, s.Count(), true, false);
  // Read before any step: starting the flight must clear the old angle, not the first update.
  EXPECT_EQ(again->transform().localEulerAngles().z, 0.0f);
  s.engine.Step(20);
  EXPECT_EQ(again->transform().localEulerAngles().z, 0.0f) << "a plain flight does not spin";

  // Finished early while hidden for its delay, then started with none: it shows.
  again->OnFlyComplete();
  CFlyingObject* third = s.Take();
  third->Flying({0, 0, 0}, {0, 300, 0}, "icon_coin", {70, 70}, {30, 30}, 0.5f, s.Count(), true, false, 0.5f, true);
  // 5 frames are 0.08 s, well inside the 0.5 s delay.
  s.engine.Step(5);
  EXPECT_FALSE(FlyScene::Sprite(third).enabled());
  third->OnFlyComplete();
  CFlyingObject* fourth = s.Take();
  // Unless it is the same icon, a visible sprite would say nothing about the hidden state being
  // cleared.
  ASSERT_EQ(fourth, third);
  fourth->Flying({0, 0, 0}, {0, 300, 0}, "icon_coin", {70, 70}, {30, 30}, s.Count(), true, false);
  EXPECT_TRUE(FlyScene::Sprite(fourth).enabled());
}

TEST(CFlyingCropsObject, FliesUnderTheUIRootOnItsLayerInItsOwnPool) {
  FlyScene s;
  // The holder is neither under the UI root nor on its layer, so the parent and layer checked
  // below must come from the flight itself.
  auto* holder = engine::GameObject::Create("farm_ui");
  CFlyingCropsObject* crop = ObjectPoolManager::Instance()->GetObject<CFlyingCropsObject>(&holder->transform());
  ASSERT_NE(crop, nullptr);
  int arrived = 0;
  crop->Flying({0, 0, 0}, {100, 400, 0}, "icon_coin", {70, 70}, {30, 30}, [&](CFlyingCropsObject*) { ++arrived; }, true, false);
  EXPECT_EQ(crop->transform().parent(), &s.root->transform());
  EXPECT_EQ(crop->gameObject()->layer(), 5);
  // 62 frames are just over one second.
  s.engine.Step(62);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(crop->transform().parent(), &ObjectPoolManager::Instance()->transform());
  // Read after the crop is back, under the name of its own pool.
  EXPECT_EQ(ObjectPoolManager::Instance()->GetObjectPoolData("CFlyingCropsObject")->stackCount(), 3);
}

}  // namespace
}  // namespace cardstead
