/*
 * Holds one value from 0 to 1 and shows it through the fill sprite and the thumb. A drag becomes a
 * share of the track's width and passes through SetValue, which redraws before it tells the
 * listeners.
 */
#include "lobby/setting/ui_slider.h"

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace cardstead {

void UISlider::Tell(const std::vector<std::function<void()>>& listeners) {
  const auto copy = listeners;  // a listener may add another
  for (const auto& f : copy)
    if (f) f();
}

void UISlider::Awake() {
  if (!backgroundWidget) backgroundWidget = gameObject()->GetComponent<engine::UIWidget>();
  if (!foregroundWidget)
    if (engine::Transform* fill = transform().Find("fill")) foregroundWidget = fill->gameObject()->GetComponent<engine::UISprite>();
  if (!thumb)
    if (engine::Transform* t = transform().Find("thumb")) thumb = t->gameObject();
}

void UISlider::SetValue(float v, bool notify) {
  v = engine::Mathf::Clamp01(v);
  const bool changed = v != value_;
  value_ = v;
  // Drawn even when the value is unchanged, and before the listeners run, so they find the slider
  // already up to date.
  ForceUpdate();
  if (changed && notify) Tell(onChange);
}

void UISlider::ForceUpdate() {
  if (foregroundWidget) foregroundWidget->fillAmount = value_;
  engine::UIWidget* track = backgroundWidget.get();
  if (!thumb || !track) return;
  const engine::Rect r = track->localRect();
  // The thumb is placed in its parent's space: the track's own, or the track's parent's.
  const engine::Vector3 origin =
      thumb->transform().parent() == &track->transform() ? engine::Vector3{} : track->transform().localPosition();
  engine::Vector3 p = thumb->transform().localPosition();
  // With origin 0, a track from x -100 and 200 wide, a value of 0.75 puts the thumb at 50.
  p.x = origin.x + r.x + r.width * value_;
  thumb->transform().SetLocalPosition(p);
}

void UISlider::OnDrag(engine::Vector2 delta) {
  const float travel = backgroundWidget ? static_cast<float>(backgroundWidget->width()) : 0.0f;
  // A missing or zero-width track would mean dividing by zero. On a track 200 wide, a drag of 20
  // moves 0.5 to 0.6.
  if (travel <= 0) return;
  SetValue(value_ + delta.x / travel);
}

void UISlider::OnDragEnd() { Tell(onDragFinished); }

CARDSTEAD_REGISTER(engine::Register<UISlider>("UISlider")
                       .Field("backgroundWidget", &UISlider::backgroundWidget)
                       .Field("foregroundWidget", &UISlider::foregroundWidget)
                       .Field("thumb", &UISlider::thumb));

}  // namespace cardstead
