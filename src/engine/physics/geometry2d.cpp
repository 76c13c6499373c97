/*
 * Overlap and ray tests for convex polygons and circles. The polygon tests first take the winding
 * from the signed area, so that edge normals point outwards for either vertex order. Overlap of
 * two polygons looks for a separating axis, a circle is compared with the polygon's edges, and
 * rays are clipped edge by edge or solved as a quadratic.
 */
#include "engine/physics/geometry2d.h"

#include <cmath>
#include <limits>

namespace engine::geometry2d {
namespace {
constexpr float kEpsilon = 1e-5f;

// A zero vector stays zero instead of dividing by zero, so an edge between two equal points gets a
// zero normal, which the callers below tolerate.
Vector2 Normalized(Vector2 v) {
  const float m = v.magnitude();
  return m > 0 ? v / m : Vector2{};
}
// +1 for counter-clockwise, -1 for clockwise.
float Winding(std::span<const Vector2> polygon) { return SignedArea2(polygon) >= 0 ? 1.0f : -1.0f; }
// Outward normal of edge i.
Vector2 EdgeNormal(std::span<const Vector2> polygon, size_t i, float winding) {
  // Turns the edge clockwise by a quarter: the bottom edge (1, 0) of a counter-clockwise square
  // gives (0, -1), pointing out.
  const Vector2 e = polygon[(i + 1) % polygon.size()] - polygon[i];
  return Normalized(Vector2{e.y, -e.x} * winding);
}
void Project(std::span<const Vector2> polygon, Vector2 axis, float& lo, float& hi) {
  lo = std::numeric_limits<float>::max();
  hi = std::numeric_limits<float>::lowest();
  for (Vector2 p : polygon) {
    const float d = Dot(p, axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}
// Tries only the edge normals of a. A gap may show only along a normal of the other polygon, so
// ConvexOverlap calls this both ways round.
bool SeparatedOnEdgesOf(std::span<const Vector2> a, std::span<const Vector2> b) {
  const float winding = Winding(a);
  for (size_t i = 0; i < a.size(); ++i) {
    const Vector2 axis = EdgeNormal(a, i, winding);
    float aLo, aHi, bLo, bHi;
    Project(a, axis, aLo, aHi);
    Project(b, axis, bLo, bHi);
    // The gap must exceed kEpsilon, so intervals 0..1 and 1..2 count as touching. A zero normal
    // projects both polygons to 0 and separates nothing.
    if (aHi < bLo - kEpsilon || bHi < aLo - kEpsilon) return true;
  }
  return false;
}
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = Dot(ab, ab);
  // Clamping keeps the nearest point on the segment: for (0, 0) to (4, 0) and the point (6, 0), t
  // is 1.5, becomes 1, and the distance is 2.
  const float t = len2 > 0 ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
  return (a + ab * t - p).magnitude();
}
}  // namespace

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float SignedArea2(std::span<const Vector2> polygon) {
  float sum = 0;
  for (size_t i = 0; i < polygon.size(); ++i) sum += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return sum;
}

bool PointInConvex(std::span<const Vector2> polygon, Vector2 p) {
  const float winding = Winding(polygon);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float len = (b - a).magnitude();
    // Signed distance from the edge line, positive inside.
    if (len > 0 && Cross(b - a, p - a) * winding / len < -kEpsilon) return false;
  }
  return true;
}

bool ConvexOverlap(std::span<const Vector2> a, std::span<const Vector2> b) {
  return !SeparatedOnEdgesOf(a, b) && !SeparatedOnEdgesOf(b, a);
}

bool CircleConvexOverlap(Vector2 center, float radius, std::span<const Vector2> polygon) {
  // The edge test alone would miss a small circle deep inside a large polygon.
  if (PointInConvex(polygon, center)) return true;
  for (size_t i = 0; i < polygon.size(); ++i)
    if (DistanceToSegment(center, polygon[i], polygon[(i + 1) % polygon.size()]) <= radius + kEpsilon) return true;
  return false;
}

// Clips the ray against each edge's half-plane (Cyrus-Beck).
std::optional<RayEntry> RayConvex(Vector2 origin, Vector2 direction, float maxDistance, std::span<const Vector2> polygon) {
  const float winding = Winding(polygon);
  // These start values cover an origin inside the polygon: no edge raises enter, so the result is
  // distance 0 with the normal against the ray.
  float enter = 0, exit = maxDistance;
  Vector2 normal = -direction;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 n = EdgeNormal(polygon, i, winding);
    const float dist = Dot(origin - polygon[i], n);  // > 0 outside this edge
    const float speed = Dot(direction, n);           // > 0 moving outwards
    if (std::fabs(speed) < 1e-9f) {
      if (dist > kEpsilon) return std::nullopt;
      continue;
    }
    // For a unit square from (0, 0), origin (-2, 0.5) and direction (1, 0), the left edge sets
    // enter to 2 and the right edge gives an exit of 3, so the hit is at 2. With maxDistance 1
    // exit stays 1 and the ray misses.
    const float t = -dist / speed;
    if (speed < 0) {
      if (t > enter) {
        enter = t;
        normal = n;
      }
    } else {
      exit = std::min(exit, t);
    }
    if (enter > exit + kEpsilon) return std::nullopt;
  }
  return RayEntry{enter, normal};
}

std::optional<RayEntry> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius) {
  const Vector2 m = origin - center;
  const float c = Dot(m, m) - radius * radius;
  if (c <= 0) return RayEntry{0, -direction};
  const float b = Dot(m, direction);
  // The origin is outside at this point, so a positive b means the ray is heading away.
  if (b > 0) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  // The smaller root is the entry point. From (-3, 0) along (1, 0) to a unit circle at the origin,
  // b is -3, c is 8, disc is 1 and t is 2.
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return RayEntry{t, Normalized(origin + direction * t - center)};
}

}  // namespace engine::geometry2d
