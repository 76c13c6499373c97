/*
 * Shows a tappable bubble at the anchor farm object and passes taps to onClick. Showing it also
 * places it, through OnChangePosition, either over the object or below its construction bar.
 */
#include "farm/depot/ag_farming_bubble.h"

#include "engine/core/registry.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_base.h"
#include "farm/scene/ag_object.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void AgFarmingBubble::Awake() {
  ag_object = nullptr;
  onClick = nullptr;
  engine::Transform* child = transform().Find("bubble");
  // Without a "bubble" child the component's own object is shown and hidden instead.
  bubble = child ? child->gameObject() : gameObject();
  engine::Transform* art = transform().Find("bubble/art");
  engine::Ref<AgFarmingBubble> self(this);
  UIButtonEvent::Get(art ? art->gameObject() : bubble.get())->onClick = [self] {
    if (self) self->OnClick();
  };
}

void AgFarmingBubble::ShowFarmingBubble(bool show) {
  if (engine::GameObject* b = bubble.get()) b->SetActive(show);
  if (show) OnChangePosition();
}

bool AgFarmingBubble::IsShown() const { return bubble && bubble->activeInHierarchy(); }

// Returns false, leaving the bubble where it was, while the farm or the anchor cannot be found.
// Both lookups are repeated on the next call and kept once they succeed.
bool AgFarmingBubble::OnChangePosition() {
  if (!farmManager) farmManager = FarmManager::Instance();
  FarmManager* farm = farmManager.get();
  if (!farm) return false;
  if (!ag_object) ag_object = farm->GetFarmObject(kAnchorObject);
  AgObject* anchor = ag_object.get();
  if (!anchor) return false;
  const engine::Vector3 bar = farm->GetProgressPosition();
  // A bar z of -999 counts as no bar position, so the bubble then goes over the object's top.
  if (farm->NextBuildID() == anchor->objectId && bar.z != -999) {
    // The garden object is the construction: the bubble hangs just under its bar.
    engine::Vector3 at = bar;
    at.y -= kBelowBar;
    transform().SetPosition(at);
    return true;
  }
  PlaceOverFarmPoint(farm, transform(), anchor->TopPosition());
  return true;
}

void AgFarmingBubble::OnClick() {
  if (onClick) onClick();
}

CARDSTEAD_REGISTER(engine::Register<AgFarmingBubble>("AgFarmingBubble"));

}  // namespace cardstead
