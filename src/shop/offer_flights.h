#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/core/transform.h"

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

}  // namespace cardstead::offer_flight
