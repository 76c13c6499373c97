/*
 * Checks that UtilityTools::ScreenCaptureCamera draws what the given cameras see into a texture of
 * the requested size. Two captures of one scene run as routines on a component, one through a
 * camera that sees the UI layer and one through a camera that does not, and their pixels are
 * compared after the engine has stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "foundation/utility_tools.h"
#include "support/test_engine.h"

using namespace engine;
using cardstead::UtilityTools;

namespace {

// An empty component whose only job is to run the capture routines.
struct Capturer : Component {};

TEST(ScreenCapture, TheCameraThatSeesTheUiBringsItIntoThePicture) {
  testing_support::TestEngine engine;
  // The root is on the UI layer, which the mask 32 includes and the mask 1 leaves out.
  auto scene = Template::Parse(R"({
    "layer": "UI",
    "components": [{"type": "UIRoot"}, {"type": "UIPanel"}],
    "children": [
      {"name": "button", "components": [{"type": "UISprite", "atlas": "UI/Common", "sprite": "btn_green",
        "spriteType": "Sliced", "width": 400, "height": 200}]},
      {"name": "ui_camera", "components": [{"type": "Camera", "cullingMask": 32}]},
      {"name": "world_camera", "components": [{"type": "Camera", "cullingMask": 1}]}
    ]})", "scene");
  GameObject* root = Instantiate(*scene);
  auto* uiCamera = root->transform().Find("ui_camera")->gameObject()->GetComponent<Camera>();
  auto* worldCamera = root->transform().Find("world_camera")->gameObject()->GetComponent<Camera>();
  auto* host = root->AddComponent<Capturer>();

  std::shared_ptr<Texture> withUi, worldOnly;
  int calls = 0;
  // The callbacks write to locals by reference, so the test must step the engine before it
  // returns. This call passes one camera, the next a list.
  host->StartRoutine(UtilityTools::ScreenCaptureCamera(uiCamera, 64, 114, [&](std::shared_ptr<Texture> t) {
    withUi = std::move(t);
    ++calls;
  }));
  host->StartRoutine(UtilityTools::ScreenCaptureCamera(std::vector<Camera*>{worldCamera}, 64, 114,
                                                       [&](std::shared_ptr<Texture> t) { worldOnly = std::move(t); }));
  EXPECT_EQ(calls, 0) << "the picture waits for the end of the frame";
  engine.Step(2);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(withUi);
  ASSERT_TRUE(worldOnly);
  EXPECT_EQ(withUi->width(), 64);
  EXPECT_EQ(withUi->height(), 114);
  // The middle of a 64 by 114 picture, where the button is drawn.
  const Color centre = withUi->PixelAt(32, 57);
  EXPECT_GT(centre.g, centre.r + 0.2f) << "the green button is in the middle";
  EXPECT_FLOAT_EQ(centre.a, 1.0f);
  const Color empty = worldOnly->PixelAt(32, 57);
  EXPECT_LT(empty.g, 0.1f) << "a camera that does not see the UI draws none of it";
}

}  // namespace
