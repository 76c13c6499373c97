#pragma once
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

// What a component on a touchable object implements to hear about touches on it.
class UIEventHandler {
 public:
  virtual ~UIEventHandler() = default;
  virtual void OnPress(bool /*pressed*/) {}
  // Pressed and released on this object without dragging past the threshold.
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  // UI units, y up.
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
  virtual void OnHover(bool /*over*/) {}
  // A wheel or two-finger scroll over this object, in steps (positive away from the player).
  virtual void OnScroll(float /*delta*/) {}
};

// Turns the frame's touches into press, click and drag events on the touchable object under
// each finger. Touchable: a 2D collider on the object, or a widget with `hasCollider`. Among
// several under a finger the one drawn on top wins: highest panel (depth, sorting order), then
// highest widget depth. Inactive objects, disabled colliders and points clipped away by a
// panel never hit.
class UIEventSystem : public Component {
 public:
  bool usePhysicsColliders = true;
  bool useWidgetRects = true;
  float dragThreshold = 10;  // screen pixels before a press becomes a drag

  static UIEventSystem* current();

  // The touchable object under a screen point, or null.
  GameObject* Raycast(Vector2 screenPoint) const;
  // Under the latest touch; pressed by the first finger down, if any.
  GameObject* hoveredObject() const { return hovered_.get(); }
  GameObject* pressedObject() const;
  bool isDragging() const;

  // The touch being dispatched, for handlers that need its position.
  struct CurrentTouch {
    int fingerId = 0;
    Vector2 position;    // screen pixels
    Vector2 totalDelta;  // screen pixels since the press
    bool dragStarted = false;
  };
  static const CurrentTouch& currentTouch();

  // Dispatches one frame of touches; Update feeds it Input::touches().
  void ProcessTouches(const std::vector<Touch>& touches);
  // Sends a scroll to the touchable object under a screen point; false when nothing is there.
  bool ProcessScroll(Vector2 screenPoint, float delta);

  // Calls `f` on every enabled handler component of the object.
  template <class F>
  static void Notify(GameObject* go, F&& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Finger {
    Ref<GameObject> pressed;
    Vector2 start, last;
    bool dragStarted = false;
  };
  void SetHovered(GameObject* go);
  std::map<int, Finger> fingers_;
  Ref<GameObject> hovered_;
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class F>
void UIEventSystem::Notify(GameObject* go, F&& f) {
  if (!go) return;
  std::vector<Ref<Component>> handlers;
  for (auto& c : go->components())
    if (dynamic_cast<UIEventHandler*>(c.get())) handlers.emplace_back(c.get());
  for (auto& h : handlers)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<UIEventHandler*>(c));
}
}  // namespace engine
