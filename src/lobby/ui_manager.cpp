#include "lobby/ui_manager.h"

#include "cardgame/cg_game_manager.h"

namespace cardstead {

bool UIManager::LoadPlayGame() {
  CGGameManager* manager = CGGameManager::Instance();
  if (!manager || !manager->PlayLoadGame()) return false;
  SwitchUI(false, true, 0);
  return true;
}

}  // namespace cardstead
