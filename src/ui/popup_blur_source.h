#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace cardstead {

// The screen-space blur behind popups, as the popup stack drives it: while enabled with a
// `blurSize` above 0 (4 is full strength) it has the renderer blur everything drawn below the
// first UI panel at `sharpDepth` or deeper (the popups, raised by 1000 a level), world
// included, `iterations` times over. Popups stay sharp on top. Disabled, it costs nothing.
class PopupBlurSource : public engine::Component {
 public:
  static constexpr float kFullBlurSize = 4;

  bool preview = false;
  float blurSize = 0;
  int iterations = 1;
  int sharpDepth = 1000;

  // The draw key of the first widget in a panel at `sharpDepth` or deeper, as the frame being
  // built handed it out; with no such widget everything counts as backdrop.
  int64_t SharpFromKey() const;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace cardstead
