/*
 * Checks clip playback by stepping a test engine through a fixed number of frames and comparing
 * poses, event counts and the playing flag with values worked out by hand. Clips come from the
 * fixture folder or from json written in the test, and an Animation component plays them on its
 * object and the children below it. Clip events name a function as text and reach a counting
 * component on the same object through the registry. Faulty clips and templates are judged by what
 * is left of them and by the warnings captured.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/tween.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// An eighth of a second is exact in binary, so frame times add up without rounding: four frames
// are exactly 0.5 s and eight exactly 1 s. Checks placed on the very frame of an event rely on
// this.
constexpr float kDt = 0.125f;

// Counts calls by name. Reading a name that was never called gives 0, because the map's operator[]
// adds a zero entry, so tests can ask for events that must not have fired.
struct EventLog : Component {
  std::map<std::string, int> calls;
  void OnHalf() { ++calls["OnHalf"]; }
  void Begin() { ++calls["Begin"]; }
  void Mid() { ++calls["Mid"]; }
  void End() { ++calls["End"]; }
  // Stops the Animation from inside one of its own events, to test that a handler may end the
  // playback that is calling it.
  void Halt() {
    ++calls["Halt"];
    GetComponent<Animation>()->Stop();
  }
};
// Clip events carry the function as a string, so a handler has to be registered under that same
// string to be reached.
CARDSTEAD_REGISTER(Register<EventLog>("AnimationTestEventLog")
                       .Method("OnHalf", &EventLog::OnHalf)
                       .Method("Begin", &EventLog::Begin)
                       .Method("Mid", &EventLog::Mid)
                       .Method("End", &EventLog::End)
                       .Method("Halt", &EventLog::Halt));

// Every clip made here is named "clip", which is the name to use with Play and GetState unless
// AddClip is given another. EXPECT is used because ASSERT cannot return from a function that has a
// result; a failed parse yields null.
std::shared_ptr<AnimationClip> Clip(const char* json) {
  auto clip = AnimationClip::Parse(json, "clip");
  EXPECT_TRUE(clip);
  return clip;
}

TEST(Animation, ClipFromResourcesMovesAChildAndFiresItsEventOnce) {
  TestEngine engine;
  engine->resources().AddRoot(std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "Animation");
  GameObject* card = GameObject::Create("card");
  GameObject* sprite = GameObject::Create("ui_sprite", card);
  GameObject* front = GameObject::Create("ui_front", sprite);
  auto* log = card->AddComponent<EventLog>();
  auto* anim = card->AddComponent<Animation>();
  LogCapture warnings;
  ASSERT_TRUE(anim->AddClip("card_pop"));
  EXPECT_EQ(warnings.Count(LogLevel::Warning, "wobble"), 1);  // the unknown property is left out
  EXPECT_FALSE(anim->AddClip("no_such_clip"));

  ASSERT_TRUE(anim->Play("card_pop"));
  EXPECT_FALSE(front->activeSelf());  // posed at once
  // Three frames are 0.375 s, so x is 3.75 on its way to 10 over one second. The y scale is still
  // 1 because it jumps at the half second and does not blend.
  engine.Step(3, kDt);
  EXPECT_FLOAT_EQ(sprite->transform().localPosition().x, 3.75f);
  EXPECT_EQ(sprite->transform().localScale().y, 1);
  EXPECT_EQ(log->calls["OnHalf"], 0);
  engine.Step(1, kDt);
  EXPECT_EQ(log->calls["OnHalf"], 1);
  EXPECT_EQ(sprite->transform().localScale().y, 2);
  EXPECT_TRUE(front->activeSelf());
  // Seven frames in all, 0.875 s: still playing. The eighth reaches the full second and ends the
  // clip, which leaves its last pose in place.
  engine.Step(3, kDt);
  EXPECT_TRUE(anim->IsPlaying("card_pop"));
  engine.Step(1, kDt);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(sprite->transform().localPosition().x, 10);
  EXPECT_FLOAT_EQ(sprite->transform().localEulerAngles().z, 90);
  engine.Step(4, kDt);
  EXPECT_EQ(log->calls["OnHalf"], 1);

  // Played again at double speed it fires again, once, halfway in half the frames.
  anim->speed = 2;
  anim->Play("card_pop");
  // Two frames of 0.125 s at speed 2 are 0.5 s of the clip, where the event sits. The four frames
  // after that run past the end without a second call.
  engine.Step(2, kDt);
  EXPECT_EQ(log->calls["OnHalf"], 2);
  engine.Step(4, kDt);
  EXPECT_EQ(log->calls["OnHalf"], 2);
}

TEST(Animation, TemplateNamesClipsAndPlaysTheDefaultOnEnable) {
  TestEngine engine;
  engine->resources().AddRoot(std::filesystem::path(CARDSTEAD_TEST_FIXTURES) / "Animation");
  auto tpl = Template::Parse(R"({"components": [{"type": "Animation", "clips": ["card_pop", "missing"], "clip": "card_pop",
      "wrapMode": "Loop", "speed": "fast"}], "children": [{"name": "ui_sprite"}]})", "card");
  ASSERT_TRUE(tpl);
  LogCapture warnings;
  GameObject* card = Instantiate(*tpl);
  auto* anim = card->GetComponent<Animation>();
  EXPECT_EQ(anim->clipNames(), (std::vector<std::string>{"card_pop"}));
  EXPECT_EQ(warnings.Count(LogLevel::Warning, "missing"), 1);
  EXPECT_EQ(anim->speed, 1);  // a bad value keeps the default
  EXPECT_TRUE(anim->IsPlaying("card_pop"));
  // Ten frames are 1.25 s, so the second pass stands at 0.25 s and x is 2.5.
  engine.Step(10, kDt);  // loops from the component's mode
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_FLOAT_EQ(card->transform().Find("ui_sprite")->localPosition().x, 2.5f);
}

TEST(Animation, EventsFireOncePerCrossingInEveryWrapMode) {
  struct Case {
    WrapMode mode;
    int frames;
    float dt;
    int begin, mid, end;
    bool playingAfter;
  };
  // A 1 s clip with events at its start, middle and end, played 2.5 s in quarters (and once
  // 3.25 s in sixtieths, whose sums are never exact).
  const Case cases[] = {
      {WrapMode::Once, 10, 0.25f, 1, 1, 1, false},
      {WrapMode::ClampForever, 10, 0.25f, 1, 1, 1, true},
      {WrapMode::Loop, 10, 0.25f, 3, 3, 2, true},
      {WrapMode::Loop, 195, 1.0f / 60, 4, 3, 3, true},
      {WrapMode::PingPong, 10, 0.25f, 2, 3, 1, true},
  };
  // End is listed before Begin on purpose: the order in the text must not matter, only the times.
  auto clip = Clip(R"({"length": 1, "events": [{"time": 1, "function": "End"}, {"time": 0, "function": "Begin"},
                                               {"time": 0.5, "function": "Mid"}]})");
  // Loop over 2.5 s meets the start at 0, 1 and 2, the middle at 0.5, 1.5 and 2.5, and the end at
  // 1 and 2, hence 3, 3, 2. PingPong turns round at 1 and 2, so it meets the end once and the
  // start twice, at 0 and 2.
  for (const Case& c : cases) {
    TestEngine engine;
    GameObject* go = GameObject::Create("animated");
    auto* log = go->AddComponent<EventLog>();
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(clip);
    // All cases share the one clip, so the mode is set on this component's state, and before Play.
    anim->GetState("clip")->wrapMode = c.mode;
    anim->Play("clip");
    engine.Step(c.frames, c.dt);
    const int mode = static_cast<int>(c.mode);
    EXPECT_EQ(log->calls["Begin"], c.begin) << mode;
    EXPECT_EQ(log->calls["Mid"], c.mid) << mode;
    EXPECT_EQ(log->calls["End"], c.end) << mode;
    EXPECT_EQ(anim->isPlaying(), c.playingAfter) << mode;
  }
}

TEST(Animation, PingPongRunsBackAndAHandlerCanStopPlayback) {
  TestEngine engine;
  GameObject* go = GameObject::Create("animated");
  auto* log = go->AddComponent<EventLog>();
  auto* anim = go->AddComponent<Animation>();
  // Without a "length" the clip lasts until its last key, 1 s. At 0.625 s, y is 4 * 0.625 = 2.5.
  anim->AddClip(Clip(R"({"wrapMode": "PingPong", "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 4]]}]})"),
                "bob");
  anim->AddClip(Clip(R"({"length": 1, "events": [{"time": 0.1, "function": "Halt"}, {"time": 0.2, "function": "Mid"}]})"),
                "halting");
  anim->Play("bob");
  engine.Step(11, kDt);  // 1.375 s: on the way back, at 0.625 s of the clip
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 2.5f);
  EXPECT_EQ(anim->GetClipCount(), 2);

  anim->Play("halting");
  EXPECT_FALSE(anim->IsPlaying("bob"));
  engine.Step(1, 0.25f);  // crosses both events in one frame; the first stops the clip
  EXPECT_EQ(log->calls["Halt"], 1);
  // Mid was due in the same frame, so the sending of events has to notice the stop after each
  // handler.
  EXPECT_EQ(log->calls["Mid"], 0);
  EXPECT_FALSE(anim->isPlaying());
}

TEST(Animation, BadClipsAreRefusedOrTrimmed) {
  TestEngine engine;
  std::string error;
  EXPECT_EQ(AnimationClip::Parse("[1, 2]", "x", &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(AnimationClip::Parse("{broken", "x", &error), nullptr);
  LogCapture warnings;
  auto clip = AnimationClip::Parse(R"({"wrapMode": "Sideways", "length": "long",
      "curves": [{"property": "localScale.x", "keys": [[0.5, 2], [0, 1]]}, {"property": "active", "keys": []},
                 {"property": "alpha", "interpolation": "bouncy", "keys": [[0, 1]]}],
      "events": [{"time": 0.25}, {"time": 0.25, "function": "Mid"}]})", "x");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->wrapMode, WrapMode::Default);
  // The unusable length gives way to the time of the latest key, 0.5.
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  ASSERT_EQ(clip->curves.size(), 1u);
  EXPECT_FLOAT_EQ(clip->curves[0].Evaluate(0.25f), 1.5f);  // keys put in time order
  EXPECT_EQ(clip->events.size(), 1u);
  // One warning for each fault: the wrap mode, the length, the curve without keys, the unknown
  // interpolation and the event without a function. Keys out of order are sorted without one.
  EXPECT_EQ(warnings.Count(LogLevel::Warning), 5);

  auto* anim = GameObject::Create("a")->AddComponent<Animation>();
  EXPECT_FALSE(anim->Play("missing"));
  EXPECT_FALSE(anim->Play());
}

// Holds a plain colour behind the interface through which colour curves read and write, so the
// result can be inspected directly.
struct Tinted : Component, TweenColorTarget {
  Color color = Color::white();
  Color TweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
};

TEST(Animation, ColourCurvesDriveTheColourTarget) {
  TestEngine engine;
  GameObject* go = GameObject::Create("tinted");
  auto* tinted = go->AddComponent<Tinted>();
  auto* anim = go->AddComponent<Animation>();
  // Alpha falls from 1 to 0 in a second, so 0.75 is left after 0.25 s. The single green key holds
  // 0.5 throughout, and red, which has no curve, must keep its 1.
  anim->AddClip(Clip(R"({"curves": [{"property": "alpha", "keys": [[0, 1], [1, 0]]},
                                   {"property": "color.g", "keys": [[0, 0.5]]}]})"));
  anim->Play();
  engine.Step(2, kDt);
  EXPECT_FLOAT_EQ(tinted->color.a, 0.75f);
  EXPECT_FLOAT_EQ(tinted->color.g, 0.5f);
  EXPECT_FLOAT_EQ(tinted->color.r, 1);
}

}  // namespace
