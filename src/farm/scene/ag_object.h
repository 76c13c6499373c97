#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "farm/scene/ag_base.h"
#include "foundation/farm_object_info.h"
#include "foundation/farm_table_rows.h"
#include "foundation/shared_records.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace cardstead {

class AgAnimationClip;

// Pins an object's draw order wherever it stands.
class AgObjectDepthFixer : public engine::Component {
 public:
  int FixDepth = 0;
};

// One built form of a farm object on the map: its saved record and coin product, its pieces and
// animations, and its draw order by height.
class AgObject : public AgObjectBase {
 public:
  enum class ObjectState { None = 0, Cultivate = 1, Complete = 2 };
  static constexpr float OBJECT_SORTING_DEPTH = -100.0f;
  static constexpr int64_t kTicksPerMinute = 600000000;
  static constexpr float kConstructionSoundSeconds = 2.5f;

  int objectOid = 0;
  int objectStep = 0;
  engine::Ref<AgObjectDepthFixer> depthFixer;
  engine::Ref<engine::GameObject> farmRoot;  // "Root": base point, collider, pet holder
  engine::Ref<engine::GameObject> farmTop;   // "top": where icons and bars float
  engine::Ref<engine::GameObject> farmUnlocked;  // set on the template
  engine::Ref<engine::GameObject> character;     // set on the template
  engine::Ref<AgAnimationClip> farmAniClip;
  engine::Ref<engine::GameObject> petRoot;  // "Root/pet"
  std::string petsAniClip;               // set on the template: the object carries a pet
  engine::Ref<engine::BoxCollider2D> objectCollider;
  ObjectState objectState = ObjectState::None;
  std::optional<ExportFarmObject> farmObjectData;
  std::optional<ExportFarmStep> farmStepData;
  std::optional<ExportFarmSkin> farmSkinData;
  int64_t productCompleteTicks = 0;
  float fs = 0;
  float sound_start_time = -1;  // unscaled seconds; below 0 before the first sound

  // The player's saved record of the object, looked up afresh: the farm record may have moved it.
  UserObjectInfo* userObjectInfo() const;

  void InitObject(const ExportFarmStep& export_step);
  void InitObject(const std::optional<ExportFarmObject>& export_object, const ExportFarmStep& export_step);
  void UIRefresh();
  bool UpdateTime();
  void ResetProductTime();
  void SetProductRandomTime();
  CError BuildUpgrade(std::function<void()> onComplete);
  void PlayBuildAnimation(std::function<void()> onComplete);
  void PlayTouchAnimation(std::function<void()> onComplete);
  void PlayChangeAnimation(std::function<void()> onComplete);
  void PlaySoundContruction();
  void SetActiveAnimation(bool isEnable) override;
  using AgObjectBase::SetSortingGroupOrder;
  // The depth rule: the fixer's order, else the height of "Root" over the farm's.
  void SetSortingGroupOrder();
  void SetVisible(bool is_visible);
  void SetStatus(ObjectState state);

  // "Root", or the object itself when its template has none.
  const engine::Transform& RootTransform() const;
  // Where icons and bars float: "top", else the object's own place.
  engine::Vector3 TopPosition() const;

  ObjectState State() const { return objectState; }
  std::optional<std::string> ObjectName() const;
  bool IsPlayingClip() const;

 protected:
  void OnInit() override;
  void OnEnable() override { UIRefresh(); }
  void Update() override;

 private:
  void PlayClip(int clipType, std::function<void()> onComplete);
  bool hasRecord_ = false;
  bool ticking_ = false;  // the per-frame product check runs while growing
};

}  // namespace cardstead
