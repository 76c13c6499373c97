/*
 * Keeps the tree that cards and panels are linked in: each node has one parent link and an ordered
 * child list, and a stack of cards is a chain of first children. Adding goes through
 * AddChildIndex, which sets both links and the engine transform, while removal changes the links
 * alone. Order depths are handed down the same tree, either by level or by position among
 * siblings. The remaining methods walk the tree, find overlapping objects or move a chain.
 */
#include "cardgame/table/cg_game_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics2d.h"

namespace cardstead {

void CGGameObject::SetParentLink(CGGameObject* p) {
  // Setting the same parent twice leaves the remembered previous parent as it was.
  if (_parent.get() != p) _parentPrev = _parent;
  _parent = p;
}

CGGameObject* CGGameObject::root() {
  CGGameObject* node = this;
  while (CGGameObject* up = node->parent()) node = up;
  return node;
}

CGGameObject* CGGameObject::GetChildFirst() const { return childList.empty() ? nullptr : childList.front().get(); }
CGGameObject* CGGameObject::GetChildLast() const { return childList.empty() ? nullptr : childList.back().get(); }

CGGameObject* CGGameObject::GetChild(int index) const {
  return index >= 0 && index < childCount() ? childList[static_cast<size_t>(index)].get() : nullptr;
}

int CGGameObject::GetChildIndex(const CGGameObject* node) const {
  for (size_t i = 0; i < childList.size(); ++i)
    if (childList[i].get() == node) return static_cast<int>(i);
  return -1;
}

void CGGameObject::SetParent(CGGameObject* newParent, bool applyDepth, bool relayDepth) {
  if (newParent) {
    newParent->AddChild(this, applyDepth, relayDepth);
    return;
  }
  if (CGGameObject* p = parent()) p->RemoveChild(this);
  SetParentLink(nullptr);
  if (applyDepth) SetOrderDepth(1, relayDepth);
}

void CGGameObject::AddChild(CGGameObject* child, bool applyDepth, bool relayDepth) {
  AddChildIndex(childCount(), child, applyDepth, relayDepth);
}

void CGGameObject::AddChildIndex(int index, CGGameObject* child, bool applyDepth, bool relayDepth) {
  if (!child || child == this) return;
  CGGameObject* old = child->parent();
  if (old) old->RemoveChild(child);
  child->SetParentLink(this);
  // RemoveChild has already cleared the link, so SetParentLink above recorded null as the previous
  // parent; the real one is put back here.
  child->_parentPrev = old;
  child->Component::transform().SetParent(&Component::transform(), true);
  // Clamped after the removal. Adding a child again to its own parent of three asks for index 3,
  // but only two are left, so it goes in at 2, the end.
  const int at = std::clamp(index, 0, childCount());
  childList.insert(childList.begin() + at, engine::Ref<CGGameObject>(child));
  if (applyDepth) child->SetOrderDepth(_orderDepth + ADD_ORDER_DEPTH, relayDepth);
}

void CGGameObject::RemoveChild(CGGameObject* child) {
  if (!child) return;
  if (child->parent() == this) child->SetParentLink(nullptr);
  // Expired references are swept out along with the child.
  std::erase_if(childList, [child](const engine::Ref<CGGameObject>& c) { return c.get() == child || !c; });
}

void CGGameObject::RemoveChild(int index) {
  if (CGGameObject* child = GetChild(index)) RemoveChild(child);
}

void CGGameObject::RemoveChildAll() {
  // Each pass drops at least the last entry, expired or not, so the loop ends.
  while (!childList.empty()) {
    CGGameObject* last = childList.back().get();
    if (last)
      RemoveChild(last);
    else
      childList.pop_back();
  }
}

void CGGameObject::SetOrderDepth(int depth, bool relay) {
  _orderDepth = depth;
  if (relay) SetOrderDepthChild(true);
}

void CGGameObject::SetOrderDepthChild(bool relay) {
  // Goes over a copy, so the loop holds even if the list changes on the way. Siblings share one
  // depth here.
  for (const auto& c : std::vector<engine::Ref<CGGameObject>>(childList))
    if (CGGameObject* child = c.get()) child->SetOrderDepth(_orderDepth + ADD_ORDER_DEPTH, relay);
}

void CGGameObject::SetOrderDepthChildList(int depth) {
  SetOrderDepth(depth, false);
  // Siblings get rising depths instead: a parent at 5 gives its children 6, 7 and 8. Deeper levels
  // keep theirs.
  for (size_t i = 0; i < childList.size(); ++i)
    if (CGGameObject* child = childList[i].get()) child->SetOrderDepth(depth + static_cast<int>(i) + 1, false);
}

void CGGameObject::GetChildTreeAll(std::vector<CGGameObject*>& list) const {
  if (childList.empty()) return;
  // Direct children come first, then the subtree of each in turn. For children B and C, with D
  // under B, the order is B, C, D; a plain chain comes out from parent to child.
  for (const auto& c : childList)
    if (c) list.push_back(c.get());
  for (const auto& c : childList)
    if (c) c->GetChildTreeAll(list);
}

std::vector<CGGameObject*> CGGameObject::GetChildTreeListAll() const {
  std::vector<CGGameObject*> list;
  GetChildTreeAll(list);
  return list;
}

int CGGameObject::GetChildTreeCount() const {
  int n = 0;
  // Follows first children only, so the result is the length of the chain below this node, without
  // the node itself and without side branches.
  for (const CGGameObject* node = GetChildFirst(); node; node = node->GetChildFirst()) ++n;
  return n;
}

CGGameObject* CGGameObject::GetChildTail() const {
  // Starts from the last direct child and then follows first children. Null means that there are
  // no children, so callers fall back to the panel.
  CGGameObject* tail = GetChildLast();
  if (!tail) return nullptr;
  while (CGGameObject* next = tail->GetChildFirst()) tail = next;
  return tail;
}

CGObject::Vector3 CGGameObject::GetChildCountMargin(int n) {
  float y = -50;
  // Longer columns are packed closer. Integer division makes the step change every second card: 15
  // and 16 give -48, 17 gives -46 and 24 gives -40. Below 15 it stays at -50.
  if (n >= 28) y = -36;
  else if (n >= 25) y = -38;
  else if (n >= 15) y = -48 + 2 * static_cast<float>((n - 15) / 2);
  return {0, y, 0};
}

std::vector<CGGameObject*> CGGameObject::GetHitObject(CGGameObject* node) {
  std::vector<CGGameObject*> out;
  if (!node) return out;
  std::vector<engine::Collider2D*> hits;
  if (auto* box = node->GetComponent<engine::BoxCollider2D>()) {
    const engine::Bounds2D b = box->bounds();
    hits = engine::Physics2D::OverlapBoxAll(b.center, b.size, box->edgeRadius());
  } else {
    // Without a box collider only the point at the node's position is tested.
    const Vector3 p = node->position();
    hits = engine::Physics2D::OverlapPointAll({p.x, p.y});
  }
  for (engine::Collider2D* hit : hits) {
    if (!hit) continue;
    auto* other = hit->GetComponent<CGGameObject>();
    if (other && other != node) out.push_back(other);
  }
  return out;
}

void CGGameObject::TransChildLocalMove(Vector3 target, float t, std::function<void(CGGameObject*)> callback) {
  const std::vector<CGGameObject*> chain = GetChildTreeListAll();
  if (chain.empty()) {
    if (callback) callback(this);
    return;
  }
  for (size_t i = 0; i < chain.size(); ++i) {
    // Each node gets the same local target, measured from its own parent, so a chain spreads
    // evenly. Only the last tween carries the callback, which therefore runs once.
    engine::Tween move = engine::Tweens::DOLocalMove(chain[i]->Component::transform(), target, t).SetEase(engine::Ease::OutQuad);
    if (i + 1 == chain.size() && callback) move.OnComplete(WhileAlive(this, callback));
  }
}

}  // namespace cardstead
