/*
 * Checks how the object pool makes, lends and takes back instances. Idle instances are parked
 * under the manager's own inactive object, which hides them; a take moves one under the caller's
 * parent and a return brings it back. The idle ones form a stack, so the last one in is the first
 * one out, and a dry pool grows by a step, three by default. Taking by a name that was not
 * registered sets up its pool from the template of that name, if there is one.
 */
#include "app/objectpool/object_pool_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

constexpr const char* kProbe = "test_pool_probe";  // tests/fixtures/ObjectPool/test_pool_probe.json

struct PoolScene {
  // Declared first because members are initialized in order, and the pool manager and the holder
  // are created in this engine.
  testing_support::TestEngine engine;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  engine::GameObject* holder = engine::GameObject::Create("holder");

  engine::GameObject* Take(const std::string& name = kProbe) {
    engine::Transform* t = pools->GetObjectTransform(name, &holder->transform());
    return t ? t->gameObject() : nullptr;
  }
  int Idle(const std::string& name = kProbe) {
    auto* pool = pools->GetObjectPoolData(name);
    // -1 tells a missing pool from an empty one, which gives 0.
    return pool ? pool->stackCount() : -1;
  }
};

TEST(ObjectPoolManager, StartsHiddenWithTheParticlePoolsRegisteredAndEmpty) {
  PoolScene s;
  EXPECT_FALSE(s.pools->gameObject()->activeSelf());
  for (PoolType type : {PoolType::Fireworks, PoolType::GetCoin, PoolType::GetCoinGlow, PoolType::GetStarGlow,
                        PoolType::PopCard, PoolType::GetEventCoin}) {
    auto* pool = s.pools->GetObjectPoolData(PoolTypeName(type));
    ASSERT_NE(pool, nullptr) << PoolTypeName(type);
    EXPECT_EQ(pool->stackCount(), 0) << PoolTypeName(type);
  }
  engine::Transform* burst = s.pools->GetObject(PoolType::GetCoin, &s.holder->transform());
  ASSERT_NE(burst, nullptr);
  EXPECT_NE(burst->Find("fx"), nullptr);
}

TEST(ObjectPoolManager, FirstTakeMakesAStepAndHandsOutTheLastMade) {
  PoolScene s;
  // Taken without a parent, the instances keep their place among the parked ones: the order made.
  engine::Transform* first = s.pools->GetObjectTransform(kProbe, nullptr);
  ASSERT_NE(first, nullptr);
  // One step made three, all still parked since no parent was given. The one handed out has index
  // 2, the last made, which leaves two idle.
  EXPECT_EQ(s.pools->transform().childCount(), 3);
  EXPECT_EQ(first->GetSiblingIndex(), 2);
  EXPECT_EQ(s.Idle(), 2);
  engine::GameObject* second = s.Take();
  engine::GameObject* third = s.Take();
  EXPECT_EQ(second->transform().parent(), &s.holder->transform());
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_NE(second, third);
  EXPECT_EQ(s.Idle(), 0);
  EXPECT_EQ(s.pools->transform().childCount(), 1);  // nothing new was made for the second and third
  // The fourth take finds the stack empty, makes three more and hands one out.
  s.Take();
  EXPECT_EQ(s.Idle(), 2);  // dry again: one more step
}

TEST(ObjectPoolManager, ReturnedInstanceIsTheNextHandedOut) {
  PoolScene s;
  engine::GameObject* a = s.Take();
  engine::GameObject* b = s.Take();
  s.pools->ReturnObject(kProbe, a);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().parent(), &s.pools->transform());
  // Returned in the order a, b, so b lies on top and comes out first.
  s.pools->ReturnObject(kProbe, b);
  EXPECT_EQ(s.Take(), b);
  EXPECT_EQ(s.Take(), a);
}

TEST(ObjectPoolManager, GrowthStepBelowTwoMakesOneAtATime) {
  for (int step : {0, 1}) {
    PoolScene s;
    // Set before the first take, because that take creates the pool and fixes its step. Both 0 and
    // 1 give a step of 1: one made, one handed out, none idle.
    s.pools->increaseCount = step;
    ASSERT_NE(s.Take(), nullptr);
    EXPECT_EQ(s.pools->GetObjectPoolData(kProbe)->increaseCount, 1) << step;
    EXPECT_EQ(s.Idle(), 0) << step;
  }
}

TEST(ObjectPoolManager, RegisteringTwiceOrWithoutTemplateAnswersNone) {
  PoolScene s;
  auto* pool = s.pools->SetObjectPoolName("probe", "ObjectPool/test_pool_probe");
  ASSERT_NE(pool, nullptr);
  // Leaves two idle, so a second registration that replaced or emptied the pool would show in the
  // count below.
  ASSERT_NE(s.Take("probe"), nullptr);
  EXPECT_EQ(s.pools->SetObjectPoolName("probe", "Particle/fx_getcoin"), nullptr);
  EXPECT_EQ(s.pools->GetObjectPoolData("probe"), pool);
  EXPECT_EQ(pool->stackCount(), 2);
  EXPECT_EQ(pool->prefab->name, kProbe);

  testing_support::LogCapture log;
  EXPECT_EQ(s.pools->SetObjectPoolName("nothing", "ObjectPool/no_such_template"), nullptr);
  EXPECT_EQ(s.Take("no_such_template"), nullptr);
  EXPECT_EQ(s.pools->GetObject<engine::Transform>("no_such_template", &s.holder->transform()), nullptr);
  // A failed take must not leave an empty pool behind under that name.
  EXPECT_EQ(s.pools->GetObjectPoolData("no_such_template"), nullptr);
}

TEST(ObjectPoolManager, TakeWithoutParentStaysParkedAndHidden) {
  PoolScene s;
  engine::Transform* t = s.pools->GetObjectTransform(kProbe, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parent(), &s.pools->transform());
  EXPECT_FALSE(t->gameObject()->activeInHierarchy());
  // The instance counts as taken although it is still parked, so the caller has to give it a
  // parent before it can be seen.
  EXPECT_EQ(s.Idle(), 2);
}

TEST(ObjectPoolManager, ReturnsOutsideAPoolAndTwiceAreHarmless) {
  PoolScene s;
  engine::GameObject* stranger = engine::GameObject::Create("stranger", s.holder);
  s.pools->ReturnObject("never_registered", stranger);
  // An unknown name still gets the object parked and hidden, but no pool is created for it.
  EXPECT_EQ(stranger->transform().parent(), &s.pools->transform());
  EXPECT_EQ(s.pools->GetObjectPoolData("never_registered"), nullptr);

  engine::GameObject* a = s.Take();
  s.pools->ReturnObject(kProbe, a);
  s.pools->ReturnObject(kProbe, a);
  // Two were idle after the take and the first return makes three. The second return must not add
  // the same instance again.
  EXPECT_EQ(s.Idle(), 3);
  EXPECT_EQ(s.Take(), a);
  EXPECT_NE(s.Take(), a);  // one instance never goes to two users
}

TEST(ObjectPoolManager, InstanceDestroyedWhileParkedIsSkipped) {
  PoolScene s;
  engine::GameObject* a = s.Take();
  s.pools->ReturnObject(kProbe, a);
  engine::DestroyImmediate(a);
  engine::GameObject* next = s.Take();
  ASSERT_NE(next, nullptr);
  // The destroyed instance lay on top of two live ones. The take drops it and hands out the next,
  // which leaves one.
  EXPECT_EQ(s.Idle(), 1);
}

}  // namespace
}  // namespace cardstead
