/*
 * Builds a small UI tree for tests and collects what it would draw. A scene starts the engine,
 * makes a root and sets the screen size; panels hang under the root, sprites under a given parent,
 * and drawing walks down from the root. The screen size is static, so a later change reaches the
 * next draw.
 */
#pragma once
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include <nlohmann/json.hpp>

#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "support/test_engine.h"

namespace ui_test {

// A blank 128 x 128 page: "box" is a 32 x 32 sprite with 8-pixel borders.
inline std::shared_ptr<const engine::Atlas> TestAtlas() {
  // Parsed on the first call, then shared by all later callers.
  static std::shared_ptr<const engine::Atlas> atlas = engine::Atlas::FromJson(
      nlohmann::json::parse(R"({"sprites": {"box": {"x": 64, "y": 0, "w": 32, "h": 32, "border": [8, 8, 8, 8]},
                                            "plain": {"x": 0, "y": 0, "w": 64, "h": 64}}})"),
      engine::Texture::Blank(128, 128), "Test");
  return atlas;
}

// A UI root with its screen set, ready for widgets.
struct UIScene {
  // Declared first, so it is constructed before the constructor body creates any object.
  testing_support::TestEngine engine;
  engine::GameObject* rootObject;
  engine::UIRoot* root;

  explicit UIScene(int w = 640, int h = 1136) {
    rootObject = engine::GameObject::Create("UI Root");
    root = rootObject->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(w, h);
  }

  engine::UIPanel* Panel(const char* name, int depth, engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent ? parent : rootObject);
    auto* p = go->AddComponent<engine::UIPanel>();
    p->depth = depth;
    return p;
  }

  // The tag becomes the red channel, so 0.3 gives {0.3, 1, 1, 1} and a test can recognise the
  // sprite by its vertices.
  engine::UISprite* Sprite(const char* name, engine::GameObject* parent, int depth, float tag = 1) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* s = go->AddComponent<engine::UISprite>();
    s->SetAtlas(TestAtlas());
    s->SetSprite("plain");
    s->depth = depth;
    s->color = {tag, 1, 1, 1};
    s->SetDimensions(20, 20);
    return s;
  }

  // Commands come back as collected; callers that need draw order sort them.
  engine::DrawList Draw() {
    engine::DrawList list;
    const engine::Vector2 s = engine::UIRoot::screenSize();
    root->Collect(list, static_cast<int>(s.x), static_cast<int>(s.y));
    return list;
  }
};

}  // namespace ui_test
