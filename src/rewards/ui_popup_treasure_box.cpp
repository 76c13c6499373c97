/*
 * Registers the treasure box popup by name, with UIPopupBase's behaviour left unchanged.
 */
#include "rewards/ui_popup_treasure_box.h"

#include "engine/core/registry.h"

namespace cardstead {

CARDSTEAD_REGISTER(engine::Register<UIPopupTreasureBox>("UIPopupTreasureBox").Inherits<UIPopupBase>());

}  // namespace cardstead
