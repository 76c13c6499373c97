/*
 * Checks how the farm moves and zooms its camera: set-up on the map area, focus calls with their
 * callbacks, and the growth of that area near its edges. FarmRig empties the shared farm, puts it
 * at unit scale and has it make its camera. Its Note callbacks store a label with the camera's x
 * at the moment they run, so one string shows both that a callback ran and where the camera stood.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "farm/farm_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

using engine::Vector2;

// The farm at the origin, at unit scale so that farm and world units agree, with the camera it
// makes while its template is not built.
struct FarmRig {
  // The order of these members counts: UnitFarm needs the engine, and the camera can be fetched
  // only after UnitFarm has called InitCameraZoom.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  FarmManager* farm = UnitFarm();
  UICameraZoom* camera = farm->GetFarmCameraZoom();
  static FarmManager* UnitFarm() {
    FarmManager* farm = FarmManager::Instance();
    // The player's map is laid out at set-up; these tests start from an empty farm.
    farm->UnloadFarmMap();
    // A farm camera that already exists is put back at the centre, keeping its depth; z is left as
    // it was.
    if (engine::Transform* lens = farm->cameraFarm ? &farm->cameraFarm->transform() : nullptr)
      lens->SetPosition({0, 0, lens->position().z});
    farm->transform().SetLocalScale({1, 1, 1});
    farm->InitCameraZoom();
    // Set-up may itself report changes, so the count is cleared last and the tests see only their
    // own.
    farm->cameraChanges = 0;
    return farm;
  }
  std::vector<std::string> done;
  // The position is read when the callback runs, not when it is made: "glide -200" can only appear
  // once the camera has arrived.
  std::function<void()> Note(std::string what) {
    return [this, what] { done.push_back(what + " " + std::to_string(std::lround(camera->CameraPosition().x))); };
  }
};

TEST(FarmCamera, TheFarmSetsUpItsCameraOnItsMapArea) {
  FarmRig r;
  ASSERT_NE(r.camera, nullptr);
  EXPECT_EQ(r.farm->cameraFarm.get(), r.camera->TargetCamera());
  EXPECT_FALSE(r.camera->TargetCamera()->enabled()) << "the stand-in camera draws nothing";
  // The rectangle is a corner plus a size, so the area spans x from -1400 to 750 and y from -900
  // to 900.
  EXPECT_EQ(r.camera->ViewRect(), (engine::Rect{-1400, -900, 2150, 1800}));
  EXPECT_FLOAT_EQ(r.camera->CurrentZoom(), 1.0f);
  r.camera->SetCurrentZoom(1.5f);
  EXPECT_EQ(r.farm->cameraChanges, 1) << "the farm hears every change";
}

TEST(FarmCamera, AFocusWithNothingToMoveToAndAJumpRunTheirCallbackAtOnce) {
  FarmRig r;
  engine::Transform* none = nullptr;
  // The map is empty, so ids 3 and 16 find nothing, the pointer is null and there is no next
  // build. Each call must still run its callback, or a caller waiting for it would hang.
  r.farm->SetCameraFocusObject(3, true, 0.7f, r.Note("max"));
  r.farm->SetCameraFocusObject(3, 0.3f, r.Note("id"));
  r.farm->SetCameraFocusObject(16, 1.0f, 0.3f, r.Note("zoom"));
  r.farm->SetCameraFocusObject(none, 0.7f, r.Note("object"));
  r.farm->SetCameraCurrentObject(false, r.Note("no next build"));
  EXPECT_EQ(r.done, (std::vector<std::string>{"max 0", "id 0", "zoom 0", "object 0", "no next build 0"}));
  EXPECT_FLOAT_EQ(r.camera->CurrentZoom(), 1.0f) << "nothing moved";
  r.done.clear();
  r.farm->nextBuildObject = engine::GameObject::Create("next")->AddComponent<AgObject>();
  r.farm->nextBuildObject->transform().SetPosition({120, 30, 0});
  r.farm->SetCameraCurrentObject(true, r.Note("jump"));
  EXPECT_EQ(r.done, std::vector<std::string>{"jump 120"}) << "after the jump";
  r.farm->nextBuildObject->transform().SetPosition({-200, 30, 0});
  r.farm->SetCameraCurrentObject(false, r.Note("glide"));
  // Straight after the call only "jump 120" is there; the glide's callback waits for the move to
  // end.
  EXPECT_EQ(r.done.size(), 1u);
  r.engine.Step(45);
  EXPECT_EQ(r.done.back(), "glide -200");
}

TEST(FarmCamera, AFocusZoomsAndMovesTogetherAndTheMoveEndsIt) {
  FarmRig r;
  engine::GameObject* depot = engine::GameObject::Create("depot");
  depot->transform().SetPosition({300, -100, 0});
  r.farm->SetCameraFocusObject(&depot->transform(), true, 0.7f, r.Note("depot"));
  // At 60 frames a second the 0.7 s move takes 42 frames: 20 is still on the way, 45 is past the
  // end.
  r.engine.Step(20);
  EXPECT_TRUE(r.done.empty());
  r.engine.Step(25);
  EXPECT_EQ(r.done, std::vector<std::string>{"depot 300"});
  EXPECT_FLOAT_EQ(r.camera->CurrentZoom(), 2.0f);
  r.farm->SetCameraFocusObject({-50, 0, 0}, 0.3f, r.Note("point"), engine::Ease::OutQuad);
  // 0.3 s is 18 frames, so 20 are enough. A point focus given no zoom ends at 1.7 instead of
  // staying at 2.
  r.engine.Step(20);
  EXPECT_EQ(r.done.back(), "point -50");
  EXPECT_FLOAT_EQ(r.camera->CurrentZoom(), 1.7f);
}

TEST(FarmCamera, TheMapAreaGrowsAroundAPointNearItsEdgeByTheMargin) {
  struct Case {
    engine::Vector3 point;
    engine::Rect grown;
  };
  // A point keeps the margin between itself and each edge. At x -1350 with margin 100 the left
  // edge moves to -1450 and the width grows by 50, so the right edge stays at 750. At (700, 880)
  // the right edge goes to 850 and the top to 930. The origin is far from every edge and changes
  // nothing.
  for (const Case& c : {Case{{0, 0, 0}, {-1400, -900, 2150, 1800}},
                        Case{{-1350, 0, 0}, {-1450, -900, 2200, 1800}},
                        Case{{700, 880, 0}, {-1400, -900, 2250, 1830}}}) {
    SCOPED_TRACE(c.point.x);
    // The area only grows from its last value, so each case needs its own rig.
    FarmRig r;
    r.farm->tileMapMaginMin = {100, 50};
    r.farm->tileMapMaginMax = {150, 50};
    r.farm->SetViewRectContains(c.point);
    EXPECT_EQ(r.farm->tileMapRect, c.grown);
    EXPECT_EQ(r.camera->ViewRect(), c.grown) << "the farm is at the origin, unscaled";
  }
}

}  // namespace
}  // namespace cardstead
