#pragma once
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Transform;

// One collider met by a query.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;       // where the ray entered it (the origin when it starts inside)
  float distance = 0;  // along the ray from its origin
  Vector2 normal;      // of the surface entered
  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

// Queries over every enabled collider on an active object, in world space. Nothing is cached:
// each query sees the colliders as they stand.
//
// Order of hits. Colliders at the same distance (every hit of a point query, a box query, a
// zero-length ray and a ray along the screen axis) come topmost first: nearest the camera,
// which looks along +z, so lower world z first; at equal z the one later in the scene tree
// (depth first, roots in scene order) first, as it is drawn over the earlier one.
class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
  // A box of `size` centred at `center`, turned by `angle` degrees counter-clockwise.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask = AllLayers);

  // A ray in the plane, hits ordered by distance. A zero direction or distance is a point
  // query at the origin: every collider there, at distance 0.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                              int layerMask = AllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                              int layerMask = AllLayers);

  // A ray in space (a camera's ray into the screen) against each collider lying in the plane
  // z = its object's world z. Hits ordered by distance along the ray; colliders behind the
  // origin or in a plane parallel to the ray are missed.
  static RaycastHit2D GetRayIntersection(Vector3 origin, Vector3 direction, float distance = Infinity,
                                         int layerMask = AllLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction,
                                                         float distance = Infinity, int layerMask = AllLayers);

  static bool InLayerMask(int layer, int layerMask);
};

}  // namespace engine
