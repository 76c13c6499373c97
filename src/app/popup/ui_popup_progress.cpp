/*
 * Registers the overlay under its name; the class adds nothing to its base.
 */
#include "app/popup/ui_popup_progress.h"

#include "engine/core/registry.h"

namespace cardstead {

CARDSTEAD_REGISTER(engine::Register<UIPopupProgress>("UIPopupProgress"));

}  // namespace cardstead
