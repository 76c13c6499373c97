#pragma once
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the card shop is built (features): the card and table designs' shop
// ("ui_popup_cardshop"), opened by the lobby's Cards button and the garden; its stand-in names
// the card shop.
class UIPopupCardShop : public UIPopupBase {};

}  // namespace cardstead
