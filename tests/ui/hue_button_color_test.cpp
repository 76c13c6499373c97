/*
 * Drives a hue button's press and release frame by frame and checks the sprite's colour after
 * both, once with the factor on the RGB channels and once on alpha.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "support/test_engine.h"
#include "ui/hue_button_color.h"

using cardstead::HueButtonColor;

namespace {

TEST(HueButtonColor, HoldsTheButtonAtTheFactorInEitherModeAndReleasesBack) {
  struct Case {
    HueButtonColor::ColorMode mode;
    engine::Color held;
  };
  const engine::Color base{0.8f, 0.6f, 0.4f, 1.0f};
  // The held values are the base times 0.85 in the channels the mode touches: red goes from 0.8 to
  // 0.68 in ColorRGB, while ColorAlpha only takes alpha from 1 to 0.85.
  for (const Case& c : {Case{HueButtonColor::ColorMode::ColorRGB, {0.68f, 0.51f, 0.34f, 1.0f}},
                        Case{HueButtonColor::ColorMode::ColorAlpha, {0.8f, 0.6f, 0.4f, 0.85f}}}) {
    testing_support::TestEngine engine;
    auto* go = engine::GameObject::Create("btn");
    auto* sprite = go->AddComponent<engine::UISprite>();
    sprite->color = base;
    auto* hue = go->AddComponent<HueButtonColor>();
    hue->setColorMode(c.mode);
    EXPECT_EQ(sprite->color, base);  // the instant apply leaves the colour where it was

    hue->OnPress(true);
    engine.Step(15);
    EXPECT_NEAR(sprite->color.r, c.held.r, 1e-4);
    EXPECT_NEAR(sprite->color.b, c.held.b, 1e-4);
    EXPECT_NEAR(sprite->color.a, c.held.a, 1e-4);
    hue->OnPress(false);
    engine.Step(15);
    EXPECT_NEAR(sprite->color.r, base.r, 1e-4);
    EXPECT_NEAR(sprite->color.a, base.a, 1e-4);
  }
}

}  // namespace
