/*
 * Checks how a component pool fills, grows, takes objects back and clears. The fixture loads a
 * blank scene and builds pools whose factory counts the objects it makes, so a test can tell a
 * reused object from a new one. Idle objects of different pools hang under one static root, which
 * is why several checks look at parents and child counts.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_panel.h"
#include "foundation/component_pool.h"
#include "support/test_engine.h"

using namespace cardstead;
using engine::GameObject;
using testing_support::TestEngine;

namespace {

struct PooledCard : engine::Component {};

class ComponentPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
  }
  // The factory keeps a pointer to the fixture to count in created, so a pool must not outlive the
  // test that made it.
  ComponentPool<PooledCard> MakePool(int capacity, int increase, std::function<void(PooledCard*)> release = nullptr) {
    return ComponentPool<PooledCard>(
        [this] {
          ++created;
          return GameObject::Create("card")->AddComponent<PooledCard>();
        },
        std::move(release), capacity, increase);
  }
  TestEngine engine;
  int created = 0;
};

TEST_F(ComponentPoolTest, MakesItsCapacityAndGrowsByItsStep) {
  auto pool = MakePool(10, 5);
  EXPECT_EQ(pool.Count(), 10);
  EXPECT_EQ(created, 10);
  for (int i = 0; i < 10; ++i) ASSERT_NE(pool.Pop(), nullptr);
  EXPECT_EQ(created, 10);
  // The ten objects are used up, so this pop makes five more and hands one out, leaving four idle.
  EXPECT_NE(pool.Pop(), nullptr);
  EXPECT_EQ(created, 15);
  EXPECT_EQ(pool.Count(), 4);

  // A step of 0 still grows by one; otherwise an empty pool could hand out nothing.
  for (auto [step, grows] : {std::pair{0, 1}, {1, 1}, {2, 2}}) {
    created = 0;
    auto small = MakePool(0, step);
    EXPECT_NE(small.Pop(), nullptr);
    EXPECT_EQ(created, grows) << "step " << step;
  }
}

TEST_F(ComponentPoolTest, PushedObjectComesBackAndPopParentKeepsTheWorldPlace) {
  int released = 0;
  auto pool = MakePool(2, 1, [&](PooledCard*) { ++released; });
  PooledCard* card = pool.Pop();
  pool.Push(card);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(card->transform().parent(), ComponentPoolBase::transformRoot());
  // Another idle object is waiting, yet the one pushed last comes out first.
  EXPECT_EQ(pool.Pop(), card);

  GameObject* table = GameObject::Create("table");
  table->transform().SetPosition({5, 5, 0});
  table->transform().SetLocalScale({2, 2, 1});
  card->transform().SetPosition({1, 2, 0});
  card->transform().SetLocalScale({3, 3, 3});
  pool.Push(card);
  // The world place survives the new parent: world x 1 under a table at 5 with scale 2 means a
  // local x of (1 - 5) / 2 = -2. The local scale of 3 is reset to 1.
  ASSERT_EQ(pool.Pop(&table->transform()), card);
  EXPECT_EQ(card->transform().parent(), &table->transform());
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(card->transform().position().x, 1);
  EXPECT_FLOAT_EQ(card->transform().position().y, 2);
}

TEST_F(ComponentPoolTest, PoolsShareOneHiddenRootAndClearDestroysOnlyIdleObjects) {
  auto first = MakePool(3, 1);
  auto second = MakePool(1, 1);
  engine::Transform* root = ComponentPoolBase::transformRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->gameObject()->name(), "ObjectPoolRoot");
  EXPECT_FALSE(root->gameObject()->activeSelf());
  EXPECT_NE(root->gameObject()->GetComponent<engine::UIPanel>(), nullptr);
  EXPECT_EQ(root->childCount(), 4) << "both pools park under the same root";

  engine::Ref<PooledCard> out = first.Pop(&GameObject::Create("table")->transform());
  engine::Ref<PooledCard> idle = first.Pop();
  first.Push(idle.get());
  // Two of the first pool's objects are idle here and one is out. The second pool's object sits
  // under the same root, so emptying that root would wrongly destroy it too.
  first.Clear();
  engine.Step();
  EXPECT_EQ(first.Count(), 0);
  EXPECT_TRUE(out) << "an object handed out stays";
  EXPECT_FALSE(idle);
  EXPECT_EQ(second.Count(), 1);
}

}  // namespace
