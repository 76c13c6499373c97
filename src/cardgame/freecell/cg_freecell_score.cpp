// FreeCell: score, combo, the win rule, the completion and the gold-card hook.
#include <algorithm>
#include <array>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/freecell/cg_game_freecell.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/rules/freecell_rules.h"
#include "cardgame/table/cg_hint_card.h"
#include "cardgame/weekend_gold_card_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/routine_signal.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

void CGGameFreeCell::AddScoreAt(int value, Vector3 pos) { AddScore(value, pos); }

// The base call also takes the change: a total of 120 over a current score of 100 passes 20.
void CGGameFreeCell::SetScoreAt(int total, Vector3 pos) { SetScore(total, total - _playRecord.data().score, pos); }

// Must run after the card has been attached to its new place, because the parent and root pile
// decide the score. A foundation pays and advances the combo, a sorted column move goes through
// `sorted`, and other moves end the combo.
void CGGameFreeCell::GameScoreProc(CGCardBase* card) {
  if (!card) return;
  const Vector3 pos = card->position();
  CGGameObject* below = card->parent();
  CGPanelFreeCell* pile = RootPanel(card);
  // While a magic item is in use, an unsorted move leaves the combo standing.
  auto endCombo = [this, pos] {
    if (!_isMagicItemUsing) GameComboProc(false, pos);
  };
  // The sorting bonus is paid once per card, while its gain count is 0. Later sorted moves raise
  // the count but end the combo, so moving a card back and forth earns nothing more.
  auto sorted = [&] {
    if (card->scoreGainCount() == 0) {
      AddScoreAt(scoreTable.sortingCard, pos);
      GameComboProc(true, pos);
      Hud([pos](IGameUIEventHandler& h) { h.OnCheckTreasureBox(pos); });
      card->SetScoreGainCount(1);
    } else {
      card->AddScoreGainCount(1);
      endCombo();
    }
  };
  if (!pile) return;
  if (pile->panelType == FREECELL_PANEL::BASE) {
    AddScoreAt(scoreTable.completeCard, pos);
    GameComboProc(true, pos);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1.0f);
    Hud([pos](IGameUIEventHandler& h) { h.OnCheckTreasureBox(pos); });
    if (card->isCardCombo()) {
      AddScoreAt(scoreTable.getElement, pos);
      CompleteComboCard(card);
    }
    return;
  }
  // A card whose parent is the column itself lies on an empty column, where a King alone counts as
  // sorted.
  if (pile->panelType == FREECELL_PANEL::TREE && below == pile) {
    if (card->cardNumber() == cardrules::kKing) sorted();
    else endCombo();
    return;
  }
  // In a free cell the parent is a pile, so the cast gives null and the move falls through to
  // ending the combo.
  auto* under = dynamic_cast<CGCardBase*>(below);
  if (under && IsCardSequenceTree(under, card)) {
    sorted();
    return;
  }
  endCombo();
}

// Scoring for the automatic finish: it pays the same foundation points as GameScoreProc but leaves
// the combo and the treasure box check alone.
void CGGameFreeCell::GameScoreAutoProc(CGCardBase* card) {
  CGPanelFreeCell* pile = RootPanel(card);
  if (!pile || pile->panelType != FREECELL_PANEL::BASE) return;
  const Vector3 pos = card->position();
  AddScoreAt(scoreTable.completeCard, pos);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1.0f);
  if (card->isCardCombo()) {
    AddScoreAt(scoreTable.getElement, pos);
    CompleteComboCard(card);
  }
}

void CGGameFreeCell::GameComboProc(bool advance, Vector3 position) {
  if (!advance) {
    _playRecord.SetComboCount(0);
    Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
    return;
  }
  const CGDealContext ctx{_gameMode, _gameType, _currentState, _isTutorialPlay};
  std::optional<int> shown = _playRecord.AddComboCount(1, ctx);
  if (shown) Hud([n = *shown, position](IGameUIEventHandler& h) { h.OnChangeComboCount(n, position); });
  // A maximum of 0 or less switches the reward off. With a maximum of 5, a combo of 5 drops to 0
  // and the display stops, while a combo of 7 carries 2 over and the display goes on.
  const int max = scoreTable.comboCountMax;
  if (max <= 0 || _playRecord.data().combo < max) return;
  const bool exact = _playRecord.data().combo == max;
  _playRecord.SetComboCount(_playRecord.data().combo - max);
  if (exact) Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  if (CGCardBase* card = GetRandomComboCard()) AddComboCard(card);
}

// The choice is not random: the lowest number among the column tails that are not combo cards yet
// wins, and on a tie the earlier column keeps it. Null when no tail qualifies.
CGCardBase* CGGameFreeCell::GetRandomComboCard() const {
  CGCardBase* best = nullptr;
  for (auto& ref : treePanelList) {
    CGCardBase* tail = ref->GetTailCard();
    if (!tail || tail->isCardCombo()) continue;
    if (!best || tail->cardNumber() < best->cardNumber()) best = tail;
  }
  return best;
}

// Tries the record's own rule, then the wanted card list, then sorted columns. The first two set
// missionComplete, which makes StateCompleteProc fade the table instead of flying cards home.
bool CGGameFreeCell::IsGameWinCheck() {
  CGRecordData& record = _playRecord.data();
  if (_playRecord.IsGameWinCheck()) {
    record.missionComplete = true;
    return true;
  }
  if (record.winInfo && record.winInfo->winType == GAME_WIN::CARD_CLEAR && !record.winInfo->cardList.empty()) {
    bool all = true;
    for (const CGCardData& want : record.winInfo->cardList) {
      // MAX asks for the number in all four suits: a wanted 5 needs four fives on the foundations.
      if (want.shape == CGCARD_SHAPE::MAX) {
        for (int s = 0; s < 4 && all; ++s) all = FindCardBaseForBasePanel(static_cast<CGCARD_SHAPE>(s), want.number);
      } else {
        all = FindCardBaseForBasePanel(want.shape, want.number) != nullptr;
      }
      if (!all) break;
    }
    if (all) {
      record.missionComplete = true;
      return true;
    }
  }
  // Empty columns pass, and a filled one must be a single face-up run from its bottom card. Free
  // cells are not looked at. A table without columns cannot win this way.
  if (treePanelList.empty()) return false;
  for (auto& ref : treePanelList)
    if (CGCardBase* bottom = ref->GetCardFirst(); bottom && (!bottom->isCardFront() || !IsCardSequenceTreeAll(bottom)))
      return false;
  return true;
}

bool CGGameFreeCell::CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* card2, bool isMagic) {
  if (!card || !CGGameControl::CheckGoldCard(pos, card, card2, isMagic) || card->IsGoldCardGin()) return false;
  // Marked before the flight starts, so the mark does not depend on how the flight ends.
  card->SetGoldCardGain(true);
  return FlyGoldCard(CheckAppearGoldCard(_weekendEvent, _gameMode), pos, false);
}

// --- completion ---

engine::Routine CGGameFreeCell::StateCompleteProc() {
  UseItemCancel();
  _isCanTouch = false;
  CAutoComplete* banner = nullptr;
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
    banner = pools->GetObject<CAutoComplete>(&gameObject()->transform());
  if (banner) {
    // A skip stops this routine while the banner plays on.
    engine::RoutineSignal bannerDone;
    banner->Init(bannerDone.setter());
    co_await bannerDone;
  }
  // The fade is started as a separate routine and not awaited; this one goes on after a single
  // frame.
  if (_playRecord.data().missionComplete) {
    MissionAutoComplete();
    co_await engine::NextFrame();
    _playRecord.SetGameClear(true);
    SetState(CONTROL_STATE::FINISH);
    co_return;
  }
  // `top` holds the highest number on a foundation, 0 when empty, and `suit` what it collects.
  // Suits double as indexes into `used`, so the four real ones must have values 0 to 3.
  const size_t nb = basePanelList.size();
  std::vector<int> top(nb, 0);
  std::vector<CGCARD_SHAPE> suit(nb, CGCARD_SHAPE::MAX);
  std::array<bool, 4> used{};
  for (size_t i = 0; i < nb; ++i)
    if (CGCardBase* last = basePanelList[i]->GetCardLast()) {
      top[i] = last->cardNumber();
      suit[i] = last->cardShape();
      used[static_cast<size_t>(suit[i])] = true;
    }
  const CGCARD_SHAPE order[] = {CGCARD_SHAPE::SPADE, CGCARD_SHAPE::HEART, CGCARD_SHAPE::DIAMOND, CGCARD_SHAPE::CLOVER};
  // Empty foundations take the free suits in the order above: with hearts on the first, the others
  // get spade, diamond and clover.
  for (size_t i = 0; i < nb; ++i) {
    if (suit[i] != CGCARD_SHAPE::MAX) continue;
    for (CGCARD_SHAPE s : order)
      if (!used[static_cast<size_t>(s)]) {
        suit[i] = s;
        used[static_cast<size_t>(s)] = true;
        break;
      }
  }
  StartAutoCompleteEffect();
  int flown = 0;
  while (nb > 0) {
    // The lowest foundation goes next, the first one on a tie, so they grow evenly. Tops of 3, 5,
    // 4, 4 send a 4 to the first. A King as the minimum means all are full.
    const size_t i = static_cast<size_t>(std::min_element(top.begin(), top.end()) - top.begin());
    if (top[i] >= cardrules::kKing) break;
    // Counted up before the lookup, so a card that is not found is passed over and the loop still
    // ends.
    ++top[i];
    CGCardBase* card = FindCardBase(suit[i], top[i]);
    if (!card) continue;
    card->SetCardFront(true);
    // A card lying on this one is handed to whatever is below, so the rest of the column stays
    // behind when this card leaves.
    if (auto* above = dynamic_cast<CGCardBase*>(card->GetChildFirst()))
      if (CGGameObject* below = card->parent()) {
        below->AddChild(above, false, false);
        above->SetLocalPosition(below->GetChildMargin());
        below->SetOrderDepthChild(true);
      }
    // The growing offset draws a later card above those still in flight.
    TransCardAddMove(basePanelList[i].get(), card, CARD_MOVE_FAST_DURATION, ++flown, true, {}, true);
    GameScoreAutoProc(card);
    co_await engine::Seconds(0.12f);
  }
  while (flying_ > 0) co_await engine::NextFrame();
  _playRecord.SetGameClear(true);
  SetState(CONTROL_STATE::FINISH);
}

void CGGameFreeCell::MissionAutoComplete() { StartRoutine(MissionFade()); }

engine::Routine CGGameFreeCell::MissionFade() {
  float t = 0;
  SetAllCardAlpha(1, false);
  while (t <= 1) {
    co_await engine::NextFrame();
    // The factor 3 makes the fade last about a third of a second. The last step can carry t past
    // 1, hence the clamp to 0.
    t += 3 * engine::Time::deltaTime();
    SetAllCardAlpha(std::max(1 - t, 0.0f), false);
  }
  SetAllCardAlpha(0, false);
  co_await engine::NextFrame();
}

}  // namespace cardstead
