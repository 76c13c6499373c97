/*
 * Checks the particle shown under each touch: the pool it comes from, what a change of table
 * design does to that pool, where the particle is placed, and that the shipped effects suit this
 * use. TouchScene feeds touches through the static engine input and fills in the design by hand,
 * so the pool tests don't depend on the table data. The last test reads the real table and loads
 * each effect it names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_root.h"
#include "foundation/resource_helper.h"
#include "support/test_engine.h"
#include "ui/ui_touch_effect.h"
#include "ui/ui_widget_render_order.h"

using cardstead::UITouchEffect;

namespace {

struct TouchScene {
  testing_support::TestEngine engine;
  UITouchEffect* effect;
  TouchScene() {
    // Input and effectNameOf are static and may still hold values from an earlier test, so both
    // are cleared before the component exists.
    engine::Input::Reset();
    engine->onInput = [] { engine::Input::BeginFrame(); };
    UITouchEffect::effectNameOf = {};
    effect = engine::GameObject::Create("touch")->AddComponent<UITouchEffect>();
    // The first step comes before the design is filled in, so nothing the component does on
    // starting can overwrite the id and the prefab.
    engine.Step();
    // The design's particle, as the table-design lookup would give it.
    effect->current_table_id = 3;
    effect->effect_prefab = cardstead::ResourceHelper::LoadAssetPrefab("UIKit/TouchEffect/spark");
  }
  ~TouchScene() { engine::Input::Reset(); }
  // Presses and releases fall in separate frames, so each touch is seen going down. The fingers
  // have their own ids from 10 on and are 10 pixels apart.
  void Tap(int fingers) {
    for (int f = 0; f < fingers; ++f) engine::Input::PressTouch(10 + f, {100.0f + 10 * f, 100});
    engine.Step();
    for (int f = 0; f < fingers; ++f) engine::Input::ReleaseTouch(10 + f, {100.0f + 10 * f, 100});
    engine.Step();
  }
  int Active() const {
    int n = 0;
    // An entry may be null, so it is tested before its active state; the bool adds 1 or 0.
    for (auto& e : effect->touchEffectList) n += e && e->activeSelf();
    return n;
  }
};

// The pool grows by one instance for each touch up to five; with all five playing, a further touch
// shows nothing.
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
  // 3 is the design already set, so the call keeps the pool.
  s.effect->SetTouchEffect(3);
  EXPECT_EQ(s.effect->touchEffectList.size(), 1u);
  s.effect->SetTouchEffect(4);  // a design without a particle
  EXPECT_TRUE(s.effect->touchEffectList.empty());
  EXPECT_EQ(s.effect->effect_prefab, nullptr);
  // With no prefab a touch is ignored and the pool stays empty.
  s.Tap(1);
  EXPECT_TRUE(s.effect->touchEffectList.empty());
  s.effect->StopPreviewTouchEffect();  // none running: nothing
}

// The main scene keeps the component outside every UI tree; its particles must still sit in one,
// placed where the finger is, or they are never drawn.
TEST(UITouchEffect, ATouchOutsideAnyUiTreeLandsInARootUnderTheFinger) {
  TouchScene s;
  // Made before the tap, so that a wrong choice of root is possible and would be noticed below.
  auto* popupRoot = engine::GameObject::Create("UIPopupRoot")->AddComponent<engine::UIRoot>();
  s.Tap(1);
  ASSERT_EQ(s.effect->touchEffectList.size(), 1u);
  engine::GameObject* instance = s.effect->touchEffectList[0].get();
  engine::UIRoot* own = nullptr;
  // Walks up from the particle and stops at the nearest root, the one that draws it.
  for (engine::Transform* t = &instance->transform(); t && !own; t = t->parent())
    own = t->gameObject()->GetComponent<engine::UIRoot>();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, popupRoot) << "the popups keep their root to themselves";
  EXPECT_TRUE(instance->transform().IsChildOf(&s.effect->transform()));
  // Tap presses at (100, 100); turning the particle's position back into pixels has to give that
  // point to within half a pixel.
  const engine::Vector2 at = own->WorldToScreen(instance->transform().position());
  EXPECT_NEAR(at.x, 100, 0.5f);
  EXPECT_NEAR(at.y, 100, 0.5f);
}

TEST(UITouchEffect, EveryTableDesignsEffectIsAShippedParticleDrawnByTheUi) {
  testing_support::TestEngine engine;
  auto text = engine::Resources::current()->LoadText("JsonData/ExportTableProperty");
  ASSERT_NE(text, nullptr);
  const nlohmann::json rows = nlohmann::json::parse(text->text);
  int withEffect = 0;
  for (const auto& row : rows) {
    const std::string name = row.value("effect", "");
    if (name.empty()) continue;
    ++withEffect;
    SCOPED_TRACE(name);
    auto prefab = cardstead::ResourceHelper::GetTouchEffectObject(name);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* made = engine::Instantiate(*prefab);
    ASSERT_NE(made, nullptr);
    // The search includes inactive objects, because the particle system may sit on a child that
    // starts hidden.
    auto* particles = made->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->loop) << "a touch plays once and goes back to the pool";
    EXPECT_NE(particles->gameObject()->GetComponent<cardstead::UIWidgetParticle>(), nullptr);
    engine::Destroy(made);
  }
  // Without this the test would also pass if no row named an effect.
  EXPECT_GT(withEffect, 0);
}

}  // namespace
