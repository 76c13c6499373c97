#pragma once
#include <vector>

#include "app/hub/shop_offer_handler.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The limited challenge package's offer: its stars and points, the time left, and the price
// button that has the shop obtain shop item 301. Closes with Ok once taken, else Cancel.
class UIPopupChallengePackage : public UIPopupBase, public IShopOfferListener {
 public:
  static constexpr int PACKAGE_ITEM_ID = 301;
  engine::Ref<engine::GameObject> obj, textbox, priceButton, closeButton;
  engine::Ref<engine::UILabel> titleLabel, starLabel, pointLabel, timeLabel;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  int priceTaps = 0;

  void SetPackageInfo();
  void OnClickBtnPrice();
  void OnShopOfferResult(bool result, int code, int shopId) override;

  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;
  void OnDestoryPopup() override;
  void OnClickBackgroundPopup() override;
  bool OnKeyBack() override;

 private:
  engine::Routine ShowProc();
  engine::Routine Countdown();
  bool listening_ = false;
};

}  // namespace cardstead
