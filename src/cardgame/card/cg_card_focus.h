/*
 * Declares a frame that knows its kind, whether it is lit and which card it marks, with the depth
 * offsets that keep its effects in order.
 */
#pragma once
#include <map>

#include "cardgame/table/cg_object.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

class CGCardBase;

// SWITCH and MAGIC_WAND differ in value but light the same effect.
enum class FOCUS_TYPE : int32_t { NORMAL = 0, HINT = 1, SWITCH = 2, MAGIC_WAND = 3 };

// The pooled selection frame laid over a selected, hinted or magic-wand card.
class CGCardFocus : public CGObject {
 public:
  void SetFocus(FOCUS_TYPE focus_type, bool is_focus);
  void SetTargetCard(CGCardBase* card, bool apply_depth);
  void SetOrderDepth(int depth);
  void SetScaleParticle(float /*scale*/) {}

  bool IsCardFocus() const { return isCardFocus_; }
  FOCUS_TYPE focusType() const { return _focusType; }
  CGCardBase* target() const;

  engine::Ref<engine::UIWidget> ui_widget;
  engine::Ref<engine::GameObject> fx_select, fx_hint, fx_magic;

 protected:
  void OnInit() override;

 private:
  bool isCardFocus_ = false;
  FOCUS_TYPE _focusType = FOCUS_TYPE::NORMAL;
  // Held as a reference, so target() can return null and callers must check.
  engine::Ref<CGCardBase> target_;
  // Template depth of each effect's widget, filled on first use by SetOrderDepth.
  std::map<const engine::UIWidget*, int> frameOffsets_;
};

}  // namespace cardstead
