#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Counter : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counter::destroyed = 0;
    engine->scenes().RegisterScene(0, "Intro", [](Scene&) { GameObject::Create("intro_obj")->AddComponent<Counter>(); });
    engine->scenes().RegisterScene(1, "Main", [](Scene&) { GameObject::Create("main_obj"); });
    engine->scenes().LoadNow(0);
  }
  TestEngine engine;
};

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsPersistentObjects) {
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* child = GameObject::Create("child", keeper);
  DontDestroyOnLoad(child);  // marks the whole root
  Ref<GameObject> intro(GameObject::Find("intro_obj"));
  ASSERT_TRUE(intro);

  ASSERT_TRUE(SceneManager::LoadScene(1));
  EXPECT_TRUE(intro) << "the load happens at the next frame";
  engine.Step();
  EXPECT_FALSE(intro);
  EXPECT_EQ(Counter::destroyed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(GameObject::Find("main_obj"), nullptr);
  EXPECT_EQ(GameObject::Find("keeper"), keeper);
  EXPECT_EQ(keeper->scene(), &engine->world().persistentScene());
  EXPECT_FALSE(SceneManager::LoadScene(7));
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(op);
  op->SetAllowSceneActivation(false);
  bool completed = false;
  op->completed = [&](AsyncOperation&) { completed = true; };
  engine.Step(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  op->SetAllowSceneActivation(true);
  engine.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
  ASSERT_TRUE(SceneManager::LoadSceneAdd(1));
  engine.Step();
  GameObject* mainObj = GameObject::Find("main_obj");
  ASSERT_NE(mainObj, nullptr);
  EXPECT_EQ(mainObj->scene()->buildIndex(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_NE(GameObject::Find("intro_obj"), nullptr);

  ASSERT_TRUE(SceneManager::UnloadScene(1));
  EXPECT_FALSE(SceneManager::UnloadScene(5));
  engine.Step();
  EXPECT_EQ(GameObject::Find("main_obj"), nullptr);
  EXPECT_NE(GameObject::Find("intro_obj"), nullptr);
}

}  // namespace
