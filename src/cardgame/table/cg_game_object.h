#pragma once
#include <memory>
#include <vector>

#include "cardgame/table/cg_object.h"

namespace cardstead {

// A node of the card tree: a card or a pile. Links change only through attach and detach, which
// keep the engine's transform hierarchy in step.
class CGGameObject : public CGObject {
 public:
  static constexpr int ADD_ORDER_DEPTH = 1;
  // Where a card lies on a face-down card beneath it.
  static constexpr Vector3 CARD_BACK_MARGIN{0, -15, 0};

  CGGameObject() { childList.reserve(1); }

  int objectId() const { return _objectId; }
  void SetObjectID(int id) { _objectId = id; }
  CGGameObject* parent() const { return _parent.get(); }
  // Setting the parent keeps the previous one when the two differ.
  void SetParentLink(CGGameObject* p);
  CGGameObject* parentPrev() const { return _parentPrev.get(); }
  int orderDepth() const { return _orderDepth; }
  const std::vector<engine::Ref<CGGameObject>>& children() const { return childList; }

  CGGameObject* root();
  bool isRoot() const { return !_parent; }
  bool isParent() const { return static_cast<bool>(_parent); }
  int childCount() const { return static_cast<int>(childList.size()); }
  CGGameObject* GetChildFirst() const;
  CGGameObject* GetChildLast() const;
  CGGameObject* GetChild(int index) const;
  int GetChildIndex(const CGGameObject* node) const;

  virtual void SetParent(CGGameObject* newParent, bool applyDepth, bool relayDepth);
  virtual void AddChild(CGGameObject* child, bool applyDepth, bool relayDepth);
  virtual void AddChildIndex(int index, CGGameObject* child, bool applyDepth, bool relayDepth);
  virtual void RemoveChild(CGGameObject* child);
  void RemoveChild(int index);
  void RemoveChildAll();

  virtual void SetOrderDepth(int depth, bool relay);
  virtual void SetOrderDepthChild(bool relay);
  void SetOrderDepthChildList(int depth);

  void GetChildTreeAll(std::vector<CGGameObject*>& list) const;
  // None (an empty optional list) when the node has no children.
  std::vector<CGGameObject*> GetChildTreeListAll() const;
  int GetChildTreeCount() const;
  CGGameObject* GetChildTail() const;

  virtual Vector3 GetChildMargin() { return {}; }
  static Vector3 GetChildCountMargin(int n);
  // Table nodes under this node's collider (or its point), this node left out.
  static std::vector<CGGameObject*> GetHitObject(CGGameObject* node);

  void TransChildLocalMove(Vector3 target, float t, std::function<void(CGGameObject*)> callback = {});

 protected:
  int _objectId = 0;
  engine::Ref<CGGameObject> _parent;
  engine::Ref<CGGameObject> _parentPrev;
  std::vector<engine::Ref<CGGameObject>> childList;
  int _orderDepth = 0;
};

}  // namespace cardstead
