#pragma once
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A fresh deal for the slot: stars (Ok, param 1, whether or not they suffice: the opener checks
// and charges) or a rewarded ad (Ok, param 2). Close and back answer Cancel.
class UIPopupChallengeRefresh : public UIPopupBase {
 public:
  int refreshPoint = 0;
  engine::Ref<engine::UILabel> priceLabel, starLabel;

  void OnClickBtnPrice();
  void OnClickBtnAds();
  void OnClickBtnClose();
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;
};

// The daily free challenge points explained: what is left today and what one ad pays.
class UIPopupChallengeFreePoint : public UIPopupBase {
 public:
  engine::Ref<engine::UILabel> content, limitLabel;
  void OnClickBtnClose();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
