#include "cardgame/cg_game_manager.h"

#include "app/app_manager.h"

namespace cardstead {

void CGGameManager::SwitchBanner(bool value) {
  AppManager* app = AppManager::Instance();
  isBannerOn = value && !(app && app->HasNoBannerItem());
}

void CGGameManager::Awake() {
  SingletonBase<CGGameManager>::Awake();
  tableLook.Find(transform());
}

}  // namespace cardstead
