#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_lobby.h"

namespace farm_test {

// The popups' UI root as the main scene names it: the farm's overlays and popups stand in it.
inline engine::GameObject* PopupUIRoot() {
  engine::GameObject* go = engine::GameObject::Create("UIPopupRoot");
  go->SetLayer(5);
  go->AddComponent<engine::UIRoot>();
  return go;
}

// The lobby over the farm, as far as the farm reaches it: flights land at once, calls are counted.
struct LobbyStub : cardstead::IFarmLobby {
  int coinFlights = 0, candyFlights = 0, starFlights = 0, notis = 0, unlockNotices = 0;
  int sideHidden = 0, sideShown = 0, buttonsHidden = 0, buttonsShown = 0, flightsCompleted = 0;
  bool shown = true;
  bool IsLobbyShown() const override { return shown; }
  void ShowLobby(bool s) override { shown = s; }
  engine::RoutineHandle StartLobbyIntro() override { return {}; }
  void SetSideUIVisible(bool s) override { ++(s ? sideShown : sideHidden); }
  void SetGameButtonsVisible(bool s) override { ++(s ? buttonsShown : buttonsHidden); }
  void CheckGameCardAnimation() override {}
  void CheckNoti() override { ++notis; }
  bool OpenUnlockItemNotice() override { return ++unlockNotices > 0; }
  int FlyingCoin(engine::Vector3, std::function<void()> done, engine::Transform*) override {
    ++coinFlights;
    if (done) done();
    return 1;
  }
  int FlyingCandy(engine::Vector3, std::function<void()> done, engine::Transform*) override {
    ++candyFlights;
    if (done) done();
    return 1;
  }
  int FlyingStar(engine::Vector3, std::function<void()> done, engine::Transform*, int) override {
    ++starFlights;
    if (done) done();
    return 1;
  }
  void FlyingObjectCompleteAll() override { ++flightsCompleted; }
};

}  // namespace farm_test
