#pragma once
#include <array>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_farm.h"
#include "ui/hue_button_color.h"

namespace cardstead {

class FarmDeliveryTabReward;

// One order card of the orders tab: four faces, one per order state (open with its materials and
// send button, on its way with a countdown, finished with a collect button, an empty slot), and
// the clips that slide it in and out and turn it over (the turn redraws it halfway).
class UIFarmDeliveryRewardButton : public engine::Component {
 public:
  static constexpr engine::Color buyBtnEnableColor{0.9058f, 0.7372f, 0.3882f, 1};
  static constexpr engine::Color buyBtnDisableColor{0.7333f, 0.7176f, 0.6705f, 1};
  static constexpr engine::Color buyMatEnableColor{1, 1, 1, 1};
  static constexpr engine::Color buyMatDisableColor{0.84313726f, 0.24313726f, 0.24313726f, 1};
  static constexpr const char* aniNameIn = "farmdelivery_reward_slide_in";
  static constexpr const char* aniNameOut = "farmdelivery_reward_slide_out";
  static constexpr const char* aniNameFlip = "farmdelivery_reward_flip";
  static constexpr const char* aniNameIdle = "farmdelivery_reward_slide_idle";
  // A material slot's local x: a + b x i for 1, 2 and 3 materials.
  static float MaterialX(int count, int i);

  void Init(const FarmDeliveryRewardData& rewardData, FarmDeliveryTabReward& menu, int idx);
  void SetNormalState();
  void SetDeliveryState();
  void SetFinishState();
  void SetAddOrderState() {}
  bool CanBuyItem() const;
  void CheckBuyableState(bool buyable);
  void OnClickBuyBtn();
  void OnClickFinishBtn();
  void OnClickAddOrderBtn();
  void RewardTimeFast();
  // The spare card of a slot takes no touches.
  void SetBackground(bool back);
  void StartFlipAni();
  void ChangeState();
  void StartInAni();
  void StartOutAni();
  void StartIdleAni() {}
  void SetActiveWidgt(int on);
  // The on-the-way face's countdown; shown as hh:mm:ss.
  static std::string TimeText(int64_t ticksLeft);

  int id = 0;
  FarmDeliveryRewardData data;
  engine::Ref<FarmDeliveryTabReward> tabMenu;
  UserFarmDelivery* farmDelivery = nullptr;
  bool IsCanTouch = false;
  bool playingFlipAni = false;
  bool buyable = false;  // the send button as last drawn
  engine::RoutineHandle timerProc;

  engine::Ref<engine::GameObject> normalBg, finishBg, orderBg, deliveryBg, charObj;
  engine::Ref<engine::UISprite> charSpr, normalIcon, finishIcon, deliveryIcon, qSprite, buyBtnSpr;
  engine::Ref<engine::UILabel> normalAmount, finishAmount, timeValue, seasonLabel;
  engine::Ref<engine::GameObject> bigDeal, season;
  std::array<engine::Ref<engine::GameObject>, 3> materialInfo;
  std::array<engine::Ref<engine::UISprite>, 3> materialIcon;
  std::array<engine::Ref<engine::UILabel>, 3> materialAmount;
  engine::Ref<HueButtonColor> buyBtnColor;
  std::vector<engine::Ref<engine::UIWidget>> colliders;
  engine::Ref<engine::Animation> ani;

  void Awake() override { Wake(); }

 private:
  void Wake();
  engine::Routine DeliveryTimeCheck(bool isQuinn);
  bool woken = false;
};

}  // namespace cardstead
