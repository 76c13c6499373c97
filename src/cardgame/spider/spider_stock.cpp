/*
 * Deals a row from the stock onto the tableau and carries finished King-to-Ace runs to the
 * foundations. PushWasteCard decides whether a deal is allowed and hands one full stock pile to
 * WastePushProc, while CheckCompleteCardDeck looks for a run and hands it to MoveFoundationProc.
 * Both routines spread their work over frames and learn of landings through shared counters that
 * the tween callbacks raise. They are tied together by cardMoveComplete, which a run waits for
 * before it lifts a card, and by _isCanTouch, which is false while their cards fly.
 */
#include <memory>

#include "cardgame/rules/spider_rules.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/spider/cg_game_spider.h"
#include "engine/core/game_object.h"
#include "engine/render/particles.h"

namespace cardstead {

// --- stock deal ---

void CGGameSpider::PushWasteCard(int /*line*/) {
  if (_currentState == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
  bool anyEmpty = false;
  for (const CardList& l : _tableauCardList) anyEmpty = anyEmpty || l.empty();
  // The lowest-numbered pile that holds a whole row is the one to deal; -1 means that no pile
  // does.
  int full = -1;
  for (int i = 0; i < WASTE_COUNT && full < 0; ++i)
    if (_wasteCardList[size_t(i)].size() == size_t(WASTE_ONELINE_COUNT)) full = i;
  if (!cardrules::spider::CanDealStock(CardsInColumns(), anyEmpty)) {
    const std::string text = Text("spider_empty");
    EventBroadcast::Execute<IGameUIEventHandler>([&text](IGameUIEventHandler& h) { h.PopupMessage(text, nullptr); });
    if (full >= 0)
      for (auto& ref : _wasteCardList[size_t(full)])
        if (CGCardSpider* c = ref.get()) c->Shake();
    return;
  }
  if (full < 0) return;
  StopHint();
  StartRoutine(WastePushProc(full));
}

engine::Routine CGGameSpider::WastePushProc(int index) {
  _playRecord.AddCardMoveCount(1);
  _isCanTouch = false;
  cardMoveComplete = false;
  // A copy, so the indices below keep their meaning if the stock list changes as its cards are
  // filed in the columns.
  const CardList pile = _wasteCardList[size_t(index)];
  const int deal = static_cast<int>(pile.size());
  // Shared because the landing callbacks raise it as well as this routine. A slot without a card
  // or a parent counts as landed at once, otherwise the wait after the loop would never reach
  // deal.
  auto landed = std::make_shared<int>(0);
  for (int k = deal - 1; k >= 0; --k) {
    CGCardSpider* card = pile[size_t(k)].get();
    // The last card of the pile goes first. With ten columns and ten cards, k = 9 goes to column 0
    // and k = 0 to column 9.
    const int column = TABLEAU_WIDTH_COUNT - 1 - k;
    CGGameObject* parent = TopCard(column);
    if (!parent) parent = TableauPanel(column);
    if (!card || !parent) {
      ++*landed;
      continue;
    }
    const Vector3 margin = parent->GetChildMargin();
    parent->AddChild(card, false, true);
    RefreshCardList(card, SPIDER_CARD_POSITION::TABLEAU, LineOf(column), parent->objectId(), false, false, true, false);
    card->SetOrderDepth(CARD_OVER_DEPTH, false);
    PlaySound(EFFECT::CARD_MOVE);
    card->SetCardFrontTween(true, 0.2f, 0);
    card->TransLocalMove(
        margin, _firstMoveSpeed,
        [this, column, landed](CGCardBase* c) {
          if (CGGameObject* p = c->parent()) c->SetOrderDepth(p->orderDepth() + 1, true);
          if (CGSpiderPanel* pile = TableauPanel(column))
            pile->SetChildReposition(_cardMoveSpeed, [landed](CGPanelBase*) { ++*landed; });
          else
            ++*landed;
        },
        false, false);
    // Three frames between starts make the cards leave one after another instead of as a block.
    for (int f = 0; f < 3; ++f) co_await engine::NextFrame();
  }
  while (*landed < deal) co_await engine::NextFrame();
  cardMoveComplete = true;
  _isCanTouch = true;
  ScoreNComboCheck(0, true);
}

// --- completed runs ---

void CGGameSpider::CheckCompleteCardDeck(CGCardSpider* card, SPIDER_CARD_POSITION prePosition, SPIDER_CARD_LINE preLine,
                                         bool isSave) {
  if (!card) return;
  if (IsCanMoveCard(card)) {
    // n is the number of cards lying on the moved one. A King that carries all the rest of a run
    // needs no further search.
    int n = 0;
    for (CGCardSpider* up = card->Above(); up; up = up->Above()) ++n;
    if (n == ONE_LINE_CARD_COUNT - 1 && card->cardNumber() == cardrules::kKing) {
      StartRoutine(MoveFoundationProc(card, isSave));
      return;
    }
    // The moved card may also have joined a run whose King already lay in the column. A 5 carrying
    // 4, 3, 2 and Ace has n = 4, so with thirteen cards to a run the King must be exactly 13 - 1 -
    // 4 = 8 steps below. The routine is given the moved card and finds the King itself.
    int steps = 0;
    const CGCardSpider* cur = card;
    while (cur->cardNumber() != cardrules::kKing && cur->Below() && CheckValidCard(cur, cur->Below())) {
      cur = cur->Below();
      ++steps;
    }
    if (cur->cardNumber() == cardrules::kKing && steps == ONE_LINE_CARD_COUNT - 1 - n) {
      StartRoutine(MoveFoundationProc(card, isSave));
      return;
    }
  }
  // The column named by preLine is checked as well, since taking cards away can leave a complete
  // run at its end.
  if (prePosition != SPIDER_CARD_POSITION::TABLEAU) return;
  CardList* column = ListOf(SPIDER_CARD_POSITION::TABLEAU, preLine);
  if (!column || column->size() < size_t(ONE_LINE_CARD_COUNT)) return;
  for (size_t i = 0; i < column->size(); ++i) {
    CGCardSpider* king = (*column)[i].get();
    if (!king || !king->isCardFront() || king->cardNumber() != cardrules::kKing) continue;
    // Only the lowest face-up King is looked at.
    if (column->size() - i < size_t(ONE_LINE_CARD_COUNT)) return;
    if (IsCanMoveCard(king)) StartRoutine(MoveFoundationProc(king, isSave));
    return;
  }
}

// _moveFoundationComplete is true while a run is on its way, not after it has arrived. Several
// runs can overlap, so _runsMoving counts them and only the last one to finish clears the flag.
// Each exit has to call finish, or the flag stays set for good.
engine::Routine CGGameSpider::MoveFoundationProc(engine::Ref<CGCardSpider> start, bool isSave) {
  _moveFoundationComplete = true;
  ++_runsMoving;
  auto finish = [this] {
    if (--_runsMoving <= 0) {
      _runsMoving = 0;
      _moveFoundationComplete = false;
    }
  };
  while (!cardMoveComplete) co_await engine::NextFrame();
  while (_itemUseBgObj && _itemUseBgObj->activeSelf()) co_await engine::NextFrame();
  CGCardSpider* card = start.get();
  // The run is looked at again: the table may have changed while the move landed.
  CGCardSpider* king = card;
  while (king && king->cardNumber() != cardrules::kKing) king = king->Below();
  int length = 0;
  for (CGCardSpider* c = king; c; c = c->Above()) ++length;
  int foundation = -1;
  for (int f = 0; f < FOUNDATION_COUNT && foundation < 0; ++f)
    if (_foundationCardList[size_t(f)].empty() && FoundationPanel(f)) foundation = f;
  // Nothing has been moved yet, so the routine can still give up cleanly when the run has broken
  // up, has left the tableau or finds no empty foundation.
  if (!king || length != ONE_LINE_CARD_COUNT || !IsCanMoveCard(king) ||
      king->_cardPostion() != SPIDER_CARD_POSITION::TABLEAU || foundation < 0) {
    finish();
    co_return;
  }
  const int column = LineIndex(king->_cardLine());
  std::vector<engine::Ref<CGCardSpider>> list;
  // Inserting at the front puts the Ace first and the King last. In that order each card still
  // sits on its old parent when its parent info is read, and it moves without dragging the rest of
  // the run along.
  for (CGCardSpider* c = king; c; c = c->Above()) list.insert(list.begin(), engine::Ref<CGCardSpider>(c));
  CGSpiderPanel* pile = FoundationPanel(foundation);
  std::vector<ParentInfo> infos;
  std::vector<engine::Ref<engine::GameObject>> displayParents;
  CGGameObject* onto = pile;
  for (auto& ref : list) {
    CGCardSpider* c = ref.get();
    infos.push_back(GetParentInfonRot(c, {}, false));
    onto->AddChild(c, false, true);
    displayParents.emplace_back(c->transform().parent() ? c->transform().parent()->gameObject() : nullptr);
    // In the card tree the card already belongs to the foundation, but during the flight its
    // transform hangs from the game object. The display parent saved above is given back on
    // landing.
    c->transform().SetParent(&gameObject()->transform(), true);
    RefreshCardList(c, SPIDER_CARD_POSITION::FOUNDATION, LineOf(foundation), infos.back()._parentId,
                    infos.back()._isParentBack, true, isSave, false);
    onto = c;
  }
  if (isSave) {
    CheckGoldCard(pile->position(), king, nullptr, false);
    SetEventCoinGinCards(king, nullptr, false);
  }
  _isCanTouch = false;
  auto waved = std::make_shared<int>(0);
  waveCurrentIndex = 0;
  waveDescIndex = ONE_LINE_CARD_COUNT;
  for (auto& ref : list) {
    if (CGCardSpider* c = ref.get())
      c->UpToFoundationDirect([this, waved] {
        ++*waved;
        waveCurrentIndex = *waved;
      });
    else
      ++*waved;
    co_await engine::Seconds(0.02f);
  }
  while (*waved < ONE_LINE_CARD_COUNT) co_await engine::NextFrame();
  auto arrived = std::make_shared<int>(0);
  const Vector3 target = pile->position();
  for (size_t k = 0; k < list.size(); ++k) {
    CGCardSpider* c = list[k].get();
    if (!c) {
      ++*arrived;
      continue;
    }
    if (infos[k]._isParentBack)
      if (CGCardSpider* under = CardById(infos[k]._parentId)) under->SetCardFrontTween(true, 0.1f, 0.1f);
    // The depth rises with k, so the King, which flies last, passes over the cards before it.
    c->SetOrderDepth(CARD_OVER_DEPTH + static_cast<int>(k), false);
    PlaySound(EFFECT::CARD_MOVE);
    engine::Ref<engine::GameObject> back = displayParents[k];
    c->TransMove(
        target, 0.1f,
        [this, back, arrived, foundation](CGCardBase* cb) {
          if (engine::GameObject* t = back.get()) cb->transform().SetParent(&t->transform(), true);
          ++*arrived;
          PlaySound(EFFECT::CARD_DEAL);
          if (size_t(foundation) < _foundationParticles.size())
            if (engine::ParticleSystem* fx = _foundationParticles[size_t(foundation)].get()) fx->Play();
        },
        false, true);
    for (int f = 0; f < 3; ++f) co_await engine::NextFrame();
  }
  RunChildMarginRefresh(column, _cardMoveSpeed);
  pile->SetOrderDepth(pile->orderDepth(), true);
  while (*arrived < static_cast<int>(list.size())) co_await engine::NextFrame();
  ScoreNComboCheck(scoreTable.completeCardDeck, isSave);
  // A game that is already complete keeps its input locked.
  if (_currentState != CONTROL_STATE::COMPLETE) _isCanTouch = true;
  finish();
  // The card under the King has turned up by now; the deal may be won with it.
  if (isSave && _currentState == CONTROL_STATE::PLAY) CheckWinAfterMove();
}

}  // namespace cardstead
