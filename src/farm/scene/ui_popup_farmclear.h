#pragma once
#include "ui/ui_popup_base.h"
namespace cardstead {
class UIPopupFarmClear : public UIPopupBase {};
}
