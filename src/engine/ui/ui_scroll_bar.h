#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

class UIWidget;

// A thumb (foreground widget) that slides along a track (background widget). The value runs
// 0..1 from the left, or from the top for a vertical bar; barSize is the thumb's share of the track.
class UIScrollBar : public Component, public UIEventHandler {
 public:
  enum class Direction { Horizontal, Vertical };

  Direction direction = Direction::Vertical;
  Ref<UIWidget> foregroundWidget, backgroundWidget;
  float barSize = 1;
  // Told after every change of the value.
  std::vector<std::function<void()>> onChange;

  float value() const { return value_; }
  void SetValue(float v, bool notify = true);
  // Places the thumb for the current value and size.
  void ForceUpdate();

  // Dragging the thumb moves the value.
  void OnDrag(Vector2 delta) override;

 protected:
  void Start() override { ForceUpdate(); }

 private:
  float value_ = 0;
};

}  // namespace engine
