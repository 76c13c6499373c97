#pragma once
#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/geometry2d.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds2D {
  Vector2 center;
  Vector2 size;
  Vector2 extents() const { return size * 0.5f; }
  Vector2 min() const { return center - extents(); }
  Vector2 max() const { return center + extents(); }
  bool Contains(Vector2 p) const { return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y; }
};

// A 2D shape on an object, placed through the object's transform (position, z rotation and
// scale, the parents' included). Queries live in Physics2D; there is no simulation.
class Collider2D : public Component {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }
  // Stored for templates and game code; queries hit triggers as well.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // Enabled, on an active object: what the queries see.
  bool isQueryable() const { return isActiveAndEnabled(); }
  // World z of the object, which orders hits along the screen axis.
  float worldZ() const;

  virtual Bounds2D bounds() const = 0;
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
  // Against a convex polygon in world space.
  virtual bool OverlapConvex(std::span<const Vector2> polygon) const = 0;
  // `direction` is a unit vector.
  virtual std::optional<geometry2d::RayEntry> Ray(Vector2 origin, Vector2 direction, float maxDistance) const = 0;

 private:
  Vector2 offset_;
  bool isTrigger_ = false;
};

// A rectangle of `size` centred on `offset` in the object's local space. Rotated or unevenly
// scaled parents turn it into a parallelogram in the world, which is what the queries test.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  // Kept as templates give it; the shape stays the plain box.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius) { edgeRadius_ = radius; }

  // Corners in world space, counter-clockwise in local space.
  std::array<Vector2, 4> WorldCorners() const;

  Bounds2D bounds() const override;
  bool OverlapPoint(Vector2 worldPoint) const override;
  bool OverlapConvex(std::span<const Vector2> polygon) const override;
  std::optional<geometry2d::RayEntry> Ray(Vector2 origin, Vector2 direction, float maxDistance) const override;

 private:
  // False for a box squashed flat, which nothing can hit.
  bool HasArea(const std::array<Vector2, 4>& corners) const;
  Vector2 size_ = Vector2::one();
  float edgeRadius_ = 0;
};

// A circle of `radius` around `offset`. Under uneven scale it stays a circle, its radius scaled
// by the larger of the object's world x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  Vector2 worldCenter() const;
  float worldRadius() const;

  Bounds2D bounds() const override;
  bool OverlapPoint(Vector2 worldPoint) const override;
  bool OverlapConvex(std::span<const Vector2> polygon) const override;
  std::optional<geometry2d::RayEntry> Ray(Vector2 origin, Vector2 direction, float maxDistance) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
