/*
 * Answers point, box and ray queries by testing the colliders of the current world one after
 * another. Queryable collects the candidates that pass the layer mask, along with their depth and
 * tree position; each query then keeps those it meets and sorts them. The single-result versions
 * run the full query and take its first entry, so they agree with the ordered lists.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"

namespace engine {
namespace {

struct Candidate {
  Collider2D* collider;
  int treeOrder;  // position in a depth-first walk of the scene
  float z;
};

std::vector<Candidate> Queryable(int layerMask) {
  std::vector<Candidate> out;
  World* world = World::current();
  // With no current world the queries find nothing rather than fail.
  if (!world) return out;
  int order = 0;
  for (GameObject* root : world->AllRoots())
    root->Visit(false, [&](GameObject& go) {
      // Counted before the layer test, so the order reflects the walk and not the mask. Colliders
      // on one object share a number, and the stable sorts keep them in component order.
      ++order;
      if (!Physics2D::InLayerMask(go.layer(), layerMask)) return true;
      for (Collider2D* c : go.GetComponents<Collider2D>())
        if (c->isQueryable()) out.push_back({c, order, c->worldZ()});
      return true;
    });
  return out;
}

bool Topmost(const Candidate& a, const Candidate& b) {
  if (a.z != b.z) return a.z < b.z;
  return a.treeOrder > b.treeOrder;
}

// Keeps the candidate beside the public result, because RaycastHit2D carries neither the z nor the
// tree order that SortHits needs for ties.
struct Hit {
  Candidate at;
  RaycastHit2D hit;
};

void SortHits(std::vector<Hit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Only exactly equal distances count as a tie; any other difference decides before depth does.
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return Topmost(a.at, b.at);
  });
}

std::vector<RaycastHit2D> Unwrap(const std::vector<Hit>& hits) {
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.hit);
  return out;
}

template <class Pred>
std::vector<Collider2D*> OverlapAll(int layerMask, Pred overlaps) {
  auto candidates = Queryable(layerMask);
  std::erase_if(candidates, [&](const Candidate& c) { return !overlaps(*c.collider); });
  std::stable_sort(candidates.begin(), candidates.end(), Topmost);
  std::vector<Collider2D*> out;
  out.reserve(candidates.size());
  for (auto& c : candidates) out.push_back(c.collider);
  return out;
}

std::array<Vector2, 4> BoxPolygon(Vector2 center, Vector2 size, float angle) {
  const float rad = angle * Mathf::Deg2Rad;
  // ay is ax turned by a quarter counter-clockwise. With angle 90 and size (4, 2), hx is about (0,
  // 2) and hy about (-1, 0), so the box stands 4 high and 2 wide.
  const Vector2 ax{std::cos(rad), std::sin(rad)}, ay{-ax.y, ax.x};
  const Vector2 hx = ax * (size.x * 0.5f), hy = ay * (size.y * 0.5f);
  return {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics2D::InLayerMask(int layer, int layerMask) {
  // Handled first so that a layer outside 0..31 also passes with AllLayers. For other masks the
  // range test must precede the shift, which is undefined for such layers; mask 5 admits layers 0
  // and 2.
  if (layerMask == AllLayers) return true;
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return OverlapAll(layerMask, [&](const Collider2D& c) { return c.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
  const auto box = BoxPolygon(center, size, angle);
  // A box with no area still meets what it touches, as a segment or a point does.
  return OverlapAll(layerMask, [&](const Collider2D& c) { return c.OverlapConvex(box); });
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
  auto all = OverlapBoxAll(center, size, angle, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<Hit> hits;
  const float length = direction.magnitude();
  // A negative or NaN distance also becomes a point query.
  const bool pointQuery = length <= 0 || distance <= 0 || std::isnan(distance);
  // The length of direction does not stretch the ray: (3, 4) becomes (0.6, 0.8), and distance is
  // measured in world units. The point query branch avoids dividing by zero.
  const Vector2 unit = pointQuery ? Vector2{} : direction / length;
  for (const Candidate& c : Queryable(layerMask)) {
    if (pointQuery) {
      if (c.collider->OverlapPoint(origin)) hits.push_back({c, {c.collider, origin, 0, {}}});
      continue;
    }
    if (auto entry = c.collider->Ray(origin, unit, distance))
      hits.push_back({c, {c.collider, origin + unit * entry->distance, entry->distance, entry->normal}});
  }
  SortHits(hits);
  return Unwrap(hits);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance,
                                                           int layerMask) {
  std::vector<Hit> hits;
  const float length = direction.magnitude();
  // Unlike RaycastAll, a zero direction gives no hits here.
  if (length <= 0) return {};
  const Vector3 unit = direction / length;
  for (const Candidate& c : Queryable(layerMask)) {
    // A ray parallel to the collider planes would divide by almost zero below.
    if (std::fabs(unit.z) < 1e-9f) continue;
    // Distance to the collider's plane: from z -10 along (0, 0, 1), a collider at z 5 is reached
    // at t 15. The 2D point test is then made where the ray crosses that plane.
    const float t = (c.z - origin.z) / unit.z;
    if (t < 0 || t > distance) continue;
    const Vector2 at = (origin + unit * t).xy();
    if (c.collider->OverlapPoint(at)) hits.push_back({c, {c.collider, at, t, {}}});
  }
  SortHits(hits);
  return Unwrap(hits);
}

RaycastHit2D Physics2D::GetRayIntersection(Vector3 origin, Vector3 direction, float distance, int layerMask) {
  auto all = GetRayIntersectionAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
