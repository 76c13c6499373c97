#pragma once
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/shop_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The recommend family: a fixed shop item with its title, description and price. The starter
// ("ui_popup_recommand", 101) confirms and closes with Ok; the specials fly the item icons and
// stars to the lobby's counters and close with Ok and parameter 2.
class UIPopupRecommand : public UIPopupBase {
 public:
  UIPopupRecommand() : UIPopupRecommand(101) {}
  int shop_id() const { return shop_id_; }
  engine::Ref<engine::UILabel> ui_title, ui_info, ui_price;
  engine::Ref<engine::GameObject> btn_price, btn_cancel, btn_help;
  std::optional<ExportShopItem> exportShopItem;
  std::optional<ExportIAB> exportIAB;

  void RefreshProduct();
  virtual void OnClickBtnPrice();
  virtual void OnClickBtnCancel();
  virtual void OnClickPurchaseBonus();
  virtual void OnPurchaseResult(bool success, int code, const std::string& message, int shopId);
  bool IsFlying() const { return flying_; }
  // Outcomes this popup acted on, read by tests.
  int heardOwnOutcomes = 0;

 protected:
  explicit UIPopupRecommand(int shopId) : shop_id_(shopId) {}
  void OnAwake() override;
  void OnStart() override;
  void OnDestoryPopup() override;
  virtual bool GatesOnTouch() const { return false; }
  bool flying_ = false;

 private:
  const int shop_id_;
};

class UIPopupRecommandSpecial : public UIPopupRecommand {
 public:
  UIPopupRecommandSpecial() : UIPopupRecommand(107) {}
  void OnClickBtnPrice() override;
  void OnPurchaseResult(bool success, int code, const std::string& message, int shopId) override;

 protected:
  explicit UIPopupRecommandSpecial(int shopId) : UIPopupRecommand(shopId) {}
  bool GatesOnTouch() const override { return true; }
};

class UIPopupRecommandSpecialTwo : public UIPopupRecommandSpecial {
 public:
  UIPopupRecommandSpecialTwo() : UIPopupRecommandSpecial(130) {}
};

}  // namespace cardstead
