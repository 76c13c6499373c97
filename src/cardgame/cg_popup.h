#pragma once
#include <string>

#include "ui/ui_popup_base.h"

namespace cardstead {

// Pushes a popup of the card screens; a template that is missing is logged once per name and
// answers null, so the caller goes on as if the popup closed with its default.
UIPopupBase* PushCardPopup(const std::string& name);

}  // namespace cardstead
