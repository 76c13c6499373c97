#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/shop_table_rows.h"
#include "shop/ui_popup_shop.h"
#include "shop/ui_shop_more_item.h"

namespace cardstead {

// Where the star tab puts cell `index` of `count`: rows of three 200 apart and 270 below each
// other, a short last row centred.
engine::Vector3 StarCellPosition(int index, int count);
// The star picture for a pack of `val` stars, and its size.
struct StarPicture {
  const char* sprite;
  int width, height;
};
StarPicture StarPictureFor(int val);
// The corner text and bonus line of a star pack: ("first_iap" text, "1,000 + 200 Bonus") for a
// one-time pack, ("+200 Bonus", "") for another; both empty without a bonus.
struct StarPackTexts {
  std::string corner;
  std::string bonusLine;
  bool firstSprite = false;
};
StarPackTexts StarPackTextsFor(const ExportShopItem& item);
// The star bank banner's countdown: days, hours and minutes while a day remains, else hours,
// minutes and seconds, each followed by its unit word; "0h 0m 0s" once it ran out.
std::string StarBankTimeText(int64_t remainingTicks);

// One goods cell: count, icon and star price.
class UIShopGoodsItem : public engine::Component {
 public:
  ExportShopItem exportShopItem;
  std::function<void(UIShopGoodsItem&)> onClick;
  void SetShopItem(const ExportShopItem& item);
};

// One section of the goods page: the goods of one kind (`category` Magic 1, Undo 2 or Hint 3).
class UIPopupShopGoods : public UIPopupShopBase {
 public:
  int category = 3;
  std::vector<engine::Ref<UIShopGoodsItem>> items;
  float boundsHeight = 0;
  void Oninit() override;
  void OnClickItem(UIShopGoodsItem& cell);
  // Spends the stars and gives the goods, as an Ok on the confirmation does.
  void BuyGoods(const ExportShopItem& item);
};

// One star pack cell.
class UIShopStarsItem : public engine::Component {
 public:
  ExportShopItem exportShopItem;
  const ExportIAB* exportIAB = nullptr;
  std::function<void(UIShopStarsItem&)> onClick;
  void SetShopItem(const ExportShopItem& item);
  void RefreshPrice();
};

// The star page: the star bank banner while it runs and the star packs.
class UIPopupShopStars : public UIPopupShopBase {
 public:
  std::optional<ExportShopItem> select_item;
  std::vector<engine::Ref<UIShopStarsItem>> items;
  bool bankShown = false;
  void Oninit() override;
  void OnFocusContent(bool is_focus) override;
  void Rebuild();
  // The banner's tap: the star bank's popup, closed by its own answer.
  void OnClickStarBank();

 private:
  void SetUpBank();
  void RefreshBankTime();
  engine::Routine BankCountdown();
  engine::Routine BankBannerAnimation();
  engine::Ref<engine::GameObject> grid_, bank_;
};

// One package cell: picture, title, contents line, one-time note or resale countdown, price.
class UIShopPackageItem : public engine::Component {
 public:
  ExportShopItem exportShopItem;
  int64_t expriseTick = 0;  // resale end, UTC ticks; 0 none, -1 ran out
  std::function<void(UIShopPackageItem&)> onClick;
  std::function<void(UIShopPackageItem&)> onDetails;
  void SetShopItem(const ExportShopItem& item, int64_t exprite = 0);
  void RefreshExprise();

 protected:
  void Update() override;

 private:
  float sinceRefresh_ = 0;
};

// The package page: the current packages that are unlocked, highest order first, 350 apart.
class UIPopupShopPackage : public UIPopupShopBase {
 public:
  std::vector<engine::Ref<UIShopPackageItem>> items;  // the featured cells
  engine::Ref<UIShopMoreItem> moreItem;                // the show-more bar of the last build
  void Oninit() override;
  // A package cell under `parent`, named by `index`, wired to this page's buy and details.
  UIShopPackageItem* MakeCell(const ExportShopItem& row, size_t index, engine::GameObject* parent, engine::Vector3 at);
  // The package's detail popup (its "res_pop"); none for an item without one.
  UIPopupBase* OnClickPackageBackground(const ExportShopItem& item);
  void Rebuild();

 private:
  engine::Ref<engine::GameObject> grid_;
};

}  // namespace cardstead
