/*
 * Changes one coordinate of a transform's position, local position or local scale and writes the
 * other two back as read. The single-axis setters go through With, which takes the getter and
 * setter as member pointers, so each call is one read and one write of a full vector. The
 * three-value setters write directly without reading. Nothing is kept between calls, and the
 * transform pointer must not be null.
 */
#pragma once
#include <string_view>

#include "engine/core/transform.h"

namespace cardstead {

// Placement setters that change some coordinates and keep the others.
class TransformExtension {
 public:
  // Axis 0 picks x: a transform at (1, 2, 3) given 5 goes to (5, 2, 3).
  static void SetPositionX(engine::Transform* t, float newX) { With(t, &engine::Transform::position, &engine::Transform::SetPosition, 0, newX); }
  static void SetPositionY(engine::Transform* t, float newY) { With(t, &engine::Transform::position, &engine::Transform::SetPosition, 1, newY); }
  static void SetPositionZ(engine::Transform* t, float newZ) { With(t, &engine::Transform::position, &engine::Transform::SetPosition, 2, newZ); }
  static void SetPosition(engine::Transform* t, float newX, float newY, float newZ) { t->SetPosition({newX, newY, newZ}); }

  static void SetLocalPositionX(engine::Transform* t, float newX) { With(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, 0, newX); }
  static void SetLocalPositionY(engine::Transform* t, float newY) { With(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, 1, newY); }
  static void SetLocalPositionZ(engine::Transform* t, float newZ) { With(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, 2, newZ); }
  static void SetLocalPosition(engine::Transform* t, float newX, float newY, float newZ) { t->SetLocalPosition({newX, newY, newZ}); }

  static void SetLocalScaleX(engine::Transform* t, float newX) { With(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, 0, newX); }
  static void SetLocalScaleY(engine::Transform* t, float newY) { With(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, 1, newY); }
  static void SetLocalScaleZ(engine::Transform* t, float newZ) { With(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, 2, newZ); }
  static void SetLocalScale(engine::Transform* t, float newX, float newY, float newZ) { t->SetLocalScale({newX, newY, newZ}); }

  // Local position 0, no rotation, scale 1.
  static void Reset(engine::Transform* t) {
    // Writes local values only, so the parent's own placement still applies to the object.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale(engine::Vector3::one());
  }
  // A child found by name or slash path.
  static bool HasChild(const engine::Transform* t, std::string_view name) { return t->Find(name) != nullptr; }

 private:
  // The getter and setter must belong to the same property, or two coordinates of one would be
  // written into the other. Axis 0 is x, 1 is y, and any other number falls to z.
  static void With(engine::Transform* t, engine::Vector3 (engine::Transform::*get)() const,
                   void (engine::Transform::*set)(engine::Vector3), int axis, float value) {
    // A copy, so the transform sees no change until the setter is called with the finished vector.
    engine::Vector3 v = (t->*get)();
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    (t->*set)(v);
  }
};

}  // namespace cardstead
