// The card screen's answers to the hub, the app popups and the reports, which sit below it.
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"

namespace cardstead {

// These registrations pair one for one with the removals in OnDisable. An interface added to one
// list belongs in the other too, or the broadcaster would keep an entry for a card screen that is
// switched off.
void CGGameManager::OnEnable() {
  EventBroadcast::RegisterEvent<INoBannerEventHandler>(this);
  EventBroadcast::RegisterEvent<IReturnItemEventHandler>(this);
  EventBroadcast::RegisterEvent<IGameReportSource>(this);
}

void CGGameManager::OnDisable() {
  EventBroadcast::UnregisterEvent<INoBannerEventHandler>(this);
  EventBroadcast::UnregisterEvent<IReturnItemEventHandler>(this);
  EventBroadcast::UnregisterEvent<IGameReportSource>(this);
}

void CGGameManager::OnChangeNoBanner(bool hasNoBanner) {
  EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& hud) { hud.RefreshAnchor(); });
  SwitchBanner(!hasNoBanner);
}

// An item type outside the three changes no counter, but the treasure box is still switched for
// it.
void CGGameManager::OnReturnItem(ITEM_TYPE type, int count, engine::Vector3 from) {
  EventBroadcast::Execute<IGameUIEventHandler>([&](IGameUIEventHandler& hud) {
    if (type == ITEM_TYPE::HINT) hud.OnChangeHint(count, from);
    else if (type == ITEM_TYPE::UNDO) hud.OnChangeUndo(count, from);
    else if (type == ITEM_TYPE::MAGIC) hud.OnChangeMagic(count, from);
    hud.SwitchTreasureBox();
  });
}

// The pointer is borrowed from the running game, so read it at once and do not keep it past that
// deal. Null means no game is current.
const CGRecordData* CGGameManager::ReportedRecord() {
  CGGameControl* game = currentGame.get();
  return game ? &game->playRecordData() : nullptr;
}

GAME_MODE CGGameManager::ReportedGameMode() const {
  const CGGameControl* game = currentGame.get();
  return game ? game->gameMode() : GAME_MODE::NONE;
}

GAME_TYPE CGGameManager::ReportedGameType() const {
  const CGGameControl* game = currentGame.get();
  return game ? game->gameType() : GAME_TYPE{};
}

GAME_LEVEL CGGameManager::ReportedGameLevel() const {
  const CGGameControl* game = currentGame.get();
  return game ? game->gameLevel() : GAME_LEVEL{};
}

// This points into the optional itself. ChallengeWinInfo reassigns that optional, so a pointer
// kept across a deal's start may show another group or none.
const CChallengeGroup* CGGameManager::ReportedChallengeGroup() const {
  return challengeGroup ? &*challengeGroup : nullptr;
}

}  // namespace cardstead
