/*
 * Takes back the last recorded action, be it a single move, a dealt row or a completed run.
 * UseItemUndo pops the records from _cardMoveInfo, checks them against the table, restores the
 * score and starts the matching animation. Taking back a run also takes back the move that
 * completed it: UndoFoundationCardProc clears _isUseUndoItem and calls UseItemUndo again.
 * _isCanTouch stays false across the whole chain and is given back when the last step has settled
 * or cannot go on.
 */
#include <memory>

#include "app/app_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/spider/cg_game_spider.h"
#include "engine/core/game_object.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

void CGGameSpider::CountUndo() {
  AppManager* app = AppManager::Instance();
  _playRecord.AddItemUndo(1, app ? app->UserInfo().userWinBox : UserWinBoxData{});
}

USE_ITEM_RESULT CGGameSpider::UseItemUndo() {
  // True for an undo asked for by the player, false for one chained by UndoFoundationCardProc. A
  // chained call must not test _isCanTouch, because the undo of the run is still holding it false.
  const bool player = _isUseUndoItem;
  // A chained undo that cannot go on gives the table back.
  auto chainedEnd = [this, player] {
    if (!player) _isUseUndoItem = true;
    _isCanTouch = true;
    return USE_ITEM_RESULT::CAN_NOT_USED;
  };
  if (player) {
    if (_currentState != CONTROL_STATE::PLAY || !_isCanTouch) return USE_ITEM_RESULT::CAN_NOT_USED;
    if (_isMagicItemUsing || IsHintPlay()) {
      PopupInUseItem();
      return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
    }
    if (_cardMoveInfo.empty()) return USE_ITEM_RESULT::CAN_NOT_USED;
    if (touch.pressed) return USE_ITEM_RESULT::CAN_NOT_USED;
  } else if (_cardMoveInfo.empty()) {
    return chainedEnd();
  }
  _isCanTouch = false;
  const SPIDER_UNDO_INFO info = _cardMoveInfo.back();
  _cardMoveInfo.pop_back();

  // The records of the whole action, newest first; a record whose card is not where it says is
  // dropped with its action, and the score stays as it is.
  std::vector<SPIDER_UNDO_INFO> records{info};
  const bool run = info._nowPosition == SPIDER_CARD_POSITION::FOUNDATION;
  const bool deal = !run && info._prePosition == SPIDER_CARD_POSITION::WASTE;
  // Runs and deals are undone with one record per card. With thirteen cards to a run, twelve more
  // records belong to the one already popped; a plain move has no others.
  const size_t more = run ? ONE_LINE_CARD_COUNT - 1 : deal ? WASTE_ONELINE_COUNT - 1 : 0;
  for (size_t i = 0; i < more && !_cardMoveInfo.empty(); ++i) {
    records.push_back(_cardMoveInfo.back());
    _cardMoveInfo.pop_back();
  }
  // A record holds only if its card still lies in the list that the action moved it to.
  auto where = [this](const SPIDER_UNDO_INFO& r) {
    CardList* l = ListOf(r._nowPosition, r._nowLine);
    if (!l) return false;
    for (auto& ref : *l)
      if (ref && ref->cardId() == r._myCardId) return true;
    return false;
  };
  // A history that runs out early fails here, even if the cards it does name are in place.
  bool found = records.size() == more + 1;
  for (const SPIDER_UNDO_INFO& r : records) found = found && where(r);
  // For a plain move the old parent must also still lie in the column that the card came from.
  // UndoRunMove uses this parent without testing it again, so the check has to come first.
  if (found && !run && !deal && info._prePosition == SPIDER_CARD_POSITION::TABLEAU && info._preParentId >= 1) {
    CGCardSpider* parent = CardById(info._preParentId);
    found = parent && parent->_cardPostion() == SPIDER_CARD_POSITION::TABLEAU && parent->_cardLine() == info._preLine;
  }
  if (!found) return chainedEnd();

  // Taken before anything moves, so the score change is shown where the run or card lies now.
  Vector3 at{};
  if (run) {
    if (CGSpiderPanel* f = FoundationPanel(LineIndex(info._nowLine))) at = f->position();
  } else if (CGCardSpider* c = CardById(info._myCardId)) {
    at = c->position();
  }
  const int current = _playRecord.data().score;
  // The recorded score is put back and the difference is shown with it: going from 500 to a
  // recorded 480 gives -20.
  const CGPlayRecord::ScoreChange change = _playRecord.SetScore(info._preScore, info._preScore - current);
  Hud([change, at](IGameUIEventHandler& h) { h.OnChangeScore(change.score, change.value, at); });

  // The use is counted once, here. The chained call has player false and adds nothing to the
  // count; resetting the combo is left to it.
  if (run) {
    StartRoutine(UndoFoundationCardProc(records));
    if (player) CountUndo();
    return USE_ITEM_RESULT::SUCCESS;
  }
  if (deal) {
    UndoWasteCard(records);
  } else if (info._prePosition == SPIDER_CARD_POSITION::TABLEAU) {
    UndoRunMove(info);
  } else {
    _isCanTouch = true;
  }
  _playRecord.SetComboCount(0);
  Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  if (player) {
    CountUndo();
    return USE_ITEM_RESULT::SUCCESS;
  }
  // The chain ends here, so the next undo is the player's own again. The chaining routine ignores
  // the returned value.
  _isUseUndoItem = true;
  return USE_ITEM_RESULT::CAN_NOT_USED;
}

USE_ITEM_RESULT CGGameSpider::UndoRunMove(const SPIDER_UNDO_INFO& info) {
  CGCardSpider* base = CardById(info._myCardId);
  const int back = LineIndex(info._preLine);
  CGSpiderPanel* pile = TableauPanel(back);
  if (!base || !pile) {
    _isCanTouch = true;
    return USE_ITEM_RESULT::CAN_NOT_USED;
  }
  // Kept now, because the card is filed under its old line further down and this column still has
  // to be re-spaced.
  const SPIDER_CARD_LINE leaving = base->_cardLine();
  CGGameObject* onto = pile;
  Vector3 dest{};
  if (info._preParentId >= 1) {
    CGCardSpider* parent = CardById(info._preParentId);
    // The parent lay face down before the move, so it is turned back.
    if (info._preParentBack) {
      PlaySound(EFFECT::CARD_DEAL);
      parent->SetCardFrontTween(false, 0.2f, 0);
    }
    onto = parent;
    dest = parent->GetChildMargin();
  }
  // What lies there now (the cards a wand move dropped) goes back onto the returning card.
  CGGameObject* lying = onto->GetChildFirst();
  if (lying == base) lying = nullptr;
  // The order matters. If a wand took the 8 out of 9, 8, 7, the 7 now lies on the 9. The 8 joins
  // the 9 first, then the 7 passes from the 9 to the 8, and the old chain stands again.
  onto->AddChild(base, false, true);
  if (lying) {
    base->AddChild(lying, false, true);
    PlaySound(EFFECT::CARD_MOVE);
    const Vector3 to = static_cast<CGCardSpider*>(lying)->GetLocalDestPos();
    static_cast<CGCardSpider*>(lying)->TransLocalMove(
        to, _cardMoveSpeed, [this](CGCardBase*) { PlaySound(EFFECT::CARD_DEAL); }, false, false);
  }
  // Stays false until done has run; MoveFoundationProc waits on it before it lifts any card.
  cardMoveComplete = false;
  RunChildMarginRefresh(LineIndex(leaving), 0.2f);
  RefreshCardList(base, SPIDER_CARD_POSITION::TABLEAU, info._preLine, onto->objectId(), info._preParentBack, false, false,
                  true);
  base->SetOrderDepth(CARD_OVER_DEPTH, true);
  PlaySound(EFFECT::CARD_MOVE);
  base->TransLocalMove(
      dest, _cardMoveSpeed,
      [this, back, prePos = info._prePosition, preLine = info._preLine](CGCardBase* c) {
        if (CGGameObject* p = c->parent()) p->SetOrderDepthChild(true);
        PlaySound(EFFECT::CARD_DEAL);
        engine::Ref<CGCardSpider> card(static_cast<CGCardSpider*>(c));
        // The returned card can make a run complete, so its column is checked once the card has
        // landed. A run routine started by that check is held until cardMoveComplete is set after
        // it.
        auto done = [this, card, prePos, preLine](CGPanelBase*) {
          _isCanTouch = true;
          if (CGCardSpider* b = card.get()) CheckCompleteCardDeck(b, prePos, preLine, true);
          cardMoveComplete = true;
        };
        if (CGSpiderPanel* to = TableauPanel(back))
          to->SetChildReposition(_cardMoveSpeed, done);
        else
          done(nullptr);
      },
      false, false);
  return USE_ITEM_RESULT::SUCCESS;
}

void CGGameSpider::UndoWasteCard(std::vector<SPIDER_UNDO_INFO> undoInfo) { StartRoutine(UndoWasteCardProc(std::move(undoInfo))); }

engine::Routine CGGameSpider::UndoWasteCardProc(std::vector<SPIDER_UNDO_INFO> undoInfo) {
  std::vector<engine::Ref<CGCardSpider>> cards;
  for (const SPIDER_UNDO_INFO& r : undoInfo) cards.emplace_back(CardById(r._myCardId));
  // Cancels the one move that WastePushProc added for the whole row.
  _playRecord.AddCardMoveCount(-1);
  int target = -1;
  // Deals use up the piles from the lowest number, so the highest pile with room is the one dealt
  // last. With piles 0 and 1 empty and the others full, the row goes back to pile 1.
  for (int i = WASTE_COUNT - 1; i >= 0 && target < 0; --i)
    if (_wasteCardList[size_t(i)].size() < size_t(WASTE_ONELINE_COUNT)) target = i;
  CGSpiderPanel* pile = WastePanel(target);
  if (!pile) {
    _isCanTouch = true;
    co_return;
  }
  auto arrived = std::make_shared<int>(0);
  // The records run newest first, so the card dealt last is the first to return. Cards that are
  // gone count as arrived, which lets the wait below end.
  for (size_t k = 0; k < cards.size(); ++k) {
    CGCardSpider* card = cards[k].get();
    if (!card) {
      ++*arrived;
      continue;
    }
    const int column = LineIndex(card->_cardLine());
    pile->AddChild(card, false, true);
    cardMoveComplete = false;
    RefreshCardList(card, SPIDER_CARD_POSITION::WASTE, LineOf(target), undoInfo[k]._preParentId, undoInfo[k]._preParentBack,
                    false, false, false);
    RunChildMarginRefresh(column, _cardMoveSpeed);
    card->SetCardFrontTween(false, 0.2f, 0);
    card->TransLocalMove(
        {}, _firstMoveSpeed,
        [arrived, pile = engine::Ref<CGSpiderPanel>(pile)](CGCardBase*) {
          // Cards in a stock pile are siblings under the panel, not a chain, so each takes its
          // depth from its place in the list.
          if (CGSpiderPanel* p = pile.get()) p->SetOrderDepthChildList(p->orderDepth());
          ++*arrived;
        },
        false, false);
    for (int f = 0; f < 3; ++f) co_await engine::NextFrame();
  }
  while (*arrived < static_cast<int>(cards.size())) co_await engine::NextFrame();
  cardMoveComplete = true;
  _isCanTouch = true;
}

engine::Routine CGGameSpider::UndoFoundationCardProc(std::vector<SPIDER_UNDO_INFO> undoInfo) {
  _isCanTouch = false;
  // The run was lifted Ace first, so the newest record, at the front, is the King's, and its old
  // line is the column for the whole run.
  const int column = LineIndex(undoInfo.front()._preLine);
  CGSpiderPanel* pile = TableauPanel(column);
  if (!pile) {
    _isUseUndoItem = false;
    UseItemUndo();
    co_return;
  }
  auto relaid = std::make_shared<bool>(false);
  // The column is laid out for the returning cards first. The wait keeps it from shifting while
  // their landing places are worked out.
  pile->SetChildRepositionPreCalc(ONE_LINE_CARD_COUNT, _cardMoveSpeed, [relaid](CGPanelBase*) { *relaid = true; });
  while (!*relaid) co_await engine::NextFrame();

  std::vector<engine::Ref<CGCardSpider>> cards;
  std::vector<engine::Ref<engine::GameObject>> displayParents;
  for (const SPIDER_UNDO_INFO& r : undoInfo) {
    CGCardSpider* card = CardById(r._myCardId);
    // The tail moves on with each card added: the King goes onto the old end of the column, the
    // Queen onto the King, and so on to the Ace.
    CGGameObject* onto = pile->GetChildTail();
    if (r._preParentId < 0 || !onto) onto = pile;
    if (r._preParentBack)
      if (auto* under = dynamic_cast<CGCardSpider*>(onto)) under->SetCardFrontTween(false, 0.1f, 0);
    onto->AddChild(card, false, true);
    displayParents.emplace_back(card->transform().parent() ? card->transform().parent()->gameObject() : nullptr);
    // Frees the transform for the flight while the card tree is already final; the landing
    // callback hangs it back on its display parent.
    card->transform().SetParent(&gameObject()->transform(), true);
    RefreshCardList(card, SPIDER_CARD_POSITION::TABLEAU, LineOf(column), onto->objectId(), false, false, false, false);
    cards.emplace_back(card);
  }
  // Fan places: each card lies -15 over a face-down card, the column's spacing over a face-up one.
  const CGCardSpider* last = cards.empty() ? nullptr : cards.back().get();
  const float m = last ? const_cast<CGCardSpider*>(last)->GetChildMargin().y : CGCardSpider::kOnFaceUp.y;
  float y = 0;
  // Walks from the King's parent down to the panel to find how far the King hangs. Over two
  // face-down cards and one face-up card with m = -40, y is -15 - 15 - 40 = -70, and the Queen
  // follows at -110.
  for (CGGameObject* node = cards.empty() ? nullptr : cards.front()->parent(); node && node != pile; node = node->parent()) {
    auto* c = dynamic_cast<CGCardSpider*>(node);
    if (c) y += c->isCardFront() ? m : CGCardSpider::kOnFaceDown.y;
  }
  auto arrived = std::make_shared<int>(0);
  for (size_t k = 0; k < cards.size(); ++k) {
    CGCardSpider* card = cards[k].get();
    if (k > 0) y += m;
    card->SetOrderDepth(10000 + static_cast<int>(k), false);
    PlaySound(EFFECT::CARD_MOVE);
    // A King that was the first card of its column lands on the panel itself, with no fan offset.
    const bool onPile = undoInfo[k]._preParentId < 0 && k == 0;
    const Vector3 to = onPile ? pile->position() : CGCardSpider::GetDestPos(pile->transform(), y);
    card->TransMove(
        to, 0.1f,
        [this, arrived, back = displayParents[k]](CGCardBase* c) {
          if (engine::GameObject* t = back.get()) c->transform().SetParent(&t->transform(), true);
          ++*arrived;
          cardMoveComplete = true;
          PlaySound(EFFECT::CARD_DEAL);
        },
        false, false);
    for (int f = 0; f < 3; ++f) co_await engine::NextFrame();
  }
  pile->SetOrderDepthChild(true);
  while (*arrived < static_cast<int>(cards.size())) co_await engine::NextFrame();
  auto spaced = std::make_shared<bool>(false);
  pile->SetChildReposition(_cardMoveSpeed, [spaced](CGPanelBase*) { *spaced = true; });
  while (!*spaced) co_await engine::NextFrame();
  // The table stays busy until the move that completed the run is taken back too.
  _isUseUndoItem = false;
  co_await engine::NextFrame();
  // If the next action is a completed run too, this routine is started again and the chain goes
  // on; otherwise that call sets _isUseUndoItem back to true.
  UseItemUndo();
}

}  // namespace cardstead
