// The lobby's settings button and what its popup asks for when it closes.
#include "app/main_scene.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "lobby/setting/ui_popup_setting.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {
namespace {

bool SettingOpen() {
  for (int i = 0; i < UIPopupBase::PopupCount(); ++i)
    if (dynamic_cast<UIPopupSetting*>(UIPopupBase::CurrentPopupIndex(i))) return true;
  return false;
}

}  // namespace

void UIManager::OnClickConfig() {
  // A second tap before the first copy closed would stack another settings popup over it.
  if (SettingOpen()) return;
  UIPopupBase* popup = UIPopupBase::Push(std::string("ui_popup_setting"));
  if (!popup) return;
  if (auto* setting = dynamic_cast<UIPopupSetting*>(popup)) setting->gameMode = GAME_MODE::NONE;
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog("setting");
  popup->onPopupMessage = [this](UIPopupBase* closed) { OnConfigClose(closed); };
}

void UIManager::OnConfigClose(UIPopupBase* closed) {
  auto* setting = dynamic_cast<UIPopupSetting*>(closed);
  const bool tutorial = setting && setting->tutorialPlay && setting->gameMode != GAME_MODE::NONE;
  const GAME_MODE mode = setting ? setting->gameMode : GAME_MODE::NONE;
  UIPopupBase::Pop(closed);
  if (!tutorial) return;
  CGGameManager* games = CardScreen();
  if (!games || !games->PlayGame(mode, CONTROL_STATE::TAPTOPLAY, true)) return;
  games->SwitchGame(true, false, kSwitchDuration);
  SwitchUI(false, false, kSwitchDuration);
  if (MainScene* scene = MainScene::Instance()) scene->SetMainFlow(MainFlow::PlayGame);
}

}  // namespace cardstead
