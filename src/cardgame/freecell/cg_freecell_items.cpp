// FreeCell: the hint, the undo and the magic wand, and the focus frames they show.
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/card/cg_card_focus.h"
#include "cardgame/freecell/cg_game_freecell.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/table/cg_hint_card.h"
#include "engine/core/game_object.h"
#include "foundation/foundation_tables.h"
#include "foundation/list_extension.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

namespace {

// Falls back to the key itself, so a missing text shows up as its key rather than as an empty
// message.
std::string Text(const char* key) { return FoundationTables::GameText().GetGameText(key).value_or(key); }

// Null until there is an app manager; the callers then skip the play record but still carry out
// the item.
const UserWinBoxData* WinBox() {
  AppManager* app = AppManager::Instance();
  return app ? &app->userInfo.userWinBox : nullptr;
}

}  // namespace

// --- item entry points ---

USE_ITEM_RESULT CGGameFreeCell::UseItemHint() {
  // One item at a time: a second request during a hint, undo or wand gets a message and changes
  // nothing.
  if (isUseItem()) {
    ShowMessage("inuseitem", std::nullopt);
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  if (!_isCanTouch || _currentState != CONTROL_STATE::PLAY) return USE_ITEM_RESULT::CAN_NOT_USED;
  if (touch.pressed) return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  // Counted as used only once a move was found, so a table without a hint costs nothing in the
  // record.
  if (!ItemHintProc()) return USE_ITEM_RESULT::CAN_NOT_USED;
  if (const UserWinBoxData* box = WinBox()) _playRecord.AddItemHint(1, *box);
  return USE_ITEM_RESULT::SUCCESS;
}

USE_ITEM_RESULT CGGameFreeCell::UseItemUndo() {
  if (isUseItem()) {
    ShowMessage("inuseitem", std::nullopt);
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  if (!_isCanTouch || _currentState != CONTROL_STATE::PLAY || touch.pressed || undoInfoStack.empty())
    return USE_ITEM_RESULT::CAN_NOT_USED;
  // The stack was checked just above, so there is a record to take back when the use is counted.
  if (const UserWinBoxData* box = WinBox()) _playRecord.AddItemUndo(1, *box);
  moveProc_ = StartRoutine(ItemUndoProc());
  return USE_ITEM_RESULT::SUCCESS;
}

USE_ITEM_RESULT CGGameFreeCell::UseItemMagic() {
  if (isUseItem()) {
    ShowMessage("inuseitem", std::nullopt);
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  if (!_isCanTouch || _currentState != CONTROL_STATE::PLAY || touch.pressed) return USE_ITEM_RESULT::CAN_NOT_USED;
  // This only opens the card selection. Nothing is recorded or spent until ProcMagicWandCardSelect
  // has both a card and a destination, so UseItemCancel can still back out for free.
  _isMagicItemUsing = true;
  const std::string text = Text("wand_1_info");
  Hud([&text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
  return USE_ITEM_RESULT::SUCCESS;
}

void CGGameFreeCell::UseItemCancel() {
  _isMagicItemUsing = false;
  _isCanTouch = true;
  selectMagicWandCard = nullptr;
  CardFocusClearAll();
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", true); });
}

// --- hint ---

bool CGGameFreeCell::ItemHintProc() {
  // Sorts each column's end by whether it is part of a run. If 9, 8, 7 lie in sequence at the end
  // of a column, the 9 goes into runs; a last card that doesn't follow the one beneath it goes
  // into singles.
  std::vector<CGCardBase*> runs, singles;
  for (auto& ref : treePanelList) {
    CGCardBase* last = ref->GetTailCard();
    if (!last) continue;
    CGCardBase* head = GetCardStackHeadTop(last);
    if (head != last) runs.push_back(head);
    else singles.push_back(last);
  }
  // Cards in free cells count as singles. Only the first freePanelCount() cells are looked at.
  for (int i = 0; i < freePanelCount(); ++i)
    if (CGCardBase* c = freePanelList[size_t(i)]->GetCardFirst()) singles.push_back(c);
  // Shuffled because the first fitting card wins below; otherwise the same column would be
  // favoured each time.
  ListExtension::Shuffle(singles);
  ListExtension::Shuffle(runs);
  // Turns down a target the card reports as its parentPrev(), and a stack too large for the room
  // left. The false keeps the lack-of-room popup away while candidates are being tried.
  auto valid = [this](CGCardBase* card, CGGameObject* target) {
    return target && target != card->parentPrev() && IsCanMoveCardTreeCount(target, card, false);
  };
  auto pass = [&](const std::vector<CGCardBase*>& list, bool base, bool free, bool child, bool top) -> bool {
    for (CGCardBase* card : list) {
      CGGameObject* target = GetAutoMoveTarget(card, base, free, child, top, false);
      if (valid(card, target)) {
        ItemHintStart(target, card);
        return true;
      }
    }
    return false;
  };
  // The passes run from the most useful move to the least: single cards onto column cards, whole
  // runs onto column cards or empty columns, and then single cards to a foundation or a free cell.
  if (pass(singles, false, false, true, false)) return true;
  if (pass(runs, false, false, true, true)) return true;
  if (pass(singles, true, true, false, false)) return true;
  // Last resort: split a run. For 9, 8, 7 this tries the 8 with the 7 on it, then the 7 alone,
  // with every kind of destination allowed. The 9 was already tried as the run's head.
  for (CGCardBase* head : runs)
    for (auto* card = dynamic_cast<CGCardBase*>(head->GetChildFirst()); card;
         card = dynamic_cast<CGCardBase*>(card->GetChildFirst())) {
      CGGameObject* target = GetAutoMoveTarget(card, true, true, true, true, false);
      if (valid(card, target)) {
        ItemHintStart(target, card);
        return true;
      }
    }
  return false;
}

void CGGameFreeCell::ItemHintStart(CGGameObject* target, CGCardBase* card) {
  // Returns the ghosts of an earlier hint first, since hintCardList holds one hint at a time.
  ItemHintStop();
  isUseItemHint = true;
  selectHintCard = card;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  if (!pools || !transRoot) return;
  // Where a child of the target would lie, so the ghosts end at the place the real cards would
  // take.
  const Vector3 landing = target->position() + target->GetChildMargin();
  engine::Transform* parent = &transRoot->transform();
  CGHintCard* first = nullptr;
  // Each ghost is parented to the one before it, so moving the first carries the whole stack. For
  // three cards the third hangs on the second and the second on the first, and only the first is
  // given a flight.
  for (CGCardBase* c : GetTreeCardList(card)) {
    CGHintCard* ghost = pools->GetObject<CGHintCard>(parent);
    // If the pool runs out, the ghosts made so far still play.
    if (!ghost) break;
    ghost->SetHintCard(c);
    hintCardList.emplace_back(ghost);
    if (!first) first = ghost;
    parent = &ghost->transform();
  }
  if (first) first->StartHintPlay(card->position(), landing, {});
}

void CGGameFreeCell::ItemHintStop() {
  isUseItemHint = false;
  selectHintCard = nullptr;
  // Goes from the last ghost to the first because they are nested: a child is stopped before the
  // ghost that carries it.
  for (auto it = hintCardList.rbegin(); it != hintCardList.rend(); ++it)
    if (CGHintCard* ghost = it->get()) ghost->Stop();
  hintCardList.clear();
}

// --- undo ---

engine::Routine CGGameFreeCell::ItemUndoProc() {
  _isCanTouch = false;
  _playRecord.SetComboCount(0);
  Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  int transfers = 0;
  // Pops records until one with an action count of 1 or less, which marks the start of a player
  // action. A wand move that lifted a card from the middle leaves counts 1 and 2: the 2 is undone
  // first and puts the wand card back, then the 1 lays the other card on it again and ends the
  // loop.
  while (!undoInfoStack.empty()) {
    undoInfoLast = undoInfoStack.back();
    undoInfoStack.pop_back();
    CGCardBase* card = FindCardBase(undoInfoLast._cardId);
    CGGameObject* prev = FindGameObject(undoInfoLast._prevId);
    if (card && prev && card != prev) {
      // Looks at the card where it lies now, before it moves: leaving a parent it is in sequence
      // with takes one off its score gain count.
      if (IsCardSequenceTree(dynamic_cast<CGCardBase*>(card->parent()), card)) card->AddScoreGainCount(-1);
      // Read before the transfer, while the card still belongs to the pile it is leaving; that
      // pile is respaced afterwards.
      CGPanelFreeCell* from = RootPanel(card);
      if (undoInfoLast._cardTurned.value_or(false)) card->SetCardFrontTween(false, CARD_MOVE_FAST_DURATION, 0);
      TransCardAddMove(prev, card, CARD_MOVE_DURATION, ++transfers, true, {}, false);
      if (undoInfoLast._prevTurned.value_or(false))
        if (auto* under = dynamic_cast<CGCardBase*>(prev)) under->SetCardFrontTween(false, CARD_MOVE_FAST_DURATION, 0);
      if (from && from->panelType == FREECELL_PANEL::TREE) from->SetChildReposition(CARD_MOVE_DURATION);
      // Puts back the score stored with the record. Over several records the last one popped is
      // the oldest, so the score ends where it stood before the action.
      SetScoreAt(undoInfoLast._preScore, card->position());
    }
    if (undoInfoLast._actionCount <= 1) break;
  }
  while (flying_ > 0) co_await engine::NextFrame();
  // Only an undo that took something back counts a move off.
  if (transfers > 0) _playRecord.AddCardMoveCount(-1);
  _isCanTouch = true;
}

// --- magic wand ---

bool CGGameFreeCell::ProcMagicWandCardSelect(CGGameObject* go) {
  CGPanelFreeCell* pile = RootPanel(go);
  // Foundation cards can be neither picked up by the wand nor chosen as its destination.
  if (!pile || pile->panelType == FREECELL_PANEL::BASE) return false;
  auto* card = dynamic_cast<CGCardBase*>(go);
  CGCardBase* selected = selectMagicWandCard.get();
  // First tap: remember the card. An empty pile can't be chosen here, but it can be the
  // destination on the second tap.
  if (!selected) {
    if (!card) return false;
    selectMagicWandCard = card;
    SetCardFocus(card, FOCUS_TYPE::MAGIC_WAND);
    const std::string text = Text("wand_2_info");
    Hud([&text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
    return true;
  }
  // Tapping the chosen card again drops the choice and returns to the first step, with the wand
  // still active.
  if (card == selected) {
    SetCardFocusDisable(selected);
    selectMagicWandCard = nullptr;
    const std::string text = Text("wand_1_info");
    Hud([&text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
    return false;
  }
  if (pile->panelType != FREECELL_PANEL::TREE) return false;
  // Whichever card of the column was tapped, the wand card goes to its end, or onto the panel when
  // it is empty. No sequence rule is asked.
  CGGameObject* target = pile->GetTailCard();
  if (!target) target = pile;
  // The wand card is already the last card of this column, so there is nowhere to move it.
  if (target == selected) return false;
  CGGameObject* P = selected->parent();
  if (!P) return false;
  int action = 1;
  // Only the wand card travels. A card lying on it, with all it carries, is handed down to the old
  // parent, and this gets its own record with count 1 so that undo reaches it after the wand
  // card's record with count 2.
  if (auto* above = dynamic_cast<CGCardBase*>(selected->GetChildFirst())) {
    undoInfoStack.emplace_back(1, above->cardId(), selected->objectId(), selected->childCount(), P->objectId(),
                               P->childCount() - 1, _playRecord.data().score);
    // The card that lay on the wand card takes its place.
    P->RemoveChild(selected);
    TransCardAddMove(P, above, CARD_MOVE_FAST_DURATION, 0, true, {}, false);
    GameScoreProc(above);
    action = 2;
  } else {
    P->RemoveChild(selected);
  }
  FREECELL_UNDO_INFO record(action, selected->cardId(), P->objectId(), P->childCount(), target->objectId(),
                            target->childCount(), _playRecord.data().score);
  // With count 2 another card has just covered the old parent, so only a lone removal can leave a
  // face-down card exposed.
  if (action == 1)
    if (auto* under = dynamic_cast<CGCardBase*>(P); under && !under->isCardFront()) {
      under->SetCardFrontTween(true, CARD_MOVE_FAST_DURATION, 0);
      record._prevTurned = true;
    }
  if (!selected->isCardFront()) {
    selected->SetCardFrontTween(true, CARD_MOVE_FAST_DURATION, 0);
    record._cardTurned = true;
  }
  // Pushed only after both turn flags are set, because the stack keeps a copy.
  undoInfoStack.push_back(record);
  undoInfoLast = record;
  _isCanTouch = false;
  moveProc_ = StartRoutine(WandFlight(selected, target));
  // The point where the item is really used: the record, the move count and the spending all
  // happen here, not in UseItemMagic.
  if (const UserWinBoxData* box = WinBox()) _playRecord.AddItemMagic(1, *box);
  _playRecord.AddCardMoveCount(1);
  SpendMagicItem();
  GameScoreProc(selected);
  CardFocusClearAll();
  return true;
}

engine::Routine CGGameFreeCell::WandFlight(CGCardBase* card, CGGameObject* target) {
  // Shared with the landing callback, so the flag stays valid whichever of the two ends first.
  auto landed = std::make_shared<bool>(false);
  engine::Ref<CGCardBase> ref(card);
  TransCardAddMove(target, card, CARD_MOVE_FAST_DURATION, CARD_OVER_DEPTH, true,
                   [landed](CGCardBase*) { *landed = true; }, false);
  while (!*landed && ref) co_await engine::NextFrame();
  while (flying_ > 0) co_await engine::NextFrame();
  // Reached once the counted flights are over, including the card that took the wand card's place.
  // Unlike PlayCardMove, no automatic moves home follow; only the win check does.
  _isMagicItemUsing = false;
  selectMagicWandCard = nullptr;
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", true); });
  _isCanTouch = true;
  WinCheckAfterMove();
}

// --- focus frames ---

void CGGameFreeCell::SetCardFocus(CGCardBase* card, FOCUS_TYPE focut_tyoe) {
  if (!card) return;
  // Set even if no frame can be had from the pool, so the card's own focus state doesn't depend on
  // the frame.
  card->SetCardFocus(true);
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  // The frame is a child of the card, so it follows the card when it moves.
  CGCardFocus* focus = pools ? pools->GetObject<CGCardFocus>(&card->Component::transform()) : nullptr;
  if (focus) {
    focus->transform().SetLocalPosition({});
    focus->SetTargetCard(card, true);
    focus->SetFocus(focut_tyoe, true);
    focusCardList.emplace_back(focus);
  }
  if (focut_tyoe == FOCUS_TYPE::MAGIC_WAND) {
    card->CardShadowShow(CARD_MOVE_FAST_DURATION, false);
    if (SoundManager* sound = SoundManager::Instance())
      sound->PlayOneShot(EFFECT::CARD_MOVE, AUDIO_MIXER_CHILD::CardEffect);
  }
}

void CGGameFreeCell::SetCardFocusDisable(CGCardBase* card) {
  if (!card) return;
  card->SetCardFocus(false);
  if (CGGameObject* parent = card->parent()) parent->SetOrderDepthChild(false);
  card->CardShadowHide(CARD_MOVE_FAST_DURATION);
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  // Removes this card's frames and hands them back to the pool, and drops references whose frame
  // is gone. Frames on other cards stay.
  std::erase_if(focusCardList, [card, pools](engine::Ref<CGCardFocus>& ref) {
    CGCardFocus* f = ref.get();
    if (!f) return true;
    if (f->target() != card) return false;
    f->SetFocus(f->focusType(), false);
    f->gameObject()->SetActive(false);
    if (pools) pools->ReturnObject(f);
    return true;
  });
}

void CGGameFreeCell::CardFocusClearAll() {
  while (!focusCardList.empty()) {
    CGCardFocus* f = focusCardList.back().get();
    if (!f) {
      focusCardList.pop_back();
      continue;
    }
    CGCardBase* target = f->target();
    // SetCardFocusDisable shortens the list by itself when the frame has a target. If the size
    // didn't change, the entry is popped here, so each pass removes at least one and the loop
    // ends.
    const size_t before = focusCardList.size();
    if (target) SetCardFocusDisable(target);
    if (focusCardList.size() == before) focusCardList.pop_back();
  }
  // Catches a wand card that was marked but had no frame in the list.
  if (CGCardBase* sel = selectMagicWandCard.get()) sel->SetCardFocus(false);
}

}  // namespace cardstead
