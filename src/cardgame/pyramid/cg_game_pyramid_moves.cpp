/*
 * Turns taps, drags and the reset button into card moves, and holds the movers that place a card
 * on a pile. A tap goes through ProcCardSelect, which clears one card or a matching pair; a drag
 * can end in the free cell. Each such move first pushes undo records, then moves cards, then
 * slides the waste fan. The records of one move are numbered from 1 upwards, so the steps must
 * pass on the next free number. Flights run as routines or tweens, so a landing callback reads the
 * pile again instead of trusting values from take-off.
 */
#include <algorithm>
#include <utility>
#include <limits>

#include "app/objectpool/object_pool_manager.h"
#include "foundation/engine_helpers.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

namespace {

CGObject::Vector3 Lerp(CGObject::Vector3 a, CGObject::Vector3 b, float u) {
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
}

}  // namespace

// --- where cards lie ---

PYRAMID_UNDO_INFO CGGamePyramid::PlaceOf(CGCardBase* card, int action_count) const {
  // Reads the card's pile, index and score as they are now, so call it before the card moves or
  // any score is added. A card with no pile gets panel 0 and index 0.
  CGGameObject* pile = PileOf(card);
  const int score = _playRecord.data().score;
  if (auto* row = dynamic_cast<CGPanelPyramid*>(pile)) {
    const int slot = row->GetCardChildIndex(card);
    // A row card is recorded by its slot in the row, and its position is that slot plus one: slot
    // 2 is stored as index 2, position 3.
    return {action_count, card->cardId(), row->_panelId(), slot, slot + 1, score};
  }
  return {action_count, card->cardId(), pile ? pile->objectId() : 0, pile ? pile->GetChildIndex(card) : 0,
          card->cardPosition(), score};
}

void CGGamePyramid::PushUndo(const PYRAMID_UNDO_INFO& info) {
  undoInfoStack.push_back(info);
  // undoInfoLast mirrors the top of the stack; LoadCustomPlayData restores the same pairing.
  undoInfoLast = info;
}

bool CGGamePyramid::IsUnlockCard(CGCardBase* card) const {
  CGGameObject* pile = PileOf(card);
  // Stock and cleared cards never count as unlocked. A row decides for its own cards, and in the
  // other piles only the last child is free.
  if (!pile || pile == waitCardPanel.get() || pile == clearCardPanel.get()) return false;
  if (auto* row = dynamic_cast<CGPanelPyramid*>(pile)) return row->IsUnlockCard(card);
  return pile->GetChildLast() == card;
}

// --- taps ---

void CGGamePyramid::OnClickObject(CGGameObject* go) {
  auto* card = dynamic_cast<CGCardBase*>(go);
  if (!card) {
    // Anything that is not a card lands here. The empty stock still reacts to a tap, while other
    // spots drop the selection unless a magic item is waiting for its card.
    if (go && go == waitCardPanel.get())
      OnClickWaitCardPanel();
    else if (!_isMagicItemUsing)
      CardFocusClearAll();
    return;
  }
  // The first tap on a card starts play, even when that tap turns out to be on a locked card.
  if (_currentState == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
  if (_isMagicItemUsing) {
    PlaySound(static_cast<int>(ProcCardSwitchSelect(card) ? EFFECT::CARD_DEAL : EFFECT::CARD_LOCK));
    return;
  }
  // A stock card is handled as a tap on the stock itself, so it never reaches the pairing code.
  if (IsOnPile(card, waitCardPanel.get())) {
    OnClickWaitCardPanel();
    return;
  }
  // The win test runs only after a tap that removed cards, since ProcCardSelect returns true for
  // nothing else.
  if (ProcCardSelect(card) && IsGameWinCheck()) SetState(CONTROL_STATE::COMPLETE);
}

bool CGGamePyramid::ProcCardSelect(CGCardBase* card) {
  if (!card) return false;
  // A second tap on the selected card drops the selection. This test must come before the pairing,
  // or a card could be matched with itself.
  if (card == selectCard.get()) {
    CardFocusClearAll();
    PlaySound(static_cast<int>(EFFECT::CARD_DEAL));
    return false;
  }
  if (IsOnPile(card, waitCardPanel.get())) return false;
  if (!IsUnlockCard(card)) {
    PlaySound(static_cast<int>(EFFECT::CARD_LOCK));
    card->Shake();
    return false;
  }
  // The position is copied before the clear starts, because the flight moves the card while the
  // HUD and the score still need the spot where it was tapped.
  const Vector3 at = card->position();
  if (card->cardNumber() == GAME_CARDNUMBER_CLEAR) {
    Hud([at](IGameUIEventHandler& h) { h.OnCheckTreasureBox(at); });
    // The row is looked up before CardClearProc, whose animation hands the card to the cleared
    // pile; afterwards PileOf would no longer name the row.
    auto* row = dynamic_cast<CGPanelPyramid*>(PileOf(card));
    // A card that scored before (the pass before a reset) pays nothing again.
    removalScores_ = card->scoreGainCount() == 0;
    CardClearProc(card, at.x >= 0, 1);
    // The single card took undo number 1, so the fan slide goes on from 2. After a pair it goes on
    // from 3.
    ProcNextPanelEmptyCheck(2);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1);
    if (removalScores_) GameScoreAdd(pyramidTable.clearNumberScore, at);
    AddCardMoveCount(1);
    if (row && row->IsClearCardAll()) RowClearReward(row, card, nullptr);
    CardFocusClearAll();
    return true;
  }
  CGCardBase* selected = selectCard.get();
  // No selection, or a sum that misses the target, makes the tapped card the new selection. With a
  // 5 selected, only a card of GAME_CARDNUMBER_CLEAR minus 5 completes the pair.
  if (!selected || selected->cardNumber() + card->cardNumber() != GAME_CARDNUMBER_CLEAR) {
    PlaySound(static_cast<int>(EFFECT::CARD_DEAL));
    CardFocusClearAll();
    selectCard = card;
    SetCardFocus(card, FOCUS_TYPE::NORMAL);
    return false;
  }
  Hud([at](IGameUIEventHandler& h) { h.OnCheckTreasureBox(at); });
  PlaySound(static_cast<int>(EFFECT::CARD_DEAL));
  auto* rowSelected = dynamic_cast<CGPanelPyramid*>(PileOf(selected));
  auto* rowCard = dynamic_cast<CGPanelPyramid*>(PileOf(card));
  const float xs = selected->position().x, xc = at.x;
  // A pair pays if at least one of its cards has not scored before. This is read before
  // CardClearProc, which raises both counts.
  removalScores_ = selected->scoreGainCount() == 0 || card->scoreGainCount() == 0;
  // The two conditions are opposites, so one card flies right and the other left. The card further
  // right goes right; at equal x the tapped card does.
  CardClearProc(selected, xs > xc, 1);
  CardClearProc(card, xs <= xc, 2);
  ProcNextPanelEmptyCheck(3);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1);
  if (removalScores_) GameScoreAdd(pyramidTable.clearNumberScore, at);
  AddCardMoveCount(2);
  if (rowSelected && rowSelected->IsClearCardAll()) RowClearReward(rowSelected, selected, card);
  // When both cards come from the same row, the row is rewarded once, by the line above.
  if (rowCard && rowCard != rowSelected && rowCard->IsClearCardAll()) RowClearReward(rowCard, selected, card);
  CardFocusClearAll();
  return true;
}

void CGGamePyramid::CardClearProc(CGCardBase* card, bool move_right, int card_count) {
  // The record comes first so that it holds the score from before this card's combo bonus and the
  // place it is about to leave.
  PushUndo(PlaceOf(card, card_count));
  const Vector3 at = card->position();
  if (card->isCardCombo()) {
    CompleteComboCard(card);
    if (removalScores_) GameScoreAdd(pyramidTable.getElementScore, at);
  }
  card->AddScoreGainCount(1);
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
    if (engine::Transform* fx = pools->GetObject(PoolType::PopCard, &transform())) {
      fx->SetPosition(at);
      // Back to the pool when its particles are over, not after a fixed time.
      if (ParticleHelper* helper = ParticleHelper::Of(fx->gameObject()))
        helper->Play(true, [](ParticleHelper& done) {
          if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(PoolType::PopCard, done.gameObject());
        });
    }
  }
  StartRoutine(CardClearAniamtion(card, move_right));
}

engine::Routine CGGamePyramid::CardClearAniamtion(CGCardBase* card, bool move_right) {
  // The card can be destroyed while the routine waits for a frame, so the ref is tested after each
  // wait before the card is touched again.
  engine::Ref<CGCardBase> ref(card);
  CGPanelBase* cleared = clearCardPanel.get();
  if (!card || !cleared) co_return;
  card->EnableTrail(true);
  // clearMoveCount counts the flights in progress and is shared by them all. Setting it to zero
  // elsewhere ends every flight at its next step.
  ++clearMoveCount;
  // Running tweens are stopped first, or they would fight the flight for the card's position.
  engine::Tweens::Kill(card->gameObject());
  cleared->AddChild(card, false, false);
  if (card->isCardBack()) card->SetCardFront();
  card->SetOrderDepth(CARD_OVER_DEPTH, true);
  // Taken right after the card joins the pile, so it is the card's place counted from one, and
  // cards cleared later lie above it.
  const int n = cleared->childCount();
  const Vector3 p0 = card->position();
  const float sign = move_right ? 1.0f : -1.0f;
  const int a = engine::Random::Range(0, 11), b = engine::Random::Range(0, 11), c = engine::Random::Range(0, 11);
  // Two control points bend the path: first outwards and up, then further out and down. With a = 5
  // the first lies 0.2 + 0.5 = 0.7 units to the side.
  const Vector3 p1{p0.x + sign * (0.2f + 0.1f * a) * kWorldUnit, p0.y + (0.4f + 0.1f * b) * kWorldUnit, 0};
  const Vector3 p2{p0.x + sign * (0.5f + 0.1f * c) * kWorldUnit, p0.y - 1.5f * kWorldUnit, 0};
  const float rate = move_right ? -720.0f : 720.0f;
  float t = 0, angle = 0;
  while (clearMoveCount > 0) {
    co_await engine::NextFrame();
    if (clearMoveCount <= 0 || !ref) break;
    const float dt = engine::Time::deltaTime();
    t += dt;
    const float u = std::clamp(t, 0.0f, 1.0f);
    // Blending the two blends gives a quadratic curve from p0 to p2 pulled towards p1. Halfway, at
    // u = 0.5, the card is at 0.25 p0 + 0.5 p1 + 0.25 p2.
    card->SetPosition(Lerp(Lerp(p0, p1, u), Lerp(p1, p2, u), u));
    angle += rate * dt;
    card->SetLocalRotation({0, 0, angle});
    if (t >= 1) break;
  }
  // The count may have been zeroed to stop the flights, so it is lowered only while positive and
  // cannot go below zero.
  if (clearMoveCount > 0) --clearMoveCount;
  if (!ref) co_return;
  card->SetLocalRotation({});
  // An undo may already have taken the card back out of the cleared pile.
  if (card->parent() == cleared) {
    card->SetLocalPosition({});
    card->SetOrderDepth(cleared->orderDepth() + n, true);
  }
  card->EnableTrail(false);
}

void CGGamePyramid::ProcNextPanelEmptyCheck(int action_count) {
  CGPanelBase* waste = nextCardPanel.get();
  // The slide needs at least as many waste cards as fan slots, and the easy level does without it.
  if (IsGameLevelEasy() || !waste || waste->childCount() < static_cast<int>(transOpenPosition.size())) return;
  int s = static_cast<int>(transOpenPosition.size()) - 1;
  // Walks down from the top card, giving it the last slot and each card below the slot before.
  // With three slots and positions 0, 0, 0, 1 from the bottom, the top card goes to 2, the next to
  // 1, and the third already fits slot 0, which ends the walk.
  for (int i = waste->childCount() - 1; i >= 0 && s >= 0; --i, --s) {
    auto* card = dynamic_cast<CGCardBase*>(waste->GetChild(i));
    if (!card || card->cardPosition() >= s) break;
    // The old position must be recorded before SetCardPosition overwrites it. Each slid card gets
    // its own record and the next number in the move.
    PushUndo({action_count++, card->cardId(), kNextId, i, card->cardPosition(), _playRecord.data().score});
    card->SetCardPosition(s);
    card->TransLocalMove(FanSlotLocal(s), 0.1f, {}, false, false);
  }
}

// --- free cell ---

void CGGamePyramid::OnDragObject(CGGameObject* go, engine::Vector2 delta) {
  auto* card = dynamic_cast<CGCardBase*>(go);
  if (!card || _isMagicItemUsing) return;
  // The first drag event decides whether a drag begins: only the last card of the waste or of an
  // open pile may be lifted. Later events only move that card until OnPressObject ends the drag.
  if (!isDragObject) {
    CGGameObject* pile = PileOf(card);
    bool fromOpen = std::any_of(openPanelList.begin(), openPanelList.end(),
                                [pile](const engine::Ref<CGPanelBase>& p) { return p.get() == pile; });
    if (!pile || (pile != nextCardPanel.get() && !fromOpen) || pile->GetChildLast() != card) return;
    isDragObject = true;
    dragCard = card;
    engine::Tweens::Kill(card->gameObject());
    card->SetOrderDepth(CARD_OVER_DEPTH, true);
    CardFocusClearAll();
    card->ScaleUp(0.2f, false);
  }
  // Events for another card are ignored while one is being dragged.
  if (card != dragCard.get()) return;
  const Vector3 p = card->position();
  card->SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void CGGamePyramid::OnPressObject(CGGameObject* /*go*/, bool is_press) {
  _isPress = is_press;
  if (is_press || !isDragObject) return;
  CGCardBase* card = dragCard.get();
  // The drag state is reset before the card is placed, so every way out below leaves no drag
  // behind.
  dragCard = nullptr;
  isDragObject = false;
  if (!card) return;
  CGPanelBase* cell = freeCardPanel.get();
  // The cell takes the card only if it is empty and is the nearest object hit. Any other drop
  // sends the card back to where it came from.
  if (cell && GetDragHitObject(card) == cell && cell->childCount() == 0) {
    PushUndo(PlaceOf(card, 1));
    CardMoveToPanel(cell, card, 0.1f);
    ProcNextPanelEmptyCheck(2);
    AddCardMoveCount(1);
  } else {
    CardMoveReturn(card);
  }
}

CGGameObject* CGGamePyramid::GetDragHitObject(CGCardBase* target) {
  if (!target) return nullptr;
  CGGameObject* own = PileOf(target);
  CGGameObject* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  const Vector3 p = target->position();
  for (CGGameObject* hit : CGGameObject::GetHitObject(target)) {
    // The card's own pile is skipped; after a short drag it would often be the nearest hit and
    // hide the real target.
    if (hit == own) continue;
    const Vector3 q = hit->position();
    // Squared distances order the hits just as real distances do, so no root is taken.
    const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z);
    if (d < bestD) {
      bestD = d;
      best = hit;
    }
  }
  return best;
}

// --- reset ---

void CGGamePyramid::OnClickBtnCardReset() {
  // Counts 0 and 1 let the tap through, so two resets are possible. Touch is switched off here and
  // comes back only at the end of ResetRoutine, which keeps a second tap from starting a second
  // routine.
  if (!_isCanTouch || _isMagicItemUsing || _cardResetCount > 1) return;
  _isCanTouch = false;
  CardFocusClearAll();
  StartRoutine(ResetRoutine());
}

engine::Routine CGGamePyramid::ResetRoutine() {
  // Cards keep what they paid and gave (score, gold card, event coin): the same deal again pays
  // nothing twice.
  WaitPanelSetMoveCardAll(false, true);
  for (RowPaid& paid : rowClearPaid)
    if (paid == RowPaid::ThisPass) paid = RowPaid::Earlier;
  co_await WaitCardListToPyramidPanel({});
  ++_cardResetCount;
  SetCardFlipCount(0);
  // The records name piles and slots from before the new layout, so undo cannot reach back across
  // a reset.
  undoInfoStack.clear();
  GameWinCardSetting();
  if (masterLimitObj) masterLimitObj->SetActive(false);
  _isCanTouch = true;
}

// --- card movers ---

void CGGamePyramid::CardMoveToPanel(CGGameObject* target_panel, CGCardBase* move_card, float duration,
                                    CardCallback onComplete) {
  // With either argument missing nothing moves and onComplete is not called.
  if (!target_panel || !move_card) return;
  target_panel->AddChild(move_card, false, false);
  const int count = target_panel->childCount();
  if (duration > 0) {
    move_card->SetOrderDepth(CARD_OVER_DEPTH + count, true);
    engine::Ref<CGGameObject> pile(target_panel);
    move_card->TransMove(target_panel->position(), duration,
                         [this, pile, onComplete](CGCardBase* card) {
                           // The depth is worked out at landing because the pile may have changed
                           // during the flight. The third card, at index 2, gets the pile's depth
                           // plus 3, the same value the instant path below gives it.
                           if (CGGameObject* p = pile.get()) card->SetOrderDepth(p->orderDepth() + p->GetChildIndex(card) + 1, true);
                           if (onComplete) onComplete(card);
                           PlaySound(static_cast<int>(EFFECT::CARD_MOVE));
                           card->ScaleRestore();
                         },
                         true, false);
    return;
  }
  // Without a duration the card is in place, and onComplete has run, before this returns; no sound
  // is played.
  move_card->SetOrderDepth(target_panel->orderDepth() + count, true);
  move_card->SetPosition(target_panel->position());
  if (onComplete) onComplete(move_card);
}

void CGGamePyramid::CardMoveToPanelDepth(CGGameObject* target_panel, CGCardBase* move_card, int move_depth,
                                         float duration, CardCallback onComplete) {
  if (!target_panel || !move_card) return;
  target_panel->AddChild(move_card, false, false);
  const int count = target_panel->childCount();
  if (duration > 0) {
    // Here the caller's move_depth orders the cards in flight, instead of the pile's count, so a
    // group can keep its own stacking while it travels.
    move_card->SetOrderDepth(CARD_OVER_DEPTH + move_depth, true);
    engine::Ref<CGGameObject> pile(target_panel);
    move_card->TransMove(target_panel->position(), duration,
                         [this, pile, onComplete](CGCardBase* card) {
                           if (CGGameObject* p = pile.get()) card->SetOrderDepth(p->orderDepth() + p->GetChildIndex(card) + 1, true);
                           if (onComplete) onComplete(card);
                           PlaySound(static_cast<int>(EFFECT::CARD_MOVE));
                         },
                         false, false);
    return;
  }
  move_card->SetOrderDepth(target_panel->orderDepth() + count, true);
  move_card->SetPosition(target_panel->position());
  if (onComplete) onComplete(move_card);
}

void CGGamePyramid::CardMoveToPanelNow(CGGameObject* target_panel, CGCardBase* move_card) {
  if (!target_panel || !move_card) return;
  // Puts the card on top at once, so a pile must be filled from the bottom card up, the order in
  // which saved ids are read.
  target_panel->AddChild(move_card, false, false);
  move_card->SetOrderDepth(target_panel->orderDepth() + target_panel->childCount(), true);
  move_card->SetPosition(target_panel->position());
}

void CGGamePyramid::CardMoveToNextPanel(CGCardBase* move_card, int panel_position, float duration,
                                        CardCallback onComplete, bool isScale) {
  CGPanelBase* waste = nextCardPanel.get();
  if (!waste || !move_card) return;
  // A card already in the waste keeps its index and only changes slot. CardMoveReturn relies on
  // this to send a dropped card back.
  const bool fresh = move_card->parent() != waste;
  if (fresh) waste->AddChild(move_card, false, false);
  // Out-of-range positions go to the nearest slot: with three slots, 5 becomes 2. The inner max
  // keeps the upper bound from falling below zero when there are no slots.
  const int slot = std::clamp(panel_position, 0, std::max(static_cast<int>(transOpenPosition.size()) - 1, 0));
  move_card->SetCardPosition(slot);
  const int index = waste->GetChildIndex(move_card);
  if (duration > 0) {
    if (move_card->isCardBack()) move_card->SetCardFrontTween(true, duration, 0);
    if (fresh) move_card->SetOrderDepth(CARD_OVER_DEPTH + index + 1, true);
    FlyToFanSlot(move_card, waste, slot, duration, isScale, std::move(onComplete));
    return;
  }
  move_card->SetCardFront();
  move_card->SetOrderDepth(waste->orderDepth() + index + 1, true);
  move_card->SetPosition(FanSlotWorld(slot));
  if (onComplete) onComplete(move_card);
}

// The flight into a waste fan slot; on landing the card takes its depth in the fan.
void CGGamePyramid::FlyToFanSlot(CGCardBase* move_card, CGPanelBase* waste, int slot, float duration, bool isScale,
                                 CardCallback onComplete) {
  // The ref lets the landing step notice that the pile is gone; the card then keeps its flight
  // depth, but onComplete still runs.
  engine::Ref<CGPanelBase> pile(waste);
  move_card->TransMove(FanSlotWorld(slot), duration,
                       [this, pile, onComplete](CGCardBase* card) {
                         if (CGPanelBase* p = pile.get()) card->SetOrderDepth(p->orderDepth() + p->GetChildIndex(card) + 1, true);
                         if (onComplete) onComplete(card);
                         PlaySound(static_cast<int>(EFFECT::CARD_MOVE));
                       },
                       isScale, false);
}

void CGGamePyramid::CardMoveToNextPanelIndex(CGCardBase* move_card, int index, int panel_position, float duration,
                                             CardCallback onComplete) {
  CGPanelBase* waste = nextCardPanel.get();
  if (!waste || !move_card) return;
  const bool fresh = move_card->parent() != waste;
  // A card already in the waste is taken out first, so the index counts only the others. Of four
  // cards three remain, and index 3 puts the card back on top.
  if (!fresh) waste->RemoveChild(move_card);
  index = std::clamp(index, 0, waste->childCount());
  waste->AddChildIndex(index, move_card, false, false);
  const int slot = std::clamp(panel_position, 0, std::max(static_cast<int>(transOpenPosition.size()) - 1, 0));
  move_card->SetCardPosition(slot);
  if (duration > 0) {
    move_card->SetCardFrontTween(true, duration, 0);
    if (fresh) move_card->SetOrderDepth(CARD_OVER_DEPTH + index + 1, true);
    FlyToFanSlot(move_card, waste, slot, duration, false, std::move(onComplete));
    return;
  }
  move_card->SetCardFront();
  move_card->SetPosition(FanSlotWorld(slot));
  // Inserting shifts every card above up by one, so depths are renewed from the inserted card to
  // the top.
  for (int i = index; i < waste->childCount(); ++i)
    if (CGGameObject* c = waste->GetChild(i)) c->SetOrderDepth(waste->orderDepth() + i + 1, true);
  if (onComplete) onComplete(move_card);
}

void CGGamePyramid::CardMoveToNextPanelNow(CGCardBase* move_card, int panel_position) {
  CGPanelBase* waste = nextCardPanel.get();
  if (!waste || !move_card) return;
  waste->AddChild(move_card, false, false);
  const int slot = std::clamp(panel_position, 0, 2);
  move_card->SetCardPosition(slot);
  move_card->SetCardFront();
  move_card->SetOrderDepth(waste->orderDepth() + waste->childCount(), true);
  move_card->SetLocalPosition(FanSlotLocal(slot));
}

// Sends a card back to the pile it still belongs to: a waste card to its fan slot, a row card to
// its slot, any other to the pile's position. A card with no pile stays put and onComplete is not
// called.
void CGGamePyramid::CardMoveReturn(CGCardBase* move_card, CardCallback onComplete) {
  if (!move_card) return;
  CGGameObject* pile = PileOf(move_card);
  if (pile && pile == nextCardPanel.get()) {
    CardMoveToNextPanel(move_card, move_card->cardPosition(), 0.1f, std::move(onComplete), true);
  } else if (auto* row = dynamic_cast<CGPanelPyramid*>(pile)) {
    const int slot = row->GetCardChildIndex(move_card);
    engine::Ref<CGPanelPyramid> r(row);
    move_card->TransMove(row->GetCardPosition(slot), 0.1f, [r, onComplete](CGCardBase* card) {
      // The whole row gets its depths back on landing, since overlapping cards must stack by slot.
      if (CGPanelPyramid* p = r.get()) p->SetOrderDepthChild(true);
      if (onComplete) onComplete(card);
    }, false, false);
  } else if (pile) {
    CardMoveToPanel(pile, move_card, 0.1f, std::move(onComplete));
  }
}

CGCardBase* CGGamePyramid::GetPanelTopCard(CGGameObject* target_panel) {
  if (!target_panel) return nullptr;
  auto* card = dynamic_cast<CGCardBase*>(target_panel->GetChildLast());
  if (!card) return nullptr;
  target_panel->RemoveChild(card);
  // Removes the top card from the pile and hands it over without a parent, so the caller must
  // place it. The new top takes the depth that fits the count left: after one of five is taken,
  // the pile's depth plus 4.
  if (auto* top = target_panel->GetChildLast()) top->SetOrderDepth(target_panel->orderDepth() + target_panel->childCount(), true);
  return card;
}

}  // namespace cardstead
