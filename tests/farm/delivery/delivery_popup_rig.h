#pragma once
// The delivery popup on a phone-sized stage for the popup's tests.
#include <vector>

#include "app/app_manager.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/farm_test_kit.h"
#include "foundation/date_time.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

// A phone-sized UI root over the hub on its own folder, the tables, English texts and a held clock.
struct DeliveryRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  int64_t utc = CivilToTicks(2026, 12, 28, 12);
  int closes = 0;

  DeliveryRig() {
    Clock::FreezeUtcForTests(utc);
    farm_test::EnglishPopupStage(1080, 1920);
    app().UserFarm().lastBuildID = 30;
  }
  ~DeliveryRig() {
    UIPopupBase::Clear();
    Clock::FreezeUtcForTests(std::nullopt);
  }
  AppManager& app() { return *AppManager::Instance(); }
  UserFarmDelivery& delivery() { return app().UserFarmDelivery(); }
  UIPopupFarmDelivery* Open(DeliveryState opening = DeliveryState::SELECT_GAME) {
    auto* popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
    popup->OpeningState = opening;
    popup->onPopupMessage = [this](UIPopupBase* closed) {
      ++closes;
      UIPopupBase::Pop(closed);
    };
    Run(1.0f);
    return popup;
  }
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
  void Advance(int64_t ticks) {
    utc += ticks;
    Clock::FreezeUtcForTests(utc);
  }
};


// An open order at slot `id` asking for 4 tomatoes, paying stars or a design.
inline void StockedOrder(UserFarmDelivery& d, int id, DELIVERY_REWARD_KIND reward, int amount) {
  FarmDeliveryRewardData& o = d.rewardList[static_cast<size_t>(id)];
  ExportDeliveryReward row;
  row.id = 99;
  row.itemtype = reward;
  row.tier = 1;
  row.amount = std::vector<int>{amount, amount, amount, amount, amount};
  row.value = 1.0f;
  o.rewardData = row;
  o.amount = amount;
  o.tier = 1;
  o.curState = DeliveryRewardState::NONE;
  o.materialIDs = {DELIVERY_REWARD_KIND::DELIVERY_TOMATO};
  o.materialAmount = {4};
}

}  // namespace cardstead
