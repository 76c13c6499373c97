#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/math.h"
#include "foundation/feature_table_rows.h"
#include "ui/ui_popup_base.h"

namespace engine {
class UIDragScrollView;
class UILabel;
class UIScrollView;
class UISprite;
class UIWidget;
}  // namespace engine

namespace cardstead {

class HueButtonColor;
class UIPopupMissionAchieve;

// The older achievements popup ("ui_popup_mainmission"): a general page and a card page whose
// claims pay each level's points as stars. Reached only through the lobby's achievement action.
class UIPopupMainMission : public UIPopupBase {
 public:
  enum class TabMenu : int32_t { None = -1, Normal = 0, Card = 1 };
  static const std::array<engine::Color, 2> SPRITE_COLOR;
  static constexpr float kTabSpring = 20;
  // How far the background's top stands below the screen's: room for the banner (none with the
  // no-banner entitlement) and for a tall notch.
  static float BackgroundTopOffset(bool hasNoBanner, bool isIphoneX);

  struct Tab {
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::UISprite> button;
    engine::Ref<HueButtonColor> hue;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::GameObject> page;
    engine::Ref<UIPopupMissionAchieve> list;
  };

  TabMenu currentTabMenu = TabMenu::None;
  void SetTabMenuChange(TabMenu menu, bool instant);
  void OnClickTabNormal();
  void OnClickTabCard();
  void OnClickClose();
  // The two tab badges and the lobby's.
  void RefreshBadges();
  const Tab& tab(TabMenu menu) const { return tabs_[menu == TabMenu::Card ? 1 : 0]; }
  float pageWidth() const { return pageWidth_; }
  engine::GameObject* pageScroll() const { return scroll_.get(); }
  // The touch area under the pages; it drags the shown page's list.
  engine::UIDragScrollView* dragArea() const { return dragArea_.get(); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override;

 private:
  void SetBackgroundAnchor();
  std::array<Tab, 2> tabs_;
  engine::Ref<engine::GameObject> scroll_, anchor_, bg_;
  engine::Ref<engine::UIDragScrollView> dragArea_;
  float pageWidth_ = 640;
};

// One page of the older popup: the general achievements (ids up to 99999) or, on a page whose
// name holds "card", those of the card looks (from 100000).
class UIPopupMissionAchieve : public engine::Component {
 public:
  static constexpr int kCardIdFrom = 100000;
  static constexpr float kRowHeight = 150;
  bool isCardAchieve = false;
  std::vector<ExportAchieveMain> achieveList;
  engine::Ref<UIPopupMainMission> UIMainMission;
  bool is_start = false;
  int achieveNativeCount = 0;

  // Sorts and filters the page's rows (the loaded table itself is sorted in place).
  void SetDataList();
  // Rebuilds the rows from the list.
  void Reload();
  // The page comes into view: its first time there its list goes back to the top.
  void OnFocus();
  void ResetScroll();
  // The list's view takes the page's new height, its first row kept at the view's top.
  void FitHeight(float height);
  engine::UIScrollView* scrollView() const;
  // The rows now shown, in list order.
  std::vector<engine::GameObject*> rows() const;

  // One row's display and claim.
  class UIAchieveItem : public engine::Component {
   public:
    static constexpr engine::Color ColorDefault{188 / 255.f, 185 / 255.f, 176 / 255.f, 1};
    static constexpr engine::Color ColorComplete{53 / 255.f, 134 / 255.f, 146 / 255.f, 1};
    static constexpr int kStarRate = 5;      // points per flying star
    static constexpr float kStarGap = 0.1f;  // seconds between two stars leaving
    ExportAchieveMain row;
    engine::Ref<UIPopupMissionAchieve> page;
    void SetAchieveData(int index, const ExportAchieveMain& data);
    void OnClickBtnReward();
    bool claimable() const { return claimable_; }

   protected:
    void Awake() override;

   private:
    void SetRewardButton(bool enabled, engine::Color color);
    int index_ = 0;
    bool claimable_ = false;
  };

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine BuildNextFrame();
  engine::Ref<engine::GameObject> grid_, scrollView_;
  std::vector<engine::Ref<engine::GameObject>> rows_;
  bool focused_ = false;
};

}  // namespace cardstead
