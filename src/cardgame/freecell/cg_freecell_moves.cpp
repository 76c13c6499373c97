// FreeCell: the rules over the card tree, press, drag and tap, the plain and route moves and the
// automatic moves home.
#include <algorithm>
#include <memory>

#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/freecell/cg_game_freecell.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/rules/freecell_rules.h"
#include "foundation/foundation_tables.h"

namespace cardstead {

namespace fc = cardrules::freecell;

namespace {

cardrules::Card ToCard(const CGCardBase* c) { return {c->cardShape(), c->cardNumber()}; }

void PlaySound(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::CardEffect);
}

// Null for a card, which is how callers tell an empty pile's panel from a card as target.
CGPanelFreeCell* AsPanel(CGGameObject* node) { return dynamic_cast<CGPanelFreeCell*>(node); }

}  // namespace

// --- rules ---

bool CGGameFreeCell::IsCardSequenceTree(const CGCardBase* card_parent, const CGCardBase* card_child) {
  // A null on either side is simply no sequence, so callers can pass the result of a failed cast.
  return card_parent && card_child &&
         fc::IsCardSequenceTree(ToCard(card_parent), card_parent->isCardFront(), ToCard(card_child),
                                card_child->isCardFront());
}

bool CGGameFreeCell::IsCardSequenceBase(CGGameObject* card_parent, const CGCardBase* card_child) const {
  if (!card_child) return false;
  // A parent that is not a card, or no parent, means an empty foundation. It is given to the rule
  // as a card numbered 0.
  auto* below = dynamic_cast<CGCardBase*>(card_parent);
  return fc::IsCardSequenceBase(below ? ToCard(below) : cardrules::Card{CGCARD_SHAPE::CLOVER, 0}, ToCard(card_child));
}

// A pile is a chain: the panel holds its deepest card and each card holds the next one as its
// first child. The count includes the starting node, so a lone card gives 1 and a card with two on
// it gives 3.
int CGGameFreeCell::GetTreeCardCount(CGGameObject* card_base) {
  int n = 0;
  for (CGGameObject* node = card_base; node; node = node->GetChildFirst()) ++n;
  return n;
}

// Index 0 is the card passed in and the last entry is the uncovered one; PlayCardMoveRoute relies
// on this order.
std::vector<CGCardBase*> CGGameFreeCell::GetTreeCardList(CGCardBase* card_base) {
  std::vector<CGCardBase*> out;
  for (CGGameObject* node = card_base; node; node = node->GetChildFirst())
    if (auto* c = dynamic_cast<CGCardBase*>(node)) out.push_back(c);
  return out;
}

// Checks each neighbouring pair from this card to the end of the pile. A card with nothing on it
// passes.
bool CGGameFreeCell::IsCardSequenceTreeAll(CGCardBase* card) {
  for (CGCardBase* below = card; below;) {
    auto* above = dynamic_cast<CGCardBase*>(below->GetChildFirst());
    if (!above) return true;
    if (!IsCardSequenceTree(below, above)) return false;
    below = above;
  }
  return true;
}

// Walks towards the panel while the pairs stay in sequence. With a 9, 8, 7 run on a card that
// breaks it, the 7 gives the 9; a card that continues nothing gives itself.
CGCardBase* CGGameFreeCell::GetCardStackHeadTop(CGCardBase* card) {
  CGCardBase* head = card;
  while (head) {
    auto* below = dynamic_cast<CGCardBase*>(head->parent());
    if (!below || !IsCardSequenceTree(below, head)) break;
    head = below;
  }
  return head;
}

bool CGGameFreeCell::IsCanMoveStart(CGCardBase* card_base) const {
  CGPanelFreeCell* pile = RootPanel(card_base);
  // Foundations give no cards back, and a face-down card can't be lifted.
  if (!pile || pile->panelType == FREECELL_PANEL::BASE || !card_base->isCardFront()) return false;
  return IsCardSequenceTreeAll(card_base);
}

bool CGGameFreeCell::IsCanMoveEnd(CGGameObject* parent, CGCardBase* child) const {
  CGPanelFreeCell* from = RootPanel(child);
  CGPanelFreeCell* to = RootPanel(parent);
  // A move within the same pile is refused, even onto another card of it.
  if (!from || !to || from->panelType == FREECELL_PANEL::BASE || from == to) return false;
  const bool single = child->childCount() == 0;
  switch (to->panelType) {
    // A cell takes one card, with nothing on it, and only while empty.
    case FREECELL_PANEL::FREE: return parent == to && to->childCount() == 0 && single;
    case FREECELL_PANEL::TREE:
      // The panel itself is a valid parent only for an empty column. Otherwise the parent must be
      // an uncovered card that the moved one follows.
      if (parent == to) return to->childCount() == 0;
      return parent->childCount() == 0 && IsCardSequenceTree(dynamic_cast<CGCardBase*>(parent), child);
    case FREECELL_PANEL::BASE: {
      if (!single) return false;
      // The pile and its top card are both accepted as the parent, and the top card decides in
      // either case. A card deeper in the foundation is refused.
      CGGameObject* top = to->GetCardLast();
      if (parent != to && parent != top) return false;
      return IsCardSequenceBase(top, child);
    }
  }
  return false;
}

std::vector<CGPanelFreeCell*> CGGameFreeCell::ColumnsEmptyExcept(const CGGameObject* target) const {
  std::vector<CGPanelFreeCell*> out;
  // The destination is left out because it can't serve as a stopover for a move onto itself.
  for (auto& ref : treePanelList)
    if (CGPanelFreeCell* p = ref.get(); p && p != target && p->childCount() == 0) out.push_back(p);
  return out;
}

int CGGameFreeCell::GetMaxMoveCardCount(CGGameObject* target) const {
  // The limit depends on the target. With two free cells and two columns empty, a move into one of
  // those columns is worked out from 2 cells and 1 column, a move onto a card elsewhere from 2 and
  // 2.
  const CGGameObject* pile = target ? RootPanel(target) : nullptr;
  return fc::GetMaxMoveCardCount(GetFreePanelEmptyCount(), static_cast<int>(ColumnsEmptyExcept(pile).size()));
}

void CGGameFreeCell::ShowMessage(const std::string& key, std::optional<int> arg) const {
  std::string text = FoundationTables::GameText().GetGameText(key).value_or(key);
  // Only the first {0} is filled in; a text without it is shown unchanged.
  if (arg)
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(*arg));
  EventBroadcast::Execute<IGameUIEventHandler>([&text](IGameUIEventHandler& h) { h.PopupMessage(text, nullptr); });
}

bool CGGameFreeCell::IsCanMoveCardTreeCount(CGGameObject* parent, CGCardBase* child, bool show_message) const {
  const int capacity = GetMaxMoveCardCount(parent);
  // Counts the card and everything on it. Four cards against a limit of 3 fail, and the message
  // then names 3.
  if (GetTreeCardCount(child) <= capacity) return true;
  if (show_message) ShowMessage("freecell_lack_slot", capacity);
  return false;
}

CGPanelFreeCell* CGGameFreeCell::GetCanMoveBasePanel(CGCardBase* card) const {
  // Foundations take one card at a time, so a covered card has no target here.
  if (!card || card->childCount() > 0) return nullptr;
  // Searched from the end: when several foundations would accept the card, the last of the list is
  // taken.
  for (auto it = basePanelList.rbegin(); it != basePanelList.rend(); ++it)
    if (IsCardSequenceBase((*it)->GetCardLast(), card)) return it->get();
  return nullptr;
}

CGGameObject* CGGameFreeCell::GetAutoMoveTarget(CGCardBase* auto_card, bool check_base, bool check_free,
                                                bool check_tree_child, bool check_tree_top,
                                                bool /*show_message*/) const {
  if (!auto_card) return nullptr;
  CGPanelFreeCell* own = RootPanel(auto_card);
  // The order of these checks is the order of preference: foundation, column card, empty column,
  // free cell. The caller's flags switch steps off, and the size of the stack is left for the
  // caller to check.
  if (check_base)
    if (CGPanelFreeCell* base = GetCanMoveBasePanel(auto_card)) return base;
  if (check_tree_child)
    for (auto& ref : treePanelList) {
      CGPanelFreeCell* col = ref.get();
      if (col == own) continue;
      if (CGCardBase* tail = col->GetTailCard(); tail && IsCanMoveEnd(tail, auto_card)) return tail;
    }
  // Skipped when the card hangs directly on its panel. This keeps a whole column from being
  // shifted to another empty one, and it also holds for a card in a free cell.
  if (check_tree_top && auto_card->parent() != own) {
    std::vector<CGPanelFreeCell*> empty = ColumnsEmptyExcept(own);
    if (!empty.empty()) return empty.back();
  }
  // A card already in a cell isn't moved to another cell.
  if (check_free && auto_card->childCount() == 0 && own && own->panelType != FREECELL_PANEL::FREE) {
    std::vector<CGPanelFreeCell*> cells = GetFreePanelEmptyList();
    if (!cells.empty()) return cells.front();
  }
  return nullptr;
}

CGGameObject* CGGameFreeCell::GetDragHitObject(CGCardBase* target) const {
  if (!target) return nullptr;
  CGPanelFreeCell* own = RootPanel(target);
  const bool single = target->childCount() == 0;
  // Only the first freePanelCount() cells can take a card, so a drop on one beyond them is
  // ignored.
  const std::vector<CGPanelFreeCell*> usableCells = [this] {
    std::vector<CGPanelFreeCell*> v;
    for (int i = 0; i < freePanelCount(); ++i) v.push_back(freePanelList[static_cast<size_t>(i)].get());
    return v;
  }();
  CGGameObject* best = nullptr;
  float bestD = 0;
  for (CGGameObject* hit : CGGameObject::GetHitObject(target)) {
    if (hit == target->parent()) continue;
    CGPanelFreeCell* pile = RootPanel(hit);
    // Hits within the card's own pile, including the cards dragged along, are no destination.
    if (!pile || pile == own) continue;
    bool ok = false;
    // On a card the drop must continue the pile: an uncovered card in sequence for a column, the
    // top card for a foundation.
    if (auto* card = dynamic_cast<CGCardBase*>(hit)) {
      if (pile->panelType == FREECELL_PANEL::TREE)
        ok = card->childCount() == 0 && IsCardSequenceTree(card, target);
      else if (pile->panelType == FREECELL_PANEL::BASE)
        ok = card == pile->GetCardLast() && single && IsCardSequenceBase(card, target);
    } else if (hit == pile && pile->childCount() == 0) {
      // An empty column takes any stack that could be lifted; an empty cell takes a single card
      // and an empty foundation a single ace.
      if (pile->panelType == FREECELL_PANEL::TREE) ok = true;
      else if (pile->panelType == FREECELL_PANEL::FREE)
        ok = single && std::find(usableCells.begin(), usableCells.end(), pile) != usableCells.end();
      else ok = single && target->cardNumber() == cardrules::kAce;
    }
    if (!ok) continue;
    const Vector3 d = hit->position() - target->position();
    // Squared distance is enough for comparing. An offset of (3, 4) gives 25 and beats (0, 6) with
    // 36; on a tie the earlier hit stays.
    const float dist = d.x * d.x + d.y * d.y;
    if (!best || dist < bestD) {
      best = hit;
      bestD = dist;
    }
  }
  if (!best) return nullptr;
  // A whole column going to an empty one is returned without the count check; DropCard makes that
  // check itself.
  if (target->parent() == own && own->panelType == FREECELL_PANEL::TREE && AsPanel(best) &&
      AsPanel(best)->panelType == FREECELL_PANEL::TREE)
    return best;
  // Checked on the chosen target only, so one drop gives at most one message here.
  return IsCanMoveCardTreeCount(best, target, true) ? best : nullptr;
}

// --- touch ---

void CGGameFreeCell::OnPressObject(CGGameObject* go, bool pressed) {
  if (pressed) {
    if (!_isCanTouch || _isMagicItemUsing) return;
    auto* card = dynamic_cast<CGCardBase*>(go);
    if (!card) return;
    // Pressing only lifts the card. The move is decided at the release for a drag, or in
    // OnClickObject for a tap.
    if (IsCanMoveStart(card)) {
      selectCard = card;
      isDragObject = false;
      card->SetOrderDepth(CARD_OVER_DEPTH, true);
      card->CardShadowShow(0.1f, card->childCount() > 0);
      card->ScaleUp(0.2f, false);
      PlaySound(EFFECT::CARD_DEAL);
    } else {
      PlaySound(EFFECT::CARD_LOCK);
      card->Shake();
      card->ScaleRestore();
    }
    return;
  }
  // Empty when the press was refused, so a release without a lifted card does nothing.
  CGCardBase* card = selectCard.get();
  if (!card) return;
  if (isDragObject) {
    // The card kept its parent during the drag, so a refused drop can fly back to it.
    if (!DropCard(card, GetDragHitObject(card))) TransCardReturnMove(card, {}, false);
  } else if (CGGameObject* parent = card->parent()) {
    parent->SetOrderDepthChild(true);
    card->ScaleRestore();
  }
  card->CardShadowHide(0.1f);
  ItemHintStop();
  selectCard = nullptr;
  isDragObject = false;
}

void CGGameFreeCell::OnDragObject(CGGameObject* go, engine::Vector2 delta) {
  CGCardBase* card = selectCard.get();
  // Only the card lifted by the press follows the finger.
  if (!card || go != card) return;
  // From here on the release counts as a drop, not as the end of a tap.
  isDragObject = true;
  card->SetPosition(card->position() + Vector3{delta.x, delta.y, 0});
}

void CGGameFreeCell::OnClickObject(CGGameObject* go) {
  if (!_isCanTouch) return;
  // While the wand is active a tap chooses cards for it and makes no ordinary move.
  if (_isMagicItemUsing) {
    ProcMagicWandCardSelect(go);
    return;
  }
  auto* card = dynamic_cast<CGCardBase*>(go);
  if (!card || !IsCanMoveStart(card)) return;
  CGGameObject* target = GetAutoMoveTarget(card, true, true, true, true, true);
  if (target && IsCanMoveCardTreeCount(target, card, true)) {
    // The first move of a deal starts play; the item buttons refuse to work before PLAY.
    if (_currentState == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
    StartMove(target, card);
  } else {
    PlaySound(EFFECT::CARD_LOCK);
    card->Shake();
    card->ScaleRestore();
  }
  ItemHintStop();
}

bool CGGameFreeCell::DropCard(CGCardBase* card, CGGameObject* target) {
  if (!card || !target || !_isCanTouch) return false;
  if (CGPanelFreeCell* p = AsPanel(target); p && p->panelType == FREECELL_PANEL::BASE) {
    // Any foundation that was hit is swapped for the one that accepts the card, so the player
    // needn't aim at the right one.
    target = GetCanMoveBasePanel(card);
    if (!target) return false;
  }
  // Checked again here because the target may have been swapped or may come from another caller.
  if (!IsCanMoveEnd(target, card) || !IsCanMoveCardTreeCount(target, card, true)) return false;
  if (_currentState == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
  // A drag uses the plain move even for a stack, whatever showCardRoute says; the route is for
  // StartMove.
  moveProc_ = StartRoutine(PlayCardMove(target, card, 1, {}));
  return true;
}

void CGGameFreeCell::StartMove(CGGameObject* target, CGCardBase* card) {
  // A single card has no route to show, so it takes the plain move as well.
  if (showCardRoute && card->childCount() > 0)
    moveProc_ = StartRoutine(PlayCardMoveRoute(target, card, 1, {}));
  else
    moveProc_ = StartRoutine(PlayCardMove(target, card, 1, {}));
}

void CGGameFreeCell::TransCardReturnMove(CGCardBase* move_card, std::function<void()> onComplete, bool isScale) {
  CGGameObject* parent = move_card ? move_card->parent() : nullptr;
  if (!parent) return;
  // Paired with the decrement in the callback. Routines that wait for flying_ to reach 0 also wait
  // for this flight.
  ++flying_;
  // The callback holds references rather than raw pointers, since the game or the parent may be
  // gone by the time the card lands.
  engine::Ref<CGGameFreeCell> self(this);
  engine::Ref<CGGameObject> parentRef(parent);
  move_card->TransLocalMove(
      parent->GetChildMargin(), CARD_MOVE_FAST_DURATION,
      [self, parentRef, onComplete](CGCardBase*) {
        CGGameFreeCell* me = self.get();
        if (!me) return;
        // Clamped so that a late landing can't push the counter below zero.
        me->flying_ = std::max(me->flying_ - 1, 0);
        if (CGGameObject* p = parentRef.get()) p->SetOrderDepthChild(true);
        if (onComplete) onComplete();
        PlaySound(EFFECT::CARD_MOVE);
      },
      isScale, false);
}

// --- undo records and face-up turns ---

FREECELL_UNDO_INFO CGGameFreeCell::MakeUndo(int action, CGCardBase* card, CGGameObject* prev, CGGameObject* now) const {
  // Takes the counts and the score as they are at the call, so it belongs before the transfer and
  // the scoring. A missing card or node is written as id 0.
  return FREECELL_UNDO_INFO(action, card ? card->cardId() : 0, prev ? prev->objectId() : 0,
                            prev ? prev->childCount() : 0, now ? now->objectId() : 0, now ? now->childCount() : 0,
                            _playRecord.data().score);
}

void CGGameFreeCell::PushUndo(int action, CGCardBase* card, CGGameObject* prev, CGGameObject* now) {
  // undoInfoLast and the stack entry are separate copies; a flag set on one later has to be
  // carried over to the other.
  undoInfoLast = MakeUndo(action, card, prev, now);
  undoInfoStack.push_back(undoInfoLast);
}

void CGGameFreeCell::TurnUpIfFaceDown(CGGameObject* node, FREECELL_UNDO_INFO* record) {
  // A panel or a null gives no card here, so callers can pass the old parent without checking it.
  auto* card = dynamic_cast<CGCardBase*>(node);
  if (!card || card->isCardFront()) return;
  card->SetCardFrontTween(true, CARD_MOVE_FAST_DURATION, 0);
  if (record) record->_prevTurned = true;
}

void CGGameFreeCell::WinCheckAfterMove() {
  if (IsGameWinCheck()) SetState(CONTROL_STATE::COMPLETE);
}

// --- moves ---

engine::Routine CGGameFreeCell::PlayCardMove(CGGameObject* target, CGCardBase* card, int action_id,
                                             std::function<void(CGCardBase*)> onComplete) {
  _isCanTouch = false;
  engine::Ref<CGCardBase> ref(card);
  // The old parent and pile are read before the transfer, while the card still hangs there.
  CGGameObject* prev = card->parent();
  CGPanelFreeCell* from = RootPanel(card);
  PushUndo(action_id, card, prev, target);
  auto landed = std::make_shared<bool>(false);
  TransCardAddMove(target, card, CARD_MOVE_DURATION, action_id, true, [landed](CGCardBase*) { *landed = true; }, true);
  // The turn is marked on the stack entry itself, which is then copied to undoInfoLast so both
  // agree.
  TurnUpIfFaceDown(prev, &undoInfoStack.back());
  undoInfoLast = undoInfoStack.back();
  if (from && from->panelType == FREECELL_PANEL::TREE) from->SetChildReposition(CARD_MOVE_DURATION);
  GameScoreProc(card);
  _playRecord.AddCardMoveCount(1);
  while (!*landed && ref) co_await engine::NextFrame();
  // Touch stays off until the automatic moves home are done as well; otherwise the player could
  // lift a card that is about to fly.
  co_await StartRoutine(AutoCardMoveToBasePanel());
  _isCanTouch = true;
  if (onComplete && ref) onComplete(ref.get());
  WinCheckAfterMove();
}

// Moves a stack the way a player would by hand. With cards 0, 1, 2 and two cells, 2 goes to the
// first cell and 1 to the second, 0 goes to the target, then 1 onto 0 and 2 onto 1.
engine::Routine CGGameFreeCell::CardMovePathFreecell(CGGameObject* target, std::vector<CGCardBase*> card_list,
                                                     std::vector<CGPanelFreeCell*> freecell_list, float duration,
                                                     std::function<void()> onComplete) {
  const size_t m = card_list.size();
  if (m == 0 || !target) {
    if (onComplete) onComplete();
    co_return;
  }
  CGPanelFreeCell* from = RootPanel(card_list[0]);
  int depth = 1;
  // Card 0 is left out, since it goes straight to the target. Stopping at 1 also keeps the
  // unsigned index from wrapping, and for a single card the loop doesn't run at all.
  for (size_t i = m - 1; i >= 1 && m - 1 - i < freecell_list.size(); --i) {
    TransCardAddMove(freecell_list[m - 1 - i], card_list[i], duration, depth++, false, {}, true);
    // The steps start 0.1 s apart without waiting for each card to land; whoever needs the table
    // at rest waits for flying_.
    co_await engine::Seconds(0.1f);
  }
  TransCardAddMove(target, card_list[0], duration, depth++, false, {}, true);
  if (from && from->panelType == FREECELL_PANEL::TREE) from->SetChildReposition(CARD_MOVE_DURATION);
  co_await engine::Seconds(0.1f);
  // Starts at 1 and goes up, because each card needs the one below it in place first.
  for (size_t i = 1; i < m; ++i) {
    TransCardAddMove(card_list[i - 1], card_list[i], duration, depth++, false, {}, true);
    co_await engine::Seconds(0.1f);
  }
  if (onComplete) onComplete();
}

engine::Routine CGGameFreeCell::PlayCardMoveRoute(CGGameObject* target, CGCardBase* card, int action_id,
                                                  std::function<void(CGCardBase*)> onComplete) {
  // Calls from outside pass 1. The nested calls pass more and only move cards: touch, undo, score
  // and move count belong to the outermost call.
  const bool top = action_id == 1;
  engine::Ref<CGCardBase> ref(card);
  CGGameObject* remembered = card->parent();
  if (top) {
    _isCanTouch = false;
    SetCardTableInfo();
    _isCacheCardTable = true;
    // Made before anything moves but pushed only at the end, so the whole route is undone as one
    // move whatever stops it made.
    undoInfoLast = MakeUndo(1, card, remembered, target);
  }
  const std::vector<CGCardBase*> L = GetTreeCardList(card);
  const int n = static_cast<int>(L.size());
  std::vector<CGPanelFreeCell*> E = ColumnsEmptyExcept(RootPanel(target));
  const std::vector<CGPanelFreeCell*> F = GetFreePanelEmptyList();
  // The number of cards one hop can carry: one per empty cell plus the one that goes directly.
  const int g = static_cast<int>(F.size()) + 1;
  // Full groups to park in empty columns, leaving 1 to g cards for the target. Seven cards with
  // two cells free give g = 3 and G = 2: cards 4 to 6 and 1 to 3 are parked, and card 0 goes to
  // the target.
  const int G = (n - 1) / g;
  int p = n - 1;
  size_t fill = 0;
  // Both ends are included.
  auto slice = [&L](int from, int to) { return std::vector<CGCardBase*>(L.begin() + from, L.begin() + to + 1); };
  for (int group = 0; group < G && !E.empty(); ++group) {
    // All empty columns hold a group, so the groups are gathered on the last one to free the
    // others. With no cells, two columns and cards 0 to 3, card 3 and then card 2 are parked, 3 is
    // laid on 2, and card 1 takes the freed column.
    if (fill == E.size()) {
      CGPanelFreeCell* last = E.back();
      // Runs backwards because later groups hold the deeper cards: each earlier group continues
      // the one parked after it.
      for (int j = static_cast<int>(E.size()) - 2; j >= 0; --j)
        co_await StartRoutine(CardMovePathFreecell(last->GetTailCard(), GetTreeCardList(E[size_t(j)]->GetCardFirst()),
                                                   F, CARD_MOVE_DURATION, {}));
      // The column that now holds the gathered stack is no longer free for parking.
      E.pop_back();
      fill = 0;
      if (E.empty()) break;
    }
    co_await StartRoutine(CardMovePathFreecell(E[fill], slice(p - g + 1, p), F, CARD_MOVE_DURATION, {}));
    ++fill;
    p -= g;
  }
  co_await StartRoutine(CardMovePathFreecell(target, slice(0, p), F, CARD_MOVE_DURATION, {}));
  // Brings the parked stacks over, deepest first. In the example with cards 0 to 3, card 1 goes
  // onto 0, then the stack of 2 and 3 goes onto 1 by a nested route, with card 1's old column free
  // again for card 3.
  for (int pos = p + 1; pos < n;) {
    CGCardBase* c = L[size_t(pos)];
    const int size = GetTreeCardCount(c);
    // A stack that already lies on its predecessor is skipped.
    if (c->parent() != L[size_t(pos - 1)]) co_await StartRoutine(PlayCardMoveRoute(L[size_t(pos - 1)], c, action_id + 1, {}));
    pos += size;
  }
  if (!top) {
    if (onComplete) onComplete(card);
    co_return;
  }
  while (flying_ > 0) co_await engine::NextFrame();
  // The turn flag has to be in undoInfoLast before it is pushed below, as the stack takes a copy.
  TurnUpIfFaceDown(remembered, &undoInfoLast);
  _isCacheCardTable = false;
  undoInfoStack.push_back(undoInfoLast);
  GameScoreProc(card);
  _playRecord.AddCardMoveCount(1);
  co_await engine::Seconds(0.1f);
  co_await StartRoutine(AutoCardMoveToBasePanel());
  _isCanTouch = true;
  if (onComplete && ref) onComplete(ref.get());
  WinCheckAfterMove();
}

CGCardBase* CGGameFreeCell::FindAutoMoveCard(CGPanelFreeCell** base) const {
  int lowest = cardrules::kKing;
  for (auto& ref : basePanelList) {
    CGCardBase* top = ref->GetCardLast();
    // An empty foundation counts as 0. With tops 3, 5 and 2 and one foundation empty, the lowest
    // is 0, and that value is what limits the automatic moves.
    lowest = std::min(lowest, top ? top->cardNumber() : 0);
  }
  // Also fills in the caller's base, so a true result means both the card and its foundation are
  // known.
  auto consider = [&](CGCardBase* c) {
    if (!c || !fc::IsAutoMoveCandidate(c->cardNumber(), lowest)) return false;
    *base = GetCanMoveBasePanel(c);
    return *base != nullptr;
  };
  // Free cells are searched before the columns, so a cell is emptied first when both have a
  // candidate.
  for (int i = 0; i < freePanelCount(); ++i)
    if (CGCardBase* c = freePanelList[size_t(i)]->GetCardFirst(); consider(c)) return c;
  for (auto& ref : treePanelList)
    if (CGCardBase* c = ref->GetTailCard(); consider(c)) return c;
  return nullptr;
}

engine::Routine CGGameFreeCell::AutoCardMoveToBasePanel() {
  while (true) {
    CGPanelFreeCell* base = nullptr;
    // Searched afresh after each landing, because a card that went home can uncover the next one
    // or raise the lowest foundation.
    CGCardBase* chosen = FindAutoMoveCard(&base);
    if (!chosen) co_return;
    CGGameObject* prev = chosen->parent();
    CGPanelFreeCell* from = RootPanel(chosen);
    // Each automatic move gets its own record with count 1, so one undo takes back one of them and
    // not the player's move before it.
    PushUndo(1, chosen, prev, base);
    TurnUpIfFaceDown(prev, &undoInfoStack.back());
    undoInfoLast = undoInfoStack.back();
    auto landed = std::make_shared<bool>(false);
    engine::Ref<CGCardBase> ref(chosen);
    TransCardAddMove(base, chosen, CARD_MOVE_DURATION, 1, true, [landed](CGCardBase*) { *landed = true; }, true);
    if (from && from->panelType == FREECELL_PANEL::TREE) from->SetChildReposition(CARD_MOVE_DURATION);
    GameScoreProc(chosen);
    _playRecord.AddCardMoveCount(1);
    while (!*landed && ref) co_await engine::NextFrame();
    // Only ends the routine; the caller's WinCheckAfterMove is what switches to COMPLETE.
    if (IsGameWinCheck()) co_return;
  }
}

}  // namespace cardstead
