/*
 * Gives farm scene components a guarded one-time set-up, shortcuts to their transform, one draw
 * order for a whole subtree, and helpers that put UI elements over farm points. Set-up is reached
 * from Awake or from an earlier explicit Init, and whichever comes first runs OnInit. The draw
 * order and farm manager are stored on the object and passed on to the sorting group and pet
 * attached at that moment.
 */
#include "farm/scene/ag_base.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_manager.h"
#include "farm/pets/ag_pet_object.h"

namespace cardstead {

bool AgBase::Init() {
  if (initialised_) return false;
  // Set before OnInit runs, so an Init call made from inside OnInit returns false instead of
  // recursing.
  initialised_ = true;
  OnInit();
  return true;
}

bool AgBase::isActive() const { return gameObject()->activeSelf(); }
void AgBase::SetIsActive(bool active) { gameObject()->SetActive(active); }
engine::Vector3 AgBase::position() const { return transform().position(); }
void AgBase::SetPosition(engine::Vector3 p) { transform().SetPosition(p); }
engine::Vector3 AgBase::localPosition() const { return transform().localPosition(); }
void AgBase::SetLocalPosition(engine::Vector3 p) { transform().SetLocalPosition(p); }
engine::Vector3 AgBase::localScale() const { return transform().localScale(); }
void AgBase::SetLocalScale(engine::Vector3 s) { transform().SetLocalScale(s); }
engine::Vector3 AgBase::localRotation() const { return transform().localEulerAngles(); }
void AgBase::SetLocalRotation(engine::Vector3 euler) { transform().SetLocalEulerAngles(euler); }

void AgObjectBase::OnInit() { sortingGroup = gameObject()->GetComponentInChildren<engine::SortingGroup>(true); }

void AgObjectBase::SetSortingGroupOrder(int sortingOrder) {
  // Kept even without a sorting group, so GetSortingGroupOrder reports the last order asked for.
  orderDepth = sortingOrder;
  if (engine::SortingGroup* group = sortingGroup.get()) group->SetSortingOrder(sortingOrder);
}

void AgObjectBase::SetFarmManager(FarmManager* farm_manager) {
  farmManager = farm_manager;
  if (AgPetObject* pet = petObejct.get()) pet->SetFarmManager(farm_manager);
}

void AgObjectBase::SetActiveAnimation(bool isEnable) {
  if (AgPetObject* pet = petObejct.get()) pet->SetActiveAnimation(isEnable);
}

void SetLayerDeep(engine::Transform& piece, int layer) {
  piece.gameObject()->SetLayer(layer);
  for (int i = 0; i < piece.childCount(); ++i) SetLayerDeep(*piece.GetChild(i), layer);
}

void SetFarmLayer(engine::Transform& piece) { SetLayerDeep(piece, kFarmLayer); }

bool ProjectFarmPoint(const engine::Camera* farmCamera, const engine::UIRoot* uiRoot, engine::Vector3 farmWorld,
                      engine::Vector3& uiWorld) {
  // On failure uiWorld is left untouched, so callers must check the result before reading it.
  if (!farmCamera || !uiRoot) return false;
  const engine::Vector3 screen = farmCamera->WorldToScreenPoint(farmWorld);
  // Only x and y go back through the UI; the depth was measured from the farm camera and means
  // nothing there.
  const engine::Vector3 world = uiRoot->ScreenToWorld({screen.x, screen.y});
  uiWorld = {world.x, world.y, 0};
  return true;
}

bool PlaceOverFarmPoint(const FarmManager* farm, engine::Transform& element, engine::Vector3 farmWorld) {
  if (!farm) return false;
  engine::Vector3 at;
  if (!ProjectFarmPoint(farm->cameraFarm.get(), engine::UIRoot::Find(element.gameObject()), farmWorld, at)) return false;
  element.SetPosition(at);
  return true;
}

}  // namespace cardstead
