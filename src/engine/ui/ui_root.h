#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;
class UIPanel;
class UIWidget;

// The top of a UI tree. Its local space is the UI space: UI units, origin at the centre of the
// screen, y up. One UI unit is one pixel of the 640 x 1136 portrait design area.
//
// Scaling rule: the design height always fills the screen height (units per pixel =
// 1136 / screen height). The world camera keeps a fixed visible height too, so one UI unit
// stays one design pixel of the table; wider screens show more room at the sides, taller ones
// show less, exactly as the table does.
class UIRoot : public Component {
 public:
  static constexpr int kDesignWidth = 640;
  static constexpr int kDesignHeight = 1136;

  // Every enabled root, oldest first.
  static const std::vector<UIRoot*>& list();
  // The screen the UI is laid out for (the render layer's Screen); Collect keeps it current.
  static void SetScreenSize(int pixelW, int pixelH);
  static Vector2 screenSize();

  // UI units per screen pixel on a screen of that height.
  static float GetPixelSizeAdjustment(int screenHeight);
  float pixelSizeAdjustment() const;
  // How much a layout made for the design width shrinks to fit `widthUnits` (1 when it fits).
  static float DesignWidthFit(float widthUnits);
  // The visible area in UI units (width, height).
  Vector2 activeSize() const;

  // UI space (root local, y up) to screen pixels (origin top left, y down) and back.
  Vector2 UIToScreen(Vector2 ui) const;
  Vector2 ScreenToUI(Vector2 pixel) const;
  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 pixel) const;

  // Adds every visible widget under this root to the list, in draw order, clipped, in pixels.
  void Collect(DrawList& list, int pixelW, int pixelH);
  // All roots at once, their panels sorted together.
  static void CollectAll(DrawList& list, int pixelW, int pixelH);
  // Draws every root after the world, each frame; answers the render system's producer id.
  static int InstallLayerProducer();

  // The root above an object, or the first root when it has none.
  static UIRoot* Find(GameObject* go);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
