#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/tween.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/depot/ag_delivery.h"
#include "farm/depot/ag_delivery_bike.h"
#include "farm/depot/ag_farming_bubble.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "farm/map_input/farm_skin_ring.h"
#include "farm/scene/ui_popup_farmbuild.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace depot_test {

// The lobby as the depot and the bubble reach it: its touch switch and the calls it takes.
struct DepotLobby : farm_test::LobbyStub {
  bool canTouch = true, manageTutorial = true;
  int deliveryPopups = 0, riderChecks = 0;
  bool LobbyCanTouch() const override { return canTouch; }
  void SetLobbyCanTouch(bool can_touch) override { canTouch = can_touch; }
  void SetDeliveryPopup(cardstead::UIPopupFarmDelivery&) override { ++deliveryPopups; }
  void SetPlayManageTutorial(bool playing) override { manageTutorial = playing; }
  void CheckDeliveryRiders() override { ++riderChecks; }
};

// The farm at a quest over the shipped tables and art, the lobby recorded. `Frame` notes every
// popup that comes on top ("farmbuild done" for a build popup in completed mode, else its name)
// and, when `answer` is set, answers it Ok once it takes an answer.
struct FarmRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* uiRoot = farm_test::PopupUIRoot();
  DepotLobby lobby;
  cardstead::FarmManager* farm = nullptr;
  std::vector<std::string> popups;
  bool answer = true;

  explicit FarmRig(int quest, const std::function<void(cardstead::AppManager&)>& setup = {}) {
    cardstead::UIPopupBase::Clear();
    cardstead::EventBroadcast::RegisterEvent<cardstead::IFarmLobby>(&lobby);
    app().UserFarm().lastBuildID = quest;
    // Every chain step up to the quest stands, as the chain would have left the records.
    for (const cardstead::ExportFarmStep& row : cardstead::DataManager::Instance()->GetFarmStepListAll())
      if (row.IsChainStep() && row.id <= quest) app().UserFarm().GetObjectData(row.oid, true)->step = row.step;
    if (setup) setup(app());
    farm = cardstead::FarmManager::Instance();
    farm->LoadFarmMap();
  }
  ~FarmRig() { cardstead::EventBroadcast::UnregisterEvent<cardstead::IFarmLobby>(&lobby); }
  cardstead::AppManager& app() { return *cardstead::AppManager::Instance(); }
  cardstead::UserFarmDelivery& delivery() { return app().UserFarmDelivery(); }
  cardstead::AgDelivery* depot() { return farm->FarmDelivery.get(); }
  cardstead::AgDeliveryBike* bikes() { return depot() ? depot()->_farmBikes.get() : nullptr; }

  void Frame() {
    using cardstead::UIPopupBase;
    if (UIPopupBase* top = UIPopupBase::CurrentPopup(); top && top != lastTop_.get()) {
      lastTop_ = top;
      auto* build = dynamic_cast<cardstead::UIPopupFarmBuild*>(top);
      popups.push_back(build ? std::string("farmbuild ") + (build->_isComplete ? "done" : "next")
                             : top->gameObject()->name());
    }
    if (UIPopupBase* top = UIPopupBase::CurrentPopup();
        answer && top && !top->IsPopupTweening() && top->IsCanTouch())
      top->OnPopupOk();
    engine.Step(1);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  }
  // Runs until `done` holds, at most `seconds`; false when it never did.
  bool RunUntil(const std::function<bool()>& done, float seconds = 60) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  int Count(const std::string& popup) const { return static_cast<int>(std::ranges::count(popups, popup)); }

 private:
  engine::Ref<cardstead::UIPopupBase> lastTop_;
};

}  // namespace depot_test
