/*
 * Checks when a component's hooks run, by letting Recorder append its tag and the hook's name to
 * one shared journal and comparing the lines in order. On an active object Awake and OnEnable run
 * inside AddComponent; Start, Update and LateUpdate need a Step. Objects passed to Destroy get
 * their last hooks at the end of that Step. Tests clear the journal between phases so that each
 * comparison covers one phase only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// Lives at namespace scope and so outlasts each test's engine; lines left by one test stay until
// SetUp clears them for the next.
std::vector<std::string> journal;

class Recorder : public Component {
 public:
  Recorder() = default;
  // Sets the tag before Awake can run. On an active object a tag assigned after AddComponent
  // returns is too late for the Awake and OnEnable lines, which then carry the default "r".
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  std::string tag = "r";
  bool throwInUpdate = false;

 protected:
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override {
    // Written before the throw, so a failing Update still leaves its line.
    journal.push_back(tag + ".Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  TestEngine engine;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestroy) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(journal, (Lines{"r.Awake", "r.OnEnable"}));
  engine.Step();
  EXPECT_EQ(journal, (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  journal.clear();
  Destroy(go);
  EXPECT_TRUE(journal.empty()) << "destroy waits for the end of the frame";
  engine.Step();
  // The object still gets a full last frame, Update and LateUpdate included, before OnDisable and
  // OnDestroy.
  EXPECT_EQ(journal, (Lines{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DisableAndDeactivateStopUpdatesAndStartWaitsForEnable) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  // AddComponent has already run Awake and OnEnable, so disabling adds OnDisable, and Start is
  // held back until the component is enabled again.
  r->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(journal, (Lines{"r.Awake", "r.OnEnable", "r.OnDisable"})) << "no Start while disabled";
  journal.clear();
  r->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(journal, (Lines{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  journal.clear();
  go->SetActive(false);
  engine.Step();
  EXPECT_EQ(journal, (Lines{"r.OnDisable"}));
  journal.clear();
  go->SetActive(true);
  // No Step lies between SetActive and this check, so OnEnable runs inside the call.
  EXPECT_EQ(journal, (Lines{"r.OnEnable"})) << "Awake and Start run only once";
}

TEST_F(LifecycleTest, ComponentOnInactiveParentWakesWhenTheParentActivates) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent);
  // The tag can be set after adding here, because the inactive parent holds Awake back.
  child->AddComponent<Recorder>()->tag = "c";
  EXPECT_TRUE(journal.empty());
  // activeSelf reads the object's own flag; activeInHierarchy also needs its ancestors to be
  // active.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(journal, (Lines{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, NeverWokenComponentGetsNoDestroyHook) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  // Takes effect without a Step. OnDisable and OnDestroy answer an earlier OnEnable and Awake, and
  // this component had neither.
  DestroyImmediate(go);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, HandlesReadNullOnceTheTargetIsDestroyed) {
  GameObject* go = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", go);
  // Three handles watch the root, a child and a component on that child: destroying the root must
  // empty them all.
  Ref<GameObject> ref(go), childRef(child);
  Ref<Recorder> comp(child->AddComponent<Recorder>());
  Destroy(go);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  engine.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(comp);
  EXPECT_TRUE(comp == nullptr);
  // Going through an empty handle throws instead of following a stale pointer.
  EXPECT_THROW(comp->enabled(), NullReference);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("a");
  Ref<Recorder> r(go->AddComponent<Recorder>());
  Destroy(r.get());
  engine.Step();
  EXPECT_FALSE(r);
  EXPECT_TRUE(go->components().empty());
  EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, AnErrorInOneUpdateIsReportedAndOthersStillRun) {
  LogCapture log;
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>()->throwInUpdate = true;
  // Added after the throwing one, so its Update line shows that the frame went on past the error.
  go->AddComponent<Recorder>()->tag = "second";
  engine.Step();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "second.Update"), journal.end());
  EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      // Without this guard the second Step would add another Recorder and put its Awake and
      // OnEnable lines among the expected ones.
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>("late");
    }
  };
  GameObject::Create("a")->AddComponent<Spawner>();
  engine.Step();
  // Even the LateUpdate of the frame that created the component passes it by.
  EXPECT_EQ(journal, (Lines{"late.Awake", "late.OnEnable"}));
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace
