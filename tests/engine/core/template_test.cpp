#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

struct TestSpinner : Component {
  float speed = 1;
  std::string label;
  Color tint;
  Ref<GameObject> target;
  std::vector<Ref<GameObject>> extras;
  // What Awake saw: fields are set and the whole tree exists before anything wakes.
  bool sawFieldsAtAwake = false;
  bool sawTargetAtAwake = false;
  int spun = 0;
  void Spin() { ++spun; }

 protected:
  void Awake() override {
    sawFieldsAtAwake = label == "hello" && speed == 2.5f;
    sawTargetAtAwake = static_cast<bool>(target);
  }
};

CARDSTEAD_REGISTER(Register<TestSpinner>("TestSpinner")
                       .Field("speed", &TestSpinner::speed)
                       .Field("label", &TestSpinner::label)
                       .Field("tint", &TestSpinner::tint)
                       .Field("target", &TestSpinner::target)
                       .Field("extras", &TestSpinner::extras)
                       .Method("Spin", &TestSpinner::Spin));

TEST(Template, InstantiatesTheTreeWithNamesFieldsAndReferences) {
  TestEngine engine;
  LogCapture log;
  GameObject* go = Instantiate("Templates/test_panel");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "test_panel");
  EXPECT_EQ(go->layer(), 5);
  EXPECT_EQ(go->transform().localPosition(), Vector3(1, 2, 0));

  auto* spinner = go->GetComponent<TestSpinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->sawFieldsAtAwake);
  EXPECT_TRUE(spinner->sawTargetAtAwake);
  EXPECT_FLOAT_EQ(spinner->tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(spinner->tint.a, 128.0f / 255.0f);
  EXPECT_EQ(spinner->target.get(), go->transform().Find("frame/btn_close")->gameObject());
  ASSERT_EQ(spinner->extras.size(), 2u);
  EXPECT_EQ(spinner->extras[1]->name(), "badge");
  EXPECT_EQ(go->transform().Find("frame/btn_close")->position(), Vector3(7, 2, 0));

  GameObject* badge = go->transform().Find("badge")->gameObject();
  EXPECT_FALSE(badge->activeSelf());
  auto* badgeSpinner = badge->GetComponent<TestSpinner>();
  EXPECT_FLOAT_EQ(badgeSpinner->speed, 1) << "a bad value keeps the default";
  EXPECT_FALSE(badgeSpinner->enabled());

  Transform* nested = go->transform().Find("nested");
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->localPosition(), Vector3(0, 9, 0));
  EXPECT_EQ(nested->gameObject()->GetComponent<TestSpinner>()->label, "leaf");
  EXPECT_NE(nested->Find("leaf_child"), nullptr);

  EXPECT_EQ(log.Count(LogLevel::Warning, "no field 'Speed'"), 1);
  go->SendMessage("Spin");
  EXPECT_EQ(spinner->spun, 1);
}

TEST(Template, InstantiatesUnderAParentAndCachesTheTemplate) {
  TestEngine engine;
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({100, 0, 0});
  GameObject* a = Instantiate("Templates/test_leaf", parent);
  GameObject* b = Instantiate("Templates/test_leaf", parent);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  EXPECT_EQ(a->transform().position(), Vector3(100, 0, 0));
  EXPECT_NE(a, b);
  EXPECT_EQ(parent->transform().childCount(), 2);
  EXPECT_EQ(engine->resources().loadCount(), 1u);
}

TEST(Template, MissingOrBrokenTemplatesAnswerNull) {
  TestEngine engine;
  LogCapture log;
  EXPECT_EQ(Instantiate("Templates/no_such"), nullptr);
  EXPECT_EQ(Instantiate("Templates/test_broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "test_broken"), 1);
  EXPECT_EQ(engine->world().objectCount(), 0u);
}

TEST(Template, SelfIncludingTemplatesAreRefusedWithTheirIncludeChain) {
  TestEngine engine;
  const std::pair<const char*, const char*> cases[] = {
      {"Templates/test_self", "Templates/test_self -> Templates/test_self"},
      {"Templates/test_loop_a", "Templates/test_loop_a -> Templates/test_loop_b -> Templates/test_loop_a"},
      {"Templates/test_loop_b", "Templates/test_loop_b -> Templates/test_loop_a -> Templates/test_loop_b"},
  };
  for (const auto& [path, chain] : cases) {
    LogCapture log;
    EXPECT_EQ(Instantiate(path), nullptr) << path;
    EXPECT_EQ(log.Count(LogLevel::Error, chain), 1) << path;
  }
  EXPECT_EQ(engine->world().objectCount(), 0u) << "nothing is left half built";
}

TEST(Template, AnInstantiationPastTheObjectCapBuildsNothing) {
  TestEngine engine;
  LogCapture log;
  // 150 rows naming a template of 150 objects: 22,651 objects.
  EXPECT_EQ(Instantiate("Templates/test_wide"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "more than 20000 objects"), 1);
  EXPECT_EQ(engine->world().objectCount(), 0u);
  // The row alone builds.
  GameObject* row = Instantiate("Templates/test_wide_row");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->transform().childCount(), 150);

  // Objects nest as deep as the limit and no deeper.
  auto nested = [](size_t levels) {
    std::string text;
    for (size_t i = 0; i < levels; ++i) text += R"({"children":[)";
    text += "{}";
    for (size_t i = 0; i < levels; ++i) text += "]}";
    return Template::Parse(text, "deep");
  };
  EXPECT_NE(Instantiate(*nested(kMaxTemplateLevels)), nullptr);
  EXPECT_EQ(Instantiate(*nested(kMaxTemplateLevels + 1)), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "more than 256 levels deep"), 1);
}

TEST(Template, OddValuesKeepDefaultsAndNeverThrow) {
  TestEngine engine;
  LogCapture log;
  auto t = Template::Parse(R"({"children": [{"name": 7, "scale": ["x"], "position": {"x": "y"}}, 3,
                              {"name": "ok", "layer": 99999999999, "components": [7, {"type": 1}]}]})",
                           "odd");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  ASSERT_NE(go, nullptr);
  ASSERT_EQ(go->transform().childCount(), 2);
  EXPECT_EQ(go->transform().GetChild(0)->gameObject()->name(), "GameObject");
  EXPECT_EQ(go->transform().GetChild(1)->gameObject()->name(), "ok");
}

}  // namespace
