#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A clip region in the panel's local space: centre and size, UI units.
struct UIClipRegion {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const UIClipRegion&) const = default;
};

enum class UIClipping { None, SoftClip, ConstrainButDontClip };

// A group of widgets drawn together. Every widget belongs to the nearest panel above it.
// Panels draw by depth, then sorting order, then creation; the widgets of a panel by their
// own depth, so a panel's widgets never mix with another panel's.
class UIPanel : public Component {
 public:
  UIPanel();

  int depth = 0;
  int sortingOrder = 0;
  float alpha = 1;
  UIClipping clipping = UIClipping::None;
  UIClipRegion baseClipRegion;
  Vector2 clipSoftness;  // width of the alpha falloff inside each edge, UI units
  Vector2 clipOffset;    // moves the clip region against the panel's position (scrolling)

  // Told whenever the clip offset moves (scroll views and springs move it).
  std::function<void(UIPanel&)> onClipMove;

  // Alpha times the parent panels' alpha.
  float finalAlpha() const;
  UIPanel* parentPanel() const;
  bool clips() const { return clipping == UIClipping::SoftClip; }
  // The clip region with the offset applied; without clipping, the whole screen around the
  // panel, in the panel's local space.
  UIClipRegion finalClipRegion() const;
  // Corners of the final clip region in world space: bottom left, top left, top right, bottom right.
  std::vector<Vector3> worldCorners() const;
  void SetClipOffset(Vector2 offset);
  // A world point inside the clip region (always true without clipping).
  bool IsVisible(Vector3 world) const;

  // Geometry is rebuilt every frame; kept so callers can say that something changed.
  void SetDirty() { dirty_ = true; }
  // Widgets find their panel when drawn; re-parenting needs no further call.
  static void ParentChanged(GameObject*) {}

  // Draw order among panels.
  uint64_t creationIndex() const { return creation_; }
  static const std::vector<UIPanel*>& list();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t creation_;
  bool dirty_ = true;
};

// Draw order of two panels: depth, then sorting order, then creation.
bool PanelDrawsBefore(const UIPanel& a, const UIPanel& b);

}  // namespace engine
