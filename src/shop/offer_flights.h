#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "ui/ui_popup_base.h"

namespace cardstead::offer_flight {

// Star icons a gain flies: one per 5 stars, at least one, at most ten.
int StarIcons(int gained);
// The stars of shop item `shopId` (its STAR rows), as the grant gives them.
int PackageStars(int shopId);
// Flies `icons` stars from `start` to the lobby's star counter; when all have landed the counter
// counts up to the wallet's stars, the coin effect plays and `done` runs.
void FlyStars(engine::Transform* parent, engine::Vector3 start, int icons, std::function<void()> done);
// Flies the hint, undo and magic icons to their counters (108 to 30); each counter counts up to
// the wallet as its icon lands; `done` runs after the last.
void FlyItems(engine::Transform* parent, engine::Vector3 start, std::function<void()> done);

// An obtained offer's show on its popup: "iab_complete" confirmed, `buyButton` untouchable, then
// the hint, undo and magic icons (`withItems`) and shop item `shopId`'s stars fly from the node at
// `fromPath` to the lobby's counters, raised over the popup meanwhile. The popup then closes with
// Ok and parameter 2.
struct OfferFlight {
  engine::Ref<engine::GameObject> buyButton;
  const char* fromPath = "";
  int shopId = 0;
  bool withItems = false;
};
engine::Routine FlyOfferHome(UIPopupBase& popup, OfferFlight flight);

}  // namespace cardstead::offer_flight
