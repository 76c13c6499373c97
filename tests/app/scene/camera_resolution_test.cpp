/*
 * Checks how the camera's viewport and orthographic size follow the screen's shape. The pure
 * calculation is tried on fixed sizes first; then a live component has to fit at start and notice
 * a later resize by itself. The screen size is global, so the second test sets it before the
 * component starts and puts it back at the end.
 */
#include "app/scene/camera_resolution.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

TEST(CameraResolution, WiderScreensGetACentredBandAndTallerOnesTheWholeScreen) {
  struct Case {
    int w, h;
    engine::Rect rect;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1, 1}},            // aspect 0.5625: scale 1.0016
      {640, 1136, {0, 0, 1, 1}},             // the design itself
      {1536, 2048, {0.1244f, 0, 0.7512f, 1}},  // aspect 0.75
      {1080, 2400, {0, 0, 1, 1}},            // aspect 0.45: less is seen at the sides
      {1920, 1080, {0.3415f, 0, 0.3169f, 1}},  // a landscape window
  };
  for (const Case& c : cases) {
    // The band's width is the design aspect over the screen's, capped at 1, and the rest is split
    // between the sides. For 1536 x 2048 that is 0.5634 / 0.75 = 0.7512, leaving 0.1244 on the
    // left.
    const engine::Rect r = CameraResolution::ViewportFor(c.w, c.h, 0.5633803f);
    EXPECT_NEAR(r.x, c.rect.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(r.width, c.rect.width, 1e-4f) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.height, 1);
  }
}

TEST(CameraResolution, FitsAtStartAndReFitsWithinATenthOfASecondOfAResize) {
  testing_support::TestEngine engine;
  engine::Screen::SetSize(1080, 1920);
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  engine::Camera* camera = go->AddComponent<engine::Camera>();
  // Deliberately unlike the 5.68 expected below, so the check proves that the component set the
  // size.
  camera->SetOrthographicSize(3);
  auto* fit = go->AddComponent<CameraResolution>();
  engine.Step();
  EXPECT_EQ(fit->myCamera.get(), camera);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.68f);
  EXPECT_EQ(camera->rect(), (engine::Rect{0, 0, 1, 1}));
  EXPECT_EQ(fit->lastScreenWidth, 1080);

  engine::Screen::SetSize(1536, 2048);
  int frames = 0;
  // The cap of 60 frames makes a missed resize fail the check below instead of looping forever.
  while (camera->rect().width == 1 && frames < 60) {
    engine.Step();
    ++frames;
  }
  EXPECT_LE(frames, 7) << "0.1 s at 60 frames a second, and the frame it lands in";
  EXPECT_NEAR(camera->rect().x, 0.1244f, 1e-4f);
  EXPECT_NEAR(fit->currentAspect, 0.75f, 1e-6f);
  EXPECT_FLOAT_EQ(CameraResolution::targetOrthographic, 5.68f);
  // At aspect 0.75 the plain ratio would be 0.7512, which is raised to 1; at 0.45 the ratio is
  // about 1.252 and is returned as it is.
  EXPECT_FLOAT_EQ(CameraResolution::GetAspectScreen(), 1.0f) << "never below 1";
  engine::Screen::SetSize(1080, 2400);
  EXPECT_NEAR(CameraResolution::GetAspectScreen(), 0.5633803f / 0.45f, 1e-5f);
  engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace cardstead
