/*
 * Runs the stock and the waste, which share one list: entries below _currentWasteIndex are drawn,
 * and the rest still wait in the stock. WastePushProc moves the index forward for a draw, sets it
 * to 0 for a recycle, or shows a message when no recycle is left. WastePullProc lays the last
 * drawn cards out again in up to three slots. SendToSlot counts the cards in flight, and a draw or
 * a pull waits for that count to reach zero before touch opens.
 */
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_fx.h"
#include "cardgame/rules/klondike_rules.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

using klondike_fx::Hud;
using klondike_fx::Sound;

// Compares card ids, not pointers. Gives -1 for null and for a card outside the waste list.
int CGGameKlondike::GetWasteCardIndex(const CGCardKlondike* card) const {
  if (!card) return -1;
  for (size_t i = 0; i < _wasteCardList.size(); ++i)
    if (_wasteCardList[i]->cardId() == card->cardId()) return int(i);
  return -1;
}

void CGGameKlondike::InitWasteDepth() {
  for (auto& ref : _wasteCardList) ref->SetOrderDepth(0, false);
}

void CGGameKlondike::SetRefreshCount() {
  // The count of recycles can pass the limit, so the rest is held at 0: with a limit of 3, a
  // fourth recycle shows 0 and not -1.
  const int left = std::max(0, RecycleLimit() - _refreshWasteCount);
  if (engine::UILabel* label = _refreshWasteCountLabel.get()) label->SetText(std::to_string(left));
  Hud([left](IGameUIEventHandler& h) { h.OnChangeRefreshCount(left); });
}

void CGGameKlondike::CheckWasteRefreshScore() {
  // WastePushProc raises the count before calling this, so with a limit of 3 the fourth recycle is
  // the first to be scored.
  if (_refreshWasteCount > RecycleLimit()) ScoreNComboCheck(scoreTable.refreshDrawAfter3times, 0, _wastePanel.get());
}

void CGGameKlondike::SetMasterLimitColor() {
  if (!_masterLimitObj) return;
  auto* sprite = _masterLimitObj->GetComponent<engine::UISprite>();
  DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (sprite && data && app) sprite->color = data->GetTableColor(app->UserItem().currentTable);
}

bool CGGameKlondike::IsMasterLimitShown() const { return _masterLimitObj && _masterLimitObj->activeSelf(); }

// Stores _currentWasteIndex as it stands after the action; undo restores that value and steps back
// by openCount. A recycle is recorded with index 0 and openCount 0. Call this before the action is
// scored, since the record also keeps the score to return to.
void CGGameKlondike::RecordStockAction(int openCount) {
  _cardMoveInfo.emplace_back(POS::WASTE, CGCardKlondike::NONE, POS::WASTE, CGCardKlondike::NONE, -1, WASTE_ID, false,
                             _currentWasteIndex, openCount, _playRecord.data(), -1, false, _chanceCount);
}

void CGGameKlondike::PushWasteCard() {
  if (_currentState == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
  if (_wasteCardList.empty()) {
    // With no cards left to draw or recycle, the tap still breaks the combo.
    ScoreNComboCheck(0, 0);
    return;
  }
  StopHint();
  Sound(EFFECT::CARD_MOVE);
  StartRoutine(WastePushProc());
}

void CGGameKlondike::SendToSlot(CGCardKlondike* card, int slot, float seconds, std::shared_ptr<int> pending,
                                std::function<void()> first) {
  // Slot 0 holds the newest card, slot 2 the oldest one still laid out. The count goes up before
  // the move starts and down on landing, so a waiting routine cannot see zero too early.
  card->SetWasteIndex(slot);
  ++*pending;
  card->TransMove(GetWasteChildWorldPos(slot), seconds, [pending, first](CGCardBase*) {
    --*pending;
    if (first) first();
  }, false, false);
}

engine::Routine CGGameKlondike::WastePushProc() {
  const int size = int(_wasteCardList.size());
  auto pending = std::make_shared<int>(0);
  auto dealSound = std::make_shared<bool>(false);
  auto firstArrival = [dealSound] {
    if (*dealSound) return;
    *dealSound = true;
    Sound(EFFECT::CARD_DEAL);
  };
  if (_currentWasteIndex < size) {
    _isCanTouch = false;
    const bool three = drawMode() == KLONDIKE_DRAW_MODE::Three;
    // With the index at 22 of 24 cards, a three-card draw stops at 23 and turns two cards.
    const int last = three ? std::min(_currentWasteIndex + 2, size - 1) : _currentWasteIndex;
    int turned = 0;
    for (int i = 0; i <= last; ++i) {
      CGCardKlondike* card = _wasteCardList[size_t(i)].get();
      // Already resting in the last slot, so it needs no new move.
      if (card->isCardFront() && card->wasteIndex() == 2) continue;
      card->SetOrderDepth(i + 1, true);
      // Drawing three from index 3 gives last = 5: card 5 goes to slot 0, card 4 to slot 1, and
      // card 3 and older ones to slot 2.
      const int slot = i == last ? 0 : i == last - 1 ? 1 : 2;
      // Must be counted before SetCardFront below, or the new cards would no longer be face down.
      if (!card->isCardFront()) ++turned;
      SendToSlot(card, slot, _cardMoveSpeed, pending, firstArrival);
      if (three || slot == 0) card->SetCardFront(true);
      co_await engine::Seconds(0.008f);
    }
    const int opened = three ? turned : 1;
    _currentWasteIndex += opened;
    // On the master level, the stock has now run out with no recycle left. UndoWasteProc hides
    // this marker again when a three-card draw is taken back.
    if (three && IsGameLevelMaster() && _refreshWasteCount >= RecycleLimit() && _currentWasteIndex == size)
      _masterLimitObj->SetActive(true);
    while (*pending > 0) co_await engine::NextFrame();
    _isCanTouch = true;
    RecordStockAction(opened);
    _playRecord.AddCardMoveCount(1);
    const Vector3 at = GetWasteChildWorldPos(0);
    Hud([at](IGameUIEventHandler& h) { h.OnCheckTreasureBox(at); });
    ScoreNComboCheck(0, 0);
    co_return;
  }
  if (cardrules::klondike::CanRecycle(_gameLevel, _refreshWasteCount, RecycleLimit())) {
    Sound(EFFECT::CARD_OVER);
    _isCanTouch = false;
    _currentWasteIndex = 0;
    for (int i = size - 1; i >= 0; --i) {
      _wasteCardList[size_t(i)]->ReturnWasteBase(this, _wastePanel.get(), i == 0);
      if (i > 0) co_await engine::Seconds(0.008f);
    }
    // Recorded ahead of CheckWasteRefreshScore, so that undo also returns the points the recycle
    // changes.
    RecordStockAction(0);
    _playRecord.AddCardMoveCount(1);
    _playRecord.AddCardFlipCount(1);
    ++_refreshWasteCount;
    SetRefreshCount();
    CheckWasteRefreshScore();
    ScoreNComboCheck(0, 0);
    co_return;
  }
  // The key itself serves as the message when no text is found for it.
  std::string text = "klondike_master_alert";
  if (DataManager* data = DataManager::Instance())
    if (auto found = data->GetGameText(text)) text = *found;
  Hud([text](IGameUIEventHandler& h) { h.SetMasterWarringMsg(text); });
  ScoreNComboCheck(0, 0);
}

engine::Routine CGGameKlondike::WastePullProc(int preWasteCardIndex) {
  // A preWasteCardIndex of 0 gives -1, and all slots are laid out again. Otherwise just the cards
  // below p move: with 5 given and the index at 6, p is 4, cards 5 and 4 stay, and card 3 goes to
  // slot 2.
  const int p = preWasteCardIndex - 1;
  if (_currentWasteIndex < 1) {
    _currentWasteIndex = std::max(_currentWasteIndex, 0);
    co_return;
  }
  _isCanTouch = false;
  ++_wastePulls;
  auto pending = std::make_shared<int>(0);
  int i = _currentWasteIndex - 1;
  for (int slot = 0; slot < 3 && i >= 0; ++slot, --i) {
    if (i >= int(_wasteCardList.size())) continue;
    if (p == -1 || (_currentWasteIndex >= p && i < p))
      SendToSlot(_wasteCardList[size_t(i)].get(), slot, 0.1f, pending);
  }
  while (*pending > 0) co_await engine::NextFrame();
  --_wastePulls;
  // A played card still in flight gives touch back itself when it lands.
  if (_currentState != CONTROL_STATE::COMPLETE && !_isMagicItemUsing && _cardsInFlight == 0) _isCanTouch = true;
  _currentWasteIndex = std::max(_currentWasteIndex, 0);
}

}  // namespace cardstead
