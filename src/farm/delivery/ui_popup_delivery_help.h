#pragma once
#include <array>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/hue_button_color.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_tab_control_base.h"

namespace engine {
class UIScrollView;
}

namespace cardstead {

// The crop game's help page set: the card and item shop buttons and the countdown to the next
// local midnight, when the day's cards are renewed.
class UITabControlCollect : public UITabControlBase {
 public:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClickPurchaseCard();
  void OnClickPurchasePackage();
  engine::Ref<engine::UILabel> _timeLabel;

 private:
  engine::Routine CheckTime();
  engine::RoutineHandle _timeCheckProc;
};

// The orders' help page set: three grade lines.
class UITabControlDelivery : public UITabControlBase {
 public:
  void OnInit() override;
  std::array<engine::Ref<engine::UILabel>, 3> grades;
};

// "ui_popup_deliveryhelp": two tabs of swiped pages with dots; always answers Cancel.
class UIPopupDeliveryHelp : public UIPopupBase, public UITabPageOwner {
 public:
  enum class TabMenu { None = -1, Collect = 0, Delivery = 1 };
  static constexpr engine::Color SPRITE_COLOR[2] = {{249 / 255.0f, 245 / 255.0f, 231 / 255.0f, 1},
                                                    {118 / 255.0f, 153 / 255.0f, 134 / 255.0f, 1}};
  engine::Color dotCol[2] = {{118 / 255.0f, 153 / 255.0f, 134 / 255.0f, 1}, {209 / 255.0f, 217 / 255.0f, 202 / 255.0f, 1}};

  void SetTabMenuChange(TabMenu menu, bool instant);
  void CheckDots(int index) override;
  void OnClickTabCollect();
  void OnClickTabDelivery();
  void OnClickBtnClose();
  bool OnKeyBack() override;

  TabMenu currentTabMenu = TabMenu::None;
  std::array<engine::Ref<engine::UISprite>, 2> arrTabButton;
  std::array<engine::Ref<engine::UILabel>, 2> arrTabText;
  std::array<engine::Ref<HueButtonColor>, 2> arrTabColor;
  std::array<engine::Transform*, 2> arrTabTransform{};
  std::array<engine::Ref<engine::UISprite>, 3> _dots;
  engine::Ref<engine::UIScrollView> scrollView;
  std::array<engine::Ref<UITabControlBase>, 2> tabControlList;

 protected:
  void OnAwake() override;
  void OnStart() override;
};

}  // namespace cardstead
