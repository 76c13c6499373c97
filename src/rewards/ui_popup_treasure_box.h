#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the treasure-box rewards are built: the popup a tap on the in-game box opens
// ("ui_popup_treasurebox"). It shows the feature's name and closes on its button or the back
// key; the box stays on the bar, as it does while the real popup is open.
class UIPopupTreasureBox : public UIPopupBase {};

}  // namespace cardstead
