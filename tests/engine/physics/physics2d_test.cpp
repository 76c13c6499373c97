#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/template.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics2d.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

BoxCollider2D* Box(const char* name, Vector3 at, Vector2 size, GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  return box;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
  std::vector<std::string> out;
  for (auto* c : list) out.push_back(c->name());
  return out;
}
std::vector<std::string> Names(const std::vector<RaycastHit2D>& list) {
  std::vector<std::string> out;
  for (auto& h : list) out.push_back(h.collider->name());
  return out;
}

TEST(Physics2D, PointQueryPutsTopmostFirstAndSkipsInactiveDisabledAndMaskedOut) {
  TestEngine engine;
  Box("back", {0, 0, 0}, {4, 4});
  Box("near", {0, 0, -1}, {4, 4});
  Box("later", {0, 0, 0}, {4, 4});  // same z as "back", later in the tree: drawn over it
  Box("hidden", {0, 0, -5}, {4, 4})->gameObject()->SetActive(false);
  Box("off", {0, 0, -5}, {4, 4})->SetEnabled(false);
  GameObject* parent = GameObject::Create("parent");
  Box("under_inactive", {0, 0, -5}, {4, 4}, parent);
  parent->SetActive(false);
  BoxCollider2D* layered = Box("layer8", {0, 0, -2}, {4, 4});
  layered->gameObject()->SetLayer(8);

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 1})), (std::vector<std::string>{"layer8", "near", "later", "back"}));
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, ~(1 << 8))->name(), "near");
  EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, 1 << 8)->name(), "layer8");
  EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0}), nullptr);
  // An edge counts as inside.
  EXPECT_NE(Physics2D::OverlapPoint({2, 2}), nullptr);
}

TEST(Physics2D, BoxesAndCirclesFollowRotationScaleAndOffset) {
  TestEngine engine;
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 1, 1});
  // A 2 x 1 box turned a quarter under a parent stretched along x: in the world it is 2 wide
  // (its local height, doubled) and 2 tall.
  BoxCollider2D* box = Box("turned", {0, 0, 0}, {2, 1}, parent);
  box->transform().SetLocalEulerAngles({0, 0, 90});
  // A 45 degree diamond, offset along its own x by 1 (so its centre lies on the diagonal).
  BoxCollider2D* diamond = Box("diamond", {0, 10, 0}, {2, 2});
  diamond->transform().SetLocalEulerAngles({0, 0, 45});
  diamond->SetOffset({1, 0});
  GameObject* round = GameObject::Create("round");
  round->transform().SetLocalPosition({-10, 0, 0});
  round->transform().SetLocalScale({3, 1, 1});
  round->AddComponent<CircleCollider2D>()->SetOffset({1, 0});  // centre at x = -7, radius 1.5
  BoxCollider2D* flat = Box("flat", {20, 0, 0}, {2, 2});
  flat->transform().SetLocalScale({0, 1, 1});

  struct Case {
    Vector2 point;
    const char* expect;  // nullptr: nothing there
  };
  const float c = 0.7071068f;
  const Case cases[] = {
      {{10.9f, 0.9f}, "turned"}, {{9.1f, -0.9f}, "turned"}, {{11.1f, 0}, nullptr}, {{10, 1.1f}, nullptr},
      {{c, 10 + c}, "diamond"},  // the centre
      {{c + 1.35f, 10 + c}, "diamond"}, {{c + 1.45f, 10 + c}, nullptr},  // corner reach is sqrt 2
      {{c + 0.9f, 10 + c + 0.9f}, nullptr},  // along a side normal, past half the width
      {{-7, 1.4f}, "round"}, {{-5.6f, 0}, "round"}, {{-7, 1.6f}, nullptr}, {{-10, 0}, nullptr},
      {{20, 0}, nullptr},  // squashed flat: nothing hits it
  };
  for (const Case& k : cases) {
    Collider2D* hit = Physics2D::OverlapPoint(k.point);
    EXPECT_EQ(hit ? hit->name() : std::string("-"), k.expect ? k.expect : "-") << k.point.x << "," << k.point.y;
  }
  const Bounds2D b = box->bounds();
  EXPECT_NEAR(b.center.x, 10, 1e-4f);
  EXPECT_NEAR(b.size.x, 2, 1e-4f);
  EXPECT_NEAR(b.size.y, 2, 1e-4f);
}

TEST(Physics2D, OverlapBoxHonoursTheQueryAngle) {
  TestEngine engine;
  Box("right", {2, 0, 0}, {1, 1});  // x from 1.5 to 2.5
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetLocalPosition({0, 3});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // y from 2.5

  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {3.2f, 0.2f}, 0)), (std::vector<std::string>{"right"}));
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {3.2f, 0.2f}, 90)), (std::vector<std::string>{}));
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {5.2f, 0.2f}, 90)), (std::vector<std::string>{"ball"}));
  // A long thin box turned a little still reaches the square; turned further it passes above.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4.4f, 0.1f}, 15)), (std::vector<std::string>{"right"}));
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {4.4f, 0.1f}, 40), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {2.8f, 0.1f}, 15), nullptr);
  // A box that covers both answers the one drawn later first.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 1.5f}, {4, 4}, 0)), (std::vector<std::string>{"ball", "right"}));
}

TEST(Physics2D, RaysOrderHitsByDistance) {
  TestEngine engine;
  Box("far", {6, 0, 0}, {2, 2});
  Box("near", {3, 0, 0}, {2, 2});
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetLocalPosition({10, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(1);
  Box("off_axis", {3, 5, 0}, {2, 2});

  auto hits = Physics2D::RaycastAll({0, 0}, {2, 0});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "far", "ball"}));
  EXPECT_NEAR(hits[0].distance, 2, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 2, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
  EXPECT_NEAR(hits[2].distance, 9, 1e-4f);

  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.9f)), (std::vector<std::string>{"near"}));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
  // Starting inside a collider meets it at once.
  RaycastHit2D inside = Physics2D::Raycast({3, 0.5f}, {0, 1});
  EXPECT_EQ(inside.collider->name(), "near");
  EXPECT_EQ(inside.distance, 0);
  // Diagonal, entering "near" through its left side.
  RaycastHit2D diagonal = Physics2D::Raycast({0, -2.5f}, {1, 1});
  EXPECT_EQ(diagonal.collider->name(), "near");
  EXPECT_NEAR(diagonal.distance, 2 * std::sqrt(2.0f), 1e-4f);
  // No travel: whatever lies at the point.
  EXPECT_EQ(Names(Physics2D::RaycastAll({3, 5}, {0, 0})), (std::vector<std::string>{"off_axis"}));
}

TEST(Physics2D, RayIntoTheScreenMeetsCollidersByDepth) {
  TestEngine engine;
  Box("table", {0, 0, 10}, {10, 10});
  Box("card_a", {0, 0, 2}, {1, 1});
  Box("card_b", {0, 0, 1}, {1, 1});
  Box("card_c", {0, 0, 1}, {1, 1});  // same depth as b, later in the tree
  Box("behind_camera", {0, 0, -20}, {10, 10});
  auto hits = Physics2D::GetRayIntersectionAll({0.2f, 0.2f, -10}, {0, 0, 1});
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"card_c", "card_b", "card_a", "table"}));
  EXPECT_NEAR(hits.back().distance, 20, 1e-4f);
  EXPECT_EQ(Physics2D::GetRayIntersection({3, 3, -10}, {0, 0, 1}).collider->name(), "table");
  EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll({0, 0, -10}, {0, 0, 1}, 11.5f)),
            (std::vector<std::string>{"card_c", "card_b"}));
}

TEST(Physics2D, TemplatesGiveCollidersTheirShapes) {
  TestEngine engine;
  auto tpl = Template::Parse(R"({"components": [
      {"type": "BoxCollider2D", "size": [3, 1], "offset": [1, 0], "edgeRadius": 0.1},
      {"type": "CircleCollider2D", "radius": "big", "offset": [0, 5], "enabled": false}]})", "item");
  ASSERT_TRUE(tpl);
  GameObject* item = Instantiate(*tpl);
  auto* box = item->GetComponent<BoxCollider2D>();
  auto* circle = item->GetComponent<CircleCollider2D>();
  EXPECT_EQ(box->size(), Vector2(3, 1));
  EXPECT_FLOAT_EQ(box->edgeRadius(), 0.1f);
  EXPECT_FLOAT_EQ(circle->radius(), 0.5f);  // a bad value keeps the default
  EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);  // the circle is disabled
  circle->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), circle);
}

}  // namespace
