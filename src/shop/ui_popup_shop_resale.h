#pragma once
#include <cstdint>

#include "engine/core/routine.h"
#include "foundation/records_shop.h"
#include "foundation/shop_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_shop_resale": announces a new resale offer with its picture, title and time left.
class UIPopupShopResale : public UIPopupBase {
 public:
  UserResaleData shopResaleData;
  std::optional<ExportShopItem> exportShopItem;
  int64_t exprise_time = 0;
  void SetShopResaleData(const UserResaleData& data);

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  void RefreshTime();
  engine::Routine TimeProc();
};

}  // namespace cardstead
