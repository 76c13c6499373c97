#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "farm/depot/bike_kinds.h"

namespace cardstead {

class AgDeliveryBike;
class AgObject;
class FarmManager;

// The delivery depot: its icon under the farm's UI root (this component), the building with the
// two bikes beside farm object 3, and the depot's two one-time shows.
class AgDelivery : public engine::Component {
 public:
  static constexpr const char* kBuildingTemplate = "Farms/obj_00_delivery";
  static constexpr float kFocusSeconds = 0.7f, kFirstAppearHold = 2.0f;

  engine::Ref<AgObject> ag_object;  // the anchor, farm object 3
  std::function<void()> onClick;
  engine::Ref<FarmManager> farmManager;
  engine::Ref<engine::GameObject> _deliveryObj;
  engine::Ref<AgDeliveryBike> _farmBikes;
  engine::Ref<engine::GameObject> icon;  // the tappable icon, child "icon"

  // Makes the building under the farm's tiles once and finds its bikes.
  void DeliveryObjectCheck();
  void ShowDeliveryIcon(bool show, bool uiShow);
  void PlayBikeAni(BikeKind bike, BikeAniKind ani, std::function<void()> onComp);
  void SetRiderActionEffect(bool action);
  // The first tap: shows the depot and runs its entrance, then the popup.
  void FirstClick();
  void OnClick();
  bool IsIconShown() const;
  bool IsBuildingShown() const;
  bool IsShowRunning() const { return showRoutine_.running(); }

 protected:
  void Awake() override;

 private:
  engine::Routine FirstShowRoutine();
  engine::Routine FirstTapRoutine();
  void SetBuildingShown(bool shown);
  void Lock(bool locked);
  engine::RoutineHandle showRoutine_;
};

}  // namespace cardstead
