#pragma once
#include <functional>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "farm/farm_lobby.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_popup_base.h"

namespace farm_test {

// The popups' UI root as the main scene names it: the farm's overlays and popups stand in it.
inline engine::GameObject* PopupUIRoot() {
  engine::GameObject* go = engine::GameObject::Create("UIPopupRoot");
  go->SetLayer(5);
  go->AddComponent<engine::UIRoot>();
  return go;
}

// An empty popup stack over a "UI Root" of the given screen size, with a started hub and the
// tables and texts loaded in English: where the farm's popup tests open their popups.
inline engine::GameObject* EnglishPopupStage(int width, int height) {
  cardstead::UIPopupBase::Clear();
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  engine::UIRoot::SetScreenSize(width, height);
  cardstead::AppManager::Instance();
  cardstead::DataManager::Instance()->LoadData();
  if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
    cardstead::FoundationTables::GameText().Load(text->text);
  cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
  return root;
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
