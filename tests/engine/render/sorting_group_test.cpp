#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace sorting_group_test {
using namespace engine;
using testing_support::TestEngine;

std::vector<std::string> Names(const Camera& camera) {
  std::vector<std::string> names;
  for (const SpriteRenderer* s : RenderSystem::DrawOrder(camera)) names.push_back(s->gameObject()->name());
  return names;
}

SpriteRenderer* Sprite(const char* name, int order, GameObject* parent = nullptr, float z = 0) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetPosition({0, 0, z});
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->SetSortingOrder(order);
  return sprite;
}

TEST(SortingGroup, ASubtreeDrawsAsOneUnitAtTheGroupsOrder) {
  TestEngine engine;
  Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  GameObject* barn = GameObject::Create("barn");
  Sprite("roof", 100, barn);
  Sprite("wall", -100, barn);
  GameObject* pet = GameObject::Create("pet", barn);
  Sprite("pet_body", 50, pet);
  Sprite("tree", 10);
  Sprite("grass", 0);
  Sprite("shadow", 0, nullptr, 1);  // equal orders: farther first

  EXPECT_EQ(Names(*camera), (std::vector<std::string>{"wall", "shadow", "grass", "tree", "pet_body", "roof"}));

  // The barn between the grass and the tree; inside it, its own orders.
  auto* group = barn->AddComponent<SortingGroup>();
  group->SetSortingOrder(5);
  EXPECT_EQ(Names(*camera), (std::vector<std::string>{"shadow", "grass", "wall", "pet_body", "roof", "tree"}));

  // A group inside the group is a unit within it.
  pet->AddComponent<SortingGroup>()->SetSortingOrder(-200);
  EXPECT_EQ(Names(*camera), (std::vector<std::string>{"shadow", "grass", "pet_body", "wall", "roof", "tree"}));

  // Equal orders keep a group's members together, farther units first.
  group->SetSortingOrder(0);
  barn->transform().SetPosition({0, 0, 2});
  EXPECT_EQ(Names(*camera), (std::vector<std::string>{"pet_body", "wall", "roof", "shadow", "grass", "tree"}));

  // Switched off, its renderers sort alone again (the pet's group still holds its own).
  group->SetEnabled(false);
  EXPECT_EQ(Names(*camera), (std::vector<std::string>{"pet_body", "wall", "shadow", "grass", "tree", "roof"}));
}

TEST(SortingGroup, TemplatesSetItsOrder) {
  TestEngine engine;
  auto tpl = Template::Parse(R"({"components": [{"type": "SortingGroup", "sortingOrder": -320}]})", "obj");
  ASSERT_TRUE(tpl);
  GameObject* made = Instantiate(*tpl);
  ASSERT_TRUE(made->GetComponent<SortingGroup>());
  EXPECT_EQ(made->GetComponent<SortingGroup>()->sortingOrder(), -320);
  EXPECT_EQ(SortingGroup::Enclosing(*GameObject::Create("child", made)), made->GetComponent<SortingGroup>());
}

}  // namespace sorting_group_test
