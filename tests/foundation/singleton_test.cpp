/*
 * Exercises the life cycle of the component singletons and of the plain ISingleton. The component
 * tests run on a TestEngine with two registered scenes and follow an instance through first
 * access, scene loads, destruction and quitting. The plain ones need no engine and check creation
 * across threads and re-entry. Static init counters tell a reused instance from a remade one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/engine.h"
#include "foundation/singleton.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct PersistentService : ComponentSingleton<PersistentService> {
  static inline int inits = 0;
  PersistentService* seenDuringInit = nullptr;
  void Init() override {
    ++inits;
    // Asking for the instance from inside Init works only if the object is already known by then;
    // otherwise the call would recurse or make a second object.
    seenDuringInit = Instance();
  }
};

struct SceneService : SingletonBase<SceneService> {
  static inline int inits = 0;
  void OnInit() override { ++inits; }
};

struct QuittingService : ComponentSingleton<QuittingService> {
  void Init() override {}
};

struct PlainService : ISingleton<PlainService> {
  int inits = 0;
  void OnInit() override { ++inits; }
};

// Asks for itself while it initialises.
struct SelfAskingService : ISingleton<SelfAskingService> {
  SelfAskingService* seenDuringInit = nullptr;
  void OnInit() override { seenDuringInit = Instance(); }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counters are static and outlive a test, so without this reset the expected counts would
    // depend on test order.
    PersistentService::inits = 0;
    SceneService::inits = 0;
    engine->scenes().RegisterScene(0, "A", [](Scene&) {});
    engine->scenes().RegisterScene(1, "B", [](Scene&) { GameObject::Create("copy")->AddComponent<PersistentService>(); });
    engine->scenes().LoadNow(0);
  }
  TestEngine engine;
};

TEST_F(SingletonTest, FirstAccessCreatesOneNamedObjectInitialisedOnceThatSurvivesLoads) {
  PersistentService* s = PersistentService::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "PersistentService");
  EXPECT_EQ(PersistentService::inits, 1);
  EXPECT_TRUE(s->IsInit);
  EXPECT_EQ(s->seenDuringInit, s) << "Instance inside Init answers the same service";
  EXPECT_EQ(PersistentService::Instance(), s);

  // Scene B holds another copy: it destroys itself on waking and the first one stays.
  SceneManager::LoadScene(1);
  engine.Step(2);
  EXPECT_EQ(PersistentService::Instance(), s);
  // Scene B's builder added a second component, so a count of 1 shows that the copy is gone.
  EXPECT_EQ(FindObjectsOfType<PersistentService>().size(), 1u);
  EXPECT_EQ(PersistentService::inits, 1);
}

TEST_F(SingletonTest, AServiceAlreadyInTheSceneIsFoundAndADestroyedOneIsRemade) {
  GameObject* placed = GameObject::Create("placed");
  auto* s = placed->AddComponent<PersistentService>();
  EXPECT_EQ(PersistentService::inits, 1) << "waking initialised it";
  EXPECT_EQ(PersistentService::Instance(), s);
  EXPECT_EQ(PersistentService::inits, 1);
  // The Ref turns false once the object is destroyed, while the raw pointer s must not be used
  // after that.
  Ref<PersistentService> old(s);
  DestroyImmediate(placed);
  EXPECT_FALSE(old);
  PersistentService* fresh = PersistentService::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->name(), "PersistentService");
  EXPECT_EQ(PersistentService::inits, 2) << "a new instance is initialised again";
}

TEST_F(SingletonTest, SceneServiceIsRemadeInTheNextScene) {
  SceneService* first = SceneService::Instance();
  EXPECT_EQ(SceneService::inits, 1);
  Ref<SceneService> firstRef(first);
  // Loading scene 0 again over itself still destroys what lived in it.
  SceneManager::LoadScene(0);
  engine.Step();
  EXPECT_FALSE(firstRef);
  SceneService* second = SceneService::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SceneService::inits, 2);
}

TEST_F(SingletonTest, AfterTheQuitHookInstanceAnswersNullAndCreatesNothing) {
  // The service is made first, so the null answer further down is due to quitting alone.
  ASSERT_NE(QuittingService::Instance(), nullptr);
  engine->Quit();
  EXPECT_TRUE(QuittingService::IsApplicationQuitting());
  // Counted after the quit, so that an object made by the next Instance call would show.
  const size_t before = engine->world().objectCount();
  EXPECT_EQ(QuittingService::Instance(), nullptr);
  EXPECT_EQ(engine->world().objectCount(), before);
}

TEST(ISingleton, MadeOnceAcrossThreads) {
  std::vector<std::thread> threads;
  std::atomic<PlainService*> seen[8];
  // The index is captured by value because the loop changes it while the threads run. Each thread
  // writes its own slot, and the slots are read only after the join.
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = PlainService::Instance(); });
  for (auto& t : threads) t.join();
  for (auto& s : seen) EXPECT_EQ(s.load(), seen[0].load());
  EXPECT_EQ(PlainService::Instance()->inits, 1);
}

TEST(ISingleton, InstanceInsideOnInitAnswersTheOneBeingMade) {
  SelfAskingService* s = SelfAskingService::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->seenDuringInit, s);
}

}  // namespace
