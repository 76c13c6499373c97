#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/shop_table_rows.h"
#include "shop/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class UIPopupShop;
class UIPopupShopGoods;

// One tab's content: built once (when it wakes or when the frame first asks), then told when its
// tab becomes current or stops being current.
class UIPopupShopBase : public engine::Component {
 public:
  engine::Ref<UIPopupShop> shop;
  void init();
  virtual void Oninit() {}
  virtual void OnFocusContent(bool /*is_focus*/) {}

 protected:
  void Awake() override { init(); }

 private:
  bool inited_ = false;
};

// The item shop ("ui_popup_shop"): package, star and goods pages side by side under the counters.
class UIPopupShop : public UIPopupBase {
 public:
  enum class TabMenu { NONE = -1, PACKAGE = 0, STAR = 1, GOODS = 2 };
  enum class FocusItem { None = 0, Stars = 1, Magic = 2, Undo = 3, Hint = 4 };
  static constexpr engine::Color kTabSelected{66 / 255.0f, 120 / 255.0f, 162 / 255.0f, 1};
  static constexpr engine::Color kTabOther{49 / 255.0f, 85 / 255.0f, 114 / 255.0f, 1};

  TabMenu currentTab = TabMenu::PACKAGE;
  FocusItem focusItem = FocusItem::None;
  std::optional<ExportShopItem> currentShopItem;
  std::vector<ExportShopItem> purchaseShopItemList;
  float openScrollPos = 0;

  void SetTabMenuChange(TabMenu menu, bool instant);
  void SetFocusStarItem() { SetTabMenuChange(TabMenu::STAR, false); }
  void SetFocusGoodsItem(int index);
  void UserItemRefresh(bool instant);
  void BuyItemUserInvenCount(ExportShopItem::Category category, int count);
  void RepositionItemList(bool reset_positon);
  void ReLoadInappList();
  // The show-more bar's page scroll: the package page's position as the bar first opened, and
  // the page moved `delta` past it (show) or back to it.
  void SetMoreOpenPos();
  void OpenMorePackage(float delta, bool show);
  // The resale offer's popup; false while it opens none.
  bool ShowResalePackagePopup();
  // The looks of the packages obtained during this visit; none when nothing was obtained.
  std::optional<std::vector<UnlockItemInfo>> GetPurchaseUnlockList() const;
  void OnPurchaseResult(bool success, int code, const std::string& message, int shopId);
  void OnClickBtnClose();
  void OnClickPurchaseBonus();

  // What tests and scripts read: the goods page's last drag amount, the counter pops and the
  // text of the last one.
  float lastGoodsDrag = 0;
  int counterPops = 0;
  int resaleNotices = 0;
  std::string lastPopText;

  engine::UIScrollView* PageScroll(int page) const;
  const std::vector<engine::Ref<UIPopupShopGoods>>& GoodsSections() const { return goods_; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  void OnDestoryPopup() override;
  bool OnKeyBack() override;

 private:
  void FindNodes();
  void ReadOpenerParam();
  engine::GameObject* CounterIcon(ExportShopItem::Category category) const;
  engine::Routine MoveInappScroll(float end, float delay, float duration);
  engine::UILabel* CounterLabel(int index) const;

  std::array<engine::Ref<engine::GameObject>, 3> tabs_;
  std::array<engine::Ref<engine::GameObject>, 3> pages_;
  std::array<engine::Ref<engine::GameObject>, 4> counters_;  // star, magic, undo, hint
  engine::Ref<engine::GameObject> box_;
  engine::Ref<engine::UIWidget> iapMsg_;
  engine::Ref<engine::UIWidget> terms_;
  engine::Ref<UIPopupShopBase> package_;
  engine::Ref<UIPopupShopBase> stars_;
  std::vector<engine::Ref<UIPopupShopGoods>> goods_;
  bool goodsGathered_ = false;
  float pageWidth_ = 600;
};

}  // namespace cardstead
