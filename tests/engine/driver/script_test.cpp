#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/driver/script.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

struct FakeHost : ScriptHost {
  std::vector<std::string> shots;
  std::optional<Vector2> ScreenPointOf(GameObject& object) override {
    if (object.name() == "offscreen") return std::nullopt;
    return Vector2(object.transform().position().x, object.transform().position().y);
  }
  bool Screenshot(const std::string& file) override {
    shots.push_back(file);
    return true;
  }
  void Describe(GameObject& object, nlohmann::json& entry) override {
    if (object.name() == "label") entry["text"] = "hello";
  }
};

// Records the touches each frame sees.
struct TouchLog : Component {
  std::vector<std::pair<TouchPhase, Vector2>> seen;
  int backKeys = 0;
  void Update() override {
    for (const Touch& t : Input::touches()) seen.emplace_back(t.phase, t.position);
    if (Input::backKeyDown()) ++backKeys;
  }
};

class ScriptTest : public ::testing::Test {
 protected:
  std::unique_ptr<Script> Run(const std::string& source, int maxFrames = 600) {
    std::string error;
    auto script = Script::Parse(source, &error);
    EXPECT_TRUE(script) << error;
    if (!script) return nullptr;
    engine->onInput = [&] {
      script->Tick(host);
      Input::BeginFrame();
    };
    for (int i = 0; i < maxFrames && !script->finished(); ++i) engine.Step();
    engine->onInput = nullptr;
    return script;
  }
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  TestEngine engine;
  FakeHost host;
};

TEST_F(ScriptTest, RejectsLinesItCannotReadWithTheirNumber) {
  for (const char* bad : {"wiat 1", "wait", "wait -1", "frames x", "drag 1,2 3,4", "drag 1,2 3 1", "key home", "quit now",
                          "pinch 1,2 3,4 2", "pinch 1,2 UI/a 2 1"}) {
    std::string error;
    EXPECT_EQ(Script::Parse(std::string("# header\n") + bad, &error), nullptr) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
  // Numbers must be finite and in range: a wait without end would hang a headless run.
  const std::pair<const char*, const char*> outOfRange[] = {
      {"wait inf", "finite"},         {"wait nan", "finite"},          {"wait 1e39", "finite"},
      {"frames 1e10", "whole number"}, {"frames 2.5", "whole number"}, {"frames 2147483648", "whole number"},
      {"frames -1", "whole number"},   {"tap inf,3", "finite"},         {"drag 1,2 nan,4 1", "finite"},
      {"drag 1,2 3,4 inf", "finite"},  {"pinch 1,2 3,4 0 1", "above 0"}, {"pinch 1,2 3,4 -2 1", "above 0"},
      {"pinch 1,2 3,4 nan 1", "above 0"}, {"pinch 1,2 inf,4 2 1", "finite"}, {"pinch 1,2 3,4 2 -1", "finite"},
  };
  for (const auto& [line, why] : outOfRange) {
    std::string error;
    EXPECT_EQ(Script::Parse(std::string("wait 1\n") + line, &error), nullptr) << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  std::string error;
  auto top = Script::Parse("frames 2147483647\nwait 3.4e38\n", &error);
  ASSERT_TRUE(top) << error;
  EXPECT_EQ(top->commands()[0].frames, 2147483647);
  auto ok = Script::Parse("wait 0.5  # comment\n\nframes 3\ntap UI Root/btn ok\ntap 10,20\nkey back\nquit\n", &error);
  ASSERT_TRUE(ok) << error;
  ASSERT_EQ(ok->commands().size(), 6u);
  EXPECT_EQ(ok->commands()[2].text, "UI Root/btn ok");
  EXPECT_EQ(ok->commands()[3].kind, Script::Command::TapPoint);
}

TEST_F(ScriptTest, TapsAnObjectByPathAsPressThenRelease) {
  GameObject* root = GameObject::Create("UI Root");
  GameObject* button = GameObject::Create("btn", root);
  button->transform().SetPosition({100, 200, 0});
  auto* log = root->AddComponent<TouchLog>();
  auto script = Run("tap UI Root/btn\nkey back\nframes 2\n");
  ASSERT_TRUE(script->finished());
  EXPECT_FALSE(script->failed()) << script->error();
  ASSERT_FALSE(log->seen.empty());
  EXPECT_EQ(log->seen.front().first, TouchPhase::Began);
  EXPECT_EQ(log->seen.front().second, Vector2(100, 200));
  EXPECT_EQ(std::count_if(log->seen.begin(), log->seen.end(), [](auto& s) { return s.first == TouchPhase::Ended; }), 1);
  EXPECT_EQ(log->backKeys, 1);
}

TEST_F(ScriptTest, DragMovesTheTouchOverTime) {
  auto* log = GameObject::Create("watcher")->AddComponent<TouchLog>();
  auto script = Run("drag 0,0 100,0 0.5\n");
  EXPECT_FALSE(script->failed());
  ASSERT_GE(log->seen.size(), 20u);
  EXPECT_EQ(log->seen.front().first, TouchPhase::Began);
  EXPECT_EQ(log->seen.back().first, TouchPhase::Ended);
  EXPECT_EQ(log->seen.back().second, Vector2(100, 0));
  const auto mid = log->seen[log->seen.size() / 2];
  EXPECT_GT(mid.second.x, 20);
  EXPECT_LT(mid.second.x, 80);
}

// Two fingers spread about their midpoint until their distance is the scale times the first.
TEST_F(ScriptTest, PinchMovesTwoFingersAboutTheirMidpoint) {
  struct Case {
    const char* line;
    float firstDistance, lastDistance;
  };
  const Case cases[] = {{"pinch 100,200 300,200 2 0.5", 200, 400}, {"pinch 100,100 300,300 0.5 1", 282.8427f, 141.4214f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    struct FingerLog : Component {
      std::map<int, std::vector<std::pair<TouchPhase, Vector2>>> seen;
      void Update() override {
        for (const Touch& t : Input::touches()) seen[t.fingerId].emplace_back(t.phase, t.position);
      }
    };
    auto* log = GameObject::Create("fingers")->AddComponent<FingerLog>();
    auto script = Run(c.line);
    EXPECT_FALSE(script->failed()) << script->error();
    ASSERT_EQ(log->seen.size(), 2u);
    const auto& a = log->seen[Script::kPinchFingers[0]];
    const auto& b = log->seen[Script::kPinchFingers[1]];
    ASSERT_EQ(a.size(), b.size());  // down, moved and up together
    ASSERT_GE(a.size(), 20u);
    EXPECT_EQ(a.front().first, TouchPhase::Began);
    EXPECT_EQ(b.back().first, TouchPhase::Ended);
    auto distance = [](Vector2 p, Vector2 q) { return std::hypot(p.x - q.x, p.y - q.y); };
    EXPECT_NEAR(distance(a.front().second, b.front().second), c.firstDistance, 0.01f);
    EXPECT_NEAR(distance(a.back().second, b.back().second), c.lastDistance, 0.01f);
    float last = distance(a.front().second, b.front().second);
    const Vector2 mid = (a.front().second + b.front().second) * 0.5f;
    for (size_t i = 0; i < a.size(); ++i) {
      const Vector2 m = (a[i].second + b[i].second) * 0.5f;
      EXPECT_NEAR(m.x, mid.x, 0.01f);
      EXPECT_NEAR(m.y, mid.y, 0.01f);
      const float d = distance(a[i].second, b[i].second);
      EXPECT_TRUE(c.lastDistance > c.firstDistance ? d >= last - 0.01f : d <= last + 0.01f) << i;
      last = d;
    }
    Destroy(log->gameObject());
    engine.Step();
  }
}

TEST_F(ScriptTest, DumpsGiveRenderersAndSortingGroupsTheirOrders) {
  TempDir dir;
  GameObject* root = GameObject::Create("farm");
  root->AddComponent<SortingGroup>()->SetSortingOrder(-250);
  GameObject* shed = GameObject::Create("shed", root);
  shed->AddComponent<SpriteRenderer>()->SetSortingOrder(7);
  const std::string dump = (dir.path() / "tree.json").string();
  auto script = Run("dump " + dump + "\n");
  EXPECT_FALSE(script->failed());
  std::ifstream in(dump);
  auto tree = nlohmann::json::parse(in);
  auto& farm = tree["objects"][0];
  EXPECT_EQ(farm["sortingGroup"]["sortingOrder"], -250);
  EXPECT_FALSE(farm.contains("sprite"));
  EXPECT_EQ(farm["children"][0]["sprite"]["sortingOrder"], 7);
}

TEST_F(ScriptTest, DragBetweenObjectsReadsWhereTheyShowAndFailsOnAMissingEnd) {
  GameObject* root = GameObject::Create("root");
  GameObject::Create("card", root)->transform().SetPosition({10, 20, 0});
  GameObject::Create("pile", root)->transform().SetPosition({300, 40, 0});
  GameObject::Create("offscreen", root);
  auto* log = GameObject::Create("watcher")->AddComponent<TouchLog>();
  auto script = Run("drag root/card **/pile 0.2\n");
  EXPECT_FALSE(script->failed()) << script->error();
  ASSERT_FALSE(log->seen.empty());
  EXPECT_EQ(log->seen.front().second, Vector2(10, 20));
  EXPECT_EQ(log->seen.back().first, TouchPhase::Ended);
  EXPECT_EQ(log->seen.back().second, Vector2(300, 40));
  struct Case {
    const char* line;
    const char* why;
  };
  for (const Case& c : {Case{"drag root/none 1,1 0.1\n", "no active object at 'root/none'"},
                        Case{"drag 1,1 root/offscreen 0.1\n", "'root/offscreen' is not on screen"}}) {
    auto failed = Run(c.line);
    EXPECT_TRUE(failed->failed()) << c.line;
    EXPECT_NE(failed->error().find(c.why), std::string::npos) << failed->error();
  }
}

TEST_F(ScriptTest, WaitsInGameTimeAndFrames) {
  const int64_t start = Time::frameCount();
  Run("wait 1\nframes 10\n");
  EXPECT_NEAR(static_cast<double>(Time::frameCount() - start), 70, 2);
}

// `until` goes on in the frame its object shows, whenever that is, and fails at its limit.
struct ShowsLater : Component {
  int frames = 0;
  void Update() override {
    if (++frames == 30) GameObject::Create("popup", gameObject());
  }
};

TEST_F(ScriptTest, UntilWaitsForAnObjectAndFailsAtItsLimit) {
  GameObject::Create("root")->AddComponent<ShowsLater>();
  const int64_t start = Time::frameCount();
  auto shown = Run("until root/popup 5\n");
  EXPECT_FALSE(shown->failed()) << shown->error();
  EXPECT_NEAR(static_cast<double>(Time::frameCount() - start), 30, 2) << "no later than the object";

  LogCapture log;
  const int64_t before = Time::frameCount();
  auto missing = Run("wait 0\nuntil root/none 0.5\n");
  ASSERT_TRUE(missing->failed());
  EXPECT_NE(missing->error().find("line 2: no active object at 'root/none' after 0.5 seconds"), std::string::npos)
      << missing->error();
  EXPECT_NEAR(static_cast<double>(Time::frameCount() - before), 30, 2);
  for (const char* bad : {"until", "until a/b inf", "until a/b -1", "until a/b 1 2"}) {
    std::string error;
    EXPECT_EQ(Script::Parse(bad, &error), nullptr) << bad;
  }
}

TEST_F(ScriptTest, FailsClearlyOnAMissingOrHiddenObject) {
  LogCapture log;
  GameObject::Create("offscreen");
  auto missing = Run("tap nothing/here\nquit\n");
  EXPECT_TRUE(missing->failed());
  EXPECT_NE(missing->error().find("line 1"), std::string::npos);
  auto hidden = Run("wait 0.1\ntap offscreen\n");
  EXPECT_TRUE(hidden->failed());
  EXPECT_NE(hidden->error().find("line 2"), std::string::npos);
}

TEST_F(ScriptTest, ShotsAndDumpsWriteWhatTheScreenShows) {
  TempDir dir;
  GameObject* root = GameObject::Create("root");
  GameObject* label = GameObject::Create("label", root);
  label->SetActive(false);
  const std::string dump = (dir.path() / "tree.json").string();
  auto script = Run("shot " + (dir.path() / "a.png").string() + "\ndump " + dump + "\n");
  EXPECT_FALSE(script->failed());
  EXPECT_EQ(host.shots.size(), 1u);
  std::ifstream in(dump);
  auto tree = nlohmann::json::parse(in);
  auto& first = tree["objects"][0];
  EXPECT_EQ(first["name"], "root");
  EXPECT_EQ(first["children"][0]["name"], "label");
  EXPECT_EQ(first["children"][0]["active"], false);
  EXPECT_EQ(first["children"][0]["text"], "hello");
}

}  // namespace

namespace {

TEST_F(ScriptTest, AStarStarSegmentMatchesAnyDepthOfActiveObjects) {
  GameObject* root = GameObject::Create("Root");
  GameObject* deep = GameObject::Create("Card7", GameObject::Create("b", GameObject::Create("a", root)));
  GameObject* shallow = GameObject::Create("Card8", root);
  GameObject* hiddenParent = GameObject::Create("hidden", root);
  GameObject::Create("Card9", hiddenParent);
  hiddenParent->SetActive(false);
  struct Case {
    const char* path;
    GameObject* found;
  };
  const Case cases[] = {
      {"**/Card7", deep},        {"Root/**/Card7", deep},  {"Root/a/**/Card7", deep}, {"Root/**/b/Card7", deep},
      {"Root/**/Card8", shallow}, {"**/Root", root},        {"Root/**", root},          {"**/Card9", nullptr},
      {"Root/**/a/Card7", nullptr}, {"Other/**/Card7", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(Script::FindPath(c.path), c.found) << c.path;
}

// Each "**" used to try every depth for every other one: a dozen of them in a tall tree never
// ended. The answers stay those of the depth-first search.
TEST_F(ScriptTest, ManyStarStarSegmentsFindTheSameObjectsInATallTree) {
  GameObject* root = GameObject::Create("Root");
  std::vector<GameObject*> chain{root};
  for (int i = 0; i < 40; ++i) chain.push_back(GameObject::Create("x", chain.back()));
  GameObject* leaf = GameObject::Create("Leaf", chain.back());
  GameObject* side = GameObject::Create("Leaf", chain[3]);
  std::string sixteen, twelveRuns;
  for (int i = 0; i < 16; ++i) sixteen += "**/x/";
  for (int i = 0; i < 12; ++i) twelveRuns += "**/**/";
  struct Case {
    std::string path;
    GameObject* found;
  };
  const Case cases[] = {
      {"Root/" + sixteen + "Leaf", leaf},         // the side leaf has too few x above it
      {"Root/" + sixteen + "Missing", nullptr},   // every way fails
      {"Root/" + twelveRuns + "x/x/Leaf", side},  // runs of "**" are one "**"; the shallower leaf first
      {"Root/x/x/x/" + twelveRuns + "Leaf", side},
      {"Root/" + sixteen + "x/" + sixteen + "Leaf", leaf},               // 33 x needed, 40 there
      {"Root/" + sixteen + sixteen + sixteen + "Leaf", nullptr},          // 48 needed
  };
  for (const Case& c : cases) EXPECT_EQ(Script::FindPath(c.path), c.found) << c.path;
}

struct FocusLog : Component {
  std::vector<bool> heard;
  void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

TEST_F(ScriptTest, FocusOffAndOnReachEveryComponent) {
  auto* log = GameObject::Create("watcher")->AddComponent<FocusLog>();
  auto script = Run("focus off\nframes 1\nfocus on\n");
  EXPECT_FALSE(script->failed()) << script->error();
  EXPECT_EQ(log->heard, (std::vector<bool>{false, true}));
  std::string error;
  EXPECT_EQ(Script::Parse("focus away\n", &error), nullptr);
}

TEST_F(ScriptTest, GameCommandsRunOnceWithTheirWordsAndFailWithTheirReason) {
  std::vector<std::vector<std::string>> calls;
  Script::RegisterCommand("spin", [&](const std::vector<std::string>& args) -> std::optional<std::string> {
    calls.push_back(args);
    if (!args.empty() && args[0] == "bad") return "cannot spin bad";
    return std::nullopt;
  });
  auto ok = Run("spin 3 fast\nframes 1\n");
  EXPECT_FALSE(ok->failed()) << ok->error();
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"3", "fast"}}));
  auto bad = Run("wait 0\nspin bad\n");
  EXPECT_TRUE(bad->failed());
  EXPECT_NE(bad->error().find("line 2: cannot spin bad"), std::string::npos) << bad->error();
  Script::UnregisterCommand("spin");
  std::string error;
  EXPECT_EQ(Script::Parse("spin 3\n", &error), nullptr) << "an unknown verb is refused when read";
}

// A command the game is not ready for waits for it, as a player would, and runs at the end of
// the longest wait anyway so that its own reason fails the script.
TEST_F(ScriptTest, AGameCommandWaitsUntilTheGameIsReadyForIt) {
  int ran = 0;
  double opensAt = Time::timeAsDouble() + 1.0;  // the game takes the move a second from now
  auto ready = [&] { return Time::timeAsDouble() >= opensAt; };
  Script::RegisterCommand(
      "move", [&](const std::vector<std::string>&) -> std::optional<std::string> {
        ++ran;
        if (!ready()) return "not now";
        return std::nullopt;
      },
      ready);
  auto waited = Run("move\nquit\n");
  EXPECT_FALSE(waited->failed()) << waited->error();
  EXPECT_EQ(ran, 1);
  EXPECT_GE(Time::timeAsDouble(), opensAt);

  const double before = Time::timeAsDouble();
  opensAt = before + 1000;  // never within the wait
  auto never = Run("move\n", static_cast<int>(Script::kReadyWait * 60) + 120);
  EXPECT_TRUE(never->failed());
  EXPECT_NE(never->error().find("not now"), std::string::npos) << never->error();
  EXPECT_NEAR(Time::timeAsDouble() - before, Script::kReadyWait, 0.1);
  Script::UnregisterCommand("move");
}

}  // namespace
