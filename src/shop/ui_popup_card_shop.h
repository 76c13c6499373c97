#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/card_table_rows.h"
#include "foundation/table_rows.h"
#include "foundation/unlock_item_info.h"
#include "shop/collection/card_shop_sort.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace engine {
class UIScrollView;
class UIPanel;
}  // namespace engine

namespace cardstead {

class UIRecCollection;

// The card and table designs' shop ("ui_popup_cardshop"): four pages side by side (fronts, backs,
// tables, collections), each a recycling list of cells that open the detail popups, with the
// bonus and owned counter, a sort selector, the select-all switch, badges and the recommended
// collection's banner. Other screens push it by name; `OpenUnlockItem` goes to one look.
class UIPopupCardShop : public UIPopupBase {
 public:
  enum class TabMenu : int { None = 0, Front = 1, Back = 2, Table = 3, Collection = 4 };
  using SortType = CardShopSortType;

  // One page; the base does nothing of its own.
  class UITabControlBase : public engine::Component {
   public:
    engine::Ref<UIPopupCardShop> PopupParent;
    TabMenu TabMenuType = TabMenu::None;
    SortType sortType = SortType::Buyable;
    engine::Ref<engine::UIScrollView> scrollView;
    std::unique_ptr<CUIListView> listView;
    int FocusIndex = 0;
    bool isInit = false;
    bool shown = false;  // shown once already

    void Init();
    virtual void OnInit() {}
    virtual void OnStart();
    virtual void Refresh();
    virtual void SetTabActive(bool) {}
    virtual void SetFocusIndex(int id);
    virtual bool IsItemSelectAll() const { return false; }
    virtual void SetItemSelectAll(bool) {}
    virtual void SetSortType(SortType type, bool is_refresh);
    virtual int Count() const { return 0; }
    virtual int IndexOf(int) const { return -1; }
    virtual bool FocusTop(int) const { return false; }
    void Show();
    void ResetScroll();
    engine::Routine FocusProc(bool smooth);

   protected:
    void BuildList(const char* prefab, std::function<void(int, engine::GameObject*)> fill);
    void StoreSort(SortType type);
    engine::Routine FocusDelay();
  };
  class UITabControlFront;
  class UITabControlBack;
  class UITabControlTable;
  class UITabControlCollection;

  static constexpr std::array<engine::Color, 2> SPRITE_COLOR{engine::Color{118 / 255.0f, 153 / 255.0f, 134 / 255.0f, 1},
                                                             engine::Color{249 / 255.0f, 245 / 255.0f, 231 / 255.0f, 1}};

  TabMenu currentTabMenu = TabMenu::None;
  std::array<engine::Ref<engine::UISprite>, 4> tabButtonList;
  std::array<engine::Ref<engine::UILabel>, 4> tabTextList;
  std::array<engine::Ref<engine::UISprite>, 4> _notiSprs;
  std::array<engine::Ref<UITabControlBase>, 4> tabControlList;
  bool IsSkipNoti = false;
  std::optional<ExportCardCollection> _recData;
  float _recOriginY = 0;
  int _scrollIndex = 0;
  bool isOpenUnlockItem = false;
  engine::RoutineHandle seqSelectAll;  // the running move of the select-all switch
  engine::RoutineHandle recMove;
  engine::Ref<UIRecCollection> recCollection;
  engine::Ref<engine::UIScrollView> pageScroll;
  engine::Ref<engine::UIPanel> pagePanel;
  float originTop = 0, originBottom = 0;

  UITabControlBase* currentTabControl() const;
  UITabControlBase* Page(TabMenu menu) const;

  void ShowCardHelp(bool show);
  void OpenUnlockItem(UnlockItemInfo item);
  void FocusCollectionItem(int id);
  void CollectionRefresh(int id);
  void CheckNoti();
  void SetTabMenuChange(TabMenu menu, bool now);
  void SetTabValue(TabMenu tab);
  void SetBonusInfo();
  void SetTabSortInfo(bool is_instant);
  void SetButtonSelectAll(bool is_on, bool is_instant);
  void ShowRecCollection(bool up, float duration, bool isAni);
  void SetPagesBottom(float offset);
  void OpenTutorial();

  void OnClickTabFront() { ClickTab(TabMenu::Front); }
  void OnClickTabBack() { ClickTab(TabMenu::Back); }
  void OnClickTabTable() { ClickTab(TabMenu::Table); }
  void OnClickTabCollection() { ClickTab(TabMenu::Collection); }
  void OnClickSortLeft();
  void OnClickSortRight();
  void OnClickBtnSelectAllCards();
  void OnClickHelp();
  void OnClickTutorialNext();
  void OnClickBtnClose();
  void OnClickPopupBackground();

  // Opens the shop from the lobby's side (its card button, the unlock notice): pushes it and
  // removes it when it closes, then `onClosed`. Null when the template is missing.
  static UIPopupCardShop* Open(std::function<void()> onClosed);
  // The card shop on the popup stack, if one is open.
  static UIPopupCardShop* Current();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override { OnClickPopupBackground(); }

 private:
  void ClickTab(TabMenu menu);
  void MakePages();
  void SetRecCollection();
  void HideHelpOverFarmScreens();
  void StepSort(bool right);
  engine::Routine AnchorProc();
  engine::Routine RiseProc();
  engine::Routine SwitchProc(bool on);
  engine::Routine OpenUnlockItemProc(UnlockItemInfo item);
  void SetLabel(const char* path, const std::string& text);
  engine::Transform* Find(const char* path);
};

}  // namespace cardstead
