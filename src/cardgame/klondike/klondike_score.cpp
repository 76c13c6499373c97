/*
 * Turns the outcome of moves into score, combo and the end of a deal. ScoreNComboCheck extends or
 * breaks the combo, has SelectComboCard mark a tableau card once the combo is long enough, and
 * then books the score. IsGameWinCheck decides whether the deal is won, and the missionComplete
 * flag it may leave in the play record picks the branch AutoCompleteProc takes: fade the cards
 * out, or play them onto the foundations through ForceMoveToFoundation until the state becomes
 * FINISH.
 */
#include <algorithm>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_fx.h"
#include "cardgame/rules/klondike_rules.h"
#include "cardgame/table/cg_hint_card.h"
#include "cardgame/weekend_gold_card_handler.h"
#include "engine/core/time.h"
#include "engine/core/routine_signal.h"
#include "foundation/weekend_event.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

using klondike_fx::Hud;
using klondike_fx::Sound;

void CGGameKlondike::AddScoreAt(int value, Vector3 at) { AddScore(value, at); }

// A score below 1, or a scoreGainCount above 0, breaks the combo, so a caller can pass 0, 0 to
// break it without gaining points. The score is shown at posTr, or at the last moved card when
// posTr is null.
void CGGameKlondike::ScoreNComboCheck(int score, int scoreGainCount, CGObject* posTr) {
  const Vector3 last = _lastMoveCard ? _lastMoveCard->position() : Vector3{};
  if (score < 1 || scoreGainCount > 0) {
    _playRecord.SetComboCount(0);
    Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  } else {
    const CGDealContext ctx{_gameMode, _gameType, _currentState, _isTutorialPlay};
    if (auto combo = _playRecord.AddComboCount(1, ctx)) {
      const int n = *combo;
      Hud([n, last](IGameUIEventHandler& h) { h.OnChangeComboCount(n, last); });
    }
    // With one added per scoring move, the fifth in a row passes this test. SelectComboCard sets
    // the count back to 0, so the next run starts afresh.
    if (_playRecord.data().combo > 4 && _currentState == CONTROL_STATE::PLAY) SelectComboCard();
  }
  AddScoreAt(score, posTr ? posTr->position() : last);
}

void CGGameKlondike::SelectComboCard() {
  _playRecord.SetComboCount(0);
  Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  CGCardKlondike* pick = nullptr;
  for (const auto& list : _tableauCardList) {
    if (list.empty()) continue;
    CGCardKlondike* top = list.back().get();
    if (top->isCardCombo()) continue;
    // The strict comparison keeps the earlier column on a tie: tops 9, 4, 4 pick the first 4.
    if (!pick || top->cardNumber() < pick->cardNumber()) pick = top;
  }
  if (pick) AddComboCard(pick);
}

bool CGGameKlondike::IsMissionFail() const {
  const auto& info = _playRecord.data().winInfo;
  // Only a score target can be missed by the score; the other targets never fail on it.
  return info && info->winType == GAME_WIN::SCORE && _playRecord.data().score < info->winVal;
}

bool CGGameKlondike::IsGameWinCheck() {
  CGRecordData& record = _playRecord.data();
  if (_playRecord.IsGameWinCheck()) {
    record.missionComplete = true;
    return true;
  }
  // An empty list is kept out because all starts as true and would win with nothing collected.
  if (record.winInfo && record.winInfo->winType == GAME_WIN::CARD_CLEAR && !record.winInfo->cardList.empty()) {
    bool all = true;
    for (const CGCardData& c : record.winInfo->cardList) {
      // Shape MAX asks for the number in all four suits: MAX with number 1 needs the four aces.
      if (c.shape == CGCARD_SHAPE::MAX) {
        for (int s = 0; s < 4; ++s) all = all && FindCardBaseForFoundationPanel(CGCARD_SHAPE(s), c.number);
      } else {
        all = all && FindCardBaseForFoundationPanel(c.shape, c.number);
      }
    }
    if (all) {
      record.missionComplete = true;
      return true;
    }
  }
  int faceDown = 0;
  for (const auto& list : _tableauCardList)
    for (const auto& c : list) faceDown += c->isCardFront() ? 0 : 1;
  // A win found here leaves missionComplete as it was, so with the flag unset AutoCompleteProc
  // plays the cards out instead of fading them.
  return cardrules::klondike::IsTableWin(drawMode() == KLONDIKE_DRAW_MODE::Three, faceDown, int(_wasteCardList.size()));
}

engine::Routine CGGameKlondike::AutoCompleteProc() {
  while (_isMagicItemUsing) co_await engine::NextFrame();
  _isCanTouch = false;
  while (IsFlyingGoldCardPlay) co_await engine::NextFrame();
  // Another routine, such as WastePushProc, may have opened touch during the wait, so it is closed
  // again.
  _isCanTouch = false;
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
    if (auto* banner = pools->GetObject<CAutoComplete>(&transform())) {
      engine::RoutineSignal done;
      banner->gameObject()->SetActive(true);
      banner->Init(done.setter());
      co_await done;
    }
  }
  if (_playRecord.data().missionComplete) {
    // The fade is started but not awaited: it goes on while the state moves to FINISH one frame
    // later.
    StartRoutine(MissionAutoComplete());
    co_await engine::NextFrame();
    _playRecord.SetGameClear(true);
    SetState(CONTROL_STATE::FINISH);
    co_return;
  }
  StartAutoCompleteEffect();
  // The card number wanted next. It stays 1 until no foundation is empty, so the aces go first;
  // after that it is one above the card GetFoundationAutoCardParent gives. A 3 there makes it 4,
  // and a king makes it 14, which is past COUNT_OF_CARD_KIND and ends the loop.
  int n = 1;
  while (true) {
    bool allHeld = true;
    for (const auto& list : _foundationCardList) allHeld = allHeld && !list.empty();
    if (allHeld)
      if (CGCardKlondike* low = GetFoundationAutoCardParent()) n = low->cardNumber() + 1;
    // The suit does not matter here, since ForceMoveToFoundation finds the pile. Columns are
    // searched from their last card back, then the waste list, whether its cards are drawn or not.
    CGCardKlondike* found = nullptr;
    for (int i = 0; i < TABLEAU_WIDTH_COUNT && !found; ++i) {
      const auto& list = _tableauCardList[size_t(i)];
      for (auto it = list.rbegin(); it != list.rend() && !found; ++it)
        if ((*it)->cardNumber() == n) found = it->get();
    }
    for (size_t i = 0; i < _wasteCardList.size() && !found; ++i)
      if (_wasteCardList[i]->cardNumber() == n) found = _wasteCardList[i].get();
    if (found) ForceMoveToFoundation(found);
    co_await engine::Seconds(0.1f);
    if (n > COUNT_OF_CARD_KIND) {
      SetState(CONTROL_STATE::FINISH);
      co_return;
    }
  }
}

bool CGGameKlondike::ForceMoveToFoundation(CGCardKlondike* card) {
  // Whatever lies on the card is handed to the card's own parent first; otherwise AddChild below
  // would carry it along to the foundation.
  if (CGCardKlondike* above = card->ChildCard()) {
    if (CGGameObject* under = card->parent()) under->AddChild(above, true, true);
  }
  CGGameObject* target = nullptr;
  int line = 0;
  for (int i = 0; i < FOUNDATION_COUNT && !target; ++i) {
    const auto& list = _foundationCardList[size_t(i)];
    // An ace opens the first empty pile. Any other card needs its own suit, one lower, at the end
    // of a pile: a 5 goes onto the 4 of the same suit.
    if (card->cardNumber() == cardrules::kAce) {
      if (list.empty()) target = _foundationPanelList[size_t(i)].get(), line = i;
    } else if (!list.empty() && list.back()->cardShape() == card->cardShape() &&
               list.back()->cardNumber() == card->cardNumber() - 1) {
      target = list.back().get(), line = i;
    }
  }
  if (!target) return false;
  bool turned = false;
  // The id of what the card lay on, either a card id or the pile's object id. It has to be read
  // before AddChild gives the card a new parent.
  int parentId = -1;
  if (auto* under = dynamic_cast<CGCardKlondike*>(card->parent())) {
    parentId = under->cardId();
    if (!under->isCardFront()) {
      turned = true;
      under->SetCardFrontTween(true, 0.05f, 0.1f);
    }
  } else if (CGGameObject* pile = card->parent()) {
    parentId = pile->objectId();
  }
  target->AddChild(card, false, false);
  RefreshCardList(card, POS::FOUNDATION, line, parentId, turned, 0, true, false, 0, false);
  if (!card->isCardFront()) card->SetCardFrontTween(true, 0.05f, 0);
  card->SetOrderDepth(CARD_OVER_DEPTH, true);
  if (card->cardNumber() > 1) Sound(EFFECT::CARD_MOVE);
  // The landing callback may run after the game object is gone, so it goes through self and tests
  // it first.
  engine::Ref<CGGameKlondike> self(this);
  card->TransLocalMove(card->GetLocalDestPos(this), 0.18f, [self](CGCardBase* c) {
    CGGameKlondike* me = self.get();
    if (!me) return;
    if (CGGameObject* p = c->parent()) p->SetOrderDepthChild(true);
    Sound(EFFECT::CARD_DEAL);
    me->PlayFoundationParticle(static_cast<CGCardKlondike*>(c)->cardLine());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1);
  }, false, true);
  return true;
}

engine::Routine CGGameKlondike::MissionAutoComplete() {
  float t = 0;
  // t grows by 3 per second, so the fade lasts about a third of a second. The loop can end short
  // of zero: steps of 0.3 stop after t = 0.9 with alpha 0.1, hence the closing call with 0.
  while (t <= 1) {
    SetAllCardAlpha(1 - t, false);
    co_await engine::NextFrame();
    t += 3 * engine::Time::deltaTime();
  }
  SetAllCardAlpha(0, false);
  co_await engine::NextFrame();
}

bool CGGameKlondike::CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* second, bool isMagic) {
  // The base check runs before the IsGoldCardGin test, so its effects take place even for a card
  // that test then turns away.
  if (!card || !CGGameControl::CheckGoldCard(pos, card, second, isMagic) || card->IsGoldCardGin()) return false;
  card->SetGoldCardGain(true);
  return FlyGoldCard(CheckAppearGoldCard(_weekendEvent, _gameMode), pos, isMagic);
}

void CGGameKlondike::OnClickNewGamePopup(PAUSE_KIND kind) {
  CGGameControl::OnClickNewGamePopup(kind);
  if (kind == PAUSE_KIND::EXIT) {
    SetState(CONTROL_STATE::FINISH);
  } else if (kind == PAUSE_KIND::RETRY) {
    ReStart();
  } else if (kind == PAUSE_KIND::NEWGAME) {
    UnLoadObject();
    SetState(CONTROL_STATE::CHANCE_MODE);
  }
}

// Every card face up on the foundation of its suit; the pile lists are left as they are.
void CGGameKlondike::PutEveryCardHome(bool editorDepth) {
  for (int n = 1; n <= COUNT_OF_CARD_KIND; ++n)
    for (int s = 0; s < 4; ++s) {
      CGCardBase* card = FindCard(CGCARD_SHAPE(s), n);
      CGKlondikePanel* pile = _foundationPanelList[size_t(s)].get();
      if (!card || !pile) continue;
      card->SetCardFront(true);
      pile->AddChild(card, true, true);
      card->SetPosition(pile->position());
      // In both forms the depth rises with the number, so higher cards cover lower ones on a pile.
      // The editor form also sets the suits apart: number 3 of suit index 2 gets 22, where the
      // plain form gives 3 to that number in all suits.
      card->SetOrderDepth(editorDepth ? 10 * (n - 1) + s : n, true);
    }
}

void CGGameKlondike::OnClickTutorialSkip() { PutEveryCardHome(false); }

#ifdef CARDSTEAD_DEVELOPER
void CGGameKlondike::OnClickEditorClear() { PutEveryCardHome(true); }
#endif

}  // namespace cardstead
