/*
 * Runs the hint, undo and card switch items, the focus frames they put on cards and the raised
 * table. Each item first asks ItemRefusal, which lets one start only in play and with no hint or
 * switch active. Hint and undo are recorded when used, but a switch is a mode: clicks go to
 * ProcCardSwitchSelect, and the item is spent once SwitchRoutine has swapped two cards. The swap
 * leaves undo records that the undo coroutine takes back as one step. CardFocusClearAll resets the
 * frames and the item flags together, so a flag must be set after it.
 */
#include <algorithm>
#include <optional>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/list_extension.h"
#include "online/firebase_analytics_manager.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

namespace {

// Without a data manager or an entry for the key, the key itself is returned, so the player sees
// some text instead of none.
std::string Text(const char* key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetGameText(key).value_or(key) : key;
}

void Message(const char* key) {
  const std::string text = Text(key);
  // The lambda holds its own copy of the text, so it does not lean on this function's local.
  Hud([text](IGameUIEventHandler& h) { h.PopupMessage(text, nullptr); });
}

const UserWinBoxData& WinBox() {
  // The fallback is static because a reference is returned; a local one would be gone when the
  // caller reads it.
  static const UserWinBoxData none{};
  AppManager* app = AppManager::Instance();
  return app ? app->UserInfo().userWinBox : none;
}

}  // namespace

// --- focus frames ---

void CGGamePyramid::SetCardFocus(CGCardBase* card, FOCUS_TYPE focut_tyoe) {
  // Marks the card and hangs a pooled frame on it. Only a SWITCH focus also lifts the card and
  // shows its shadow, which is why SetCardFocusDisable undoes those for that type alone.
  if (!card) return;
  card->SetCardFocus(true);
  if (focut_tyoe == FOCUS_TYPE::SWITCH) {
    const Vector3 p = card->localPosition();
    card->TransLocalMove({p.x, p.y + CARD_SWITCH_LOCAL_POS, p.z}, 0.1f, {}, false, false);
    card->CardShadowShow(0.1f, true);
    PlaySound(static_cast<int>(EFFECT::CARD_MOVE));
  }
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CGCardFocus* focus = pools ? pools->GetObject<CGCardFocus>(&card->transform()) : nullptr;
  if (!focus) return;
  // A pooled frame may carry values from its last use, so position, target, type and scale are all
  // set again.
  focus->SetLocalPosition({});
  focus->SetTargetCard(card, true);
  focus->SetFocus(focut_tyoe, true);
  focus->SetScaleParticle(1);
  focusCardList.emplace_back(focus);
}

void CGGamePyramid::SetCardFocusDisable(CGCardBase* card) {
  if (!card) return;
  card->SetCardFocus(false);
  auto it = std::find_if(focusCardList.begin(), focusCardList.end(),
                         [card](const engine::Ref<CGCardFocus>& f) { return f && f->target() == card; });
  // A card without a frame only loses its focus flag.
  if (it == focusCardList.end()) return;
  // The pointer is taken before the erase, which makes `it` invalid. The entry leaves the list
  // before the frame goes back to the pool, so the list never holds a frame that may be handed out
  // again.
  CGCardFocus* focus = it->get();
  if (focus->focusType() == FOCUS_TYPE::SWITCH) {
    card->CardShadowHide(0.1f);
    CardMoveReturn(card);
  }
  focusCardList.erase(it);
  focus->SetFocus(focus->focusType(), false);
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(focus);
}

// Drops the selection and both item flags as well as the frames, so it also ends a hint or a
// switch in progress.
void CGGamePyramid::CardFocusClearAll() {
  selectCard = nullptr;
  isHint = false;
  _isMagicItemUsing = false;
  // Entries whose frame or card is gone go first, since the loop below finds a frame through its
  // card.
  std::erase_if(focusCardList, [](const engine::Ref<CGCardFocus>& f) { return !f || !f->target(); });
  // Each call erases from the list being walked, so the loop runs backwards and tests the index
  // again. The erased entry is the first one for that card, not always entry i: with two frames on
  // one card, the first call removes entry 0 and the next takes the other.
  for (int i = static_cast<int>(focusCardList.size()) - 1; i >= 0; --i)
    if (i < static_cast<int>(focusCardList.size()))
      if (CGCardFocus* f = focusCardList[static_cast<size_t>(i)].get()) SetCardFocusDisable(f->target());
}

// --- hint ---

std::vector<CGCardBase*> CGGamePyramid::GetUnlockCardPyramidList() const {
  // Walks the rows from the end of the list and stops at the first with no unlocked slot, taking
  // the rows before it as locked too.
  std::vector<CGCardBase*> out;
  for (auto it = pyramidPanelList.rbegin(); it != pyramidPanelList.rend(); ++it) {
    const CGPanelPyramid* row = it->get();
    if (!row) break;
    int open = 0;
    for (int i = 0; i < row->panelRow; ++i) {
      if (!row->IsUnlockCard(i)) continue;
      // The slot counts before its card is looked up, so an unlocked slot that holds no card still
      // lets the scan go on to the next row.
      ++open;
      if (CGCardBase* card = row->GetCardChild(i)) out.push_back(card);
    }
    if (open == 0) break;
  }
  return out;
}

// Frames one possible removal and tells whether there was one. Candidates are the unlocked pyramid
// cards and the last card of the next, open and free piles.
bool CGGamePyramid::ItemHintProc() {
  _isCanTouch = false;
  CardFocusClearAll();
  std::vector<CGCardBase*> candidates = GetUnlockCardPyramidList();
  auto top = [](CGPanelBase* pile) { return pile ? dynamic_cast<CGCardBase*>(pile->GetChildLast()) : nullptr; };
  if (CGCardBase* c = top(nextCardPanel.get())) candidates.push_back(c);
  for (auto& ref : openPanelList)
    if (CGCardBase* c = top(ref.get())) candidates.push_back(c);
  if (CGCardBase* c = top(freeCardPanel.get())) candidates.push_back(c);
  // Shuffling makes repeated hints on the same table able to show different moves.
  ListExtension::Shuffle(candidates);
  bool shown = false;
  for (size_t i = 0; i < candidates.size() && !shown; ++i) {
    CGCardBase* c = candidates[i];
    // A card that reaches the clear number alone needs no partner. If that number is 13, a 13 is
    // shown by itself and a 5 needs an 8.
    if (c->cardNumber() == GAME_CARDNUMBER_CLEAR) {
      SetCardFocus(c, FOCUS_TYPE::HINT);
      shown = true;
      break;
    }
    // Starting at i + 1 is enough: a sum does not depend on order, and earlier cards have already
    // been tested against this one.
    for (size_t j = i + 1; j < candidates.size(); ++j) {
      if (c->cardNumber() + candidates[j]->cardNumber() != GAME_CARDNUMBER_CLEAR) continue;
      SetCardFocus(c, FOCUS_TYPE::HINT);
      SetCardFocus(candidates[j], FOCUS_TYPE::HINT);
      shown = true;
      break;
    }
  }
  _isCanTouch = true;
  return shown;
}

// Why an item cannot start now, with its message; none when it can. `usable`: the item's own
// condition (undo needs a record).
std::optional<USE_ITEM_RESULT> CGGamePyramid::ItemRefusal(bool usable) {
  // An active hint or switch is tested first so that it gets its own message, not the general one.
  if (isHint || _isMagicItemUsing) {
    Message("inuseitem");
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  if (!_isCanTouch || _currentState != CONTROL_STATE::PLAY || !usable) {
    Message("cannotused");
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  // This refusal alone is silent.
  if (_isPress) return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  return std::nullopt;
}

USE_ITEM_RESULT CGGamePyramid::UseItemHint() {
  if (auto refused = ItemRefusal(true)) return *refused;
  if (!ItemHintProc()) return USE_ITEM_RESULT::CAN_NOT_USED;
  // Set only after ItemHintProc, which clears the flag through CardFocusClearAll. When no move was
  // found, the flag stays off and no use is recorded.
  isHint = true;
  _playRecord.AddItemHint(1, WinBox());
  return USE_ITEM_RESULT::SUCCESS;
}

// --- undo ---

USE_ITEM_RESULT CGGamePyramid::UseItemUndo() {
  if (auto refused = ItemRefusal(!undoInfoStack.empty())) return *refused;
  _playRecord.AddItemUndo(1, WinBox());
  StartRoutine(ItemUndoProc());
  return USE_ITEM_RESULT::SUCCESS;
}

// Takes back one player step, which may hold several records. They are numbered from 1 as they are
// pushed, so popping meets the highest first and the loop ends at number 1: a card switch gives 2,
// then 1, then stops.
engine::Routine CGGamePyramid::ItemUndoProc() {
  undoRunning_ = true;
  _isCanTouch = false;
  CardFocusClearAll();
  if (clearMoveCount >= 1) {
    clearMoveCount = 0;
    co_await engine::NextFrame();
  }
  // Shared with the move callbacks, which run after the loop has moved on. Touch returns only when
  // `done` has caught up with `started`.
  auto done = std::make_shared<int>(0);
  int started = 0;
  auto arrived = [done](CGCardBase*) { ++*done; };
  while (!undoInfoStack.empty()) {
    const PYRAMID_UNDO_INFO info = undoInfoStack.back();
    undoInfoStack.pop_back();
    undoInfoLast = info;
    Vector3 scorePos{};
    // An id below 1 stands for a whole pile. Here _prevPosition is the id of the panel the cards
    // are on now, and _prevPanelId the one they go back to.
    if (info._cardId < 1) {
      // The flip is taken back only if nothing in this step has started yet, so one step returns
      // at most one flip.
      if (started == 0) {
        SetCardFlipCount(_cardFlipCount - 1);
        _playRecord.AddCardFlipCount(-1);
      }
      CGPanelBase* from = FindPanelBase(info._prevPosition);
      CGPanelBase* to = FindPanelBase(info._prevPanelId);
      ++started;
      if (from) scorePos = from->position();
      AddCardMoveCount(-1);
      co_await PanelCardAllToTargetPanel(from, to, info._prevIndex, *done, {});
      ++*done;
      if (info._actionCount == 1) co_await engine::Seconds(0.5f);
    } else if (CGCardBase* card = FindCardBase(info._cardId)) {
      card->gameObject()->SetActive(true);
      // A card coming back out of the cleared pile pays again when it is removed again.
      if (card->parent() == clearCardPanel.get()) card->AddScoreGainCount(-1);
      card->SetCardFront();
      AddCardMoveCount(-1);
      // An old flight still running would pull against the move back.
      engine::Tweens::Kill(card->gameObject());
      if (CGPanelPyramid* row = FindPanelPyramid(info._prevPanelId)) {
        ++started;
        if (CGGameObject* pile = card->parent()) pile->RemoveChild(card);
        // Turns the row's length into an index, so a row of 3 uses entry 2; the clamp keeps it
        // between 0 and PANEL_PYRAMID_COUNT - 1.
        const size_t r = static_cast<size_t>(std::clamp(row->panelRow, 1, PANEL_PYRAMID_COUNT) - 1);
        // The undo takes the row's clear score back with the score, so the row may pay again.
        if (rowClearPaid[r] == RowPaid::ThisPass && row->IsClearCardAll()) rowClearPaid[r] = RowPaid::None;
        // The card goes in only after the test above, because a row that holds it again no longer
        // counts as cleared.
        row->SetCardChild(info._prevIndex, card, false);
        card->SetOrderDepth(CARD_OVER_DEPTH + info._actionCount, true);
        // The row may be gone when the card lands, so the callback keeps a Ref and checks it.
        engine::Ref<CGPanelPyramid> rowRef(row);
        card->TransMove(row->GetCardPosition(info._prevIndex), 0.2f,
                        [rowRef, done](CGCardBase*) {
                          if (CGPanelPyramid* p = rowRef.get()) p->SetOrderDepthChild(true);
                          ++*done;
                        },
                        false, false);
      } else if (CGPanelBase* pile = FindPanelBase(info._prevPanelId)) {
        ++started;
        // The next pile is fanned, so the card needs its old place in the fan as well as its
        // index.
        if (pile == nextCardPanel.get()) {
          CardMoveToNextPanelIndex(card, info._prevIndex, info._prevPosition, 0.2f, arrived);
        } else {
          if (CGGameObject* old = card->parent()) old->RemoveChild(card);
          // A card returning to the stock turns face down again; on other piles it stays face up.
          const bool toStock = pile == waitCardPanel.get();
          card->SetCardFrontTween(!toStock, 0.1f, 0);
          // Tested while the stock is still empty: the returning card gives it something to draw,
          // so the limit marker no longer applies.
          if (toStock && IsGameLevelMaster() && pile->childCount() == 0 && _cardFlipCount >= cardFlipCountMax() &&
              masterLimitObj)
            masterLimitObj->SetActive(false);
          card->SetCardPosition(info._prevPosition);
          CardMoveToPanel(pile, card, 0.2f, arrived);
        }
        co_await engine::NextFrame();
        co_await engine::NextFrame();
      }
    }
    // The second argument is the change in score: going from 150 back to 100 passes -50. It must
    // be worked out before the record takes the new score.
    SetScore(info._preScore, info._preScore - _playRecord.data().score, scorePos);
    SetComboCount(0);
    Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
    if (info._actionCount <= 1) break;
  }
  while (*done < started) co_await engine::NextFrame();
  _isCanTouch = true;
  undoRunning_ = false;
}

// --- card switch ---

USE_ITEM_RESULT CGGamePyramid::UseItemMagic() {
  // Another item in use refuses as every item does, so the HUD spends nothing.
  if (auto refused = ItemRefusal(true)) return *refused;
  CardFocusClearAll();
  // Set after CardFocusClearAll, which would turn it off. Nothing is recorded yet, so leaving
  // through UseItemCancel costs no item.
  _isMagicItemUsing = true;
  const std::string text = Text("switch_info");
  Hud([text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
  return USE_ITEM_RESULT::SUCCESS;
}

void CGGamePyramid::UseItemCancel() {
  _isMagicItemUsing = false;
  _isCanTouch = true;
  CardFocusClearAll();
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", true); });
}

// Returns true when the click belonged to the switch. The first card gets a frame, a second click
// on it takes the frame away, and a different card starts the swap. Cards on the stock or the
// cleared pile cannot be chosen.
bool CGGamePyramid::ProcCardSwitchSelect(CGCardBase* card) {
  if (!_isMagicItemUsing || !card || IsOnPile(card, waitCardPanel.get()) || IsOnPile(card, clearCardPanel.get()))
    return false;
  auto picked = std::find_if(focusCardList.begin(), focusCardList.end(), [](const engine::Ref<CGCardFocus>& f) {
    return f && f->focusType() == FOCUS_TYPE::SWITCH && f->target();
  });
  if (picked == focusCardList.end()) {
    SetCardFocus(card, FOCUS_TYPE::SWITCH);
    return true;
  }
  CGCardBase* a = (*picked)->target();
  if (a == card) {
    SetCardFocusDisable(a);
    return true;
  }
  // Two cards of the next pile that both have position 0 are refused, and the first one stays
  // picked.
  if (IsOnPile(a, nextCardPanel.get()) && IsOnPile(card, nextCardPanel.get()) && a->cardPosition() == 0 &&
      card->cardPosition() == 0)
    return false;
  StartRoutine(SwitchRoutine(a, card));
  return true;
}

engine::Routine CGGamePyramid::SwitchRoutine(CGCardBase* a, CGCardBase* b) {
  // These Refs tell the wait below when a card has gone, so it cannot hang on an arrival that will
  // not come.
  engine::Ref<CGCardBase> refA(a), refB(b);
  b->SetCardFocus(false);
  _isCanTouch = false;
  // Depths are read before anything moves; each card takes the other's on landing.
  const int dA = a->orderDepth(), dB = b->orderDepth();
  struct Place {
    CGGameObject* pile = nullptr;
    CGPanelPyramid* row = nullptr;
    int index = 0, pos = 0;
    Vector3 target;
  };
  // Notes where a card lies and, in a pyramid row, also takes it out, so it must run once for each
  // card and before either is put back. In a row the position is the slot plus one: slot 2 gives
  // 3.
  auto placeOf = [this](CGCardBase* c) {
    Place p;
    p.pile = c->parent();
    p.row = dynamic_cast<CGPanelPyramid*>(p.pile);
    if (p.row) {
      p.index = p.row->GetCardChildIndex(c);
      p.target = p.row->GetCardPosition(p.index);
      p.pos = p.index + 1;
      p.row->RemoveChild(c);
    } else {
      p.index = p.pile ? p.pile->GetChildIndex(c) : 0;
      p.pos = c->cardPosition();
      // In the fanned next pile the target is the card's own fan slot; in other piles it is the
      // pile's position.
      p.target = p.pile == nextCardPanel.get() ? FanSlotWorld(p.pos) : (p.pile ? p.pile->position() : Vector3{});
    }
    return p;
  };
  const int score = _playRecord.data().score;
  const Place pa = placeOf(a);
  const Place pb = placeOf(b);
  auto put = [](CGCardBase* c, const Place& p) {
    if (p.row)
      p.row->SetCardChild(p.index, c, false);
    else if (p.pile)
      p.pile->AddChildIndex(p.index, c, false, true);
  };
  // Taking a card out of a pile shifts later indices; put back into each pile lowest index first.
  if (!pa.row && !pb.row && pa.pile == pb.pile && pa.index > pb.index) {
    // With a at index 5 and b at index 2, a goes to 2 first and then b to 5. When a is the lower
    // one, the other branch fills the low index first too.
    put(a, pb);
    put(b, pa);
  } else {
    put(b, pa);
    put(a, pb);
  }
  // Both records hold the old places and the same score, so undoing the switch puts the cards back
  // and leaves the score as it was.
  PushUndo({1, a->cardId(), pa.pile ? pa.pile->objectId() : 0, pa.index, pa.pos, score});
  PushUndo({2, b->cardId(), pb.pile ? pb.pile->objectId() : 0, pb.index, pb.pos, score});
  a->SetCardPosition(pb.pos);
  b->SetCardPosition(pa.pos);
  // The SWITCH frame goes without sending A back to its old place.
  std::erase_if(focusCardList, [this, a](engine::Ref<CGCardFocus>& f) {
    if (!f || f->target() != a) return false;
    f->SetFocus(FOCUS_TYPE::SWITCH, false);
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(f.get());
    return true;
  });
  a->CardShadowHide(0.1f);
  a->SetCardFocus(false);
  auto arrivals = std::make_shared<int>(0);
  engine::Tweens::Kill(a->gameObject());
  // The two cards fly at fixed depths, b above a, and get their resting depths in the callbacks.
  a->SetOrderDepth(1001, true);
  a->TransMove(pb.target, 0.1f, [this, arrivals, dB](CGCardBase* c) {
    PlaySound(static_cast<int>(EFFECT::CARD_MOVE));
    c->SetCardFrontTween(true, 0.1f, 0);
    c->SetOrderDepth(dB, true);
    ++*arrivals;
  }, false, false);
  b->SetOrderDepth(1002, true);
  b->TransMove(pa.target, 0.1f, [this, arrivals, dA](CGCardBase* c) {
    PlaySound(static_cast<int>(EFFECT::CARD_MOVE));
    c->SetCardFrontTween(true, 0.1f, 0);
    c->SetOrderDepth(dA, true);
    ++*arrivals;
  }, false, false);
  while (*arrivals < 2 && refA && refB) co_await engine::NextFrame();
  _isMagicItemUsing = false;
  _isCanTouch = true;
  CardFocusClearAll();
  // The item is recorded and spent only now that the swap is over. The move count rises by 2
  // because undo takes back 1 for each of the two records.
  _playRecord.AddItemMagic(1, WinBox());
  AddCardMoveCount(2);
  SpendMagicItem();
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", false); });
}

// --- raised table ---

void CGGamePyramid::SwitchItemBg(bool active) {
  CGGameControl::SwitchItemBg(active);
  // Depths are raised by adding, so a second call without this guard would lift the table twice
  // while ItemBgOffProc lowers it once.
  if (!active || show_switch_bg) return;
  show_switch_bg = true;
  auto lift = [](CGGameObject* pile, int by) {
    if (pile) pile->SetOrderDepthChildList(pile->orderDepth() + by);
  };
  // The rows and the open, next and free piles are raised; the stock and the cleared pile stay
  // down, as their cards cannot be switched.
  for (auto& ref : pyramidPanelList)
    if (CGPanelPyramid* row = ref.get()) row->SetOrderDepth(row->orderDepth() + CARD_HIGHLIGHT_DEPTH, true);
  for (auto& ref : openPanelList) lift(ref.get(), CARD_HIGHLIGHT_DEPTH);
  lift(nextCardPanel.get(), CARD_HIGHLIGHT_DEPTH);
  lift(freeCardPanel.get(), CARD_HIGHLIGHT_DEPTH);
  // A sprite at depth 12 goes to 5012, so the sprites keep their order among themselves.
  for (auto& ref : openPanelSpriteList)
    if (engine::UISprite* s = ref.get()) s->depth += 5000;
  if (nextPanelSprite) nextPanelSprite->depth += 5000;
  if (freePanelSprite) freePanelSprite->depth += 5000;
}

// Takes off just what SwitchItemBg added, and does nothing if the table is not raised. A pile or
// sprite added to one of the two must be added to the other with the same amount, or its depth
// drifts with each switch.
void CGGamePyramid::ItemBgOffProc() {
  CGGameControl::ItemBgOffProc();
  if (!show_switch_bg) return;
  show_switch_bg = false;
  auto lower = [](CGGameObject* pile, int by) {
    if (pile) pile->SetOrderDepthChildList(pile->orderDepth() - by);
  };
  for (auto& ref : pyramidPanelList)
    if (CGPanelPyramid* row = ref.get()) row->SetOrderDepth(row->orderDepth() - CARD_HIGHLIGHT_DEPTH, true);
  for (auto& ref : openPanelList) lower(ref.get(), CARD_HIGHLIGHT_DEPTH);
  lower(nextCardPanel.get(), CARD_HIGHLIGHT_DEPTH);
  lower(freeCardPanel.get(), CARD_HIGHLIGHT_DEPTH);
  for (auto& ref : openPanelSpriteList)
    if (engine::UISprite* s = ref.get()) s->depth -= 5000;
  if (nextPanelSprite) nextPanelSprite->depth -= 5000;
  if (freePanelSprite) freePanelSprite->depth -= 5000;
}

}  // namespace cardstead
