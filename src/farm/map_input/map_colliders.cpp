#include "farm/map_input/map_colliders.h"

#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"

namespace cardstead {

void MapColliders::Gather(engine::GameObject& root) {
  colliders_.clear();
  // Inactive parts too: whether a collider answers is asked at each query.
  root.Visit(true, [this](engine::GameObject& go) {
    // A map piece carries one collider at most.
    if (engine::Collider2D* collider = go.GetComponent<engine::Collider2D>()) colliders_.push_back(collider);
    return true;
  });
  root_ = &root;
  stamp_ = root.structureStamp();
}

engine::Collider2D* MapColliders::Topmost(engine::GameObject& root, engine::Vector2 at) {
  // Stamps are never reused, so an object made where a gone one stood cannot pass for it.
  if (root_ != &root || stamp_ != root.structureStamp()) Gather(root);
  engine::Collider2D* best = nullptr;
  float bestZ = 0;
  for (engine::Collider2D* collider : colliders_) {
    if (!collider->isQueryable() || !collider->OverlapPoint(at)) continue;
    const float z = collider->worldZ();
    // Later in the list is later in the tree: at equal z it wins.
    if (!best || z <= bestZ) {
      best = collider;
      bestZ = z;
    }
  }
  return best;
}

}  // namespace cardstead
