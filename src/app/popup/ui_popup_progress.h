#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// The blocking busy overlay shown while the app waits for an answer. Opened and closed only by
// the hub's ShowProgress; its spinning suits and "Loading..." text come with the notice screens.
class UIPopupProgress : public UIPopupBase {};

}  // namespace cardstead
