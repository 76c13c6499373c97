/*
 * Renumbers a list node and, even when the index is unchanged, points its target's list component
 * back at it.
 */
#include "ui/ui_list_item.h"

#include "engine/core/registry.h"

namespace cardstead {

void UIListItem::SetIndex(int index) {
  if (Index != index) Index = index;
  if (!Target) return;
  if (auto* owner = Target->GetComponent<cUIScrollListBase>()) owner->ListItem = this;
}

CARDSTEAD_REGISTER(engine::Register<cUIScrollListBase>("cUIScrollListBase"));

}  // namespace cardstead
