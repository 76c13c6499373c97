#include "game/game.h"

#include "app/app_manager.h"
#include <array>
#include <nlohmann/json.hpp>

#include "app/main_scene.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/driver/cg_script_commands.h"
#include "engine/driver/script.h"
#include "farm/delivery/ui_farm_delivery_game_card.h"
#include "game/deal_command.h"
#include "ingame/ui_game_control.h"
#include "lobby/ui_manager.h"
#include "online/network_manager.h"
#include "ui/popup_blur_source.h"
#include "ui/ui_font_locale.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"

namespace game {
namespace {
bool sceneFailed = false;

void UseFont(const char* slot, const char* path) {
  auto font = cardstead::UIFontLocale::Load(path);
  if (!font) {
    engine::Log::Error(std::string("font ") + path + " is missing; labels stay empty");
    return;
  }
  engine::UIFont::Named(slot)->SetFont(std::move(font));
}

// Touches become presses, clicks and drags on the UI and the card table (one per scene).
void AddEventSystem() { engine::GameObject::Create("EventSystem")->AddComponent<engine::UIEventSystem>(); }

// The blur behind popups; the popup stack switches it on and off.
void AddPopupBlur() {
  engine::GameObject::Create("ScreenBlur")->AddComponent<cardstead::PopupBlurSource>()->SetEnabled(false);
}

// A scene's objects come from its template; without it the game cannot go on.
void BuildFromTemplate(const char* path) {
  if (engine::Instantiate(path)) return;
  engine::Log::Error(std::string("the scene template ") + path + " is missing or broken (data/" + path + ".json)");
  sceneFailed = true;
  engine::Application::Quit();
}
}  // namespace

bool LoadSettings(std::string* error) { return cardstead::DataManager::LoadGameSettings(error); }

void RegisterScenes(engine::Engine& engine) {
  UseFont("ui_font_normal", "Fonts/Main");
  UseFont("ui_font_bold", "Fonts/Bold");
  // The hub starts with the intro scene: it loads and saves the player's records at boot.
  engine.scenes().RegisterScene(Intro, "Intro", [](engine::Scene&) {
    AddEventSystem();
    AddPopupBlur();
    cardstead::AppManager::Instance();
    // The game-server client starts after the hub has read the settings.
    cardstead::NetworkManager::Instance();
    BuildFromTemplate(kIntroTemplate);
  });
  // The main scene's controller applies the player's sound options as it wakes.
  engine.scenes().RegisterScene(Main, "Main", [](engine::Scene&) {
    AddEventSystem();
    AddPopupBlur();
    BuildFromTemplate(kMainTemplate);
  });
}

bool SceneFailed() { return sceneFailed; }

void RegisterScriptCommands() {
  cardstead::RegisterCardScriptCommands();
  engine::Script::RegisterCommand("deal", &cardstead::LobbyDealCommand, &cardstead::LobbyDealReady);
}

bool HasSavedDeal() { return cardstead::CGGamePlaySave::LoadGamePlayData().has_value(); }

std::optional<std::string> MainFlow() {
  const cardstead::MainScene* scene = cardstead::MainScene::Instance();
  if (!scene) return std::nullopt;
  return std::string(cardstead::MainFlowName(scene->mainFlow));
}

bool MainSceneSettled() {
  const std::optional<std::string> flow = MainFlow();
  return flow && *flow != "None" && *flow != "Intro";
}

void DescribeObject(engine::GameObject& object, nlohmann::json& entry) {
  if (const auto* scene = object.GetComponent<cardstead::MainScene>()) {
    entry["mainFlow"] = std::string(cardstead::MainFlowName(scene->mainFlow));
    entry["prevFlow"] = std::string(cardstead::MainFlowName(scene->prevFlow));
  }
  cardstead::DescribeCardGame(object, entry);
  // A crop game card's dealt design, so a script can tap its pairs.
  if (const auto* card = object.GetComponent<cardstead::UIFarmDeliveryGameCard>()) {
    entry["design"] = card->imageID;
    entry["front"] = card->isFront;
  }
}

}  // namespace game

namespace cardstead {

// The driver's view of a deal reads the HUD and resumes through the lobby, so it stands here.
void DescribeCardGame(engine::GameObject& object, nlohmann::json& entry) {
  if (auto* game = object.GetComponent<CGGameControl>()) {
    entry["state"] = std::string(ControlStateName(game->currentState()));
    entry["gameClear"] = game->playRecordData().isGameClear;
  }
  if (const auto* hud = object.GetComponent<UIGameControl>()) {
    static constexpr std::array<const char*, 6> kKinds{"ANI", "BUTTERFLY", "JUMP_DISAPPEAR", "RAIN_SHOWER", "COUNT", "FAIL_DROP"};
    const auto kind = static_cast<size_t>(hud->_directionKind);
    entry["winKind"] = kind < kKinds.size() ? kKinds[kind] : "?";
    entry["winShows"] = hud->resultsStarted + hud->failResultsStarted;
  }
}

bool ResumeSavedDeal() {
  UIManager* lobby = UIManager::Instance();
  return CardScreen() && lobby && lobby->LoadPlayGame();
}

}  // namespace cardstead
