#include "game/game.h"

#include "app/app_manager.h"
#include "app/popup/popup_script_commands.h"
#include "app/sound/sound_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "online/network_manager.h"
#include "online/social_manager.h"
#include "ui/popup_blur_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"

namespace game {
namespace {
void UseFont(engine::Engine& engine, const char* slot, const char* path) {
  auto font = engine::Font::LoadResource(engine.resources(), path);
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
// A player created on this launch: the sign-up event and the first onboarding step, once.
void SendSignUp() {
  cardstead::AppManager* app = cardstead::AppManager::Instance();
  if (!app || !app->UserInfo().signUp) return;
  app->UserInfo().signUp = false;
  auto* analytics = cardstead::FirebaseAnalyticsManager::Instance();
  analytics->SendSignup();
  analytics->SendFunnel(cardstead::FirebaseAnalyticsManager::FUNNEL_NAMES::sign_up, 0);
}
}  // namespace

bool LoadSettings(std::string* error) { return cardstead::DataManager::LoadGameSettings(error); }

void RegisterScenes(engine::Engine& engine) {
  UseFont(engine, "ui_font_normal", "Fonts/Main");
  UseFont(engine, "ui_font_bold", "Fonts/Bold");
  // The intro and main scenes fill in as their subsystems arrive.
  // The hub starts with the intro scene: it loads and saves the player's records at boot.
  engine.scenes().RegisterScene(Intro, "Intro", [](engine::Scene&) {
    AddEventSystem();
    AddPopupBlur();
    cardstead::AppManager::Instance();
    // The game-server client starts after the hub has read the settings.
    cardstead::NetworkManager::Instance();
    // The remote configuration's read starts with the splash; the defaults hold until it applies.
    cardstead::FirebaseDatabaseManager::Instance()->FirebaseDataInit();
    // Attribution starts next: a first open recorded by the record's load goes before the app open.
    cardstead::AppEventLog::Instance()->InitAppEvent();
    // The main scene's controller sends a new player's sign-up; until it exists the hub's start does.
    SendSignUp();
    // The splash's sign-in steps: the social SDK starts (at once on the desktop, also offline),
    // then limited data use and the silent sign-ins.
    cardstead::FacebookManager::Instance()->FacebookManagerInit();
    cardstead::FacebookManager::Instance()->SetFacebookLDU();
    cardstead::SocialManager* games = cardstead::SocialManager::Instance();
    games->InitSocialManager();
    games->SignIn(nullptr, true);
    games->AppleSignIn(nullptr, true);
  });
  // The main scene applies the player's sound options as it wakes.
  engine.scenes().RegisterScene(Main, "Main", [](engine::Scene&) {
    AddEventSystem();
    AddPopupBlur();
    cardstead::SoundManager::Instance()->UserSoundSetting();
  });
}

void RegisterScriptCommands() {
  cardstead::RegisterCardScriptCommands();
  cardstead::RegisterPopupScriptCommands();
}

bool ResumeSavedDeal() { return cardstead::ResumeSavedDeal(); }

}  // namespace game
