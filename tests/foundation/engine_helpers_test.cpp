/*
 * Exercises small helpers around the engine: transforms, scene loading, particles, sprites,
 * animation relays, overlays and input, followed by plain tests of base-36 ids, query strings and
 * line drawing. The engine tests share a fixture that owns a test engine with a scene already
 * loaded. They build objects, call a helper and then step the engine, because much of the outcome,
 * such as scene changes, finished particles and key presses, shows only after frames have run. The
 * tests at the end need no engine.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "foundation/debug_tools.h"
#include "foundation/engine_helpers.h"
#include "foundation/sprite_helpers.h"
#include "foundation/transform_extension.h"
#include "foundation/utility_tools.h"
#include "support/test_engine.h"

using namespace cardstead;
using engine::GameObject;
using engine::Vector3;
using testing_support::TestEngine;

namespace {

class EngineHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both scenes are empty. Loading index 0 at once gives the tests an active scene to create
    // objects in, and index 1 is left as a target for the loading tests.
    engine->scenes().RegisterScene(0, "Intro", [](engine::Scene&) {});
    engine->scenes().RegisterScene(1, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
  }
  TestEngine engine;
};

void ExpectAt(const Vector3& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST_F(EngineHelpersTest, TransformSettersChangeOnlyTheirCoordinates) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 20, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent);
  auto* t = &child->transform();

  TransformExtension::SetLocalPosition(t, 1, 2, 5);
  TransformExtension::SetLocalPositionY(t, 3);
  ExpectAt(t->localPosition(), 1, 3, 5);

  TransformExtension::SetPositionX(t, 14);  // world x only; the parent scales local units by 2
  // The parent stands at x 10 with scale 2, so world x 14 becomes local (14 - 10) / 2 = 2, while y
  // and z keep their local values.
  ExpectAt(t->localPosition(), 2, 3, 5);
  EXPECT_FLOAT_EQ(t->position().x, 14);

  TransformExtension::SetLocalScale(t, 4, 5, 6);
  TransformExtension::SetLocalScaleZ(t, 1);
  ExpectAt(t->localScale(), 4, 5, 1);

  GameObject::Create("leaf", GameObject::Create("branch", child));
  // The name is a path from the transform itself, so a grandchild is found by its full path and
  // not by its bare name.
  EXPECT_TRUE(TransformExtension::HasChild(t, "branch/leaf"));
  EXPECT_FALSE(TransformExtension::HasChild(t, "leaf"));

  TransformExtension::Reset(t);
  ExpectAt(t->localPosition(), 0, 0, 0);
  ExpectAt(t->localScale(), 1, 1, 1);

  UtilityTools::DestroyChild(child);
  UtilityTools::DestroyChild(GameObject::Create("lonely"));  // no children: nothing happens
  // The child counts are read after a step, once the destruction has been carried out. The object
  // passed in stays, which is why the parent still has one child.
  engine.Step();
  EXPECT_EQ(t->childCount(), 0);
  EXPECT_EQ(parent->transform().childCount(), 1);
}

TEST_F(EngineHelpersTest, SceneHelperAddressesScenesByIndexAndName) {
  EXPECT_TRUE(SceneHelper::IsActiveScene(0));
  EXPECT_TRUE(SceneHelper::LoadScene(std::string("Main")));
  // The load is requested above and takes effect while frames run, so the active index is checked
  // only after stepping.
  engine.Step(2);
  EXPECT_EQ(SceneHelper::GetActiveSceneIndex(), 1);
  EXPECT_FALSE(SceneHelper::LoadSceneAdd(std::string("NoSuchScene")));
}

TEST_F(EngineHelpersTest, ParticleHelperReportsOncePerPlayWhenTheParticlesEnd) {
  GameObject* fx = GameObject::Create("fx");
  auto* system = GameObject::Create("system", fx)->AddComponent<engine::ParticleSystem>();
  system->loop = false;
  system->duration = 0.1f;
  system->startLifetime = 0.1f;
  auto* helper = fx->AddComponent<ParticleHelper>();
  // With the helper added, the system neither starts by itself nor is playing, so the plays
  // counted below come from Play alone.
  EXPECT_FALSE(system->playOnAwake);
  EXPECT_FALSE(system->isPlaying());

  helper->Play(true);  // no callback: the watch just ends
  // At 60 steps a second, 30 steps last 0.5 s, well past the 0.1 s of emission plus 0.1 s of
  // particle life.
  engine.Step(30);
  EXPECT_FALSE(helper->watching());

  int done = 0;
  helper->Play(true, [&](ParticleHelper& h) {
    EXPECT_EQ(&h, helper);
    ++done;
  });
  EXPECT_TRUE(system->isPlaying());
  engine.Step(30);
  EXPECT_EQ(done, 1);
  helper->Play(true);  // the callback stays stored
  engine.Step(30);
  EXPECT_EQ(done, 2);
}

TEST_F(EngineHelpersTest, SortingOrderShiftsTheGroupAndSpriteSizesFollowTheAspect) {
  GameObject* group = GameObject::Create("group");
  auto* front = GameObject::Create("front", group)->AddComponent<engine::SpriteRenderer>();
  auto* hidden = GameObject::Create("hidden", group);
  auto* back = hidden->AddComponent<engine::SpriteRenderer>();
  // The inactive child is here on purpose: the shift has to reach it too, or it would be in the
  // wrong layer once shown.
  hidden->SetActive(false);
  front->SetSortingOrder(2);
  back->SetSortingOrder(-1);
  auto* order = group->AddComponent<SortingOrderRenderer>();
  // The value is added to the orders the sprites began with: 5 gives 2 + 5 = 7 and -1 + 5 = 4.
  // Setting 5 again must not add up, and 0 brings back 2 and -1.
  for (auto [set, frontOrder, backOrder] : {std::tuple{5, 7, 4}, {5, 7, 4}, {0, 2, -1}}) {
    order->SetSortingOrder(set);
    EXPECT_EQ(front->sortingOrder(), frontOrder);
    EXPECT_EQ(back->sortingOrder(), backOrder);
  }

  engine::AtlasSprite square;
  square.rect = {0, 0, 100, 100};
  auto* body = GameObject::Create("body");
  auto* renderer = body->AddComponent<engine::SpriteRenderer>();
  auto* helper = body->AddComponent<SpriteRendererHelper>();
  EXPECT_FALSE(helper->hasSprite());
  helper->SetRendererSize({3, 3}, AspectType::Free);  // without a sprite: nothing
  EXPECT_FLOAT_EQ(renderer->size().x, 0);
  renderer->SetSprite(&square);
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetSize({100, 100});
  // The sprite is square, so the width follows the height: 50 gives 50 x 50 and the 200 is
  // ignored. BasedWidth does the reverse with 20, and Free takes both numbers as given.
  helper->SetRendererSize({200, 50}, AspectType::BasedHeight);
  EXPECT_FLOAT_EQ(renderer->size().x, 50);
  EXPECT_FLOAT_EQ(renderer->size().y, 50);
  helper->SetRendererSize({20, 50}, AspectType::BasedWidth);
  EXPECT_FLOAT_EQ(renderer->size().y, 20);
  helper->SetRendererSize({4, 9}, AspectType::Free);
  EXPECT_FLOAT_EQ(renderer->size().y, 9);
}

struct Listener : engine::Component {
  int calls = 0;
  void Ping() { ++calls; }
};
// The relay holds the method's name as text, so the method must be registered under that name to
// be callable.
CARDSTEAD_REGISTER(engine::Register<Listener>("HelpersTestListener").Method("Ping", &Listener::Ping));

TEST_F(EngineHelpersTest, AnimationRelaysCallOnlyWhatIsSet) {
  auto* listener = GameObject::Create("target")->AddComponent<Listener>();
  auto* relay = GameObject::Create("relay")->AddComponent<AniMethod>();
  relay->AniMathodCall();  // no target
  relay->targetObj = listener->gameObject();
  relay->AniMathodCall();  // no name
  relay->methodName = "Ping";
  relay->AniMathodCall();
  // One call out of three: the two incomplete attempts above must pass quietly without reaching
  // the listener.
  EXPECT_EQ(listener->calls, 1);

  auto* event = relay->gameObject()->AddComponent<AnimationEvent>();
  // No callback is set yet, so this start must do nothing rather than call an empty function.
  event->StartEvent();
  int fired = 0;
  event->animationEvent = [&] { ++fired; };
  event->StartEvent();
  EXPECT_EQ(fired, 1);
}

TEST_F(EngineHelpersTest, FrameRateOverlayAndColourPicker) {
  // Puts the start of an input frame into the engine's input hook, which the simulated key presses
  // below depend on.
  engine->onInput = [] { engine::Input::BeginFrame(); };
  engine::Screen::SetSize(1080, 1920);
  auto* fps = GameObject::Create("fps")->AddComponent<FPSDisplay>();
  // Four seconds of frames at 60 a second give the counter time to arrive at a steady reading.
  engine.Step(4 * 60);
  EXPECT_EQ(fps->Text(), "60 fps");
  engine::UILabel* label = fps->label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "60 fps");
  EXPECT_TRUE(label->gameObject()->activeInHierarchy());
  // 2 % of the screen's height in pixels, in UI units; its corner the margin from the screen's.
  EXPECT_EQ(label->fontSize(), 22);
  engine::UIRoot* root = engine::UIRoot::Find(label->gameObject());
  // Converted back to screen pixels, since the margins of 20 and 10 are in pixels while the label
  // is placed in UI units; one pixel is allowed for rounding.
  const engine::Vector2 corner = root->UIToScreen(label->transform().localPosition().xy());
  EXPECT_NEAR(corner.x, 20, 1);
  EXPECT_NEAR(corner.y, 10, 1);
  // The comma key toggles the overlay: the first press hides the label, the second brings it back.
  engine::Input::PressKey(engine::Key::Comma);
  engine.Step(2);
  EXPECT_FALSE(fps->preview);
  EXPECT_FALSE(label->gameObject()->activeInHierarchy());
  engine::Input::PressKey(engine::Key::Comma);
  engine.Step(2);
  EXPECT_TRUE(label->gameObject()->activeInHierarchy());
  engine::Screen::SetSize(640, 1136);
  engine.Step();
  // 2 % of 1136 is 22.72, whose whole part is 22. At 1920 it was 38.4 pixels, which scaled by 1136
  // / 1920 comes to the same size in UI units.
  EXPECT_EQ(label->fontSize(), 22) << "22 pixels at the design height";
  // The amounts are bytes, shown in units of 1048576: the 3 spare bytes are dropped, and thousands
  // are separated by a comma.
  EXPECT_EQ(FPSDisplay::GUIDrawBatchDrawCall(5 * 1048576ull + 3, 1234 * 1048576ull), "5MB, 1,234MB");

  auto* pick = GameObject::Create("pick")->AddComponent<ColorPick>();
  engine.Step();
  EXPECT_EQ(pick->codeWrites, 0) << "white to start with";
  pick->Target = {1, 0.5f, 0.25f, 1};
  engine.Step(3);
  EXPECT_EQ(pick->Code, "1.000000f, 0.500000f, 0.250000f");
  // Three frames passed but the text was written once, so it is rewritten on a change of colour
  // and not per frame.
  EXPECT_EQ(pick->codeWrites, 1);
}

TEST_F(EngineHelpersTest, ValueInputTakesOnlyNumbersAndSceneKeysLoadTheirScenes) {
  auto* field = GameObject::Create("field");
  auto* value = GameObject::Create("value", field);
  auto* label = value->AddComponent<engine::UILabel>();
  auto* input = value->AddComponent<engine::UIInput>();
  input->label = label;
  auto* number = field->AddComponent<TestValueInput>();
  int submits = 0;
  number->onSubmit = [&submits](TestValueInput&) { ++submits; };
  number->SetValue(0.5f);
  EXPECT_EQ(input->value(), "0.5");
  input->SetValue("2.25");
  input->Submit();
  EXPECT_FLOAT_EQ(number->Value(), 2.25f);
  input->SetValue("2.5x");
  input->Submit();
  EXPECT_FLOAT_EQ(number->Value(), 2.25f) << "not a number: the value stays";
  // Both submits are reported, the rejected "2.5x" included, so a listener can't take the callback
  // as proof of a new value.
  EXPECT_EQ(submits, 2);

  engine->onInput = [] { engine::Input::BeginFrame(); };
  GameObject::Create("pell")->AddComponent<TestPellScript>();
  engine.Step();
  // Key 2 loads the scene with index 1, the keys counting from one and the scenes from zero. The
  // extra steps leave time for the load.
  engine::Input::PressKey(engine::Key::Alpha2);
  engine.Step(3);
  EXPECT_TRUE(SceneHelper::IsActiveScene(1));
  auto* pell = GameObject::Create("pell")->AddComponent<TestPellScript>();
  pell->angle = 90;
  pell->AngleToDirection();
  // 90 degrees points along y. The tolerance is needed because the cosine of a rounded 90 degrees
  // isn't exactly 0.
  EXPECT_NEAR(pell->rotatedDirection.x, 0, 1e-6f);
  EXPECT_NEAR(pell->rotatedDirection.y, 1, 1e-6f);
}

TEST(AlphabetEncoder, EncodesAndDecodesBase36) {
  // The edges are where a digit is added: 35 is the last single digit "Z", 36 is "10" and 36 * 36
  // = 1296 is "100". The long value has the form of a game id, seconds times 1000 plus a counter.
  for (auto [value, text] : {std::pair<int64_t, const char*>{0, "0"}, {35, "Z"}, {36, "10"}, {1296, "100"},
                             {1700000000LL * 1000 + 5, "LOYW3V2D"}}) {
    EXPECT_EQ(AlphabetEncoder::encode(value), text);
    EXPECT_EQ(AlphabetEncoder::decode(text), value);
  }
  // Input outside the range has its own answers: a negative number gives empty text, and a
  // lower-case letter, not being a digit here, gives -1.
  EXPECT_EQ(AlphabetEncoder::encode(-1), "");
  EXPECT_EQ(AlphabetEncoder::decode("a"), -1);
  const int64_t first = AlphabetEncoder::decode(AlphabetEncoder::CreateGameID(1700000000));
  const int64_t second = AlphabetEncoder::decode(AlphabetEncoder::CreateGameID(1700000000));
  // Two ids of the same second differ by one in the last three decimal digits. After 999 the
  // counter returns to 0, so the second id is then 999 lower: first + 1 - 1000.
  EXPECT_EQ(second, first + 1 - (first % 1000 == 999 ? 1000 : 0));
}

TEST(UriParam, ReadsQueryPairs) {
  UriParam both("https://example.test/path/page?a=1&b=2");
  EXPECT_EQ(both.GetQueryParam("a"), std::optional<std::string>("1"));
  EXPECT_EQ(both.GetQueryParam(""), std::nullopt);
  EXPECT_EQ(both.GetQeuryKeys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(both.Path(), "/path/page");
  // A name without "=" has no value and reads like an absent one.
  EXPECT_EQ(UriParam("https://example.test/?a").GetQueryParam("a"), std::nullopt);
  EXPECT_TRUE(UriParam("").GetQeuryValues().empty());
}

TEST(DebugDraw, DrawLineReachesTheEndAndEndsForEqualPoints) {
  auto tex = engine::Texture::Blank(8, 8);
  const engine::Color red{1, 0, 0, 1};
  // Equal points make a line of no length, which must still paint its one pixel and return instead
  // of looping.
  DebugDraw::DrawLine(*tex, {3, 3}, {3, 3}, red);
  EXPECT_FLOAT_EQ(tex->PixelAt(3, 3).r, 1);
  DebugDraw::DrawLine(*tex, {0, 0}, {7, 0}, red);
  // Both ends belong to the line, so 0 to 7 paints eight pixels; the row beside it must stay
  // untouched.
  for (int x = 0; x < 8; ++x) EXPECT_FLOAT_EQ(tex->PixelAt(x, 0).r, 1) << x;
  EXPECT_FLOAT_EQ(tex->PixelAt(0, 1).r, 0);
}

}  // namespace
