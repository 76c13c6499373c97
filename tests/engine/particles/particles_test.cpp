/*
 * Runs particle systems inside a TestEngine, stepping whole frames of kDt and checking counts,
 * states, colours and geometry after them. Systems are built either in code through MakeSystem or
 * from a JSON template. Those from MakeSystem begin playing at once, but emit only when the engine
 * steps, so a test can still set fields after creation. The expected counts depend on the exact
 * number of frames stepped.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/render/particles.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// A frame length that adds up exactly in binary.
constexpr float kDt = 0.125f;

// With the rate at zero, particles come only from what a test adds. A lifetime of 10 is 80 frames
// of kDt, longer than the tests that keep it run, so counts there do not drop through ageing.
ParticleSystem* MakeSystem(const char* name = "fx", GameObject* parent = nullptr) {
  auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->startLifetime = 10;
  return ps;
}

TEST(ParticleSystem, EmitsAtItsRateThenFinishesOnceTheLastParticleDies) {
  TestEngine engine;
  ParticleSystem* ps = MakeSystem();  // plays on awake
  // 8 per second times 0.125 seconds is exactly 1, so no fraction is carried from frame to frame.
  ps->rateOverTime = 8;               // one particle per frame
  ps->duration = 1;
  ps->loop = false;
  ps->startLifetime = 0.5f;           // each lives four frames
  EXPECT_TRUE(ps->isPlaying());

  engine.Step(4, kDt);
  EXPECT_EQ(ps->particleCount(), 4);
  // By frame 8 eight particles have been born, and the first four have lived out their four
  // frames, so the count is still 4.
  engine.Step(4, kDt);  // the cycle ends here: emission stops, the living particles stay
  EXPECT_EQ(ps->particleCount(), 4);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // Nothing new is born now, so one particle dies each frame: 4 falls to 1 after three frames and
  // to 0 after the fourth. The system counts as playing until that last one goes.
  engine.Step(3, kDt);
  EXPECT_EQ(ps->particleCount(), 1);
  EXPECT_TRUE(ps->isPlaying());
  engine.Step(1, kDt);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, BurstsRespectTheCapAndRepeatEachLoop) {
  TestEngine engine;
  ParticleSystem* ps = MakeSystem();
  ps->bursts = {{0, 50}};
  ps->maxParticles = 20;
  ParticleSystem* looping = MakeSystem("looping");
  // A cycle of 0.5 is four frames, so the five frames stepped below give 3 at the start, 1 at 0.25
  // and 3 again from the second cycle: 7 in all.
  looping->duration = 0.5f;
  looping->bursts = {{0, 3}, {0.25f, 1}};

  engine.Step(1, kDt);
  EXPECT_EQ(ps->particleCount(), 20);
  EXPECT_EQ(looping->particleCount(), 3);
  engine.Step(4, kDt);  // past 0.25 and into the second cycle
  EXPECT_EQ(looping->particleCount(), 7);
}

// A touch effect must not shift a seeded deal: effects never draw from the game's source.
TEST(ParticleSystem, EmittingLeavesTheSharedRandomSourceAlone) {
  TestEngine engine;
  Random::InitState(7);
  // Reads the first value after seeding, then seeds again, so the same value must come out at the
  // end if nothing else has drawn in between.
  const float expected = Random::value();
  Random::InitState(7);
  ParticleSystem* ps = MakeSystem();
  ps->bursts = {{0, 12}};
  // A speed range and a full spread give the emitter something to randomise; with fixed values the
  // test could pass without proving anything.
  ps->startSpeed = {10, 40};
  ps->spread = 360;
  engine.Step(2, kDt);
  ASSERT_EQ(ps->particleCount(), 12);
  EXPECT_EQ(Random::value(), expected);
}

TEST(ParticleSystem, StopClearAndPlayReachChildrenWhenAsked) {
  TestEngine engine;
  ParticleSystem* parent = MakeSystem("parent");
  ParticleSystem* child = MakeSystem("child", parent->gameObject());
  parent->bursts = child->bursts = {{0, 5}};
  // The first flag includes children and the second also removes living particles. No frame has
  // run yet, so the bursts have not fired and a later Play starts from the beginning of the cycle.
  parent->Stop(true, true);
  EXPECT_FALSE(child->isPlaying());

  parent->Play(false);
  engine.Step(1, kDt);
  EXPECT_EQ(parent->particleCount(), 5);
  EXPECT_EQ(child->particleCount(), 0);

  parent->Play(true);
  engine.Step(1, kDt);
  EXPECT_EQ(child->particleCount(), 5);
  EXPECT_EQ(parent->particleCount(), 5);  // already playing: no restart, no second burst

  parent->Stop(true);  // emission ends, particles live on
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(parent->isEmitting());
  EXPECT_EQ(child->particleCount(), 5);
  // The parent has already stopped emitting, so removing its particles is what ends its playing
  // state. The child keeps its five because children were not included.
  parent->Clear(false);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_EQ(child->particleCount(), 5);
  parent->Stop(true, true);
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_FALSE(child->isPlaying());

  // With emission off a system plays but emits nothing.
  child->emissionEnabled = false;
  child->Play(false);
  engine.Step(2, kDt);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_EQ(child->particleCount(), 0);

  // Hiding the object clears it; showing it again plays afresh.
  child->emissionEnabled = true;
  // The parent was stopped and emptied above, so the five particles counted at the end can come
  // only from a new cycle begun when the object is shown again.
  parent->gameObject()->SetActive(false);
  EXPECT_FALSE(parent->isPlaying());
  parent->gameObject()->SetActive(true);
  engine.Step(1, kDt);
  EXPECT_EQ(parent->particleCount(), 5);
}

TEST(ParticleSystem, ParticlesMoveFadeAndDrawAsQuads) {
  TestEngine engine;
  ParticleSystem* ps = MakeSystem();
  ps->transform().SetLocalPosition({10, 0, 0});
  ps->bursts = {{0, 1}};
  ps->startSpeed = 2;
  ps->spread = 0;  // straight up
  ps->gravity = {0, -4};
  ps->startSize = 0.5f;
  ps->startLifetime = 1;
  ps->startColor = {1, 0, 0, 1};
  ps->colorOverLifetime = {{0, Color::white()}, {1, Color(1, 1, 1, 0)}};
  engine.Step(2, kDt);
  ASSERT_EQ(ps->particleCount(), 1);
  const auto& p = ps->particles().front();
  const Vector3 at = ps->WorldPositionOf(p);
  EXPECT_FLOAT_EQ(at.x, 10);
  // Gravity changes the speed before the particle moves: 2 - 4 * 0.125 is 1.5, and 1.5 * 0.125
  // gives a height of 0.1875. Moving first would give 0.25.
  EXPECT_FLOAT_EQ(at.y, (2 - 0.5f) * kDt);  // one frame of motion after its birth frame
  // At age 0.125 of a lifetime of 1 the fade from 1 to 0 has reached 0.875. The gradient
  // multiplies the start colour, so its white leaves green at 0.
  EXPECT_FLOAT_EQ(ps->ColorOf(p).a, 0.875f);
  EXPECT_FLOAT_EQ(ps->ColorOf(p).g, 0);

  DrawList list;
  // The projection maps one unit to 100 pixels and flips y, so the centre lands at x = 1000. A
  // size of 0.5 becomes 50 pixels, putting each side 25 from the centre.
  ps->AppendGeometry(list, [](Vector3 w) { return Vector2{w.x * 100, 500 - w.y * 100}; }, 100);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, nullptr);
  EXPECT_EQ(list.commands[0].blend, BlendMode::Alpha);
  // One quad is two triangles of three vertices each, without an index list.
  ASSERT_EQ(list.vertices.size(), 6u);
  const Vertex& topLeft = list.vertices[0];
  EXPECT_FLOAT_EQ(topLeft.x, 1000 - 25);
  EXPECT_FLOAT_EQ(topLeft.y, 500 - at.y * 100 - 25);
  EXPECT_FLOAT_EQ(topLeft.color.a, 0.875f);
  EXPECT_FLOAT_EQ(list.vertices[2].x, 1000 + 25);  // bottom right
  EXPECT_FLOAT_EQ(list.vertices[2].u, 1);
}

TEST(ParticleSystem, TemplateFieldsConfigureTheEmitter) {
  TestEngine engine;
  // Bursts and colour keys are accepted both as short arrays and as objects, and a two-number
  // lifetime becomes a range. The text given for maxParticles is deliberately of the wrong type.
  auto tpl = Template::Parse(R"({"components": [{"type": "ParticleSystem", "playOnAwake": false,
      "rateOverTime": 0, "startLifetime": [1, 2], "bursts": [[0, 4], {"time": 0.5, "count": 2}],
      "colorOverLifetime": [[0, "#ffffff"], {"time": 1, "color": [1, 1, 1, 0]}],
      "simulationSpace": "World", "maxParticles": "many", "additive": true}]})", "fx");
  ASSERT_TRUE(tpl);
  auto* ps = Instantiate(*tpl)->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->startLifetime.min, 1);
  EXPECT_EQ(ps->startLifetime.max, 2);
  ASSERT_EQ(ps->bursts.size(), 2u);
  EXPECT_EQ(ps->bursts[1].count, 2);
  EXPECT_EQ(ps->colorOverLifetime.size(), 2u);
  EXPECT_EQ(ps->simulationSpace, ParticleSpace::World);
  EXPECT_EQ(ps->maxParticles, 1000);  // a bad value keeps the default
  ps->Play();
  engine.Step(1, kDt);
  EXPECT_EQ(ps->particleCount(), 4);
  for (const auto& p : ps->particles()) {
    EXPECT_GE(p.lifetime, 1);
    EXPECT_LE(p.lifetime, 2);
  }
  DrawList list;
  ps->AppendGeometry(list, [](Vector3 w) { return Vector2{w.x, w.y}; }, 1);
  ASSERT_FALSE(list.commands.empty());
  EXPECT_EQ(list.commands[0].blend, BlendMode::Additive) << "a system that asks for it adds its light";
}

TEST(ParticleSystem, AColourRangeGivesEachParticleItsOwnStartColourBetweenTheEnds) {
  TestEngine engine;
  auto tpl = Template::Parse(R"({"components": [{"type": "ParticleSystem", "playOnAwake": false,
      "rateOverTime": 0, "startLifetime": 5, "bursts": [[0, 64]], "maxParticles": 64,
      "startColor": [1, 0, 0, 0.5], "startColorMax": [0, 0, 1, 1]}]})", "fx");
  ASSERT_TRUE(tpl);
  auto* ps = Instantiate(*tpl)->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps->startColorMax.has_value());
  ps->Play();
  engine.Step(1, kDt);
  ASSERT_EQ(ps->particleCount(), 64);
  float lowest = 1, highest = 0;
  for (const auto& p : ps->particles()) {
    // One draw per particle: the channels move together along the line between the ends.
    EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f + 0.5f * p.color.b, 1e-4f);
    lowest = std::min(lowest, p.color.b);
    highest = std::max(highest, p.color.b);
  }
  // With 64 particles drawn across the range, a spread this wide is practically certain, while a
  // single draw shared by the whole burst would give 0.
  EXPECT_GT(highest - lowest, 0.5f) << "the particles differ";
  ps->startColorMax.reset();
  // The earlier particles live 5 seconds and keep the colours they were born with, so they must go
  // before the blue check below.
  ps->Clear();
  ps->Play();
  engine.Step(1, kDt);
  for (const auto& p : ps->particles()) EXPECT_EQ(p.color.b, 0) << "without a range every particle takes startColor";
}

}  // namespace
