#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "engine/input/input.h"
#include "foundation/resource_helper.h"
#include "support/test_engine.h"
#include "ui/ui_touch_effect.h"

using cardstead::UITouchEffect;

namespace {

struct TouchScene {
  testing_support::TestEngine engine;
  UITouchEffect* effect;
  TouchScene() {
    engine::Input::Reset();
    engine->onInput = [] { engine::Input::BeginFrame(); };
    UITouchEffect::effectNameOf = {};
    effect = engine::GameObject::Create("touch")->AddComponent<UITouchEffect>();
    engine.Step();
    // The design's particle, as the table-design lookup would give it.
    effect->current_table_id = 3;
    effect->effect_prefab = cardstead::ResourceHelper::LoadAssetPrefab("UIKit/TouchEffect/spark");
  }
  ~TouchScene() { engine::Input::Reset(); }
  void Tap(int fingers) {
    for (int f = 0; f < fingers; ++f) engine::Input::PressTouch(10 + f, {100.0f + 10 * f, 100});
    engine.Step();
    for (int f = 0; f < fingers; ++f) engine::Input::ReleaseTouch(10 + f, {100.0f + 10 * f, 100});
    engine.Step();
  }
  int Active() const {
    int n = 0;
    for (auto& e : effect->touchEffectList) n += e && e->activeSelf();
    return n;
  }
};

TEST(UITouchEffect, PoolsFiveParticlesAndDropsTheSixthTouch) {
  TouchScene s;
  ASSERT_NE(s.effect->effect_prefab, nullptr);
  s.Tap(6);
  EXPECT_EQ(s.effect->touchEffectList.size(), 5u);
  EXPECT_EQ(s.Active(), 5);
  s.engine.Step(60);  // the particles end and their instances go back to the pool
  EXPECT_EQ(s.Active(), 0);
  s.Tap(1);
  EXPECT_EQ(s.effect->touchEffectList.size(), 5u);  // reused, not grown
  EXPECT_EQ(s.Active(), 1);
}

TEST(UITouchEffect, ChangingTheDesignDropsTheInstancesAndTheSameDesignKeepsThem) {
  TouchScene s;
  s.Tap(1);
  ASSERT_EQ(s.effect->touchEffectList.size(), 1u);
  s.effect->SetTouchEffect(3);
  EXPECT_EQ(s.effect->touchEffectList.size(), 1u);
  s.effect->SetTouchEffect(4);  // a design without a particle
  EXPECT_TRUE(s.effect->touchEffectList.empty());
  EXPECT_EQ(s.effect->effect_prefab, nullptr);
  s.Tap(1);
  EXPECT_TRUE(s.effect->touchEffectList.empty());
  s.effect->StopPreviewTouchEffect();  // none running: nothing
}

}  // namespace
