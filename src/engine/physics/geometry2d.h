#pragma once
#include <optional>
#include <span>

#include "engine/core/math.h"

// Plane geometry behind the collider queries. Polygons are convex, in either winding; touching
// counts as overlapping so a point on an edge hits.
namespace engine::geometry2d {

float Cross(Vector2 a, Vector2 b);
float Dot(Vector2 a, Vector2 b);
// Twice the signed area; near zero for a polygon squashed flat (a scale of 0).
float SignedArea2(std::span<const Vector2> polygon);
bool PointInConvex(std::span<const Vector2> polygon, Vector2 p);
bool ConvexOverlap(std::span<const Vector2> a, std::span<const Vector2> b);
bool CircleConvexOverlap(Vector2 center, float radius, std::span<const Vector2> polygon);

struct RayEntry {
  float distance = 0;  // 0 when the origin is inside
  Vector2 normal;      // of the surface entered; against the ray from inside
};
// `direction` is a unit vector.
std::optional<RayEntry> RayConvex(Vector2 origin, Vector2 direction, float maxDistance, std::span<const Vector2> polygon);
std::optional<RayEntry> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius);

}  // namespace engine::geometry2d
