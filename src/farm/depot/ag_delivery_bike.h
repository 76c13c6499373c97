#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "farm/depot/bike_kinds.h"

namespace cardstead {

class UICameraZoom;

// The two bikes in front of the depot, on the building's "Root": their clips, what each was last
// asked to play, and the camera show that goes with a rider leaving.
class AgDeliveryBike : public engine::Component {
 public:
  static constexpr int kBikeCount = 2;
  static constexpr float kTapSoundGap = 0.5f;
  static constexpr float kZoomEffectZoom = 1.7f, kZoomEffectSeconds = 0.7f, kZoomEffectHold = 3.0f;

  std::array<engine::Ref<engine::GameObject>, kBikeCount> bikes;
  std::array<engine::Ref<engine::Animation>, kBikeCount> _ani;
  std::array<std::string, kBikeCount> aniNameBuild{"anim_in_farmobject_bike", "anim_in_farmobject_bike"};
  std::array<std::string, kBikeCount> aniNameTouch{"anim_touchobject_object_bike", "anim_touchobject_object_bike"};
  std::array<std::string, kBikeCount> aniNameAction{"obj_00_delivery_action_quinn", "obj_00_delivery_action_common"};
  std::array<std::string, kBikeCount> aniNameIn{"obj_00_delivery_in_quinn", "obj_00_delivery_in_common"};
  std::array<std::string, kBikeCount> aniNameIdle{"obj_00_delivery_idle_quinn", "obj_00_delivery_idle_common"};
  std::array<engine::RoutineHandle, kBikeCount> _aniPlayProces;
  std::array<BikeAniKind, kBikeCount> _currentAni{BikeAniKind::IDLE, BikeAniKind::IDLE};
  engine::Ref<UICameraZoom> cameraZoom;
  float soundPlayTime = 0;  // scaled seconds of the last tap sound
  bool soundPlayed = false;
  bool riderActionEffect = false;
  int zoomEffects = 0;  // zoom effects started

  void SwitchObj(BikeKind kind, bool isOn);
  bool IsOn(BikeKind kind) const;
  BikeAniKind CurrentAni(BikeKind kind) const { return _currentAni[Index(kind)]; }
  // A request to a hidden depot, or OFF, plays nothing and reports completion at once.
  void PlayAni(BikeKind kind, BikeAniKind ani, std::function<void()> onComplete);
  // A tap on the bikes' collider.
  void OnClick();
  void SetRiderActionEffect(bool action) { riderActionEffect = action; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static int Index(BikeKind kind) { return static_cast<int>(kind); }
  void FindBikes();
  void TakeCamera();
  const std::string& ClipFor(int bike, BikeAniKind ani) const;
  engine::Routine PlayRoutine(int bike, std::string clip, bool backToIdle, std::function<void()> onComplete);
  engine::Routine ZoomEffectRoutine();
  bool found_ = false;
};

}  // namespace cardstead
