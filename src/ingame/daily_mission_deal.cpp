/*
 * Answers the running deal from the live game, falling back to the static mode and the record's
 * defaults when a manager or game is absent.
 */
#include "ingame/daily_mission_deal.h"

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_game_control.h"

namespace cardstead {

DailyMissionDeal RunningDailyMissionDeal() {
  DailyMissionDeal deal;
  deal.mode = CGGameManager::gameMode;
  if (CGGameManager* manager = CGGameManager::Instance())
    if (CGGameControl* game = manager->currentGame.get()) {
      deal.mode = game->gameMode();
      deal.level = game->gameLevel();
    }
  if (AppManager* app = AppManager::Instance()) {
    const auto& lucky = app->userInfo.luckyBonus;
    // A completed bonus or a count of 0 reads as closed.
    deal.luckyBonusOpen = !lucky._isComplete && lucky._bonusCount > 0;
  }
  return deal;
}

}  // namespace cardstead
