/*
 * Finds or builds the farm's camera, keeps the rectangle it may show wide enough for the map, and
 * moves it to objects and points. The rectangle lives in tileMapRect in the farm's local space;
 * WorldRect turns it into world space before it reaches UICameraZoom. SetUpCamera has to run
 * first: while cameraZoom is empty the rectangle goes nowhere and a requested move runs its
 * onComplete at once. The focus overloads that take an object all end in FocusOn.
 */
#include <algorithm>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "farm/farm_manager.h"
#include "farm/farm_scene_switches.h"

namespace cardstead {

using farm_switches::Run;

namespace {
constexpr float kFocusZoom = 1.7f;
constexpr float kFarmCameraSize = 1.0f;  // with the farm's scale, the design height at zoom 1
constexpr float kFocusMaxZoom = 2.0f;
constexpr float kCurrentObjectSeconds = 0.7f;

engine::Transform* ObjectTransform(AgObject* object) { return object ? &object->transform() : nullptr; }

// Zooms to `zoom` on the object; with no camera or no object the caller goes on at once.
void FocusOn(UICameraZoom* camera, const engine::Transform* object, float zoom, float duration,
             std::function<void()> onComplete) {
  if (!camera || !object) return Run(onComplete);
  camera->SetCameraMoveZoom(zoom, object->position(), std::move(onComplete), duration, engine::Ease::Linear);
}
}  // namespace

void FarmManager::SetUpCamera() {
  engine::Transform* farm = &transform();
  // A child named FarmCamera is preferred, then a UICameraZoom found among the children; a camera
  // is built only when both lookups come back empty.
  if (engine::Transform* named = farm->Find("FarmCamera")) cameraZoom = named->gameObject()->GetComponent<UICameraZoom>();
  if (!cameraZoom) cameraZoom = gameObject()->GetComponentInChildren<UICameraZoom>(true);
  if (!cameraZoom) {
    engine::GameObject* go = engine::GameObject::Create("FarmCamera", gameObject());
    engine::Camera* cam = go->AddComponent<engine::Camera>();
    // It sees the farm alone and draws under the UI; off until something is on the map to show.
    cam->SetCullingMask(1 << kFarmLayer);
    cam->SetOrthographicSize(kFarmCameraSize);
    cam->SetDepth(-1);
    cam->SetBackgroundColor({0.50f, 0.69f, 0.41f, 1});
    cam->SetEnabled(false);
    cameraZoom = go->AddComponent<UICameraZoom>();
  }
  UICameraZoom* zoom = cameraZoom.get();
  if (!zoom) return;
  // The callback holds a Ref and tests it, so a camera change reported after the farm is gone does
  // nothing.
  engine::Ref<FarmManager> self(this);
  zoom->onChnageCamera = [self] {
    if (self) self->OnChangeCamera();
  };
  InitCameraZoom();
  // Kept because IntroRoutine moves this camera's transform directly instead of going through
  // UICameraZoom.
  cameraFarm = zoom->TargetCamera();
}

namespace {
engine::Rect WorldRect(const engine::Transform& farm, engine::Rect local) {
  const engine::Vector3 a = farm.TransformPoint({local.x, local.y, 0});
  const engine::Vector3 b = farm.TransformPoint({local.x + local.width, local.y + local.height, 0});
  // Min and max keep the size positive when the farm's scale is negative: corners at x 300 and
  // -100 give x0 = -100 and width 400.
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}
}  // namespace

void FarmManager::InitCameraZoom() {
  UICameraZoom* zoom = cameraZoom.get();
  if (!zoom) return;
  zoom->Init();
  zoom->SetViewRect(WorldRect(transform(), tileMapRect));
  zoom->SetCurrentZoom(1);
}

void FarmManager::SetCameraViewRect() {
  if (UICameraZoom* zoom = cameraZoom.get()) zoom->SetViewRect(WorldRect(transform(), tileMapRect));
}

// Takes a point in the same local space as tileMapRect. With an x range of 0 to 1000 and margins
// of 100, x = 950 moves the high edge to 1050 and x = 50 moves the low edge to -50. The rectangle
// only grows here.
void FarmManager::SetViewRectContains(engine::Vector3 local_position) {
  // Per axis: the edge the point comes too near moves out to keep the margin; the other stays.
  auto grow = [](float c, float& low, float& high, float marginMin, float marginMax) {
    if (c < low + marginMin) low = c - marginMin;
    else if (c > high - marginMax) high = c + marginMax;
    else return false;
    return true;
  };
  float x0 = tileMapRect.x, x1 = tileMapRect.x + tileMapRect.width;
  float y0 = tileMapRect.y, y1 = tileMapRect.y + tileMapRect.height;
  const bool gx = grow(local_position.x, x0, x1, tileMapMaginMin.x, tileMapMaginMax.x);
  const bool gy = grow(local_position.y, y0, y1, tileMapMaginMin.y, tileMapMaginMax.y);
  // Both axes have been worked out by now; joining the two grow calls with || would skip y
  // whenever x grew.
  if (!gx && !gy) return;
  tileMapRect = {x0, y0, x1 - x0, y1 - y0};
  SetCameraViewRect();
}

void FarmManager::SetViewRectContainsAll() {
  for (const engine::Vector3& p : MapObjectLocalPositions()) SetViewRectContains(p);
  // Pushed once more because SetViewRectContains leaves the camera alone when a point already
  // fits.
  SetCameraViewRect();
}


// Changes the position only and leaves the zoom as it is, unlike the focus methods.
void FarmManager::SetCameraCurrentObject(bool is_instant, std::function<void()> onComplete) {
  UICameraZoom* zoom = cameraZoom.get();
  AgObject* next = nextBuildObject.get();
  // Nothing to move to: a caller waiting on the move goes on at once.
  if (!zoom || !next) return Run(onComplete);
  zoom->SetCameraPosition(next->transform().position(), is_instant, std::move(onComplete), kCurrentObjectSeconds);
}

// An id without an object becomes a null transform, which FocusOn answers by running onComplete at
// once.
void FarmManager::SetCameraFocusObject(int obj_oid, float duration, std::function<void()> onComplete) {
  SetCameraFocusObject(ObjectTransform(GetFarmObject(obj_oid)), false, duration, std::move(onComplete));
}

void FarmManager::SetCameraFocusObject(engine::Transform* ag_object, float duration, std::function<void()> onComplete) {
  SetCameraFocusObject(ag_object, false, duration, std::move(onComplete));
}

void FarmManager::SetCameraFocusObject(int obj_oid, bool maxZoom, float duration, std::function<void()> onComplete) {
  SetCameraFocusObject(ObjectTransform(GetFarmObject(obj_oid)), maxZoom, duration, std::move(onComplete));
}

void FarmManager::SetCameraFocusObject(engine::Transform* ag_object, bool maxZoom, float duration,
                                       std::function<void()> onComplete) {
  FocusOn(cameraZoom.get(), ag_object, maxZoom ? kFocusMaxZoom : kFocusZoom, duration, std::move(onComplete));
}

// The type of the second argument picks the overload: 1.5f is a zoom, while true asks for
// kFocusMaxZoom.
void FarmManager::SetCameraFocusObject(int obj_oid, float zoom, float duration, std::function<void()> onComplete) {
  FocusOn(cameraZoom.get(), ObjectTransform(GetFarmObject(obj_oid)), zoom, duration, std::move(onComplete));
}

// For a bare world position, so there is no object to test; the zoom is fixed at kFocusZoom and
// the caller picks the ease.
void FarmManager::SetCameraFocusObject(engine::Vector3 objPosition, float duration, std::function<void()> onComplete,
                                       engine::Ease ease) {
  UICameraZoom* zoom = cameraZoom.get();
  if (!zoom) return Run(onComplete);
  zoom->SetCameraMoveZoom(kFocusZoom, objPosition, std::move(onComplete), duration, ease);
}

}  // namespace cardstead
