/*
 * Books each Spider move and plays a won table out to its end. A move first hangs the card on its
 * new parent and then calls RefreshCardList, which stores the undo entry, reads the changed piles
 * again, scores and tests for a win. A win in PLAY switches to COMPLETE and starts
 * AutoCompleteProc, whose joins go through RefreshCardList again; the changed state keeps them
 * from starting a second completion. AutoCompleteProc waits for moving cards by polling
 * _autoCompleteMoveComplete and _moveFoundationComplete once a frame.
 */
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "cardgame/rules/spider_rules.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/spider/cg_game_spider.h"
#include "cardgame/table/cg_hint_card.h"
#include "cardgame/weekend_gold_card_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui_sprite.h"
#include "engine/core/routine_signal.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

// --- move bookkeeping ---

void CGGameSpider::RefreshCardList(CGCardSpider* card, SPIDER_CARD_POSITION newPos, SPIDER_CARD_LINE newLine, int parentId,
                                   bool isParentBack, bool isCompleteCardDeck, bool saveUndoInfo, bool CheckMoveCount) {
  // The card must already hang on its new parent while its own position and line still name the
  // old place; both are read below. saveUndoInfo false means a move is taken back: no entry is
  // stored, the counts go down and nothing scores.
  if (!card) return;
  _lastMoveCard = card;
  StopHint();
  const SPIDER_CARD_POSITION oldPos = card->_cardPostion();
  const SPIDER_CARD_LINE oldLine = card->_cardLine();
  int step = 1;
  if (saveUndoInfo) {
    // Stored before the move scores, so the entry gets the record's values from before the move.
    _cardMoveInfo.emplace_back(oldPos, oldLine, newPos, newLine, card->cardId(), parentId, isParentBack, isCompleteCardDeck,
                               _playRecord.data());
  } else {
    step = -1;
    for (CGCardSpider* c = card; c; c = c->Above()) c->AddScoreGainCount(-1);
  }
  if (CheckMoveCount) _playRecord.AddCardMoveCount(step);
  if (parentId != ParentInfo::kNothing && isParentBack && saveUndoInfo) {
    CGCardSpider* uncovered = CardById(parentId);
    const Vector3 at = uncovered ? uncovered->position() : Vector3{};
    Hud([at](IGameUIEventHandler& h) { h.OnCheckTreasureBox(at); });
  }

  // The pile lists mirror the card tree: the pile left and the pile reached are read again.
  RebuildList(oldPos, oldLine);
  RebuildList(newPos, newLine);

  // Into the new one.
  const bool fromColumn = oldPos == SPIDER_CARD_POSITION::TABLEAU;
  switch (newPos) {
    case SPIDER_CARD_POSITION::FOUNDATION: {
      if (saveUndoInfo && fromColumn) {
        if (card->isCardCombo()) {
          CompleteCombo(card, true);
        }
        for (CGCardSpider* up = card->Above(); up; up = up->Above())
          if (up->isCardCombo()) CompleteCombo(up, false);
      }
      card->RefreshCardPosInfo(newPos, newLine);
      CheckWinAfterMove();
      return;
    }
    case SPIDER_CARD_POSITION::TABLEAU: {
      // Null when the card lies on an empty column, as its parent is then the panel; such a move
      // from a column ends the combo unless a magic item or the wand made it.
      auto* onCard = dynamic_cast<CGCardSpider*>(card->parent());
      if (saveUndoInfo && fromColumn) {
        if (onCard && CheckValidCard(card, onCard)) {
          // A card earns points for a join once: the count raised below makes a further join score
          // 0 and end the combo, so shifting a run back and forth gains nothing.
          if (card->scoreGainCount() > 0) {
            ScoreNComboCheck(0, true);
          } else {
            if (card->isCardCombo()) CompleteCombo(card, true);
            ScoreNComboCheck(scoreTable.cardRotOrEmpty, true);
            card->AddScoreGainCount(1);
            for (CGCardSpider* up = card->Above(); up; up = up->Above())
              if (up->isCardCombo()) CompleteCombo(up, true);
          }
        } else if (!_isMagicItemUsing && !_wandMoving) {
          ScoreNComboCheck(0, true);
        }
      }
      break;
    }
    case SPIDER_CARD_POSITION::WASTE:
      break;
  }
  card->RefreshCardPosInfo(newPos, newLine);
  if (newPos == SPIDER_CARD_POSITION::TABLEAU && saveUndoInfo) CheckCompleteCardDeck(card, oldPos, oldLine, true);
  CheckWinAfterMove();
}

void CGGameSpider::RebuildList(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line) {
  CardList* list = ListOf(pos, line);
  const int i = LineIndex(line);
  CGSpiderPanel* pile = pos == SPIDER_CARD_POSITION::WASTE      ? WastePanel(i)
                        : pos == SPIDER_CARD_POSITION::TABLEAU ? TableauPanel(i)
                                                               : FoundationPanel(i);
  if (!list || !pile) return;
  list->clear();
  if (pos == SPIDER_CARD_POSITION::WASTE) {
    // A stock pile holds its cards side by side.
    for (const auto& ref : pile->children())
      if (auto* c = dynamic_cast<CGCardSpider*>(ref.get())) list->emplace_back(c);
    return;
  }
  // Columns and foundations are chains, each card the first child of the one below, so the walk
  // gives the list from bottom to top.
  for (CGGameObject* node = pile->GetChildFirst(); node; node = node->GetChildFirst())
    if (auto* c = dynamic_cast<CGCardSpider*>(node)) list->emplace_back(c);
}

// The first move of a deal only turns READY into PLAY and is not tested for a win. In other states
// nothing happens.
void CGGameSpider::CheckWinAfterMove() {
  if (_currentState == CONTROL_STATE::PLAY) {
    if (!IsGameWinCheck()) return;
    _isCanTouch = false;
    _playRecord.SetGameClear(true);
    SetState(CONTROL_STATE::COMPLETE);
    StartRoutine(AutoCompleteProc());
  } else if (_currentState == CONTROL_STATE::READY) {
    SetState(CONTROL_STATE::PLAY);
  }
}

// --- score and combo ---

void CGGameSpider::AddScoreAt(int score, Vector3 pos) { AddScore(score, pos); }

// With combo set, a score below 1 ends the combo and a higher one adds a step; without it only the
// points are added. The points go to the place of the card moved last.
void CGGameSpider::ScoreNComboCheck(int score, bool combo) {
  const Vector3 pos = _lastMoveCard ? _lastMoveCard->position() : Vector3{};
  if (combo) {
    if (score < 1) {
      _playRecord.SetComboCount(0);
      Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
    } else {
      const CGDealContext ctx{_gameMode, _gameType, _currentState, _isTutorialPlay};
      if (std::optional<int> shown = _playRecord.AddComboCount(1, ctx))
        Hud([n = *shown, pos](IGameUIEventHandler& h) { h.OnChangeComboCount(n, pos); });
      if (_playRecord.data().combo > 4) SelectComboCard();
    }
  }
  AddScoreAt(score, pos);
}

void CGGameSpider::CompleteCombo(CGCardSpider* card, bool withScore) {
  CompleteComboCard(card);
  if (withScore) ScoreNComboCheck(scoreTable.getElement, true);
}

// Spends five combo steps on a combo card, so the combo must be above 4 on entry: 5 becomes 0 and
// stops the display, 6 becomes 1. The lowest top card that is no combo card yet is picked; with
// tops 7, 3, 3 the strict comparison keeps the first 3. Without a candidate the steps are spent
// all the same.
void CGGameSpider::SelectComboCard() {
  _playRecord.SetComboCount(_playRecord.data().combo - 5);
  const int combo = _playRecord.data().combo;
  if (combo > 0)
    Hud([combo](IGameUIEventHandler& h) { h.OnChangeComboCount(combo, Vector3{}); });
  else
    Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  CGCardSpider* pick = nullptr;
  for (int c = 0; c < TABLEAU_WIDTH_COUNT; ++c) {
    CGCardSpider* top = TopCard(c);
    if (!top || top->isCardCombo()) continue;
    if (!pick || top->cardNumber() < pick->cardNumber()) pick = top;
  }
  if (pick) AddComboCard(pick);
}

// --- win ---

bool CGGameSpider::IsGameWinCheck() {
  CGRecordData& record = _playRecord.data();
  if (_playRecord.IsGameWinCheck()) {
    record.missionComplete = true;
    return true;
  }
  // winVal is the number of foundations that may stay unfilled: with 6 foundations and winVal 4,
  // two full ones win.
  if (record.winInfo && record.winInfo->winType == GAME_WIN::CARD_SET && record.winInfo->winVal > 0 &&
      FullFoundations() >= FOUNDATION_COUNT - record.winInfo->winVal) {
    record.missionComplete = true;
    return true;
  }
  // Without a mission result the table is won when the stock is empty and each column is face up
  // and one valid run. missionComplete is not set here, so AutoCompleteProc joins the runs instead
  // of fading the cards.
  for (const CardList& column : _tableauCardList) {
    for (size_t i = 0; i < column.size(); ++i) {
      if (!column[i] || !column[i]->isCardFront()) return false;
      if (i > 0 && !CheckValidCard(column[i].get(), column[i - 1].get())) return false;
    }
  }
  for (const CardList& pile : _wasteCardList)
    if (!pile.empty()) return false;
  return true;
}

// --- auto-completion ---

engine::Routine CGGameSpider::AutoCompleteProc() {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CAutoComplete* notice = pools ? pools->GetObject<CAutoComplete>(&gameObject()->transform()) : nullptr;
  if (notice) {
    engine::RoutineSignal shown;
    notice->gameObject()->SetActive(true);
    notice->Init(shown.setter());
    co_await shown;
  }
  if (_playRecord.data().missionComplete) {
    StartRoutine(MissionAutoComplete());
    co_await engine::NextFrame();
    _playRecord.SetGameClear(true);
    SetState(CONTROL_STATE::FINISH);
    co_return;
  }
  // A run still flying home scores on arrival; the deal ends after it.
  while (_moveFoundationComplete) co_await engine::NextFrame();
  while (FullFoundations() < FOUNDATION_COUNT) {
    // Cleared before the call, because AutoCompleteCard sets it at once when it finds nothing;
    // cleared afterwards, the wait would never end.
    _autoCompleteMoveComplete = false;
    const int before = FullFoundations();
    // Each join adds an undo entry, so an unchanged size together with an unchanged foundation
    // count shows that the pass did nothing.
    const size_t movesBefore = _cardMoveInfo.size();
    AutoCompleteCard();
    while (!_autoCompleteMoveComplete) co_await engine::NextFrame();
    co_await engine::NextFrame();
    while (_moveFoundationComplete) co_await engine::NextFrame();
    if (_cardMoveInfo.size() == movesBefore && FullFoundations() == before) {
      // Nothing joined: a finished run may still stand in a column; send it, or stop.
      bool sent = false;
      for (int c = 0; c < TABLEAU_WIDTH_COUNT && !sent; ++c)
        for (auto& ref : _tableauCardList[size_t(c)])
          if (ref && ref->cardNumber() == cardrules::kKing && IsCanMoveCard(ref.get())) {
            int n = 0;
            for (CGCardSpider* up = ref->Above(); up; up = up->Above()) ++n;
            // Only a king with the full rest of its line above it goes, 12 cards for a line of 13.
            if (n != ONE_LINE_CARD_COUNT - 1) continue;
            StartRoutine(MoveFoundationProc(ref, true));
            sent = true;
            break;
          }
      if (!sent) {
        engine::Log::Warning("Spider auto-completion found nothing to join; the deal ends as it stands");
        break;
      }
      co_await engine::NextFrame();
      while (_moveFoundationComplete) co_await engine::NextFrame();
    }
  }
  StartRoutine(GameAction());
}

// Joins one run per call. The target is the top card of the first column with a king; the first
// card elsewhere that CheckValidCard accepts on it moves over with the cards above it. If the
// target is a 9, a fitting 8 brings its 7 and 6 along. Each way out sets
// _autoCompleteMoveComplete, at once or on landing, since the caller waits for it.
void CGGameSpider::AutoCompleteCard() {
  int targetColumn = -1;
  for (int c = 0; c < TABLEAU_WIDTH_COUNT && targetColumn < 0; ++c)
    for (auto& ref : _tableauCardList[size_t(c)])
      if (ref && ref->cardNumber() == cardrules::kKing) {
        targetColumn = c;
        break;
      }
  CGCardSpider* target = TopCard(targetColumn);
  if (!target) {
    _autoCompleteMoveComplete = true;
    return;
  }
  for (int c = 0; c < TABLEAU_WIDTH_COUNT; ++c) {
    if (c == targetColumn) continue;
    for (auto& ref : _tableauCardList[size_t(c)]) {
      CGCardSpider* card = ref.get();
      if (!card || !CheckValidCard(card, target)) continue;
      // Read before AddChild, which replaces the parent the undo entry needs.
      const ParentInfo info = GetParentInfonRot(card, {}, true);
      target->AddChild(card, false, true);
      cardMoveComplete = false;
      RefreshCardList(card, SPIDER_CARD_POSITION::TABLEAU, target->_cardLine(), info._parentId, info._isParentBack, false,
                      true, true);
      card->SetOrderDepth(CARD_OVER_DEPTH, true);
      PlaySound(EFFECT::CARD_MOVE);
      RunChildMarginRefresh(c, 0.15f);
      card->TransLocalMove(
          card->GetLocalDestPos(), 0.15f,
          [this, targetColumn](CGCardBase* cb) {
            if (CGGameObject* p = cb->parent()) p->SetOrderDepthChild(true);
            RunChildMarginRefresh(targetColumn, 0.0f);
            _autoCompleteMoveComplete = true;
            cardMoveComplete = true;
            PlaySound(EFFECT::CARD_DEAL);
          },
          false, false);
      // RefreshCardList has cleared and refilled the list this loop runs over, so the loop must
      // not go on.
      return;
    }
  }
  _autoCompleteMoveComplete = true;
}

engine::Routine CGGameSpider::MissionAutoComplete() {
  float t = 0;
  SetAllCardAlpha(1, false);
  while (t <= 1) {
    co_await engine::NextFrame();
    t += 3 * engine::Time::deltaTime();
    SetAllCardAlpha(std::max(0.0f, 1 - t), false);
  }
  SetAllCardAlpha(0, false);
  co_await engine::NextFrame();
}

engine::Routine CGGameSpider::GameAction() {
  co_await engine::NextFrame();
  SetState(CONTROL_STATE::FINISH);
}

// --- gold card and event coin ---

bool CGGameSpider::CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* card2, bool isMagic) {
  if (!card || !CGGameControl::CheckGoldCard(pos, card, card2, isMagic) || card->IsGoldCardGin()) return false;
  // The mark goes on the card and the chain above it, and stays even if FlyGoldCard returns false.
  for (CGGameObject* node = card; node; node = node->GetChildFirst())
    if (auto* c = dynamic_cast<CGCardBase*>(node)) c->SetGoldCardGain(true);
  return FlyGoldCard(CheckAppearGoldCard(_weekendEvent, _gameMode), pos, false);
}

void CGGameSpider::SetEventCoinGinCards(CGCardBase* card, CGCardBase* /*card2*/, bool /*isMagic*/) {
  for (CGGameObject* node = card; node; node = node->GetChildFirst())
    if (auto* c = dynamic_cast<CGCardBase*>(node)) c->SetEventCoinGain(true);
}

// --- menu, item background, tutorial skip ---

void CGGameSpider::OnClickNewGamePopup(PAUSE_KIND pauseKind) {
  CGGameControl::OnClickNewGamePopup(pauseKind);
  switch (pauseKind) {
    case PAUSE_KIND::EXIT: SetState(CONTROL_STATE::FINISH); break;
    case PAUSE_KIND::RETRY: ReStart(); break;
    case PAUSE_KIND::NEWGAME:
      UnLoadObject();
      SetState(CONTROL_STATE::CHANCE_MODE);
      break;
    default: break;
  }
}

void CGGameSpider::SwitchItemBg(bool active) {
  // Only the first active call raises the columns; the count goes up on each call, and
  // ItemBgOffProc resets it along with the depths.
  if (active && _callMagicItemCount == 0) {
    for (auto& ref : _tableauPanelList)
      if (CGSpiderPanel* p = ref.get()) p->SetOrderDepth(501, true);
    for (auto& ref : _tableauSprs)
      if (engine::UISprite* s = ref.get()) s->depth = 5010;
  }
  ++_callMagicItemCount;
  CGGameControl::SwitchItemBg(active);
}

void CGGameSpider::ItemBgOffProc() {
  CGGameControl::ItemBgOffProc();
  _callMagicItemCount = 0;
  for (auto& ref : _tableauPanelList)
    if (CGSpiderPanel* p = ref.get()) p->SetOrderDepth(0, true);
  for (auto& ref : _tableauSprs)
    if (engine::UISprite* s = ref.get()) s->depth = 0;
}

void CGGameSpider::OnClickTutorialSkip() {
  CGGameControl::OnClickTutorialSkip();
  // Cards are spread by number alone: the first card of number n goes to foundation 0, the second
  // to 1, and so on round.
  for (int n = 1; n <= COUNT_OF_CARD_KIND; ++n) {
    int f = 0;
    for (auto& ref : cardListAll) {
      CGCardBase* card = ref.get();
      if (!card || card->cardNumber() != n) continue;
      CGSpiderPanel* pile = FoundationPanel(f % FOUNDATION_COUNT);
      ++f;
      if (!pile) continue;
      card->SetCardFront(true);
      pile->AddChild(card, true, true);
      card->SetPosition(pile->position());
      // The depth base grows 0, 20, 60 for n of 1, 2, 3, so higher numbers rank above lower ones,
      // and the pile's line only separates cards of the same number.
      card->SetOrderDepth(LineIndex(pile->_panel_Line) + 10 * n * (n - 1), true);
    }
  }
}

}  // namespace cardstead
