/*
 * Keeps the object hierarchy and works out world placement from local position, rotation and
 * scale. Setters store local values and mark the transform and its descendants dirty; world()
 * recomputes on demand, parents first, and caches the result. The world-space getters and setters
 * go through that cache, so any change to local values has to call MarkDirty.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Walks down one name per path part, taking the first child that matches and never trying a later
// one of the same name. Empty parts are skipped, so "a//b" equals "a/b"; a path with no names
// gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->owner_->name() == part) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->RootIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return owner_->SetRootIndex(index);
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // The index is clamped after the removal, so it is the final position: moving A to 2 in A, B, C
  // leaves B, C, then appends A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  parent_->owner_->StampStructure();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalEulerAngles(Vector3 e) {
  localEuler_ = e;
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::ResetLocal() {
  localPosition_ = {};
  localEuler_ = {};
  localScale_ = Vector3::one();
  MarkDirty();
}

// Only the z angle turns the matrix; x and y are stored but have no effect here. With z 90 and
// scale (2, 3), a is 0, b is -3, c is 2 and d is 0.
Transform::Affine Transform::Local() const {
  const float rad = localEuler_.z * Mathf::Deg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = -sn * localScale_.y;
  m.c = sn * localScale_.x;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.z = localPosition_.z;
  m.sz = localScale_.z;
  m.rotation = localEuler_.z;
  return m;
}

const Transform::Affine& Transform::world() const {
  if (!dirty_) return world_;
  const Affine local = Local();
  if (!parent_) {
    world_ = local;
  } else {
    // Asking the parent first cleans the whole chain above, which is what MarkDirty relies on to
    // stop early. With a parent at x 10 and scale 2, a child at local x 3 lands at 2 * 3 + 10 =
    // 16.
    const Affine& p = parent_->world();
    world_.a = p.a * local.a + p.b * local.c;
    world_.b = p.a * local.b + p.b * local.d;
    world_.c = p.c * local.a + p.d * local.c;
    world_.d = p.c * local.b + p.d * local.d;
    world_.tx = p.a * local.tx + p.b * local.ty + p.tx;
    world_.ty = p.c * local.tx + p.d * local.ty + p.ty;
    world_.z = p.z + local.z * p.sz;
    world_.sz = p.sz * local.sz;
    world_.rotation = p.rotation + local.rotation;
  }
  dirty_ = false;
  return world_;
}

// A clean transform always has a clean parent chain, so marking can stop at a dirty one.
void Transform::MarkDirty() {
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

Vector3 Transform::Affine::Invert(Vector3 p) const {
  const float det = a * d - b * c;
  const float x = p.x - tx, y = p.y - ty;
  // A flattened matrix has no inverse, so x and y come out as 0 instead of dividing by zero; z
  // does the same for a zero sz.
  const float inv = det != 0 ? 1.0f / det : 0.0f;
  return {(d * x - b * y) * inv, (-c * x + a * y) * inv, sz != 0 ? (p.z - z) / sz : 0.0f};
}

Vector3 Transform::position() const {
  const Affine& w = world();
  return {w.tx, w.ty, w.z};
}

void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->world().Invert(p) : p);
}

Vector3 Transform::eulerAngles() const { return {localEuler_.x, localEuler_.y, world().rotation}; }

void Transform::SetEulerAngles(Vector3 e) {
  // World rotation is a plain sum of z angles, so the parent's share is subtracted: 90 under a
  // parent at 30 stores 60.
  const float parentRotation = parent_ ? parent_->world().rotation : 0.0f;
  SetLocalEulerAngles({e.x, e.y, e.z - parentRotation});
}

Vector3 Transform::lossyScale() const {
  const Affine& w = world();
  const float sx = std::sqrt(w.a * w.a + w.c * w.c);
  const float sy = std::sqrt(w.b * w.b + w.d * w.d);
  const float det = w.a * w.d - w.b * w.c;
  // The lengths lose the sign, so a mirrored matrix is reported as a negative y whichever axis was
  // flipped: a scale of (-2, 3) reads back as (2, -3).
  return {sx, det < 0 ? -sy : sy, w.sz};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return world().Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return world().Invert(p); }

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // The old parent is stamped while the pointer still leads to it.
  parent_->owner_->StampStructure();
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->Reparent(parent ? parent->owner_ : nullptr, worldPositionStays);
}

}  // namespace engine
