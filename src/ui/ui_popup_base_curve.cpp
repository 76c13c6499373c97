/*
 * Serves the popup tweens with curves by slot number and falls back to a default curve.
 */
#include "ui/ui_popup_base_curve.h"

#include "engine/core/registry.h"
#include "engine/ui/ui_tweens.h"

namespace cardstead {

engine::AnimationCurve UIPopupBaseCurve::Curve(int index) const {
  // An empty curve counts as missing, so slots can be left blank.
  if (index < 0 || index >= static_cast<int>(curveList.size()) || curveList[index].empty())
    return engine::UITweener::defaultCurve();
  return curveList[index];
}

CARDSTEAD_REGISTER(engine::Register<UIPopupBaseCurve>("UIPopupBaseCurve").Field("curveList", &UIPopupBaseCurve::curveList));

}  // namespace cardstead
