/*
 * Converts a 0..1 value into the thumb's size and place on its track, and drags back into a value.
 * Both ways go through SetValue, which clamps, lays out the thumb and only then calls the
 * listeners.
 */
#include "engine/ui/ui_scroll_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_widget.h"

namespace engine {

void UIScrollBar::SetValue(float v, bool notify) {
  v = Mathf::Clamp01(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, because barSize may have been set just before.
  ForceUpdate();
  if (changed && notify) {
    auto listeners = onChange;  // a listener may add another
    for (auto& f : listeners)
      if (f) f();
  }
}

void UIScrollBar::ForceUpdate() {
  UIWidget* fg = foregroundWidget.get();
  UIWidget* bg = backgroundWidget.get();
  if (!fg || !bg) return;
  const float size = Mathf::Clamp01(barSize);
  const Rect track = bg->localRect();
  const Vector3 bgPos = bg->transform().localPosition();
  const Vector2 po = fg->pivotOffset();
  Vector3 pos = fg->transform().localPosition();
  if (direction == Direction::Horizontal) {
    const float w = track.width * size;
    fg->SetWidth(static_cast<int>(std::lround(w)));
    // For a track from x -100, 200 wide, with size 0.25 and value 0.5, w is 50 and left is -100 +
    // 75 = -25; po.x 0.5 then adds 25.
    const float left = track.x + (track.width - w) * value_;
    pos.x = bgPos.x + left + po.x * w;
  } else {
    const float h = track.height * size;
    fg->SetHeight(static_cast<int>(std::lround(h)));
    const float top = track.y + track.height - (track.height - h) * value_;
    pos.y = bgPos.y + top - (1 - po.y) * h;
  }
  fg->transform().SetLocalPosition(pos);
}

void UIScrollBar::OnDrag(Vector2 delta) {
  UIWidget* bg = backgroundWidget.get();
  if (!bg) return;
  const float free = direction == Direction::Horizontal ? bg->width() * (1 - barSize) : bg->height() * (1 - barSize);
  // A thumb that fills the track has no room to move, and the division below would fail.
  if (free <= 0) return;
  // With 150 free, a drag of 30 adds 0.2. The vertical value grows downward while y grows upward,
  // hence the minus.
  SetValue(value_ + (direction == Direction::Horizontal ? delta.x : -delta.y) / free);
}

CARDSTEAD_REGISTER(Register<UIScrollBar>("UIScrollBar")
                       .Field("direction", [](UIScrollBar& b, const nlohmann::json& j) {
                         ui_json::ReadEnum(j, b.direction, {"Horizontal", "Vertical"});
                       })
                       .Field("foregroundWidget", &UIScrollBar::foregroundWidget)
                       .Field("backgroundWidget", &UIScrollBar::backgroundWidget)
                       .Field("barSize", &UIScrollBar::barSize)
                       .Field("value", [](UIScrollBar& b, const nlohmann::json& j) { if (j.is_number()) b.SetValue(j.get<float>(), false); }));

}  // namespace engine
