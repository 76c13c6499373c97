#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

class UIPanel;
class UIScrollBar;

// Moves a panel by `delta` while its clip region stays put on screen: the content scrolls.
void MovePanelContent(UIPanel& panel, Vector3 delta);

// Content bounds in a panel's local space.
struct UIBounds {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty = true;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};

// Scrolls the content of the clipping panel on the same object: dragging, momentum with
// deceleration, springing back inside the bounds, drag amounts and scroll bars.
class UIScrollView : public Component, public UIEventHandler {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Vertical;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  float deceleration = 9;     // momentum decays by e^(-deceleration t)
  float springStrength = 13;  // springing back into the bounds
  Ref<UIScrollBar> horizontalScrollBar, verticalScrollBar;

  std::function<void()> onDragStarted, onDragFinished, onMomentumMove, onStoppedMoving;

  UIPanel* panel() const;
  bool canMoveHorizontally() const { return movement != Movement::Vertical; }
  bool canMoveVertically() const { return movement != Movement::Horizontal; }
  // The union of the content's widgets, panel space.
  UIBounds bounds() const;
  // Bounds are measured on demand; kept for callers that moved content.
  void InvalidateBounds() {}
  // The view: the clip region inside its soft edges, panel space.
  UIBounds viewBounds() const;
  // How far the panel must move to bring the content back inside the view (zero when inside).
  Vector3 CalculateConstrainOffset() const;
  // Brings the content inside, at once or with a spring; false when it already was.
  bool RestrictWithinBounds(bool instant);

  void MoveRelative(Vector3 delta);
  void MoveAbsolute(Vector3 worldDelta);
  // 0..1 per axis: 0 shows the left or top end of the content, 1 the right or bottom end.
  void SetDragAmount(float x, float y, bool updateScrollbars = true);
  Vector2 dragAmount() const;
  // Back to the start (left, top) with no momentum.
  void ResetPosition();
  void UpdateScrollbars();
  void StopMomentum() { velocity_ = {}; }

  // Touch input, from the event system or a UIDragScrollView on the content.
  void Press(bool pressed);
  void Drag(Vector2 delta);
  bool isDragging() const { return dragging_; }
  Vector2 velocity() const { return velocity_; }

  void OnPress(bool pressed) override { Press(pressed); }
  void OnDrag(Vector2 delta) override { Drag(delta); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool shouldMove() const;
  void OnScrollBarChanged();
  Vector2 velocity_;
  bool pressed_ = false, dragging_ = false, moving_ = false, syncingBars_ = false;
  Ref<UIScrollBar> hookedH_, hookedV_;
};

// Forwards touches on content (list items with colliders) to the scroll view above.
class UIDragScrollView : public Component, public UIEventHandler {
 public:
  Ref<UIScrollView> scrollView;
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;

 private:
  UIScrollView* Find();
};

// Springs an object (a scrolled panel moves its content) towards a local position.
class SpringPanel : public Component {
 public:
  Vector3 target;
  float strength = 10;
  std::function<void()> onFinished;

  // Starts (or retargets) the spring on the object; it switches itself off on arrival.
  static SpringPanel* Begin(GameObject* go, Vector3 localTarget, float strength);
  // Jumps to the end at once.
  void Finish();

 protected:
  void Update() override;

 private:
  void MoveTo(Vector3 local);
};

}  // namespace engine
