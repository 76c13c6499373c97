#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "lobby/ui_manager.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace app_popup_test {

// A phone-sized UI root over a started hub on its own data folder, with the tables and texts
// loaded in English and an empty popup stack.
struct AppPopupScene {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* root = nullptr;
  std::vector<cardstead::UIPopupMsg> answers;

  AppPopupScene() {
    cardstead::UIPopupBase::Clear();
    root = engine::GameObject::Create("UI Root");
    root->SetLayer(5);
    root->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    cardstead::AppManager::Instance();
    if (auto* data = cardstead::DataManager::Instance()) data->LoadData();
    if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
      cardstead::FoundationTables::GameText().Load(text->text);
    cardstead::FoundationTables::GameText().SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    // -1 on every counter: a test sees which ones a flight reached.
    cardstead::UIManager& ui = *cardstead::UIManager::Instance();
    ui._preCoin = ui._preStar = ui._preHint = ui._preUndo = ui._preMagic = ui._preEventCoin = -1;
  }
  ~AppPopupScene() {
    cardstead::UIPopupBase::Clear();
  }

  cardstead::AppManager& app() { return *cardstead::AppManager::Instance(); }

  // Answers are recorded and the popup removed, as every opener does.
  void Listen(cardstead::UIPopupBase* p) {
    p->onPopupMessage = [this](cardstead::UIPopupBase* closed) {
      answers.push_back(closed->popupParam.msg);
      cardstead::UIPopupBase::Pop(closed);
    };
  }
  // Frames for `seconds` of game time, rounded up.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }

  // English texts; a case table built before any scene reads the shipped file itself.
  static std::string Text(const char* key) {
    auto& table = cardstead::FoundationTables::GameText();
    if (!table.GetGameText(key)) {
      std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportGameText.json");
      std::stringstream text;
      text << in.rdbuf();
      table.Load(text.str());
      table.SetLanguageCode(static_cast<int>(cardstead::AppLanguage::ENG));
    }
    return table.GetGameText(key).value_or("<" + std::string(key) + ">");
  }
};

}  // namespace app_popup_test
