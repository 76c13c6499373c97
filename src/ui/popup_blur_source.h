#pragma once
#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace cardstead {

// The screen-space blur behind popups, as the popup stack drives it. Only its state lives here:
// nothing draws a blur yet. A renderer of the blur reads `enabled()`, `preview`, `blurSize` and
// `iterations` from the scene's one instance.
class PopupBlurSource : public engine::Component {
 public:
  bool preview = false;
  float blurSize = 0;
  int iterations = 1;
};

}  // namespace cardstead
