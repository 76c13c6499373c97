#include "lobby/ui_manager.h"

#include "cardgame/cg_game_manager.h"
#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/driver/cg_script_commands.h"
#include "engine/core/world.h"

namespace cardstead {

bool UIManager::LoadPlayGame() {
  CGGameManager* manager = engine::FindObjectOfType<CGGameManager>();
  // Until the lobby holds the card screen, the screen comes only for a deal to resume.
  if (!manager && CGGamePlaySave::LoadGamePlayData()) manager = CardScreen();
  if (!manager || !manager->PlayLoadGame()) return false;
  SwitchUI(false, true, 0);
  return true;
}

}  // namespace cardstead
