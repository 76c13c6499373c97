#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/shop_table_rows.h"

namespace cardstead {

class UIPopupShop;
class UIPopupShopPackage;
class UIShopPackageItem;

// The package page's show-more bar: the packages the featured column leaves, folded under a bar
// whose tap slides them open (the page scrolling with them) and shut again.
class UIShopMoreItem : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kPageStep = 350;  // how far the page scrolls when the bar opens

  bool isLoadList = false, isShow = false, saveOpenPos = false;
  bool isCanTouch = true;            // the bar reacts only while this holds and the shop takes touches
  engine::Vector2 menuSize{600, 0};  // the opened menu; the width comes from the panel's template
  engine::Vector2 CollectSize{};     // the extra cells' column
  float panel_bg_height = 0;         // "ui_panel_bg" as the bar woke
  std::vector<ExportShopItem> packageList;
  std::vector<engine::Ref<UIShopPackageItem>> items;
  engine::Ref<UIPopupShop> shop;
  engine::Ref<UIPopupShopPackage> packageTab;

  void SetData(std::vector<ExportShopItem> remaining, UIPopupShop* shopPopup, UIPopupShopPackage* tab);
  void ShowSlide(bool is_show);
  void OnClickShow();
  void LoadObject(bool is_reload);
  void RepositionObject();
  engine::Transform* PanelTrans() const { return panel_ ? &panel_->transform() : nullptr; }
  float MenuWidth() const { return menuSize.x; }
  float MenuHeight() const { return menuSize.y; }
  engine::UIPanel* Panel() const { return panel_.get(); }
  engine::UIWidget* PanelBackground() const { return panelBg_.get(); }

 protected:
  void Awake() override;

 private:
  void FindNodes();
  UIPopupShop* Shop();
  void Flip(bool flipped);
  void Slide(engine::UIClipRegion clip, float bgHeight, bool hideAtEnd);
  engine::Ref<engine::UIWidget> back_, panelBg_;
  engine::Ref<engine::UIPanel> panel_;
  engine::Ref<engine::GameObject> arrowIcon_;
  bool found_ = false;
};

}  // namespace cardstead
