/*
 * Drives the developer benches inside a running test engine: the table dressing of a developer
 * start, the decoration key, the scroll settings panel and the settings object that starts the
 * hub. The benches are components, so a test adds one, steps the engine to let it start, then acts
 * and steps again to see the effect. Key presses go through the static input state, which the last
 * test resets before and after itself.
 */
#include <gtest/gtest.h>

#include "cardgame/control/control_scene.h"
#include "engine/core/world.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/dev/dev_benches.h"
#include "ui/ui_button_event.h"

namespace cardstead::testing_control {
namespace {

TEST(DevBenches, ADeveloperStartDressesTheBenchsTableAndPatternAndAPlainOneThePlayers) {
  ControlScene s;
  s.app().Usertutorial()._kGamePlay = true;
  auto* bench = engine::GameObject::Create("Test_Rook")->AddComponent<Test_Rook>();
  s.engine.Step();
  struct Case {
    const char* number;
    Test_Rook::PatternType pattern;
    bool developer;
    int table;
    engine::UISprite::Type drawn;
  };
  // Table 0: the player's own table, which a start may take from the rotation.
  const Case cases[] = {
      {"3", Test_Rook::PatternType::Tiled, true, 3, engine::UISprite::Type::Tiled},
      {"2", Test_Rook::PatternType::Simple, true, 2, engine::UISprite::Type::Sliced},
      {"two", Test_Rook::PatternType::Simple, true, 0, engine::UISprite::Type::Sliced},
      {"3", Test_Rook::PatternType::Simple, false, 0, engine::UISprite::Type::Simple},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + (c.developer ? " developer" : " plain"));
    bench->m_devNumberTable = c.number;
    bench->m_devTablePatternType = c.pattern;
    ASSERT_TRUE(s.manager->PlayGame(GAME_TYPE::GENERAL, GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false, c.developer));
    // Read after PlayGame, because the start itself may change the player's table.
    const int players = s.app().UserItem().currentTable;
    EXPECT_EQ(s.manager->tableLook.currentTable, c.table ? c.table : players);
    ASSERT_NE(s.manager->tableLook.pattern.get(), nullptr);
    EXPECT_EQ(s.manager->tableLook.pattern->type, c.developer ? c.drawn : CGTableLook::PatternType(players));
  }
}

TEST(DevBenches, TheTableKeyLaysAFreshDecorationUnderTheDecorationParent) {
  ControlScene s;
  auto* bench = engine::GameObject::Create("Test_Rook")->AddComponent<Test_Rook>();
  s.engine.Step();
  ASSERT_TRUE(bench->m_decoParent) << "found by name when the bench starts";
  engine::GameObject* parent = bench->m_decoParent.get();
  // A child already in place shows that the key replaces the decoration; if it merely added one,
  // the count would be 2.
  engine::GameObject::Create("old deco", parent);
  bench->m_decoPrefab = "UIKit/TouchEffect/spark";
  engine::Input::PressKey(engine::Key::C);
  s.engine.Step(2);
  ASSERT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(parent->transform().GetChild(0)->gameObject()->name(), "spark");
}

TEST(DevBenches, ScrollPanelShowsTheHubsSettingsAndItsCrossClosesIt) {
  ControlScene s;
  s.app().SetMomentumAmount(42);
  s.app().SetSmoothDragStart(true);
  auto* panel = engine::GameObject::Create("quill");
  for (const char* name : TestQuillScript::kFieldNames) {
    auto* value = engine::GameObject::Create("value", engine::GameObject::Create(name, panel));
    // The right side of an assignment runs first since C++17, so the label exists before the input
    // is added.
    value->AddComponent<engine::UIInput>()->label = value->AddComponent<engine::UILabel>();
  }
  engine::GameObject::Create("close", panel);
  auto* quill = panel->AddComponent<TestQuillScript>();
  s.engine.Step();
  ASSERT_TRUE(quill->fields[1] && quill->fields[5]);
  EXPECT_FLOAT_EQ(quill->fields[1]->Value(), 42);
  // A switch is shown as a number, so true reads as 1.
  EXPECT_FLOAT_EQ(quill->fields[5]->Value(), 1);
  EXPECT_EQ(quill->fields[1]->input->value(), "42");
  // The reference turns false once the object is destroyed; the raw panel pointer must not be used
  // after the click.
  engine::Ref<engine::GameObject> alive(panel);
  UIButtonEvent::Get(quill->close.get())->OnClick();
  s.engine.Step();
  EXPECT_FALSE(alive);
}

TEST(DevBenches, OneSettingsObjectSurvivesAndOStartsTheHub) {
  // A bare engine is used because the test needs to begin without an AppManager.
  testing_support::TestEngine engine;
  engine->onInput = [] { engine::Input::BeginFrame(); };
  engine::Input::Reset();
  auto* first = engine::GameObject::Create("cs")->AddComponent<CSPrefab>();
  // The first copy must have started before the second appears, as the later one is the copy that
  // goes.
  engine.Step();
  // A later scene brings its own copy.
  engine::Ref<engine::GameObject> second(engine::GameObject::Create("cs2"));
  second->AddComponent<CSPrefab>();
  engine.Step(2);
  EXPECT_TRUE(first->gameObject());
  EXPECT_FALSE(second) << "a second copy removes itself";
  EXPECT_EQ(engine::FindObjectOfType<AppManager>(), nullptr);
  engine::Input::PressKey(engine::Key::O);
  engine.Step(2);
  EXPECT_NE(engine::FindObjectOfType<AppManager>(), nullptr);
  engine::Input::Reset();
}

}  // namespace
}  // namespace cardstead::testing_control
