/*
 * Shows the selection frame for a card by switching on one of three effect children, and keeps it
 * above the card. SetFocus picks the effect, while SetTargetCard remembers the card and can take
 * over its depth.
 */
#include "cardgame/card/cg_card_focus.h"

#include "cardgame/card/cg_card_base.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace cardstead {

void CGCardFocus::OnInit() {
  ui_widget = GetComponent<engine::UIWidget>();
  auto find = [&](const char* name) -> engine::Ref<engine::GameObject> {
    // A child missing from the template leaves an empty reference, and its frame is then skipped
    // everywhere.
    engine::Transform* t = Component::transform().Find(name);
    return t ? t->gameObject() : nullptr;
  };
  fx_select = find("fx_selectedcard");
  fx_hint = find("fx_selectedcard_hint");
  fx_magic = find("fx_selectedcard_magic");
}

void CGCardFocus::SetFocus(FOCUS_TYPE focus_type, bool is_focus) {
  Init();
  _focusType = focus_type;
  isCardFocus_ = is_focus;
  const bool magic = focus_type == FOCUS_TYPE::SWITCH || focus_type == FOCUS_TYPE::MAGIC_WAND;
  // At most one frame is lit: SWITCH and MAGIC_WAND share the magic one, and is_focus false turns
  // all three off.
  if (fx_select) fx_select->SetActive(is_focus && focus_type == FOCUS_TYPE::NORMAL);
  if (fx_hint) fx_hint->SetActive(is_focus && focus_type == FOCUS_TYPE::HINT);
  if (fx_magic) fx_magic->SetActive(is_focus && magic);
}

void CGCardFocus::SetTargetCard(CGCardBase* card, bool apply_depth) {
  target_ = card;
  // A null card clears the target and leaves the depth as it was.
  if (card && apply_depth) SetOrderDepth(card->orderDepth() * CGCardBase::CAR_ORDER_DEPTH_STEP);
}

void CGCardFocus::SetOrderDepth(int depth) {
  Init();
  if (ui_widget) ui_widget->depth = depth;
  // The frames keep their template depths above the base, over the card's own layers.
  for (const auto& frame : {fx_select, fx_hint, fx_magic})
    if (frame)
      if (auto* w = frame->GetComponent<engine::UIWidget>()) {
        // Recorded only the first time, while the depth is still the template's. With a template
        // depth of 5, base 30 gives 35 and base 40 gives 45; reading it again would give 40 + 35 =
        // 75.
        if (!frameOffsets_.count(w)) frameOffsets_[w] = w->depth;
        w->depth = depth + frameOffsets_[w];
      }
}

CGCardBase* CGCardFocus::target() const { return target_.get(); }

CARDSTEAD_REGISTER(engine::Register<CGCardFocus>("CGCardFocus"));

}  // namespace cardstead
