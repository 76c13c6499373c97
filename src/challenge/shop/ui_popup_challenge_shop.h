#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"
#include "ui/cui_list_view.h"
#include "ui/ui_popup_base.h"

namespace engine {
class UIScrollView;
class UIPanel;
}  // namespace engine

namespace cardstead {

class UIChallengeShopItem;
class UIPopupChallengeShop;

enum class ChallengeShopTabMenu : int { None = 0, Construct = 1, Pet = 2, Item = 3 };

// The challenge-point shop: three pages of entries (buildings headed by the free points, pets,
// items and designs) side by side in one horizontal scroll view, the screen's point and star
// counters lifted above it while it is open, and two rows of sliding banners. Closes with param 1
// after a building was bought and 2 after a pet, 0 otherwise.
class UIPopupChallengeShop : public UIPopupBase {
 public:
  using Row = ExportChallengeShopItemProperty;

  // One page: its catalogue rows, built once per popup, and its recycling list of entries.
  class UITabControlBase : public engine::Component {
   public:
    engine::Ref<UIPopupChallengeShop> PopupSetting;
    engine::Ref<engine::UIScrollView> scrollView;
    bool isInit = false;
    std::vector<Row*> rows;
    bool isBuilt = false;
    std::unique_ptr<CUIListView> listView;

    void Init();
    virtual void OnInit();
    virtual void Refresh();
    virtual void SetFocus(int index);
    // The page's rows in the order it shows them.
    virtual std::vector<Row*> BuildRows() = 0;
    void BuildList();
    // Active entries of the list, in slot order.
    std::vector<UIChallengeShopItem*> Entries() const;

   protected:
    void Awake() override { Init(); }
    void Start() override { OnInit(); }
    engine::Routine ResetDrag();
    engine::Routine RespringNextFrame();
    engine::RoutineHandle dragReset_;
  };
  class UITabControlConstruct : public UITabControlBase {
   public:
    std::vector<Row*> BuildRows() override;
  };
  class UITabControlPet : public UITabControlBase {
   public:
    std::vector<Row*> BuildRows() override;
    void SetFocus(int index) override;
  };
  class UITabControlItem : public UITabControlBase {
   public:
    std::vector<Row*> BuildRows() override;
  };

  ChallengeShopTabMenu currentTabMenu = ChallengeShopTabMenu::None;
  std::array<engine::Ref<engine::UISprite>, 3> tabSprites;
  std::array<engine::Ref<engine::UILabel>, 3> tabLabels;
  std::array<engine::Ref<UITabControlBase>, 3> tabPages;
  // Construct's banners then Pet's.
  std::array<std::array<engine::Ref<engine::UIWidget>, 3>, 2> banners;
  int bannerIndex = 0;
  engine::Ref<engine::GameObject> anchor, background, wall;
  engine::Ref<engine::UIScrollView> contentScroll;
  engine::Ref<engine::UIPanel> contentPanel;
  // Selected tab, unselected tab.
  std::array<engine::Color, 2> SPRITE_COLOR{engine::Color::white(), engine::Color{0.55f, 0.6f, 0.7f, 1}};
  int setTabCount = 0;

  void SetTabMenuChange(ChallengeShopTabMenu menu, bool now, int scrollIndex);
  void Refresh(bool refreshPoint);
  void ClosePopup();
  UITabControlBase* GetTabControlBase(int index) const;

  void OnClickTabCamp();
  void OnClickTabPet();
  void OnClickTabItem();
  void OnClickBtnClose();
  void OnClickPopupBackground();

  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override { OnClickPopupBackground(); }

 private:
  void ClickTab(ChallengeShopTabMenu menu);
  void PutCountersBack();
  engine::Routine BannerProc(int row);
  engine::RoutineHandle bannerProc_;
};

}  // namespace cardstead
