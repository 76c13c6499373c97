#pragma once
#include "foundation/farm_table_rows.h"
#include "ui/ui_popup_base.h"
namespace cardstead {
class UIPopupFarmBuild : public UIPopupBase {
 public:
  void SetBuildData(const ExportFarmStep*, bool) {}
};
}
