#pragma once
#include <vector>

#include "engine/core/animation_curve.h"
#include "engine/core/component.h"

namespace cardstead {

// The shapes of the popup animations, kept on the shared frame so one file tunes them all.
// Read: 0 side slide-in, 1 scale-in, 2 side slide-out, 4 bottom slide-in, 5 bottom slide-out.
class UIPopupBaseCurve : public engine::Component {
 public:
  std::vector<engine::AnimationCurve> curveList;

  // The curve at `index`, or the toolkit's straight default when the list is too short.
  engine::AnimationCurve Curve(int index) const;
};

}  // namespace cardstead
