#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "farm/delivery/farm_delivery_tabs.h"
#include "foundation/records_farm.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

enum class DeliveryState : int32_t { SHOW_INVENTORY = 0, SELECT_GAME = 1, SELECT_REWARD = 2, PLAY_GAME = 3 };

// The delivery screen ("ui_popup_farmdelivery"): the game selection, the orders, the card game and
// the stock panel, a countdown to the next daily reset, and the way out (a departure closes it so
// the opener plays it; otherwise the farm hub takes its place).
class UIPopupFarmDelivery : public UIPopupBase {
 public:
  static constexpr float kPanelWidth = 1080.0f;

  void Init();
  void ChangeState(DeliveryState state, bool isAni);
  void ChangeTabSelect();
  void ChangeTabReward();
  void SwitchInven();
  // The inventory button bobs while crops land in it.
  void SwitchInvenAni(bool on);
  // The help, on the page of what is shown: the crop game's or the orders'.
  void OnClickHelp();
  void CheckBuyableReward();
  bool OnKeyBack() override;
  void SetPlayingFlyAni(bool play, int id);
  bool IsPlayingFlyAni() const;
  void ChangeTimeTitle(std::string text);
  // "{title} hh:mm:ss" of the time left; never below zero.
  static std::string CountdownText(const std::string& title, int64_t ticksLeft);
  // A due daily reset regenerates the orders and prices on screen.
  void RefreshDaily();
  void ShowTimeLeft();
  void SendFirebaseEventGameStart(int cost);
  void SendFirebaseEventGameClear();
  void OnGameClear(int index);
  void SetPanelPosBack();
  // Where collected rewards and won crops fly: above every page.
  engine::Transform* FlyParent() {
    engine::Transform* layer = transform().Find("FlyLayer");
    return layer ? layer : &transform();
  }
  engine::Transform* GetInvenBtnTransform() const { return tabBtns[0] ? &tabBtns[0]->transform() : nullptr; }

  UserFarmDelivery* farmDelivery = nullptr;
  DeliveryState curState = DeliveryState::SHOW_INVENTORY;
  DeliveryState OpeningState = DeliveryState::SELECT_GAME;
  bool IsInvenOn = false;
  std::string timeTitle;
  float refreshSecTimer = 0.0f;
  bool playQuinnOutAni = false;
  int32_t playRiderOutIdx = -1;
  std::array<bool, UserFarmDelivery::ITEM_COUNT> isPlayingFlyAni{};
  int playCost = 0;
  engine::Ref<FarmDeliveryTabSelect> selectTab;
  engine::Ref<FarmDeliveryTabGame> gameTab;
  engine::Ref<FarmDeliveryTabReward> rewardTab;
  engine::Ref<FarmDeliveryTabInven> invenTab;
  std::array<engine::Ref<engine::GameObject>, 3> tabBtns;
  std::array<engine::Ref<engine::UILabel>, 3> tabNames;
  engine::Color tabNameOriginColor{1, 1, 1, 1};
  engine::Color tabNameSelectColor{1, 0.8352f, 0, 1};
  float tabOriginY = 0.0f;
  engine::Ref<engine::GameObject> buyableMarkObj;
  engine::Ref<engine::UILabel> timeValue;
  engine::Ref<engine::GameObject> scroll;
  bool inited = false;
  // The way out handed over to the farm hub (false: the popup closed).
  bool handedToFarmHub = false;

 protected:
  void OnAwake() override;

 private:
  void MoveStrip(DeliveryState state, bool isAni);
  void OnKeyBackClick();
  engine::Routine RefreshTimeProc();
  engine::RoutineHandle timeProc;
  engine::Tween tabScrollTween;
  engine::Sequence invenAni;
};

}  // namespace cardstead
