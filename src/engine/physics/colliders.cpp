/*
 * Places box and circle colliders in the world and answers point, polygon and ray queries on them.
 * Each query works out the world shape afresh from the transform, rejects a shape without area,
 * and hands the rest to geometry2d. The end of the file registers both types with setters that
 * fill their fields from JSON.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/registry.h"

namespace engine {
using namespace geometry2d;

float Collider2D::worldZ() const { return transform().position().z; }

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
  const Vector2 h = size_ * 0.5f;
  const Transform& t = transform();
  // The corners go through the full transform one by one, so rotation and uneven scale are kept. A
  // mirroring scale reverses their winding, which geometry2d accepts.
  return {t.TransformPoint(Vector3(offset() + Vector2{-h.x, -h.y})).xy(),
          t.TransformPoint(Vector3(offset() + Vector2{h.x, -h.y})).xy(),
          t.TransformPoint(Vector3(offset() + Vector2{h.x, h.y})).xy(),
          t.TransformPoint(Vector3(offset() + Vector2{-h.x, h.y})).xy()};
}

// Needed before the polygon tests: if the scale is 0 all corners coincide, and PointInConvex,
// which skips edges of zero length, would report every point as inside.
bool BoxCollider2D::HasArea(const std::array<Vector2, 4>& corners) const {
  return std::fabs(SignedArea2(corners)) > 1e-10f;
}

// Encloses the transformed corners, so a unit box turned by 45 degrees has bounds about 1.41 wide.
Bounds2D BoxCollider2D::bounds() const {
  const auto c = WorldCorners();
  Vector2 lo = c[0], hi = c[0];
  for (Vector2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const auto c = WorldCorners();
  return HasArea(c) && PointInConvex(c, worldPoint);
}

bool BoxCollider2D::OverlapConvex(std::span<const Vector2> polygon) const {
  const auto c = WorldCorners();
  return HasArea(c) && ConvexOverlap(c, polygon);
}

std::optional<RayEntry> BoxCollider2D::Ray(Vector2 origin, Vector2 direction, float maxDistance) const {
  const auto c = WorldCorners();
  if (!HasArea(c)) return std::nullopt;
  return RayConvex(origin, direction, maxDistance, c);
}

Vector2 CircleCollider2D::worldCenter() const { return transform().TransformPoint(Vector3(offset())).xy(); }

float CircleCollider2D::worldRadius() const {
  const Vector3 s = transform().lossyScale();
  // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (2, -3) gives
  // 1.5.
  return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds2D CircleCollider2D::bounds() const {
  const float r = worldRadius();
  return {worldCenter(), {2 * r, 2 * r}};
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const float r = worldRadius();
  // Without the r > 0 test a circle scaled to nothing would still be hit exactly at its centre.
  return r > 0 && (worldPoint - worldCenter()).magnitude() <= r;
}

bool CircleCollider2D::OverlapConvex(std::span<const Vector2> polygon) const {
  const float r = worldRadius();
  return r > 0 && CircleConvexOverlap(worldCenter(), r, polygon);
}

std::optional<RayEntry> CircleCollider2D::Ray(Vector2 origin, Vector2 direction, float maxDistance) const {
  const float r = worldRadius();
  if (r <= 0) return std::nullopt;
  return RayCircle(origin, direction, maxDistance, worldCenter(), r);
}

namespace {
// A template field through the property's setter; a value of the wrong kind keeps the default.
template <class C, class B, class V>
std::function<void(C&, const nlohmann::json&)> Setter(void (B::*set)(V)) {
  // The conversion runs before the setter is called, so when it throws the collider has not been
  // touched.
  return [set](C& c, const nlohmann::json& j) {
    try {
      (c.*set)(j.get<std::decay_t<V>>());
    } catch (const std::exception& e) {
      Log::Warning(std::string("collider field keeps its default: ") + e.what());
    }
  };
}
// Registers the fields that both colliders share and returns the registration, so that each type
// can chain its own. C is given to Setter explicitly because the setters belong to Collider2D
// while the field function takes the concrete type.
template <class C>
TypeRegistration<C> RegisterCollider(std::string name) {
  auto registration = Register<C>(std::move(name));
  registration.Field("offset", Setter<C>(&Collider2D::SetOffset)).Field("isTrigger", Setter<C>(&Collider2D::SetIsTrigger));
  return registration;
}
}  // namespace

CARDSTEAD_REGISTER(RegisterCollider<BoxCollider2D>("BoxCollider2D")
                       .Field("size", Setter<BoxCollider2D>(&BoxCollider2D::SetSize))
                       .Field("edgeRadius", Setter<BoxCollider2D>(&BoxCollider2D::SetEdgeRadius)));
CARDSTEAD_REGISTER(RegisterCollider<CircleCollider2D>("CircleCollider2D")
                       .Field("radius", Setter<CircleCollider2D>(&CircleCollider2D::SetRadius)));

}  // namespace engine
