/*
 * Gives a test a stepped engine, a UI root and loaded game tables, then instantiates the lobby
 * prefab under that root. Tests change the player's records through app(), call methods on ui
 * directly, and read the result back by transform path. Member order matters: the temporary
 * directory is constructed before the engine that takes its path and is destroyed after it.
 */
#pragma once
#include <string>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "lobby/ui_manager.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace lobby_test {

// The lobby tree of the main scene on a phone-sized root over a started hub with its tables
// and English texts; the player holds 1,234 coins.
struct LobbyScene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* root = nullptr;
  engine::GameObject* lobby = nullptr;
  cardstead::UIManager* ui = nullptr;

  // With build false the lobby and ui pointers stay null, and Find and Text dereference lobby, so
  // they may be called only after Build.
  explicit LobbyScene(bool build = true) {
    // The popup list is static, so it is emptied here and again in the destructor to keep one
    // test's popups out of the next test's count.
    cardstead::UIPopupBase::Clear();
    root = engine::GameObject::Create("UIPopupRoot");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    cardstead::AppManager::Instance();
    if (auto* data = cardstead::DataManager::Instance()) data->LoadData();
    if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
      cardstead::FoundationTables::GameText().Load(text->text);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    // Set before Build, so the wallet already shows this amount when the lobby first appears.
    app().UserItem().coins = 1234;
    if (build) Build();
  }
  ~LobbyScene() {
    cardstead::UIPopupBase::Clear();
  }
  void Build() {
    lobby = engine::Instantiate("Lobby/UILobby", root);
    ui = lobby ? lobby->GetComponent<cardstead::UIManager>() : nullptr;
  }

  cardstead::AppManager& app() { return *cardstead::AppManager::Instance(); }
  engine::GameObject* Find(const std::string& path) {
    engine::Transform* t = lobby->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string Text(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto* label = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text() : "<no label at " + path + ">";
  }
  // Converts seconds to the nearest whole number of frames at 60 per second: 0.15 s gives 9 steps,
  // 2.5 s gives 150.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace lobby_test
