#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// A horizontal value from 0 to 1 set by dragging along the track: the fill sprite grows from the
// left and the thumb rides its end. Tells every change and, apart, the end of a drag. Parts not
// set take the object's own widget and its children "fill" and "thumb".
class UISlider : public engine::Component, public engine::UIEventHandler {
 public:
  engine::Ref<engine::UIWidget> backgroundWidget;  // the track; its width is the travel
  engine::Ref<engine::UISprite> foregroundWidget;  // a horizontally filled sprite over the track
  engine::Ref<engine::GameObject> thumb;
  std::vector<std::function<void()>> onChange;
  std::vector<std::function<void()>> onDragFinished;

  float value() const { return value_; }
  void SetValue(float v, bool notify = true);
  void ForceUpdate();

  void OnDrag(engine::Vector2 delta) override;
  void OnDragEnd() override;

 protected:
  void Awake() override;
  void Start() override { ForceUpdate(); }

 private:
  static void Tell(const std::vector<std::function<void()>>& listeners);
  float value_ = 0;
};

}  // namespace cardstead
