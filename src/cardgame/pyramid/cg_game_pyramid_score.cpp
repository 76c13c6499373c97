/*
 * Keeps score and combo, pays for cleared rows, decides whether the deal is won and plays out its
 * end. Points go through GameScoreAdd, which also drives the combo and may mark a new combo card.
 * IsGameWinCheck sets missionComplete for a mission win, and StateCompleteProc later reads that
 * flag to choose between fading the table and clearing the cards left. The cards' own marks and
 * rowClearPaid are shared with the move code and keep a reward from being paid again after a
 * reset.
 */
#include <algorithm>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "cardgame/rules/pyramid_rules.h"
#include "cardgame/table/cg_hint_card.h"
#include "cardgame/weekend_gold_card_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/routine_signal.h"
#include "foundation/list_extension.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

// --- deal record, with the HUD told ---

void CGGamePyramid::SetComboCount(int value) { _playRecord.SetComboCount(value); }

void CGGamePyramid::AddComboCount(int value, Vector3 pos) {
  // The HUD is told only when the record returns a count to show.
  if (std::optional<int> shown = _playRecord.AddComboCount(value, DealContext()))
    Hud([n = *shown, pos](IGameUIEventHandler& h) { h.OnChangeComboCount(n, pos); });
}

// --- score and combo ---

void CGGamePyramid::GameScoreAdd(int add_score, Vector3 score_pos) {
  AddScore(add_score, score_pos);
  // An entry below 1, such as a penalty or zero, still changes the score through AddScore but
  // breaks the combo.
  if (add_score < 1) {
    SetComboCount(0);
    Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
    return;
  }
  AddComboCount(1, score_pos);
  if (pyramidTable.comboCountMax > 0 && _playRecord.data().combo >= pyramidTable.comboCountMax) {
    // A full combo keeps what is over instead of starting from zero: with a maximum of 5, a count
    // of 5 becomes 0 and a count of 6 becomes 1. A maximum of 0 turns this reward off.
    SetComboCount(_playRecord.data().combo - pyramidTable.comboCountMax);
    if (CGCardBase* card = GetRandomComboCard()) AddComboCard(card);
  }
}

CGCardBase* CGGamePyramid::GetRandomComboCard() {
  std::vector<CGCardBase*> cards = GetUnlockCardPyramidList();
  // After the shuffle, the first card without a combo mark is a random pick among those that
  // qualify. If all are marked, the result is null and the caller adds none.
  ListExtension::Shuffle(cards);
  for (CGCardBase* card : cards)
    if (!card->isCardCombo()) return card;
  return nullptr;
}

// --- row clears ---

void CGGamePyramid::RowClearReward(CGPanelPyramid* row, CGCardBase* card, CGCardBase* card2) {
  const Vector3 pos = row->position();
  // The gold card check runs before the coin data is built, so IsFlyingGoldCardPlay is read as
  // that check leaves it. card2 is null when a single card cleared the row.
  CheckGoldCard(pos, card, card2, false);
  if (AppManager* app = AppManager::Instance()) {
    CGPlayRecord::EventCoinCard coin{false, IsFlyingGoldCardPlay, card->IsEventCoinGin(),
                                     card->isCardCombo() || (card2 && card2->isCardCombo())};
    const CGPlayRecord::EventCoinChance chance =
        _playRecord.CheckEventCoin(DealContext(), coin, app->UserSeasonEvent(), app->IsGetEventMoney());
    // Marking and winning are separate results: cards can be marked as checked although no coin
    // flies.
    if (chance.marked) SetEventCoinGinCards(card, card2, false);
    if (chance.won) Hud([pos, d = chance.delay](IGameUIEventHandler& h) { h.FlyingEventCoin(pos, false, d); });
  }
  // Rows count from 1 and the paid list from 0, so row 3 uses entry 2; the clamp keeps an odd row
  // number inside the list.
  const size_t r = static_cast<size_t>(std::clamp(row->panelRow, 1, PANEL_PYRAMID_COUNT) - 1);
  // A row pays its clear once a deal, however often a reset lays it out again.
  if (rowClearPaid[r] == RowPaid::None) {
    rowClearPaid[r] = RowPaid::ThisPass;
    GameScoreAdd(pyramidTable.LineScore(row->panelRow), pos - LINE_CLEAR_MARGIN);
  }
  // The line effect plays on each clear, including one that no longer pays.
  StartRoutine(row->PlayEffectLineClear(-1));
}

bool CGGamePyramid::CheckGoldCard(Vector3 pos, CGCardBase* card, CGCardBase* card2, bool isMagic) {
  if (!card || !CGGameControl::CheckGoldCard(pos, card, card2, isMagic) || card->IsGoldCardGin()) return false;
  // Both cards are marked before the flight is tried, so clearing the first one again after a
  // reset stops at the test above.
  card->SetGoldCardGain(true);
  if (card2) card2->SetGoldCardGain(true);
  return FlyGoldCard(CheckAppearGoldCard(_weekendEvent, _gameMode), pos, false);
}

void CGGamePyramid::SetEventCoinGinCards(CGCardBase* card, CGCardBase* card2, bool /*isMagic*/) {
  if (card) card->SetEventCoinGain(true);
  if (card2) card2->SetEventCoinGain(true);
}

// --- win ---

CGCardBase* CGGamePyramid::FindCardBaseForClear(CGCARD_SHAPE card_shape, int card_number) const {
  if (!clearCardPanel) return nullptr;
  // Searches from the newest cleared card back to the oldest.
  for (int i = clearCardPanel->childCount() - 1; i >= 0; --i)
    if (auto* card = dynamic_cast<CGCardBase*>(clearCardPanel->GetChild(i)); card && card->EqualsCard(card_shape, card_number))
      return card;
  return nullptr;
}

bool CGGamePyramid::IsGameWinCheck() {
  if (_playRecord.IsGameWinCheck()) {
    _playRecord.data().missionComplete = true;
    return true;
  }
  const auto& info = _playRecord.data().winInfo;
  // An empty target list is ruled out here; otherwise met would stay true and the deal would be
  // won at once.
  if (info && info->winType == GAME_WIN::CARD_CLEAR && !info->cardList.empty()) {
    bool met = true;
    for (const CGCardData& target : info->cardList) {
      if (target.shape == CGCARD_SHAPE::MAX) {
        // The shape MAX stands for all shapes: a target with number 5 is met only when the 5 of
        // every shape lies in the cleared pile.
        for (int s = 0; s < CARD_SET_COUNT && met; ++s)
          met = FindCardBaseForClear(static_cast<CGCARD_SHAPE>(s), target.number) != nullptr;
      } else {
        met = FindCardBaseForClear(target.shape, target.number) != nullptr;
      }
      if (!met) break;
    }
    if (met) {
      _playRecord.data().missionComplete = true;
      return true;
    }
  }
  // The ordinary win depends on the first slot of the first row and leaves missionComplete unset,
  // so the deal ends by clearing the cards left.
  return !pyramidPanelList.empty() && pyramidPanelList.front() &&
         cardrules::pyramid::IsTableWin(pyramidPanelList.front()->HasCardChild(0));
}

// --- completion ---

bool CGGamePyramid::HasCardsOutsidePyramid() const {
  // The cleared pile is not asked, as its cards are already out of play.
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get()})
    if (pile && pile->GetChildLast() && dynamic_cast<CGCardBase*>(pile->GetChildLast())) return true;
  return std::any_of(openPanelList.begin(), openPanelList.end(),
                     [](const engine::Ref<CGPanelBase>& p) { return p && p->childCount() > 0; });
}

engine::Routine CGGamePyramid::StateCompleteProc() {
  if (HasCardsOutsidePyramid()) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    CAutoComplete* banner = pools ? pools->GetObject<CAutoComplete>(&transform()) : nullptr;
    if (banner) {
      // The signal lives in this routine's frame, so it outlasts the wait for the banner to
      // finish.
      engine::RoutineSignal done;
      banner->Init(done.setter());
      co_await done;
    }
  }
  if (_playRecord.data().missionComplete) {
    // The fade runs beside this routine: the state changes after one frame, without waiting for
    // the cards to vanish.
    StartRoutine(MissionAutoComplete());
    co_await engine::NextFrame();
    _playRecord.SetGameClear(true);
    SetState(CONTROL_STATE::FINISH);
    co_return;
  }
  _playRecord.SetGameClear(true);
  if (AppManager* app = AppManager::Instance())
    app->PetMissionUpdate(_gameMode, PET_MISSION::CLEAR_CARD_COUNT, clearCardPanel ? clearCardPanel->childCount() : 0);
  std::vector<CGGameObject*> rows;
  // Rows go from last to first, each from its first card; the other piles follow, each from its
  // top card.
  for (auto it = pyramidPanelList.rbegin(); it != pyramidPanelList.rend(); ++it)
    if (it->get()) rows.push_back(it->get());
  co_await ClearLeftCards(rows, false);
  std::vector<CGGameObject*> piles{freeCardPanel.get(), nextCardPanel.get()};
  for (auto it = openPanelList.rbegin(); it != openPanelList.rend(); ++it) piles.push_back(it->get());
  piles.push_back(waitCardPanel.get());
  co_await ClearLeftCards(piles, true);
  co_await engine::Seconds(1.0f);
  SetState(CONTROL_STATE::FINISH);
}

// Each card left scores (unless it scored in an earlier pass) and flies off, the sides alternating.
engine::Routine CGGamePyramid::ClearLeftCards(std::vector<CGGameObject*> piles, bool top_first) {
  bool right = true;
  // The piles are held by ref because one may disappear during a wait; a null or lost pile is
  // simply passed over. The list itself comes by value, as the routine outlives a single step of
  // its caller.
  std::vector<engine::Ref<CGGameObject>> refs(piles.begin(), piles.end());
  for (auto& ref : refs) {
    while (CGGameObject* pile = ref.get()) {
      CGGameObject* next = top_first ? pile->GetChildLast() : pile->GetChildFirst();
      auto* card = dynamic_cast<CGCardBase*>(next);
      if (!card) break;
      const Vector3 at = card->position();
      // The count must be read before the next line raises it, or no card would score here.
      if (card->scoreGainCount() == 0) GameScoreAdd(pyramidTable.remainCardScore, at);
      card->AddScoreGainCount(1);
      // The animation takes the card out of its pile, which is what lets the loop reach the next
      // card and end.
      StartRoutine(CardClearAniamtion(card, right));
      right = !right;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1);
      // The cards leave one after another while earlier ones still fly: ten cards take about 1.7
      // seconds to start.
      co_await engine::Seconds(0.17f);
    }
  }
}

engine::Routine CGGamePyramid::MissionAutoComplete() {
  float t = 0;
  while (t <= 1) {
    for (auto& ref : cardListAll)
      if (CGCardBase* card = ref.get()) card->SetCardAlpha(1 - t);
    co_await engine::NextFrame();
    // Time counts three times, so the fade lasts about a third of a second.
    t += 3 * engine::Time::deltaTime();
  }
  // The loop can stop short of full transparency: a last step at t = 0.95 leaves alpha 0.05. This
  // pass sets it to zero.
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) card->SetCardAlpha(0);
  co_await engine::NextFrame();
}

}  // namespace cardstead
