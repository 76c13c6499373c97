/*
 * Keeps the cards of one FreeCell pile in draw order and looks cards up among its direct children.
 * AddChild gives a newcomer its depth, SetOrderDepthChild renumbers the whole pile, and both count
 * upward from the pile's own _orderDepth. The card lookups cast what they find, so a child that is
 * not a card comes back as null.
 */
#include "cardgame/freecell/cg_panel_freecell.h"

#include "cardgame/card/cg_card_base.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

void CGPanelFreeCell::AddChild(CGGameObject* child, bool apply_depth, bool relay_depth) {
  // The base is told to leave depth alone; it is set afterwards, when the count includes the
  // child. With the pile at 50 a third child gets 53, as in SetOrderDepthChild (50 + 2 + 1).
  CGGameObject::AddChild(child, false, false);
  if (apply_depth && child) child->SetOrderDepth(_orderDepth + childCount(), relay_depth);
}

void CGPanelFreeCell::SetOrderDepthChild(bool relay_child) {
  for (int i = 0; i < childCount(); ++i)
    if (CGGameObject* child = GetChild(i)) child->SetOrderDepth(_orderDepth + i + 1, relay_child);
}

CGCardBase* CGPanelFreeCell::GetTailCard() const { return dynamic_cast<CGCardBase*>(GetChildTail()); }
CGCardBase* CGPanelFreeCell::GetCardFirst() const { return dynamic_cast<CGCardBase*>(GetChildFirst()); }
CGCardBase* CGPanelFreeCell::GetCardLast() const { return dynamic_cast<CGCardBase*>(GetChildLast()); }
CGCardBase* CGPanelFreeCell::GetCardIndex(int index) const { return dynamic_cast<CGCardBase*>(GetChild(index)); }

CGCardBase* CGPanelFreeCell::FindCardBase(CGCARD_SHAPE card_shape, int card_number) const {
  for (int i = childCount() - 1; i >= 0; --i) {
    auto* card = dynamic_cast<CGCardBase*>(GetChild(i));
    if (card && card->EqualsCard(card_shape, card_number)) return card;
  }
  return nullptr;
}

engine::UISprite* CGPanelFreeCell::sprite() const { return GetComponent<engine::UISprite>(); }

CARDSTEAD_REGISTER(engine::Register<CGPanelFreeCell>("CGPanelFreeCell")
                       .Field("orderDepth", std::function<void(CGPanelFreeCell&, const nlohmann::json&)>(
                                                [](CGPanelFreeCell& p, const nlohmann::json& j) {
                                                  if (j.is_number_integer()) p.SetOrderDepth(j.get<int>(), false);
                                                })));

}  // namespace cardstead
