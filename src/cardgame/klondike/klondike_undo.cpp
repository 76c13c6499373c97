/*
 * Takes back the last recorded action. UseItemUndo pops one record, checks it against the table,
 * restores the score and then sends the card or the stock back by the route that fits where it
 * came from. Touch is closed at the start and opened again by whatever finishes last on that
 * route: a landing callback or the end of a waste routine. A new route must do the same, or the
 * table stays locked. In the waste list, entries below _currentWasteIndex are drawn and the others
 * are stock.
 */
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_fx.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

using klondike_fx::Hud;
using klondike_fx::Sound;

namespace {

// Both directions find the same card, as ids are unique. Starting at the end suits a foundation,
// where the card to take back is normally the last one. Gives null when the id is not in the list.
CGCardKlondike* FindIn(const std::vector<engine::Ref<CGCardKlondike>>& list, int id, bool fromTop) {
  if (fromTop) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if ((*it)->cardId() == id) return it->get();
  } else {
    for (auto& ref : list)
      if (ref->cardId() == id) return ref.get();
  }
  return nullptr;
}

}  // namespace

USE_ITEM_RESULT CGGameKlondike::UseItemUndo() {
  if (_currentState != CONTROL_STATE::PLAY || !_isCanTouch || _cardMoveInfo.empty() || touch.pressed)
    return USE_ITEM_RESULT::CAN_NOT_USED;
  // Another item is in use: the player is told, and the record stays on the list for a later try.
  if (isUseItem()) {
    PopupInUseItem();
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  _isCanTouch = false;
  // A copy, because pop_back destroys the element a reference would point to.
  const KLONDIKE_UNDO_INFO info = _cardMoveInfo.back();
  _cardMoveInfo.pop_back();
  // The record is checked against the table before anything changes: a record that does not
  // match is dropped and leaves the score, the cards and the counts as they are.
  CGCardKlondike* card = nullptr;
  CGGameObject* parent = nullptr;
  bool matches = true;
  // A record runs from its pre fields to its now fields, so the card is looked for where the move
  // left it.
  if (info._nowPosition != POS::WASTE) {
    auto* list = ListOf(info._nowPosition, info._nowLine);
    card = list ? FindIn(*list, info._myCardId, info._nowPosition == POS::FOUNDATION) : nullptr;
    matches = card != nullptr;
    if (matches && info._prePosition != POS::WASTE) {
      CGKlondikePanel* pile = PanelOf(info._prePosition, info._preLine);
      auto* preList = ListOf(info._prePosition, info._preLine);
      // An id below 1 means the card lay on the pile itself; a higher one is the id of the card
      // beneath it.
      if (info._preParentId < 1) {
        parent = pile;
        // Back onto an empty pile: only when the pile is empty (a column card with a chance record
        // may sit under cards that lay on it).
        if (!pile || (info._prePosition == POS::FOUNDATION && !preList->empty()) ||
            (info._prePosition == POS::TABLEAU && !info._preMyBack && !preList->empty()))
          matches = false;
      } else {
        CGCardKlondike* p = preList ? FindIn(*preList, info._preParentId, false) : nullptr;
        parent = p;
        // The old parent must be bare, or the returning card would share it with another. A card
        // that was face down is exempt, since BackToColumnTail slips it under what lies there.
        if (!p || (!info._preMyBack && p->childCount() > 0)) matches = false;
      }
    }
  } else if (info._prePosition != POS::WASTE) {
    // The index may equal the list size: that is its value once the whole stock is drawn.
    matches = false;
  } else if (info._preWasteIndex < 0 || info._preWasteIndex > int(_wasteCardList.size())) {
    matches = false;
  }
  if (!matches) {
    _isCanTouch = true;
    return USE_ITEM_RESULT::CAN_NOT_USED;
  }
  // Where the score change is shown. It is read before the card is moved, so the number appears
  // where the undone move ended.
  Vector3 at{};
  if (info._nowPosition == POS::WASTE) at = _wastePanel->position();
  else if (info._nowPosition == POS::FOUNDATION) at = PanelOf(POS::FOUNDATION, info._nowLine)->position();
  else at = card->position();
  // The second argument is the difference to display: going from 50 back to a recorded 40 passes
  // -10.
  const CGPlayRecord::ScoreChange change = _playRecord.SetScore(info._preScore, info._preScore - _playRecord.data().score);
  Hud([change, at](IGameUIEventHandler& h) { h.OnChangeScore(change.score, change.value, at); });

  if (info._prePosition == POS::WASTE) {
    if (info._nowPosition == POS::WASTE) {
      // The recorded index is the one after the action, and UndoWasteProc steps back from it: a
      // draw from 3 to 6 restores 6, then takes off the 3 opened cards.
      _currentWasteIndex = info._preWasteIndex;
      StartRoutine(UndoWasteProc(info._wasteOpenCount, true));
    } else {
      _wastePanel->AddChild(card, false, false);
      RefreshCardList(card, POS::WASTE, info._preLine, 0, false, 0, false, false, info._preWasteCardIndex, info._preMyBack);
      // A nonzero index is the card's place in the waste list, counted from 1, and takes the
      // chance route. Zero is an ordinary play from the waste, where laying the fan out again is
      // enough.
      if (info._preWasteCardIndex != 0) UndoWasteChanceCard(info._preWasteCardIndex, info._preMyBack);
      else StartRoutine(UndoWasteProc(0, false));
    }
  } else if (info._prePosition == POS::FOUNDATION) {
    parent->AddChild(card, false, false);
    RefreshCardList(card, POS::FOUNDATION, info._preLine, parent->objectId(), false, 0, false, false, 0, false);
    Sound(EFFECT::CARD_MOVE);
    engine::Ref<CGGameKlondike> self(this);
    card->TransLocalMove(card->GetLocalDestPos(this), _cardMoveSpeed, [self](CGCardBase* c) {
      if (CGGameObject* p = c->parent()) p->SetOrderDepthChild(true);
      if (CGGameKlondike* me = self.get()) me->SetCanTouch(true);
    }, false, false);
  } else if (auto* under = dynamic_cast<CGCardKlondike*>(parent); under && info._preParentBack) {
    // The card beneath had been turned up by the move. It is turned face down first, and its
    // callback then brings the card back on top.
    Sound(EFFECT::CARD_DEAL);
    engine::Ref<CGGameKlondike> self(this);
    engine::Ref<CGCardKlondike> moved(card), onto(under);
    // The callback outlives this function, so it carries its own record, and it tests the game and
    // both cards before using them.
    const KLONDIKE_UNDO_INFO copy = info;
    under->SetCardFrontTween(false, 0.15f, 0, [self, moved, onto, copy] {
      if (CGGameKlondike* me = self.get(); me && moved && onto) me->BackToColumnTail(moved.get(), copy, onto.get());
    });
  } else {
    BackToColumnTail(card, info, parent);
  }
  // This part does not wait for the animations: SUCCESS is returned while cards may still be
  // moving, with touch closed until they land.
  AppManager* app = AppManager::Instance();
  _playRecord.AddItemUndo(1, app ? app->UserInfo().userWinBox : UserWinBoxData{});
  _playRecord.SetComboCount(0);
  Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  _chanceCount = info._preChanceCount;
  return USE_ITEM_RESULT::SUCCESS;
}

// A column card goes back onto what it lay on; a card the chance took face down goes back face
// down under the cards that had dropped onto its place.
void CGGameKlondike::BackToColumnTail(CGCardKlondike* card, const KLONDIKE_UNDO_INFO& info, CGGameObject* parent) {
  std::vector<CGGameObject*> collected;
  // Gathered before the card is added, or the card itself would be among the children found.
  if (info._preMyBack) parent->GetChildTreeAll(collected);
  CGGameObject* lowest = collected.empty() ? nullptr : collected.front();
  if (lowest) parent->RemoveChild(lowest);
  parent->AddChild(card, false, false);
  RefreshCardList(card, POS::TABLEAU, info._preLine, parent->objectId(), false, 0, false, false, 0, false);
  card->SetOrderDepth(CARD_OVER_DEPTH, true);
  Sound(EFFECT::CARD_MOVE);
  engine::Ref<CGGameKlondike> self(this);
  auto done = [self](CGCardBase* c) {
    if (CGGameObject* p = c->parent()) p->SetOrderDepthChild(true);
    if (CGGameKlondike* me = self.get()) me->SetCanTouch(true);
  };
  if (!info._preMyBack) {
    card->TransLocalMove(card->GetLocalDestPos(this), _cardMoveSpeed, done, false, false);
    return;
  }
  card->SetCardFrontTween(false, 0.15f, 0);
  if (!lowest) {
    card->TransLocalMove(card->GetLocalDestPos(this), _cardMoveSpeed, done, false, false);
    return;
  }
  // No callback here: the move of the cards on top, started last, carries done, so touch opens
  // once.
  card->TransLocalMove(card->GetLocalDestPos(this), _cardMoveSpeed, {}, false, false);
  card->AddChild(lowest, false, false);
  // The cards that lay on the returned card are listed after it again.
  auto* list = ListOf(POS::TABLEAU, info._preLine);
  // Walks up from the returned card and moves what lies on it to the end of the list, in order. If
  // the list reads P, A, B, X after X came back onto P, moving A gives P, B, X, A and moving B
  // gives P, X, A, B.
  for (CGCardKlondike* c = card->ChildCard(); c && list; c = c->ChildCard()) {
    std::erase_if(*list, [c](auto& r) { return r.get() == c; });
    list->emplace_back(c);
  }
  auto* top = static_cast<CGCardKlondike*>(lowest);
  top->TransLocalMove(top->GetLocalDestPos(this), _cardMoveSpeed, done, false, false);
}

// A drawn card goes back into the stock face down.
void CGGameKlondike::TurnToStock(CGCardKlondike* c, std::shared_ptr<int> pending) {
  c->SetWasteIndex(0);
  c->SetCardFrontTween(false, 0.1f, 0);
  ++*pending;
  // The depth drops to 0 on arrival, so the card stays visible above the stock while it travels.
  c->TransMove(_wastePanel->position(), 0.1f, [pending](CGCardBase* card) {
    card->SetOrderDepth(0, true);
    --*pending;
  }, false, false);
}

// Lays out the drawn cards with index top as the newest. For top = 5, cards 5, 4 and 3 move to
// slots 0, 1 and 2, while cards 2 to 0 are marked as slot 2 without a move. WastePushProc relies
// on that mark to skip them. A top of -1 does nothing.
void CGGameKlondike::RelayFan(int top, std::shared_ptr<int> pending) {
  for (int i = top; i >= 0; --i) {
    CGCardKlondike* c = _wasteCardList[size_t(i)].get();
    const int slot = top - i;
    if (slot <= 2) {
      if (!c->isCardFront()) c->SetCardFrontTween(true, 0.1f, 0);
      c->SetOrderDepth(slot == 0 ? CARD_OVER_DEPTH : i + 1, true);
      c->SetWasteIndex(slot);
      ++*pending;
      c->TransMove(GetWasteChildWorldPos(slot), _cardMoveSpeed, [pending, i](CGCardBase* card) {
        card->SetOrderDepth(i + 1, true);
        --*pending;
      }, false, false);
    } else {
      c->SetWasteIndex(2);
      c->SetOrderDepth(i + 1, true);
    }
  }
}

// Serves three cases: a draw taken back (index above 0, preMoveCount above 0), a card returned
// from the table (preMoveCount 0, just the fan), and a recycle taken back (index 0 with
// stockAction).
engine::Routine CGGameKlondike::UndoWasteProc(int preMoveCount, bool stockAction) {
  const int n = int(_wasteCardList.size());
  const int w = _currentWasteIndex;
  const int k = preMoveCount;
  auto pending = std::make_shared<int>(0);
  // A stock action had counted as one move in WastePushProc, so that count is taken back.
  if (stockAction) _playRecord.AddCardMoveCount(-1);
  auto toStock = [&](CGCardKlondike* c) { TurnToStock(c, pending); };
  if (w > 0 && w <= n) {
    int m = 0;
    if (drawMode() == KLONDIKE_DRAW_MODE::One) {
      if (k > 0) {
        toStock(_wasteCardList[size_t(w - 1)].get());
        m = 1;
        co_await engine::Seconds(0.008f);
      }
    } else {
      if (IsGameLevelMaster()) _masterLimitObj->SetActive(false);
      // Turns back the cards that the draw opened, newest first and three at most: with w = 6 and
      // k = 3 these are 5, 4 and 3, and RelayFan then starts at 2.
      for (int i = w - 1; i >= w - k && i >= 0; --i) {
        if (i < w - 3) continue;
        toStock(_wasteCardList[size_t(i)].get());
        ++m;
        co_await engine::Seconds(0.008f);
      }
    }
    RelayFan(w - 1 - m, pending);
    Sound(EFFECT::CARD_DEAL);
    if (k > 0) _currentWasteIndex -= m;
    if (_currentWasteIndex < 0) _currentWasteIndex = n;
  } else if (w == 0 && stockAction) {
    // Undoing a recycle draws the whole stock again. With 24 cards, 23 goes to slot 0, 22 to slot
    // 1 and the others to slot 2, and the index becomes 24.
    Sound(EFFECT::CARD_OVER);
    for (int i = 0; i < n; ++i) {
      CGCardKlondike* c = _wasteCardList[size_t(i)].get();
      const int slot = i == n - 1 ? 0 : i == n - 2 ? 1 : 2;
      c->SetWasteIndex(slot);
      c->SetCardFrontTween(true, 0.1f, 0);
      c->SetOrderDepth(slot == 0 ? CARD_OVER_DEPTH : i + 1, true);
      ++*pending;
      c->TransMove(GetWasteChildWorldPos(slot), _cardMoveSpeed, [pending, i](CGCardBase* card) {
        card->SetOrderDepth(i + 1, true);
        --*pending;
      }, false, false);
      co_await engine::Seconds(0.008f);
    }
    _playRecord.AddCardFlipCount(-1);
    --_refreshWasteCount;
    SetRefreshCount();
    _currentWasteIndex = n;
    if (drawMode() == KLONDIKE_DRAW_MODE::One) Sound(EFFECT::CARD_DEAL);
  }
  while (*pending > 0) co_await engine::NextFrame();
  _isCanTouch = true;
}

engine::Routine CGGameKlondike::UndoWasteChancCardProc(int preWasteCardIndex) {
  const int p = preWasteCardIndex;
  const int w = _currentWasteIndex;
  auto pending = std::make_shared<int>(0);
  // The place counts from 1, so the card is at p - 1. A place outside the list moves nothing, but
  // touch is still opened below.
  if (p >= 1 && p <= int(_wasteCardList.size())) {
    CGCardKlondike* c = _wasteCardList[size_t(p - 1)].get();
    // Beyond the drawn part, the card belongs to the stock and goes back face down.
    if (p > w) {
      TurnToStock(c, pending);
    } else {
      RelayFan(w - 1, pending);
      // RelayFan moves just the three newest cards. With w = 6 and p = 2 the card lies deeper than
      // that, so it needs its own move to slot 2; with p = 4 RelayFan has already sent it there.
      if (w - p > 2) {
        c->SetWasteIndex(2);
        ++*pending;
        c->TransMove(GetWasteChildWorldPos(2), _cardMoveSpeed, [pending](CGCardBase*) { --*pending; }, false, false);
      }
    }
  }
  Sound(EFFECT::CARD_DEAL);
  while (*pending > 0) co_await engine::NextFrame();
  _isCanTouch = true;
}

}  // namespace cardstead
