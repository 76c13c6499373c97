#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

using namespace engine;
using ui_test::UIScene;

namespace {

TEST(UITweens, AlphaRunsOverItsDurationFinishesOnceAndReverses) {
  UIScene ui;
  UISprite* s = ui.Sprite("s", ui.Panel("p", 0)->gameObject(), 0);
  int finished = 0;
  TweenAlpha* fade = TweenAlpha::Begin(s->gameObject(), 0.5f, 0);
  fade->onFinished.push_back([&] { ++finished; });
  ui.engine.Step(15);
  EXPECT_NEAR(s->alpha(), 0.5f, 0.01f);
  ui.engine.Step(20);
  EXPECT_EQ(s->alpha(), 0);
  EXPECT_FALSE(fade->enabled());
  EXPECT_EQ(finished, 1);
  fade->PlayReverse();
  ui.engine.Step(40);
  EXPECT_EQ(s->alpha(), 1);
  EXPECT_EQ(finished, 2);

  // Delay, ease and time scale: paused game time does not hold a tween that ignores it.
  Time::SetTimeScale(0);
  TweenPosition* move = TweenPosition::Begin(s->gameObject(), 0.5f, {100, 0, 0});
  move->delay = 0.25f;
  move->ease = Ease::OutQuad;
  move->ResetToBeginning();
  ui.engine.Step(12);
  EXPECT_EQ(s->transform().localPosition().x, 0);
  ui.engine.Step(18);  // about 0.25 s into the motion: OutQuad is at 75 % there
  EXPECT_NEAR(s->transform().localPosition().x, 73.5f, 2.0f);
  TweenScale* grow = TweenScale::Begin(s->gameObject(), 0.5f, {2, 2, 1});
  grow->ignoreTimeScale = false;
  ui.engine.Step(30);
  EXPECT_EQ(s->transform().localScale(), Vector3::one());
  Time::SetTimeScale(1);
  ui.engine.Step(31);
  EXPECT_EQ(s->transform().localScale(), Vector3(2, 2, 1));
}

TEST(UITweens, LoopingStylesAndCurves) {
  UIScene ui;
  UISprite* s = ui.Sprite("s", ui.Panel("p", 0)->gameObject(), 0);
  TweenColor* tint = TweenColor::Begin(s->gameObject(), 1, {0, 0, 0, 1});
  tint->style = UITweener::Style::PingPong;
  ui.engine.Step(90);  // 1.5 s: there and halfway back
  EXPECT_NEAR(tint->tweenFactor(), 0.5f, 0.02f);
  EXPECT_FALSE(tint->forward());
  EXPECT_TRUE(tint->enabled());
  tint->style = UITweener::Style::Loop;
  tint->PlayForward();
  ui.engine.Step(60);
  EXPECT_NEAR(tint->tweenFactor(), 0.5f, 0.02f);

  // The engine's fade tweens drive panels as well as widgets.
  UIPanel* panel = s->panel();
  Tweens::DOFade(*panel, 0.25f, 0.2f);
  ui.engine.Step(20);
  EXPECT_NEAR(panel->alpha, 0.25f, 1e-4f);

  // A curve shapes the factor: this one ends halfway. (The colour tween would set alpha too.)
  tint->SetEnabled(false);
  TweenAlpha* fade = TweenAlpha::Begin(s->gameObject(), 0.25f, 0);
  fade->curve = AnimationCurve::Linear(0, 0, 1, 0.5f);
  ui.engine.Step(20);
  EXPECT_NEAR(s->alpha(), 0.5f, 1e-4f);
}

TEST(UIInputField, EditsAtTheCaretWithinTheLimitAndSubmits) {
  UIScene ui;
  Input::Reset();
  ui.engine->onInput = [] { Input::BeginFrame(); };
  auto* go = GameObject::Create("input", ui.Panel("p", 0)->gameObject());
  UILabel* label = go->AddComponent<UILabel>();
  UIInput* in = go->AddComponent<UIInput>();
  in->label = label;
  in->defaultText = "Name";
  in->characterLimit = 6;
  int submitted = 0;
  in->onSubmit.push_back([&] { ++submitted; });
  ui.engine.Step();
  EXPECT_EQ(label->text(), "Name");
  EXPECT_FALSE(label->supportEncoding);  // typed brackets stay text

  in->OnClick();
  EXPECT_TRUE(in->isSelected());
  in->Insert("ab\ncd");
  EXPECT_EQ(in->value(), "abcd");
  in->SetCaretPosition(1);
  in->Insert("日本語");  // two of three fit the limit
  EXPECT_EQ(in->value(), "a日本bcd");
  EXPECT_EQ(label->text(), "a日本|bcd");
  in->DeleteBackward();
  EXPECT_EQ(in->value(), "a日bcd");
  EXPECT_EQ(in->caretPosition(), 2);

  // The window's text and backspace events reach the selected field at the next frame.
  Input::TypeText("xy");
  Input::PressKey(Key::Backspace);
  ui.engine.Step();
  EXPECT_EQ(in->value(), "axybcd") << "backspace first, then the frame's text, at the caret";
  ui.engine.Step();
  EXPECT_EQ(in->value(), "axybcd") << "typed text is taken once";

  Input::PressKey(Key::Enter);
  ui.engine.Step();
  EXPECT_EQ(submitted, 1);
  in->SetSelected(false);
  EXPECT_EQ(UIInput::selection(), nullptr);
  EXPECT_EQ(label->text(), "axybcd");
  Input::Reset();
}

}  // namespace

#include "engine/render/sprite_renderer.h"

namespace {

TEST(UITweens, ColourTweensReachSpriteRenderersAndJumpToTheEnd) {
  UIScene ui;
  auto* go = GameObject::Create("world sprite");
  auto* renderer = go->AddComponent<SpriteRenderer>();
  TweenColor* tint = TweenColor::Begin(go, 0.15f, {0.85f, 0.85f, 0.85f, 1});
  int finished = 0;
  tint->onFinished.push_back([&] { ++finished; });
  tint->JumpToEnd();  // a button's held colour applied at once
  EXPECT_EQ(renderer->TweenColor(), Color(0.85f, 0.85f, 0.85f, 1));
  EXPECT_FALSE(tint->enabled());
  EXPECT_EQ(finished, 0);
  TweenAlpha::Begin(go, 0, 0.5f);
  EXPECT_EQ(renderer->TweenColor().a, 0.5f);
}

}  // namespace
