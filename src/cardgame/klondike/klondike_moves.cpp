/*
 * Carries a move from touch to bookkeeping. A tap picks its target through AutoMoveCard, a drag
 * through DropCard and a direct request through PlayMove; all three meet in MoveToTarget, which
 * closes touch, reparents the card, lets RefreshCardList update lists, undo records and score, and
 * starts the slide. OnCardArrived reopens touch once nothing is still moving. The parent chain and
 * the per-pile lists describe the same table, so a change to one needs the matching change to the
 * other.
 */
#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_fx.h"
#include "cardgame/rules/klondike_rules.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

using klondike_fx::Hud;
using klondike_fx::Sound;

namespace {

cardrules::Card RuleCard(const CGCardBase* c) { return {c->cardShape(), c->cardNumber()}; }

bool ReadyOrPlay(CONTROL_STATE s) { return s == CONTROL_STATE::READY || s == CONTROL_STATE::PLAY; }

}  // namespace

// --- rules: the pure rule model of the deal tool, applied to the table ---

bool CGGameKlondike::CheckValidCardPattern(const CGCardKlondike* src, const CGCardKlondike* dest) {
  if (!src || !dest || src == dest || !dest->isCardFront()) return false;
  // A card with a child is covered, so just the open end of a pile can receive.
  if (dest->childCount() > 0) return false;
  const POS from = src->posKind();
  switch (dest->posKind()) {
    case POS::FOUNDATION:
      // Foundations take one card at a time, hence no children on src, and a card already home
      // cannot hop to another foundation.
      return from != POS::FOUNDATION && src->childCount() == 0 &&
             cardrules::klondike::CanStackOnFoundation(RuleCard(src), RuleCard(dest));
    case POS::TABLEAU:
      return cardrules::klondike::CanStackOnTableau(RuleCard(src), RuleCard(dest));
    case POS::WASTE:
      return false;
  }
  return false;
}

bool CGGameKlondike::CheckValidPanel(const CGCardKlondike* src, const CGKlondikePanel* panel) {
  if (!src || !panel || panel->childCount() > 0) return false;
  if (panel->IsTableau()) return cardrules::klondike::CanPlaceOnEmptyColumn(RuleCard(src));
  // The empty Card stands for the missing top card, so one rule function serves both empty and
  // started foundations.
  if (panel->IsFoundation()) return src->childCount() == 0 && cardrules::klondike::CanStackOnFoundation(RuleCard(src), {});
  return false;
}

// Returns the lowest foundation top, or null as soon as one foundation is empty. On a tie the
// earlier pile wins: tops 5, 3, 3, 7 give the 3 of the second pile.
CGCardKlondike* CGGameKlondike::GetFoundationAutoCardParent() const {
  CGCardKlondike* lowest = nullptr;
  for (const auto& list : _foundationCardList) {
    if (list.empty()) return nullptr;
    CGCardKlondike* top = list.back().get();
    if (!lowest || top->cardNumber() < lowest->cardNumber()) lowest = top;
  }
  return lowest;
}

CGCardBase* CGGameKlondike::FindCardBaseForFoundationPanel(CGCARD_SHAPE shape, int number) const {
  for (const auto& list : _foundationCardList) {
    for (const auto& ref : list) {
      // A foundation is taken to hold a single suit, so one card of another suit rules out the
      // whole pile.
      if (ref->cardShape() != shape) break;
      if (ref->cardNumber() == number) return ref.get();
    }
  }
  return nullptr;
}

// --- taps ---

void CGGameKlondike::OnClickObject(CGGameObject* go) {
  // Touch is closed while a move runs, so a second tap cannot start from a half-updated table.
  if (!_isCanTouch || !ReadyOrPlay(_currentState)) return;
  if (auto* card = dynamic_cast<CGCardKlondike*>(go)) {
    switch (card->posKind()) {
      case POS::WASTE:
        // A face-down waste card stands for the undrawn part and draws. Of the face-up ones, the
        // card with wasteIndex 0 is playable; the others just shake.
        if (!card->isCardFront()) {
          PushWasteCard();
        } else if (card->wasteIndex() != 0) {
          Sound(EFFECT::CARD_LOCK);
          card->Shake();
        } else {
          AutoMoveCard(card);
        }
        return;
      case POS::TABLEAU:
        if (!card->isCardFront()) {
          Sound(EFFECT::CARD_LOCK);
          return;
        }
        AutoMoveCard(card);
        return;
      case POS::FOUNDATION:
        AutoMoveCard(card);
        return;
    }
    return;
  }
  if (auto* pile = dynamic_cast<CGKlondikePanel*>(go); pile && pile->IsWaste()) PushWasteCard();
}

// Tries foundations first, then an empty column for a king, then the column tops from left to
// right. The first hit is played through MoveToTarget; with none, the card is refused and the
// result is false.
bool CGGameKlondike::AutoMoveCard(CGCardKlondike* card) {
  CGGameObject* target = nullptr;
  const bool onFoundation = card->posKind() == POS::FOUNDATION;
  for (int i = 0; i < FOUNDATION_COUNT && !target; ++i) {
    CGKlondikePanel* pile = _foundationPanelList[size_t(i)].get();
    const auto& list = _foundationCardList[size_t(i)];
    if (card->cardNumber() == cardrules::kAce) {
      if (!onFoundation && list.empty()) target = pile;
      continue;
    }
    if (list.empty()) continue;
    // A card carrying a run cannot go home, so the foundation search ends and the columns are
    // tried next.
    if (card->childCount() > 0) break;
    CGCardKlondike* top = list.back().get();
    if (top != card && CheckValidCardPattern(card, top)) target = top;
  }
  if (!target && card->cardNumber() == cardrules::kKing) {
    // A king at the base of a column would just swap one empty column for another, so the tap is
    // refused before that search.
    if (dynamic_cast<CGKlondikePanel*>(card->parent()) && card->posKind() == POS::TABLEAU) {
      RefuseCard(card);
      return false;
    }
    for (int i = 0; i < TABLEAU_WIDTH_COUNT && !target; ++i)
      if (_tableauCardList[size_t(i)].empty()) target = _tableauPanelList[size_t(i)].get();
  }
  for (int i = 0; i < TABLEAU_WIDTH_COUNT && !target; ++i) {
    const auto& list = _tableauCardList[size_t(i)];
    if (list.empty()) continue;
    CGCardKlondike* top = list.back().get();
    if (top != card && CheckValidCardPattern(card, top)) target = top;
  }
  if (!target) {
    RefuseCard(card);
    return false;
  }
  MoveToTarget(card, target, true);
  return true;
}

// Plays a move whose target the caller has chosen, under the same touch, state and waste
// conditions as a tap. Unlike AutoMoveCard it refuses silently, with no sound or shake.
bool CGGameKlondike::PlayMove(CGCardKlondike* card, CGGameObject* target) {
  if (!card || !target || !_isCanTouch || !ReadyOrPlay(_currentState)) return false;
  if (card->posKind() == POS::WASTE && (!card->isCardFront() || card->wasteIndex() != 0)) return false;
  auto* dest = dynamic_cast<CGCardKlondike*>(target);
  auto* pile = dynamic_cast<CGKlondikePanel*>(target);
  // A target that is neither a card nor a panel leaves both casts null, and CheckValidPanel then
  // rejects it.
  if (!(dest ? CheckValidCardPattern(card, dest) : CheckValidPanel(card, pile))) return false;
  MoveToTarget(card, target, true);
  return true;
}

void CGGameKlondike::RefuseCard(CGCardKlondike* card) {
  Sound(EFFECT::CARD_LOCK);
  card->CardShadowHide(0.1f);
  card->Shake();
  card->ScaleRestore();
}

// The id of what the card lay on before a move; a face-down card beneath is turned up.
int CGGameKlondike::PreviousParent(CGCardKlondike* card, bool pileTargetKnown, bool& turned) {
  // Has to run before the card is reparented, since it reads the old parent. A card beneath gives
  // its cardId; a pile gives its objectId if pileTargetKnown is set and -1 otherwise.
  turned = false;
  CGGameObject* parent = card->parent();
  if (auto* under = dynamic_cast<CGCardKlondike*>(parent)) {
    if (!under->isCardFront()) {
      turned = true;
      under->SetCardFrontTween(true, 0.1f, 0.1f);
    }
    return under->cardId();
  }
  if (parent && pileTargetKnown) return parent->objectId();
  return -1;
}

// The order matters: the old parent is read before AddChild replaces it, and the slide starts
// after RefreshCardList, so its destination is worked out from the updated table.
void CGGameKlondike::MoveToTarget(CGCardKlondike* card, CGGameObject* target, bool tap) {
  _isCanTouch = false;
  POS pos = POS::TABLEAU;
  int line = 0;
  bool toFoundation = false;
  if (auto* dest = dynamic_cast<CGCardKlondike*>(target)) {
    pos = dest->posKind();
    line = dest->cardLine();
  } else if (auto* pile = dynamic_cast<CGKlondikePanel*>(target)) {
    pos = pile->IsFoundation() ? POS::FOUNDATION : POS::TABLEAU;
    line = pile->IsFoundation() ? int(pile->_panel_Kind) - 8 : int(pile->_panel_Kind) - 1;
  }
  toFoundation = pos == POS::FOUNDATION;
  const bool pileTarget = dynamic_cast<CGKlondikePanel*>(target) != nullptr;
  bool turned = false;
  // A tap names the pile a card lay on; a drop onto a card does not.
  const int parentId = PreviousParent(card, tap || pileTarget, turned);
  const int waste = card->posKind() == POS::WASTE ? GetWasteCardIndex(card) : -1;
  (void)waste;
  target->AddChild(card, false, false);
  // Paired with the decrement in OnCardArrived; an arrival that never came would leave touch
  // closed.
  ++_cardsInFlight;
  RefreshCardList(card, pos, line, parentId, turned, 0, true, false, 0, false);
  engine::Ref<CGGameKlondike> self(this);
  auto arrive = [self, toFoundation](CGCardBase* c) {
    // The game is looked up again on arrival, so a slide that ends after it is gone does nothing.
    if (CGGameKlondike* me = self.get()) me->OnCardArrived(static_cast<CGCardKlondike*>(c), toFoundation);
  };
  if (tap) {
    card->SetOrderDepth(CARD_OVER_DEPTH, true);
    Sound(EFFECT::CARD_MOVE);
    card->CardShadowShow(0.1f, card->childCount() > 0);
    card->TransLocalMove(card->GetLocalDestPos(this), _cardMoveSpeed, arrive, true, toFoundation);
  } else {
    card->TransLocalMove(card->GetLocalDestPos(this), 0.1f, arrive, !pileTarget, false);
  }
}

void CGGameKlondike::OnCardArrived(CGCardKlondike* card, bool toFoundation) {
  if (CGGameObject* p = card->parent()) p->SetOrderDepthChild(true);
  card->CardShadowHide(0.1f);
  _cardsInFlight = std::max(0, _cardsInFlight - 1);
  // With two cards sliding, the first arrival leaves the count at 1 and touch closed; the second
  // reopens it, unless a waste pull is still running or the deal is complete.
  if (_currentState != CONTROL_STATE::COMPLETE && _cardsInFlight == 0 && _wastePulls == 0) _isCanTouch = true;
  Sound(EFFECT::CARD_DEAL);
  if (toFoundation) {
    PlayFoundationParticle(card->cardLine());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1);
  }
}

// --- press, drag and drop ---

void CGGameKlondike::OnPressObject(CGGameObject* go, bool isPress) {
  _isPress = isPress;
  if (!_isCanTouch) return;
  auto* card = dynamic_cast<CGCardKlondike*>(go);
  if (!card) return;
  // A release without a drag just restores depth and shadow. It must not reach DropCard, which
  // would treat a plain tap as a drop.
  if (!isPress && !touch.drag) {
    card->ReturnOrderDepth();
    card->CardShadowHide(0.1f);
    return;
  }
  if (!card->isCardFront() || (card->posKind() == POS::WASTE && card->wasteIndex() != 0)) return;
  if (isPress) {
    card->ScaleUp(0.2f, true);
    // The touch gives x and y, while z stays the card's own, so following the finger does not
    // change its depth.
    card->SetMoveStartPos({touch.curPos.x, touch.curPos.y, card->position().z});
    card->CardShadowShow(0.1f, card->childCount() > 0);
    return;
  }
  DropCard(card);
}

void CGGameKlondike::OnDragObject(CGGameObject* go, engine::Vector2 /*delta*/) {
  if (!ReadyOrPlay(_currentState)) return;
  auto* card = dynamic_cast<CGCardKlondike*>(go);
  if (!card || !card->isCardFront() || (card->posKind() == POS::WASTE && card->wasteIndex() != 0)) return;
  card->MoveCard({touch.curPos.x, touch.curPos.y, card->position().z});
}

// Filters the objects under the card by the move rules, then picks the nearest. A valid empty pile
// is preferred to any valid card, however close that card is; with neither, the card goes back to
// where it came from.
void CGGameKlondike::DropCard(CGCardKlondike* card) {
  hitList = CGGameObject::GetHitObject(card);
  cardList.clear();
  panelList.clear();
  for (CGGameObject* hit : hitList) {
    if (auto* c = dynamic_cast<CGCardKlondike*>(hit); c && CheckValidCardPattern(card, c)) cardList.push_back(c);
    if (auto* p = dynamic_cast<CGKlondikePanel*>(hit); p && CheckValidPanel(card, p)) panelList.push_back(p);
  }
  const Vector3 at = card->position();
  auto nearest = [&](auto& list) {
    auto best = list.front();
    float bestD = 0;
    bool first = true;
    for (auto* o : list) {
      const Vector3 d = o->position() - at;
      // The squared distance is enough for comparing, and the strict test keeps the earlier hit on
      // a tie.
      const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
      if (first || dist < bestD) best = o, bestD = dist, first = false;
    }
    return best;
  };
  CGGameObject* target = nullptr;
  if (!panelList.empty()) target = nearest(panelList);
  else if (!cardList.empty()) target = nearest(cardList);
  if (!target) {
    card->ReturnPrePos(this, false);
    return;
  }
  MoveToTarget(card, target, false);
}

// --- the bookkeeping of every move ---

void CGGameKlondike::RefreshCardList(CGCardKlondike* card, POS newPos, int newLine, int parentId, bool isParentBack,
                                     int wasteMoveCount, bool saveUndoInfo, bool isChance, int preWasteCardIndex,
                                     bool preMyBack) {
  // Serves both directions: with saveUndoInfo a move is recorded and scored, without it a move is
  // taken back. The steps are record, removal from the old list, insertion into the new one,
  // position update and win check.
  _lastMoveCard = card;
  StopHint();
  allChild.clear();
  // Old position and gain count are read now because RefreshCardPosInfo and AddScoreGainCount
  // change them further down.
  const POS prePos = card->posKind();
  const int preLine = card->cardLine();
  const int g = card->scoreGainCount();
  if (saveUndoInfo) {
    // The record captures waste index, play record and chance count before the code below alters
    // them, so that an undo can find the values from before the move.
    _cardMoveInfo.emplace_back(prePos, preLine, newPos, newLine, card->cardId(), parentId, isParentBack, wasteMoveCount,
                               _currentWasteIndex, _playRecord.data(), preWasteCardIndex, preMyBack, _chanceCount);
    _playRecord.AddCardMoveCount(1);
  } else {
    _playRecord.AddCardMoveCount(-1);
    if (card->scoreGainCount() > 0)
      for (CGCardKlondike* c = card; c; c = c->ChildCard()) c->AddScoreGainCount(-1);
  }
  if (parentId != -1 && isParentBack) {
    Vector3 at{};
    for (auto& ref : cardListAll)
      if (ref && ref->cardId() == parentId) at = ref->position();
    EventBroadcast::Execute<IGameUIEventHandler>([at](IGameUIEventHandler& h) { h.OnCheckTreasureBox(at); });
  }
  auto remove = [card](std::vector<engine::Ref<CGCardKlondike>>& list, bool withRun) {
    auto it = std::find_if(list.begin(), list.end(), [card](auto& r) { return r.get() == card; });
    // A column gives up the card and everything after it: taking J from K, Q, J, 10 leaves K, Q.
    // Waste and foundation give up one card.
    if (it != list.end()) list.erase(it, withRun ? list.end() : it + 1);
  };
  switch (prePos) {
    case POS::WASTE:
      remove(_wasteCardList, false);
      // A waste card taken from before the draw position shifts that position down by one: slot 5
      // with index 7 gives 6, while slot 5 with index 3 stays. Slot 0 means a normal play and
      // counts down too.
      if (preWasteCardIndex == 0 || _currentWasteIndex > preWasteCardIndex - 1) --_currentWasteIndex;
      StartRoutine(WastePullProc(preWasteCardIndex));
      break;
    case POS::FOUNDATION:
      if (auto* list = ListOf(prePos, preLine)) remove(*list, false);
      break;
    case POS::TABLEAU:
      if (auto* list = ListOf(prePos, preLine)) remove(*list, true);
      break;
  }
  const bool columnEmptied = parentId < 0;
  switch (newPos) {
    case POS::FOUNDATION: {
      CGKlondikePanel* pile = PanelOf(newPos, newLine);
      CheckGoldCard(pile ? pile->position() : Vector3{}, card, nullptr, isChance);
      SetEventCoinGinCards(card, nullptr, isChance);
      if (auto* list = ListOf(newPos, newLine)) list->emplace_back(card);
      if (saveUndoInfo) {
        if (prePos == POS::TABLEAU) {
          if (card->isCardCombo()) {
            AddScoreAt(scoreTable.getElement, card->position());
            CompleteComboCard(card);
          }
          ScoreNComboCheck(scoreTable.upToFoundation, g);
          // Turning up a card or emptying a column earns a second award on top of the one for
          // reaching the foundation.
          if (isParentBack || columnEmptied) ScoreNComboCheck(scoreTable.cardRotOrEmpty, g);
          card->AddScoreGainCount(1);
        } else if (prePos == POS::WASTE) {
          ScoreNComboCheck(scoreTable.upToFoundation + scoreTable.downFromWaste, g);
          card->AddScoreGainCount(1);
        } else {
          ScoreNComboCheck(0, 0);
        }
      }
      break;
    }
    case POS::TABLEAU: {
      auto* list = ListOf(newPos, newLine);
      if (!list) break;
      if (saveUndoInfo) {
        list->emplace_back(card);
      } else {
        // When taking back, the card goes right after its former parent, or to the front if that
        // id is not in the column. Its children follow in the loop below.
        auto it = std::find_if(list->begin(), list->end(), [parentId](auto& r) { return r->cardId() == parentId; });
        list->insert(it == list->end() ? list->begin() : it + 1, engine::Ref<CGCardKlondike>(card));
      }
      for (CGCardKlondike* c = card->ChildCard(); c; c = c->ChildCard()) list->emplace_back(c);
      if (saveUndoInfo) {
        if (prePos == POS::TABLEAU) {
          // A king leaving a bare column earns nothing for the emptied column, or moving it
          // between empty columns would score each time.
          if (isParentBack || (columnEmptied && card->cardNumber() != cardrules::kKing))
            ScoreNComboCheck(scoreTable.cardRotOrEmpty, g);
          else
            ScoreNComboCheck(0, 0);
        } else if (prePos == POS::WASTE) {
          ScoreNComboCheck(scoreTable.downFromWaste, g);
        } else {
          // Bringing a card down from a foundation takes back the points for sending it up.
          ScoreNComboCheck(-scoreTable.upToFoundation, 0);
        }
      }
      break;
    }
    case POS::WASTE: {
      if (preWasteCardIndex > 0) {
        // A positive preWasteCardIndex is a one-based slot: 5 inserts at offset 4. The clamp keeps
        // the iterator inside the list when it has since shrunk.
        const int at = std::clamp(preWasteCardIndex - 1, 0, int(_wasteCardList.size()));
        _wasteCardList.insert(_wasteCardList.begin() + at, engine::Ref<CGCardKlondike>(card));
        // A face-up card put back at or before the draw position moves that position along, so it
        // still splits the same drawn and undrawn cards.
        if (!preMyBack && _currentWasteIndex >= at) ++_currentWasteIndex;
      } else {
        const int at = std::clamp(_currentWasteIndex, 0, int(_wasteCardList.size()));
        _wasteCardList.insert(_wasteCardList.begin() + at, engine::Ref<CGCardKlondike>(card));
        ++_currentWasteIndex;
      }
      break;
    }
  }
  card->RefreshCardPosInfo(newPos, newLine);
  // The win check runs in PLAY; the first move of a deal instead turns READY into PLAY. On a win,
  // touch closes and the COMPLETE state keeps OnCardArrived from opening it again.
  if (_currentState == CONTROL_STATE::PLAY) {
    if (IsGameWinCheck()) {
      _isCanTouch = false;
      if (!IsMissionFail()) {
        _playRecord.SetGameClear(true);
        SetState(CONTROL_STATE::COMPLETE);
        StartRoutine(AutoCompleteProc());
      } else {
        _playRecord.SetGameClear(false);
        SetState(CONTROL_STATE::FAIL);
      }
    }
  } else if (_currentState == CONTROL_STATE::READY) {
    SetState(CONTROL_STATE::PLAY);
  }
}

}  // namespace cardstead
