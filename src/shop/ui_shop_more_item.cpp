/*
 * Runs the bar that folds the remaining packages in and out below the package page. SetData stores
 * the list, and a tap goes through OnClickShow to ShowSlide, which builds the cells on first
 * opening, tells the shop and starts Slide. The cells come from the package tab's MakeCell, so
 * they share that page's buy and details handling. isCanTouch is cleared when a slide starts and
 * set again when it completes, so taps in between are ignored.
 */
#include "shop/ui_shop_more_item.h"

#include <cmath>
#include <functional>
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "shop/shop_basics.h"
#include "shop/shop_package_list.h"
#include "shop/ui_popup_shop.h"
#include "shop/ui_popup_shop_tabs.h"

namespace cardstead {

using shop_parts::Click;
using shop_parts::Part;

void UIShopMoreItem::Awake() { FindNodes(); }

// Found at wake, or when the page hands the bar its list first (a bar made while its page is
// inactive wakes later).
void UIShopMoreItem::FindNodes() {
  if (found_) return;
  // Set before the search, so a second call cannot attach the click handlers twice, which would
  // toggle the bar twice per tap.
  found_ = true;
  engine::GameObject* go = gameObject();
  back_ = Part<engine::UIWidget>(go, "bg");
  panelBg_ = Part<engine::UIWidget>(go, "ui_panel_bg");
  panel_ = Part<engine::UIPanel>(go, "panel");
  if (engine::Transform* icon = go->transform().Find("btn_arrow/icon")) arrowIcon_ = icon->gameObject();
  engine::Ref<UIShopMoreItem> self(this);
  auto show = [self] {
    if (self) self->OnClickShow();
  };
  if (back_) Click(back_->gameObject(), show);
  if (engine::Transform* arrow = go->transform().Find("btn_arrow")) Click(arrow->gameObject(), show);
  // The folded height, read before any slide changes the widget; both slide targets are worked out
  // from it.
  if (panelBg_) panel_bg_height = static_cast<float>(panelBg_->height());
  if (panel_ && panel_->baseClipRegion.width > 0) menuSize.x = panel_->baseClipRegion.width;
  Flip(false);
}

// Only stores the values. Cells that are already built stay until LoadObject is called with
// is_reload true.
void UIShopMoreItem::SetData(std::vector<ExportShopItem> remaining, UIPopupShop* shopPopup, UIPopupShopPackage* tab) {
  packageList = std::move(remaining);
  shop = shopPopup;
  packageTab = tab;
}

// The page may be built before the shop hands it its frame: the bar then asks the page.
UIPopupShop* UIShopMoreItem::Shop() {
  // The page's shop is kept once found, so later calls no longer ask the page.
  if (!shop && packageTab) shop = packageTab->shop;
  return shop.get();
}

void UIShopMoreItem::OnClickShow() {
  if (!isCanTouch || (Shop() && !Shop()->IsCanTouch())) return;
  ShowSlide(!isShow);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// A scale of -1 in y mirrors the arrow and the bar's background upside down while the list is
// open.
void UIShopMoreItem::Flip(bool flipped) {
  const float y = flipped ? -1.0f : 1.0f;
  if (arrowIcon_) arrowIcon_->transform().SetLocalScale({1, y, 1});
  if (back_) back_->transform().SetLocalScale({1, y, 1});
}

void UIShopMoreItem::ShowSlide(bool is_show) {
  isShow = is_show;
  Flip(is_show);
  isCanTouch = false;
  const float bgY = panelBg_ ? panelBg_->transform().localPosition().y : 0;
  if (is_show) {
    // The shop is told to note its position only at this bar's first opening; later ones skip it.
    if (!saveOpenPos && Shop()) {
      saveOpenPos = true;
      Shop()->SetMoreOpenPos();
    }
    // Must come before the sizes below, because building the cells is what sets CollectSize.y.
    LoadObject(false);
    if (panel_) panel_->gameObject()->SetActive(true);
    if (Shop()) Shop()->OpenMorePackage(kPageStep, true);
    menuSize.y = std::trunc(CollectSize.y + panel_bg_height - bgY);
    // The clip's y is its centre, so half the height downwards keeps the top edge at 0: for 700
    // the centre is -350 and the region runs from 0 to -700.
    Slide({0, -CollectSize.y / 2, menuSize.x, CollectSize.y}, CollectSize.y + panel_bg_height, false);
    return;
  }
  if (isLoadList && Shop()) Shop()->OpenMorePackage(kPageStep, false);
  menuSize.y = panel_bg_height - bgY;
  Slide({0, 0, menuSize.x, 0}, panel_bg_height, true);
}

// The clip region and the panel's background move together; touch comes back at the end.
void UIShopMoreItem::Slide(engine::UIClipRegion clip, float bgHeight, bool hideAtEnd) {
  // Ends a slide still running on this bar, so two tweens never write the same sizes.
  engine::Tweens::Kill(this);
  engine::Ref<UIShopMoreItem> self(this);
  const engine::UIClipRegion fromClip = panel_ ? panel_->baseClipRegion : engine::UIClipRegion{};
  const float fromHeight = panelBg_ ? static_cast<float>(panelBg_->height()) : bgHeight;
  // Shared by the two functions below, which live on in the tween after this method has returned.
  auto progress = std::make_shared<float>(0.0f);
  std::function<float()> read = [progress] { return *progress; };
  std::function<void(float)> apply = [self, progress, fromClip, clip, fromHeight, bgHeight](float t) {
    *progress = t;
    if (!self) return;
    if (engine::UIPanel* panel = self->panel_.get())
      panel->baseClipRegion = {fromClip.x + (clip.x - fromClip.x) * t, fromClip.y + (clip.y - fromClip.y) * t,
                               fromClip.width + (clip.width - fromClip.width) * t,
                               fromClip.height + (clip.height - fromClip.height) * t};
    if (engine::UIWidget* bg = self->panelBg_.get())
      bg->SetHeight(static_cast<int>(std::lround(fromHeight + (bgHeight - fromHeight) * t)));
  };
  engine::Tweens::To(read, apply, 1.0f, kSlideSeconds)
      .SetTarget(this)
      .OnComplete([self, hideAtEnd] {
        if (!self) return;
        self->isCanTouch = true;
        // Hidden only after closing has finished, so the cells stay visible while the clip shrinks
        // over them.
        if (hideAtEnd && self->panel_) self->panel_->gameObject()->SetActive(false);
      });
}

void UIShopMoreItem::LoadObject(bool is_reload) {
  if (isLoadList && !is_reload) return;
  isLoadList = true;
  for (auto& cell : items)
    if (cell) engine::Destroy(cell->gameObject());
  items.clear();
  AppManager* app = AppManager::Instance();
  if (!app || !packageTab || !panel_) return;
  // Cells are named by their place in packageList but stacked by their place in items. If the
  // second of three is locked, cells 0 and 2 stand at -200 and -550 with no gap.
  for (size_t i = 0; i < packageList.size(); ++i)
    if (packageList[i].IsUnlock(app->UserItem()))
      if (UIShopPackageItem* cell = packageTab->MakeCell(packageList[i], i, panel_->gameObject(), {})) items.push_back(cell);
  RepositionObject();
}

// Without cells CollectSize.y keeps its earlier value.
void UIShopMoreItem::RepositionObject() {
  if (items.empty()) return;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->transform().SetLocalPosition({0, -200.0f - 350.0f * static_cast<float>(i), 0});
  CollectSize.y = MoreCollectHeight(static_cast<int>(items.size()));
}

CARDSTEAD_REGISTER(engine::Register<UIShopMoreItem>("UIShopMoreItem"));

}  // namespace cardstead
