#pragma once
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_delivery_fail": five more tries of the crop game for 10 stars or a rewarded ad.
// Ok with `param` 2 is a purchase; any other close gives the game up. The back key does nothing.
class UIPopupDeliveryFail : public UIPopupBase {
 public:
  static constexpr int kStarPrice = 10;
  static constexpr int kParamBought = 2;

  void OnClickStar();
  void OnClickAds();
  void OnClickGiveUp();
  void RefreshStarCount();
  bool lackOfStarsShown = false;
  bool answered = false;  // a purchase closes it once

 protected:
  void OnAwake() override;

 private:
  engine::Ref<engine::UILabel> starCount;
};

}  // namespace cardstead
