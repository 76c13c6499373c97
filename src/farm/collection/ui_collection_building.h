/*
 * Declares the Building tab, its collections and their entries as three levels that refer to each
 * other. The tab owns the order of the menus, a menu owns the layout of its entries, and an entry
 * handles its own purchase. Touch checks climb from entry to menu to tab, so a slide or a busy
 * book blocks everything beneath it.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "farm/collection/ui_collection_base.h"
#include "foundation/collect_book.h"

namespace engine {
class Template;
}

namespace cardstead {

class UICollectionBuildingMenu;
class UICollectObjectItem;

// RefreshUI picks the value; only the two BUY values show a price, and each is paid from a
// different balance.
enum class BUY_TYPE : int32_t { CAN_NOT = 0, OWN = 1, BUY_STAR = 2, BUY_EVENT = 3 };

// The Building tab: one folding menu per collection under the revert button.
class UICollectionBuilding : public UICollectionBase {
 public:
  // The scroll counts kHeaderStep for each menu above its target, while the stacking uses real
  // heights plus kMenuGap.
  static constexpr float kHeaderStep = 140, kMenuGap = 10, kLayoutSeconds = 0.3f;

  void OnInit() override;
  void SetPosition() override;
  void Reposition(bool tween);
  engine::Routine FocusingOnScrolling(UICollectionBuildingMenu* menu, float duration);
  void OnChangeMenuSlide(UICollectionBuildingMenu* menu);
  void OpenSeasonMenu(int season, int id);
  engine::Tween GetScrollSeq(float delta, float duration);
  void OnClickSkinRevert();
  // The menu index the scroll targets and the duration of the last focusing scroll.
  int MenuIndex(const UICollectionBuildingMenu* menu) const;
  float RevertHeight() const;

  engine::Ref<engine::UIPanel> scrollPanel;
  engine::Ref<engine::UIWidget> ui_revert;
  std::vector<engine::Ref<UICollectionBuildingMenu>> menuList;
  float lastFocusSeconds = 0;

 protected:
  void Start() override;
};

// One collection: a header that folds a two-column grid of its entries.
class UICollectionBuildingMenu : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  void SetInitData(const ExportCollectFarm& row);
  // Slides this menu or sets it at once; sendEvent makes the tab fold the others.
  void ShowSlide(bool show, bool instant, bool sendEvent);
  // Unfolds for a season opening and scrolls on to the entry at targetIndex.
  void ShowSlide(UICollectionBuilding* tab, int targetIndex);
  void RefreshInfo();
  int GetIndexByID(int id) const;
  bool IsSeasonMenu(int season) const;
  void LoadObject(bool reload = false);
  void OnClickBtnArrow();
  void OnClickBtnApply();
  bool IsCanTouch() const;
  float MenuHeight() const { return menuSize.y; }
  bool IsOpen() const { return isOpen; }

  ExportCollectFarm collectFarm;
  // Rows are only pointed to, not deleted here, and must outlive the menu.
  std::vector<ExportCollectObject*> collectObjectList;
  std::vector<engine::Ref<UICollectObjectItem>> itemList;
  engine::Ref<UICollectionBuilding> BuildingControl;
  engine::Ref<engine::UIWidget> header, gridBg;
  engine::Ref<engine::UIPanel> gridPanel;
  engine::Ref<engine::UILabel> titleLabel, countLabel;
  engine::Ref<engine::UISprite> icon, banner;
  engine::Ref<engine::GameObject> arrow, applyBtn;
  // menuSize.y is the height the menu will have once its slide ends. CollectSize covers the grid
  // alone and is filled in by LoadObject.
  engine::Vector2 menuSize, CollectSize;
  // Background height of a folded menu.
  float panel_bg_height = 0;
  bool isOpen = false, isCanTouch = true, loaded = false;

 private:
  void Wake();
  void Unfold(engine::Sequence& seq);
  void Fold(engine::Sequence& seq);
  bool woke_ = false;
};

// One entry: picture, name and an owned mark, a price button or a not-for-sale mark.
class UICollectObjectItem : public engine::Component {
 public:
  void InitData(ExportCollectObject* entry, COLLECT_GROUP group, int season);
  void RefreshUI();
  void OnClickBtnBuy();
  bool IsCanTouch() const;
  int Width() const;
  int Height() const;

  ExportCollectObject* collectObject = nullptr;
  COLLECT_GROUP collectGroup = COLLECT_GROUP::NONE;
  // The running season if this entry belongs to it, otherwise -1, which means a star price.
  int seasonEventType = -1;
  BUY_TYPE BuyType = BUY_TYPE::CAN_NOT;
  // In stars or event coins depending on BuyType; 0 means a tap buys nothing.
  int ItemPrice = 0;
  int Index = 0;
  engine::Ref<UICollectionBuildingMenu> menu;

 private:
  void Wake();
  void Purchase();
  UICollectionBuildingMenu* Menu();
  bool woke_ = false;
};

}  // namespace cardstead
