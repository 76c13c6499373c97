/*
 * Checks how a camera maps world points to screen pixels and back, and which cameras are listed,
 * in what order. MakeCamera puts a camera on a new game object, and the cameras then answer for
 * the current Screen size. That size is static and outlives any camera, so each test sets it
 * before relying on it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

Camera* MakeCamera(const char* name, Vector3 position, float depth = 0) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto* camera = go->AddComponent<Camera>();
  camera->SetDepth(depth);
  return camera;
}

TEST(Camera, WorldAndScreenPointsRoundTripAtPhoneSizes) {
  TestEngine engine;
  Camera* camera = MakeCamera("Main Camera", {0.5f, -1, -10});
  // Both sizes show 11.36 world units from top to bottom, so the scale is height / 11.36: 100
  // pixels per unit at 1136, about 169 at 1920.
  struct Case {
    int width, height;
    float pixelsPerUnit;
  } cases[] = {{640, 1136, 100}, {1080, 1920, 1920 / 11.36f}};
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    EXPECT_NEAR(camera->pixelsPerUnit(), c.pixelsPerUnit, 1e-3f);
    // The camera's position is the screen's centre; world y up is screen y down.
    const Vector3 centre = camera->WorldToScreenPoint({0.5f, -1, 0});
    EXPECT_NEAR(centre.x, c.width / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, c.height / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-5f);
    const Vector3 topLeft = camera->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(topLeft.y, -1 + 5.68f, 1e-4f);
    EXPECT_NEAR(topLeft.x, 0.5f - c.width / 2.0f / c.pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(topLeft.z, 0, 1e-5f);
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{-2.5f, 4.25f, 3}, Vector3{3.1f, -5.6f, -1}}) {
      const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
      EXPECT_NEAR(back.x, world.x, 1e-4f);
      EXPECT_NEAR(back.y, world.y, 1e-4f);
      EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
  }
  // The screen is still 1080 x 1920 here, so the centre is x = 540 and one unit to the right lands
  // near 709.
  EXPECT_NEAR(MakeCamera("c", {0, 0, 0})->WorldToScreenPoint({1, 1, 0}).x, 540 + 1920 / 11.36f, 1e-2f);
  Screen::SetSize(640, 1136);
}

TEST(Camera, ViewportDepthOrderMainAndCullingMask) {
  TestEngine engine;
  Screen::SetSize(640, 1136);
  Camera* ui = MakeCamera("UI Camera", {0, 0, 0}, 5);
  Camera* back = MakeCamera("Back", {0, 0, 0}, -3);
  Camera* main = MakeCamera("Main Camera", {0, 0, 0}, 0);
  // Created with depths 5, -3, 0 but listed by rising depth. Back is the lowest, yet main() does
  // not return it until the other is inactive, so depth alone does not choose.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, main, ui}));
  EXPECT_EQ(Camera::main(), main);
  main->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), back);
  back->SetEnabled(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));

  // The lower half of the screen: viewport rects count from the bottom.
  ui->SetRect({0, 0, 1, 0.5f});
  // Half the height leaves 568 pixels for the same 11.36 units, hence 50 per unit, and the centre
  // falls at 568 + 284 = 852.
  EXPECT_EQ(ui->pixelRect(), (Rect{0, 568, 640, 568}));
  EXPECT_NEAR(ui->pixelsPerUnit(), 50, 1e-4f);
  const Vector3 centre = ui->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.y, 852, 1e-3f);

  ui->SetCullingMask(1 << 5);
  EXPECT_TRUE(ui->Sees(5));
  EXPECT_FALSE(ui->Sees(0));
  EXPECT_FALSE(ui->Sees(40));
  ui->SetOrthographicSize(0);  // refused: keeps the old size
  EXPECT_FLOAT_EQ(ui->orthographicSize(), 5.68f);
  // Back is disabled and the main camera's object inactive, so once the step has passed no camera
  // is left to list.
  Destroy(ui->gameObject());
  engine.Step();
  EXPECT_TRUE(Camera::allCameras().empty());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
