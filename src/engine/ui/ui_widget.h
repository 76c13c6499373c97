#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/render/draw_list.h"

namespace engine {

class Texture;
class UIPanel;

// Triangles a widget draws, in its local UI space (y up); runs of one texture.
struct UIGeometry {
  struct Batch {
    const Texture* texture = nullptr;
    std::vector<Vertex> triangles;
  };
  std::vector<Batch> batches;
  // Moves each quad onto whole screen pixels when drawn upright (crisp text).
  bool snapToPixels = false;

  // Corners bottom left, top left, top right, bottom right.
  void AddQuad(const Texture* texture, const Vertex (&corners)[4]);
  void AddQuad(const Texture* texture, Rect pos, Rect uv, Color color);
  void Clear() {
    batches.clear();
    snapToPixels = false;
  }
  size_t vertexCount() const;
};

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One edge anchored to a point between the target's two matching edges plus an offset.
struct UIAnchor {
  Ref<GameObject> target;  // a widget, a panel, or a root (the screen)
  float relative = 0;      // 0 = target's left or bottom edge, 1 = right or top
  float absolute = 0;      // UI units added
  // Templates name the target from the widget: ".." (the parent, also when empty), "../bg",
  // "root" (the UI root: the screen); resolved when the anchors are first applied.
  std::string targetPath;
  bool fromTemplate = false;
};

enum class UIAnchorUpdate { OnEnable, OnUpdate, OnStart };

// Something drawn by the UI: a rectangle of width x height around its pivot with a colour.
// Alpha multiplies down through parent widgets and the panel.
class UIWidget : public Component, public TweenColorTarget, public TweenSizeTarget {
 public:
  UIWidget();

  int depth = 0;
  Color color = Color::white();
  UIPivot pivot = UIPivot::Center;
  // A collider on the widget's rectangle: touches can hit it.
  bool hasCollider = false;

  UIAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
  UIAnchorUpdate updateAnchors = UIAnchorUpdate::OnUpdate;

  int width() const { return width_; }
  int height() const { return height_; }
  virtual void SetDimensions(int w, int h);
  void SetWidth(int w) { SetDimensions(w, height_); }
  void SetHeight(int h) { SetDimensions(width_, h); }
  Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Own alpha times the parent widgets' and the panel's.
  float finalAlpha() const;
  // The colour drawn: colour with the final alpha.
  Color finalColor() const;

  // Colour, fade and size tweens (Tweens::DOColor, DOFade, DOSize) drive these.
  Color TweenColor() const override { return color; }
  void SetTweenColor(Color c) override { color = c; }
  Vector2 TweenSize() const override { return localSize(); }
  void SetTweenSize(Vector2 size) override;

  // Pivot as a fraction of the size: (0, 0) bottom left, (1, 1) top right.
  Vector2 pivotOffset() const;
  // The rectangle in local space.
  Rect localRect() const;
  // World corners: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;

  // Anchors every edge with a target; relative 0/1 edges and the given offsets.
  void SetAnchor(GameObject* target, float left, float bottom, float right, float top);
  void SetAnchor(GameObject* target);  // keeps the current offsets from the target's edges
  bool isAnchored() const;
  // Applies the anchors now.
  void ResetAndUpdateAnchors();

  // The panel that draws this widget: the nearest one above.
  UIPanel* panel() const;
  // Re-finding the panel happens on every draw; kept for callers that re-parent.
  void ParentHasChanged() {}
  void MarkAsChanged() {}

  // Builds the geometry in local space and answers it; empty when nothing shows.
  virtual void OnFill(UIGeometry& geometry);
  uint64_t creationIndex() const { return creation_; }

  // The sort key this widget drew with in the last frame (-1 before it was first drawn). Keys
  // of neighbouring widgets lie kSortKeyStep apart.
  static constexpr int64_t kSortKeyStep = 4;
  int64_t drawSortKey() const { return drawSortKey_; }
  void SetDrawSortKey(int64_t key) { drawSortKey_ = key; }  // the root, while drawing

  // Drawn already clipped by this widget's panel? Widgets with a look override OnFill.
  virtual bool drawsSomething() const { return false; }
  // How the widget's pixels meet what lies below; images may draw additively.
  virtual BlendMode blendMode() const { return BlendMode::Alpha; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  // Edges in the parent's space: left, bottom, right, top.
  virtual void OnAnchorsApplied() {}

  int width_ = 100, height_ = 100;

 private:
  uint64_t creation_;
  int64_t drawSortKey_ = -1;
};

// A pivot as a fraction of a size: (0, 0) bottom left, (1, 1) top right.
Vector2 PivotOffset(UIPivot pivot);

// Widget draw order within one panel: depth, then creation.
bool WidgetDrawsBefore(const UIWidget& a, const UIWidget& b);

// The edges of an anchor target in world space (bottom left, top left, top right, bottom right):
// a widget's rectangle, a clipping panel's region, or the screen for anything else.
std::array<Vector3, 4> AnchorTargetCorners(GameObject* target);

}  // namespace engine
