/*
 * Provides the scene that popup tests run in and puts the global state back when it ends.
 * Construction swaps the device platform, restarts the hub, changes the settings, and then builds
 * the UI root and loads the texts. Tests open a popup with Push and press its buttons with Click,
 * and each closing popup leaves its answer in a list.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/device/native_manager.h"
#include "app/hub/hub_fixture.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "platform/device_platform.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_base.h"

namespace popup_test {

// The hub on a fresh data folder, a phone-sized UI root, the shipped texts, a recording device
// (links, shares) and store addresses in the settings. Tweens finish at once.
struct AppPopupScene : hub_test::HubFixture {
  static constexpr const char* kStore = "https://store.example/cardstead";
  static constexpr const char* kCross = "https://link.example/other-game";

  testing_support::InstantTweens instant;
  // Copied while members are initialised, before the constructor body changes the addresses, so
  // the destructor can restore it.
  cardstead::GameSettings saved = cardstead::GameSettings::Current();
  // Held here as well as by the platform, so a test can look at what was recorded.
  std::shared_ptr<platform::FakeDeviceControl> control = std::make_shared<platform::FakeDeviceControl>();
  std::shared_ptr<platform::FakeShare> share = std::make_shared<platform::FakeShare>();
  std::vector<std::string> answers;

  AppPopupScene() {
    // Starts from the desktop facilities and replaces just the two that would reach outside the
    // test.
    platform::DevicePlatform devices = platform::DevicePlatform::Desktop({});
    devices.control = control;
    devices.share = share;
    cardstead::NativeManager::UsePlatform(devices);
    Restart();  // the device bridge takes its facilities when the hub first starts it
    cardstead::GameSettings s = cardstead::GameSettings::Current();
    s.UrlAppMarket = kStore;
    s.UrlAppCross = kCross;
    cardstead::GameSettings::SetCurrent(s);
    cardstead::UIPopupBase::Clear();
    auto* root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    LoadTexts();
  }
  ~AppPopupScene() {
    // Popups go first, since their callbacks point back into this scene.
    cardstead::UIPopupBase::Clear();
    cardstead::NativeManager::UsePlatform(std::nullopt);
    cardstead::GameSettings::SetCurrent(saved);
    LoadTexts();
  }
  // Does nothing when the resource is missing, so the texts already in the table remain.
  static void LoadTexts() {
    if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
      cardstead::FoundationTables::GameText().Load(text->text);
  }

  template <class T>
  T* Push(const std::string& name) {
    auto* popup = dynamic_cast<T*>(cardstead::UIPopupBase::Push(name));
    if (!popup) return nullptr;
    // Records the answer before Pop removes the popup it is read from. The message value indexes
    // the names, so it must stay within 0 to 2, in this order.
    popup->onPopupMessage = [this](cardstead::UIPopupBase* closed) {
      static const char* names[] = {"Ok", "Cancel", "Custom"};
      answers.push_back(names[static_cast<int>(closed->popupParam.msg)]);
      cardstead::UIPopupBase::Pop(closed);
    };
    engine().Step(2);
    return popup;
  }
  static void Click(engine::GameObject* button) { cardstead::UIButtonEvent::Get(button)->OnClick(); }
  void Click(engine::GameObject* button, int frames) {
    Click(button);
    engine().Step(frames);
  }
};

}  // namespace popup_test
