#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace cardstead {

// The map's colliders under one root in tree order, gathered again only when the root's subtree
// changed (its structure stamp moved on): a tap then tests the colliders alone instead of
// walking every sprite of a full farm.
class MapColliders {
 public:
  // The topmost queryable collider under `root` holding the world point: nearest the camera (lowest
  // world z), then the later in the tree, as the physics queries order them.
  engine::Collider2D* Topmost(engine::GameObject& root, engine::Vector2 at);

 private:
  void Gather(engine::GameObject& root);

  const engine::GameObject* root_ = nullptr;
  uint64_t stamp_ = 0;
  std::vector<engine::Collider2D*> colliders_;
};

}  // namespace cardstead
