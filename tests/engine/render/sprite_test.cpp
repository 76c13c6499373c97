/*
 * Draws small sprite scenes into an off-screen device and checks single pixels, raw vertices and
 * frame counters. Each test places objects, lets the engine step so that the render system draws
 * them, then reads back pixels whose position follows from 100 pixels per world unit around a
 * centre of (320, 568). Changes to a sprite or camera show in the device only after another step
 * or a saved screenshot. Touches and keys follow the same rhythm: pressed first, then seen by the
 * step that follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// About five steps of an 8-bit channel are tolerated, so a half-transparent blend stored as 127 or
// 128 still matches 0.5. Alpha is not compared.
void ExpectSpriteColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f);
  EXPECT_NEAR(actual.g, expected.g, 0.02f);
  EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

// A 640 x 1136 headless frame (100 pixels per world unit) with a camera at the origin.
class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = RenderDevice::CreateHeadless(640, 1136);
    // A fatal failure in SetUp makes the test body be skipped, so no test goes on with a null
    // device.
    ASSERT_TRUE(device);
    system = std::make_unique<RenderSystem>(*engine, device.get());
    GameObject* eye = GameObject::Create("Main Camera");
    // The sprites sit around z = 0, ten units in front of this camera, so a larger z means farther
    // away.
    eye->transform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::black());
  }
  // Input is reached through static calls, so a touch or key still held by one test would
  // otherwise carry over into the next.
  void TearDown() override { Input::Reset(); }

  // The fixture's 8 x 8 "red" sprite (green top-left texel) at 2 pixels per UI unit, scaled 50
  // times: 2 world units, 200 pixels.
  SpriteRenderer* Sprite(const char* name, Vector3 position, const char* spriteName = "red") {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale({50, 50, 1});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    // EXPECT rather than ASSERT: the fatal form returns without a value, which does not compile in
    // a function that returns a pointer.
    EXPECT_TRUE(sprite->SetSprite("Render/Atlas/Tiny", spriteName));
    return sprite;
  }

  // Order matters: members are destroyed from last to first, so the render system goes before the
  // device and the engine it was built on.
  TestEngine engine;
  std::unique_ptr<RenderDevice> device;
  std::unique_ptr<RenderSystem> system;
  Camera* camera = nullptr;
};

TEST_F(SpriteTest, DrawsAtItsTransformThroughTheCameraAndMirrors) {
  SpriteRenderer* sprite = Sprite("card", {1, 2, 0});  // centre at (420, 368)
  // 8 texels at 2 per UI unit make 4 UI units, and 100 of those make one world unit: 0.04.
  EXPECT_NEAR(sprite->nativeSize().x, 0.04f, 1e-6f);
  engine.Step();
  // The card covers x 320 to 520 and y 268 to 468, with 25 pixels to a texel. The samples at 332
  // and 280 lie in the corner texel; 310 and 480 lie just outside the card.
  ExpectSpriteColor(device->ReadPixel(420, 368), {1, 0, 0});
  ExpectSpriteColor(device->ReadPixel(332, 280), {0, 1, 0});  // top-left texel
  ExpectSpriteColor(device->ReadPixel(508, 280), {1, 0, 0});
  ExpectSpriteColor(device->ReadPixel(310, 368), {0, 0, 0});
  ExpectSpriteColor(device->ReadPixel(420, 480), {0, 0, 0});

  sprite->SetFlipX(true);
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(332, 280), {1, 0, 0});
  ExpectSpriteColor(device->ReadPixel(508, 280), {0, 1, 0});
  sprite->SetFlipY(true);
  engine.Step();
  // With both flips on, the green texel is in the bottom right, whose row spans y 443 to 468.
  ExpectSpriteColor(device->ReadPixel(508, 456), {0, 1, 0});

  // Turned a quarter about the screen axis: the green corner goes to the bottom left.
  sprite->SetFlipX(false);
  sprite->SetFlipY(false);
  sprite->transform().SetLocalEulerAngles({0, 0, 90});
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(332, 456), {0, 1, 0});
  // At 45 degrees it is a diamond: the centre is drawn, the box's corners are not.
  sprite->transform().SetLocalEulerAngles({0, 0, 45});
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(420, 368), {1, 0, 0});
  // The diamond's tip is about 141 pixels above the centre, so a point 128 above it is covered,
  // though the upright square ended at 100. The corner sample is 90 off on both axes; 90 + 90
  // exceeds 141, so it stays black.
  ExpectSpriteColor(device->ReadPixel(420, 240), {1, 0, 0});
  ExpectSpriteColor(device->ReadPixel(330, 278), {0, 0, 0});

  sprite->SetColor({0, 0, 1, 1});
  sprite->transform().SetLocalEulerAngles({0, 0, 0});
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(420, 368), {0, 0, 0});  // red texels tinted blue are black
  ExpectSpriteColor(device->ReadPixel(332, 280), {0, 0, 0});
  sprite->SetColor({1, 1, 1, 0.5f});
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(420, 368), {0.5f, 0, 0});

  // Fade tweens drive the colour.
  Tweens::DOFade(*sprite, 0, 0.5f);
  engine.Step(40);
  EXPECT_FLOAT_EQ(sprite->color().a, 0);
  ExpectSpriteColor(device->ReadPixel(420, 368), {0, 0, 0});
  // Opaque again, so that the black pixel below can come only from the object being inactive and
  // not from the fade.
  sprite->SetColor(Color::white());

  sprite->gameObject()->SetActive(false);
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(420, 368), {0, 0, 0});
  EXPECT_TRUE(system->lastFrame().commands.empty());
}

TEST_F(SpriteTest, SortingOrderThenCameraDepthDecideWhatCovers) {
  SpriteRenderer* red = Sprite("red", {0, 0, 0});
  SpriteRenderer* blue = Sprite("blue", {0, 0, 0}, "panel");  // blue at half alpha
  red->SetSortingOrder(1);
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 0, 0});
  blue->SetSortingOrder(2);
  engine.Step();
  // Half-transparent blue over red leaves half of each, which tells this order apart from red on
  // top.
  ExpectSpriteColor(device->ReadPixel(320, 568), {0.5f, 0, 0.5f});
  // Equal orders: the nearer one (smaller z) covers.
  blue->SetSortingOrder(1);
  // Moves blue to 11 units from the camera while red stays at 10.
  blue->transform().SetPosition({0, 0, 1});
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 0, 0});

  // A later camera draws over everything the earlier one drew, whatever the sorting orders.
  blue->gameObject()->SetLayer(5);
  // The first camera skips layer 5 and the second sees nothing else, so each sprite is drawn by
  // exactly one camera.
  camera->SetCullingMask(~(1 << 5));
  GameObject* uiEye = GameObject::Create("UI Camera");
  auto* uiCamera = uiEye->AddComponent<Camera>();
  uiCamera->SetDepth(1);
  uiCamera->SetCullingMask(1 << 5);
  blue->SetSortingOrder(-100);
  engine.Step();
  // Blue covers red in spite of order -100 against 1, and the red half shows that the second
  // camera keeps the picture beneath it.
  ExpectSpriteColor(device->ReadPixel(320, 568), {0.5f, 0, 0.5f});
  uiCamera->SetEnabled(false);
  engine.Step();
  // With its only camera disabled, blue is not drawn at all.
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 0, 0});
}

TEST_F(SpriteTest, SlicedKeepsBordersAndTiledRepeats) {
  SpriteRenderer* panel = Sprite("panel", {0, 0, 0}, "panel");
  // Undoes the helper's scale of 50, so that SetSize is directly in world units.
  panel->transform().SetLocalScale({1, 1, 1});
  panel->SetDrawMode(SpriteDrawMode::Sliced);
  panel->SetSize({2, 1});  // 200 x 100 pixels; the pivot is the top left corner
  std::vector<Vertex> out;
  panel->AppendGeometry(*camera, out);
  // Nine cells of two triangles each: 9 x 6 vertices.
  ASSERT_EQ(out.size(), 54u);
  std::set<float> xs, ys;
  for (const Vertex& v : out) xs.insert(v.x), ys.insert(v.y);
  // Borders 2, 3, 2, 1 pixels at 2 per UI unit: 1, 1.5, 1, 0.5 screen pixels.
  EXPECT_EQ(xs, (std::set<float>{320, 321, 519, 520}));
  EXPECT_EQ(ys, (std::set<float>{568, 568.5f, 666.5f, 668}));

  // Smaller than its borders: they shrink in proportion.
  panel->SetSize({0.01f, 0.01f});
  // AppendGeometry adds to the vector, so it is emptied before each new measurement.
  out.clear();
  panel->AppendGeometry(*camera, out);
  xs.clear();
  for (const Vertex& v : out) xs.insert(v.x);
  // The panel is 1 pixel wide but its side borders need 1 + 1, so each is halved to 0.5. The
  // middle column has no width left, hence three distinct edges instead of four.
  EXPECT_EQ(xs, (std::set<float>{320, 320.5f, 321}));

  panel->SetDrawMode(SpriteDrawMode::Tiled);
  panel->SetSize({0.1f, 0.1f});  // 10 pixels; tiles of 4 x 5 pixels: 3 x 2 with cut ones
  out.clear();
  panel->AppendGeometry(*camera, out);
  // Columns of 4, 4 and 2 pixels by two rows of 5 give six tiles, with six vertices each.
  EXPECT_EQ(out.size(), 6u * 6u);

  // Out of the camera's view: nothing.
  panel->transform().SetPosition({100, 0, 0});
  out.clear();
  panel->AppendGeometry(*camera, out);
  EXPECT_TRUE(out.empty());
}

TEST_F(SpriteTest, LayerProducersDrawAfterTheWorldAndInputIsFed) {
  Sprite("red", {0, 0, 0});
  int seenWidth = 0;
  // The callback refers to a local variable, so it must be removed before the test returns.
  const int id = RenderSystem::AddLayerProducer([&](DrawList& list, int w, int h) {
    seenWidth = w;
    const Color c{0, 1, 0, 1};
    const Vertex quad[4] = {{300, 548, 0, 0, c}, {340, 548, 1, 0, c}, {340, 588, 1, 1, c}, {300, 588, 0, 1, c}};
    list.AddQuad(nullptr, quad, SortBand::UI);
    EXPECT_EQ(h, 1136);
  });
  engine.Step();
  EXPECT_EQ(seenWidth, 640);
  ExpectSpriteColor(device->ReadPixel(320, 568), {0, 1, 0});
  // Outside the 40-pixel green quad but still on the red sprite, which reaches x = 420.
  ExpectSpriteColor(device->ReadPixel(380, 568), {1, 0, 0});
  RenderSystem::RemoveLayerProducer(id);
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 0, 0});

  // The frame's input phase starts Input's frame.
  Input::PressTouch(0, {5, 6});
  Input::PressKey(Key::Back);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(Input::backKeyDown());
  // With no new event, a second step turns the touch from Began to Stationary and ends the key's
  // down state, which lasts one frame.
  engine.Step();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::backKeyDown());
}

TEST_F(SpriteTest, FramesCanBeDrawnOnlyWhenAPictureIsWanted) {
  SpriteRenderer* sprite = Sprite("card", {0, 0, 0});
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 0, 0});
  system->SetPresentEveryFrame(false);
  sprite->SetColor({0, 0, 0, 1});
  engine.Step(3);
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 0, 0});  // not drawn since
  testing_support::TempDir dir;
  ASSERT_TRUE(system->SaveScreenshot((dir.path() / "shot.png").string()));
  // Saving the picture drew the current state, so the device now shows the black tint set before
  // the three steps.
  ExpectSpriteColor(device->ReadPixel(320, 568), {0, 0, 0});
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "shot.png"));
}

TEST_F(SpriteTest, AnUnchangedFrameIsNotDrawnAgain) {
  SpriteRenderer* sprite = Sprite("card", {0, 0, 0});
  engine.Step();
  // Differences from this baseline are checked, so skips during the first step do not matter.
  const long skipped = system->skippedPresents();
  engine.Step(3);
  EXPECT_EQ(system->skippedPresents(), skipped + 3);
  sprite->SetColor({0, 0, 1, 1});
  engine.Step();
  EXPECT_EQ(system->skippedPresents(), skipped + 3);
  ExpectSpriteColor(device->ReadPixel(320, 568), {0, 0, 0});
  camera->SetBackgroundColor(Color::white());
  // The sprite covers the sampled centre, so it is hidden to let the new background show there.
  sprite->gameObject()->SetActive(false);
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(320, 568), {1, 1, 1});
  engine.Step();
  // Three skips from before the tint and one now; both changed frames were drawn.
  EXPECT_EQ(system->skippedPresents(), skipped + 4);
}

TEST_F(SpriteTest, TemplatesNameCamerasAndSprites) {
  // The template brings its own camera. The fixture's pointer must not be used after this.
  Destroy(camera->gameObject());
  engine.Step();
  GameObject* table = Instantiate("Render/Templates/table");
  ASSERT_TRUE(table);
  auto* eye = table->transform().Find("Main Camera")->gameObject()->GetComponent<Camera>();
  ASSERT_TRUE(eye);
  EXPECT_FLOAT_EQ(eye->depth(), -1);
  EXPECT_EQ(eye->cullingMask(), 1);
  ExpectSpriteColor(eye->backgroundColor(), {0x20 / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f});
  auto* panel = table->transform().Find("panel")->gameObject()->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->sprite());
  EXPECT_EQ(panel->sprite()->name, "panel");
  EXPECT_TRUE(panel->flipX());
  EXPECT_EQ(panel->sortingOrder(), 7);
  EXPECT_EQ(panel->drawMode(), SpriteDrawMode::Sliced);
  EXPECT_EQ(panel->size(), (Vector2{2, 3}));
  EXPECT_FLOAT_EQ(panel->color().a, 0.5f);
  engine.Step();
  ExpectSpriteColor(device->ReadPixel(5, 5), {0x20 / 255.0f, 0x40 / 255.0f, 0x20 / 255.0f});
  // The sliced panel's pieces go out together as a single command.
  EXPECT_EQ(system->lastFrame().commands.size(), 1u);
}

}  // namespace
