#pragma once
#include <array>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_farm.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_delivery_confirm": one order and how to act on it. An open order goes with the Quinn
// bike while it is home, else with a hired rider; an order on its way is sped up; an empty slot
// takes a new order. Riders, speed-ups and new orders cost 10 stars or a rewarded ad.
// Ok carries `param` 1 (the bike), 2 (an ad) or 3 (stars paid); every other close is Cancel.
class UIPopupDeliveryConfirm : public UIPopupBase {
 public:
  static constexpr int kStarPrice = 10;
  enum class Layout { Send, Fast, NewOrder };
  // A material slot's local x for 1, 2 and 3 materials.
  static float MaterialX(int count, int i);

  void Init(const FarmDeliveryRewardData& rewardData);
  void OnClickUseQuinn();
  void OnClickUseAdsRider();
  void OnClickUseStarRider();
  void RefreshStarCount();

  FarmDeliveryRewardData data;
  UserFarmDelivery* farmDelivery = nullptr;
  Layout layout = Layout::Send;
  bool isInit = false;
  bool answered = false;  // a purchase closes it once
  bool lackOfStarsShown = false;

 protected:
  void OnAwake() override;

 private:
  void Wake();
  void ShowAmountAndMaterials();
  void Answer(int param);

  engine::Ref<engine::GameObject> orderBack, rewardBack, seasonMark, bigDealMark, guide, riderGuide;
  engine::Ref<engine::GameObject> quinnButton, starButton, adsButton;
  engine::Ref<engine::UISprite> icon, charSpr;
  engine::Ref<engine::UILabel> amount, title, guideLabel, starCount, starTitle, adsTitle;
  std::array<engine::Ref<engine::GameObject>, 3> materialInfo;
  std::array<engine::Ref<engine::UISprite>, 3> materialIcon;
  std::array<engine::Ref<engine::UILabel>, 3> materialAmount;
};

}  // namespace cardstead
