#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "farm/scene/ag_base.h"
#include "foundation/farm_table_rows.h"

namespace engine {
class GameObject;
}

namespace cardstead {

class FarmManager;
class SpriteRenderAlphaGroup;

// A place where a pet walks: a building with a route drawn into it, or a sea or sky lane. One pet
// at a time waits out its delay, is placed in the holder and runs the route clip once; the
// controller is told when the run ends so it can send the next one.
//
// The component samples the route clip itself instead of handing it to the place's clip list, so
// a walk never stops the building's own clips and its time simply stands still while the place is
// switched off (a hidden farm, an inactive building) and runs on from there when it comes back.
class AgPetObject : public engine::Component {
 public:
  static constexpr float kActionRunSpeed = 1.2f, kActionRunSeconds = 4.24f, kActionClipSeconds = 0.7f;
  static constexpr float kFadeDelay = 0.6f, kFadeSeconds = 0.3f;

  std::optional<ExportFarmPets> FarmPets;  // the pet of the last walk request
  std::string petsAniClip;                 // the route clip's name
  engine::Ref<engine::GameObject> _petObjTrans;   // the holder, hidden while idle
  engine::Ref<engine::GameObject> _petRootTrans;  // where the model goes
  engine::Ref<AgObjectBase> owner;
  engine::Ref<FarmManager> farmManager;
  engine::Ref<SpriteRenderAlphaGroup> renderAlphaGroup;
  bool isAcive = true;
  bool isPlaying = false;
  bool isLoad = false;
  int32_t petId = 0;
  float petDelay = 0;
  float animationTime = 0;  // seconds into the route clip
  float routeSpeed = 1;
  bool routePlaying = false;
  bool isAction = false;  // the arrival action runs; it ends the walk itself

  int32_t CurrentPetId() const { return petId; }
  void SetOwner(AgObjectBase* object) { owner = object; }
  void SetFarmManager(FarmManager* farm);
  // Finds "<prefix>pet" and "<prefix>pet/root" when not handed yet and hides the holder.
  void InitPetObject(const std::string& prefix = "Root/");
  // Keeps the route clip ("Animations/<name>"); a clip that does not load leaves the place idle.
  void SetAnimationClip(const std::string& clip);
  const engine::AnimationClip* RouteClip() const { return routeClip_.get(); }
  // A walk request: false when the place takes none now, the row is missing or there is no root.
  bool PlayPetAnimation(const ExportFarmPets* pet, float delay);
  bool PlayPetAnimation(int32_t pet_id, float delay);
  // Places the model of the row under the root; none when the row or its model is missing.
  engine::GameObject* LoadPetObject(const ExportFarmPets* pet, bool play_sound);
  void StopPetAnimation();
  void OnCompleteAnimation();
  // The arrival: one faster run, the model's action clip, a fade; the walk stops at its end.
  engine::Routine PlayActionPet(int32_t pet_id, std::string clip);
  void SetActiveAnimation(bool flag) { isAcive = flag; }
  // The developer bench's key: the arrival action of the first owned pet that walks.
  void PlayActionPet_Test(std::string clip);
  // Whether the route clip runs (it ended, or never started, otherwise).
  bool IsRoutePlaying() const { return routePlaying; }
  engine::GameObject* Model() const { return model_.get(); }

 protected:
  void Update() override;

 private:
  void StartRoute(float from, float speed);
  void SampleRoute();
  void PlayVoice(int32_t id);
  std::shared_ptr<const engine::AnimationClip> routeClip_;
  engine::Ref<engine::GameObject> model_;
};

// A sea or sky lane under "AgPetRoot": the holder "pet" with its root, and the lane's clip set on
// the template. Without a clip the lane stays empty.
class AgPetRoute : public AgObjectBase {
 public:
  engine::Ref<engine::GameObject> _petObject, _petRoot;
  std::string _petAniClip;
  // (its y minus the farm's) x -100, truncated, as every map piece.
  void SetSortingFromFarm(const engine::Transform& farm);

 protected:
  void OnInit() override;
};

}  // namespace cardstead
