#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class UIRoot;
class SortingGroup;
class Transform;
}  // namespace engine

namespace cardstead {

class FarmManager;
class AgPetObject;

// The farm's own layer: only the farm camera draws it.
inline constexpr int kFarmLayer = 8;
// Puts a piece and everything under it on the farm's layer.
// Gives a piece and everything under it one layer.
void SetLayerDeep(engine::Transform& piece, int layer);
void SetFarmLayer(engine::Transform& piece);

// The common base of farm scene components: one-time set-up on first use, the step id.
class AgBase : public engine::Component {
 public:
  int objectId = 0;  // the farm step id; 0 when not set

  // Runs OnInit once; true on that first call.
  bool Init();

  bool isActive() const;
  void SetIsActive(bool active);
  engine::Vector3 position() const;
  void SetPosition(engine::Vector3 p);
  engine::Vector3 localPosition() const;
  void SetLocalPosition(engine::Vector3 p);
  engine::Vector3 localScale() const;
  void SetLocalScale(engine::Vector3 s);
  engine::Vector3 localRotation() const;
  void SetLocalRotation(engine::Vector3 euler);

 protected:
  virtual void OnInit() = 0;
  void Awake() override { Init(); }

 private:
  bool initialised_ = false;
};

// A farm object with a draw order for its whole subtree and an optional pet.
class AgObjectBase : public AgBase {
 public:
  engine::Ref<engine::SortingGroup> sortingGroup;
  int orderDepth = 0;
  engine::Ref<FarmManager> farmManager;
  engine::Ref<AgPetObject> petObejct;

  int OrderDepth() const { return orderDepth; }
  void SetOrderDepth(int order) { SetSortingGroupOrder(order); }
  virtual void SetSortingGroupOrder(int sortingOrder);
  int GetSortingGroupOrder() const { return orderDepth; }
  void SetFarmManager(FarmManager* farm_manager);
  virtual void SetActiveAnimation(bool isEnable);

 protected:
  void OnInit() override;
};

// Where an overlay goes for a farm point: through the farm camera to the screen and back through
// the UI (its root maps screen pixels to the UI's world), on the UI plane (z 0). False without
// the camera or the UI root.
bool ProjectFarmPoint(const engine::Camera* farmCamera, const engine::UIRoot* uiRoot, engine::Vector3 farmWorld,
                      engine::Vector3& uiWorld);
// The same with the farm's camera and the UI root above the element; the element keeps its place
// when there is neither.
bool PlaceOverFarmPoint(const FarmManager* farm, engine::Transform& element, engine::Vector3 farmWorld);

}  // namespace cardstead
