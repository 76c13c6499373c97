/*
 * Turns the running deal into save text and builds the table again from it. Saving collects card
 * ids per pile into a KlondikeSaveState, together with undo list and counters. Loading checks the
 * saved card list, reads the text back, creates 52 cards, and then stacks them by id, so the
 * parent chains and the pile lists come out in step. A save that fails these checks ends in
 * FallBackToNewDeal, which clears the table and leaves the next step to CHANCE_MODE.
 */
#include <algorithm>
#include <unordered_map>

#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_save_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace cardstead {

std::optional<std::string> CGGameKlondike::GetCustomPlayData() {
  KlondikeSaveState s;
  // Foundations and columns are read from the parent chain, the waste from its list, because waste
  // cards hang side by side on their panel rather than on each other.
  auto ids = [](const CGGameObject* pile) {
    std::vector<int> out;
    std::vector<CGGameObject*> chain;
    if (pile) pile->GetChildTreeAll(chain);
    for (CGGameObject* n : chain)
      if (auto* c = dynamic_cast<CGCardBase*>(n)) out.push_back(c->cardId());
    return out;
  };
  for (auto& ref : _wasteCardList) s.waste.push_back(ref->cardId());
  for (int i = 0; i < FOUNDATION_COUNT; ++i) s.foundations[size_t(i)] = ids(_foundationPanelList[size_t(i)].get());
  for (int i = 0; i < TABLEAU_WIDTH_COUNT; ++i) s.tableaus[size_t(i)] = ids(_tableauPanelList[size_t(i)].get());
  s.undo = _cardMoveInfo;
  s.refreshWasteCount = _refreshWasteCount;
  s.currentWasteIndex = _currentWasteIndex;
  s.chanceCount = _chanceCount;
  s.weekend = JsonHelper::SerializeObject(_weekendEvent);
  return s.Write();
}

void CGGameKlondike::FallBackToNewDeal(const std::string& why) {
  engine::Log::Warning("the saved Klondike deal cannot be rebuilt (" + why + "); a new deal of the same level starts");
  DetachAll();
  UnloadCardObjectList(false);
  _isGameRestart = false;
  SetState(CONTROL_STATE::CHANCE_MODE);
}

void CGGameKlondike::LoadExistGameInfo() {
  // Before the table is ready nothing is touched, neither the save nor the state.
  if (!_tableReady) return;
  const auto& saved = _playSave.gamePlayData;
  if (!saved || !saved->playData) {
    FallBackToNewDeal("no playData");
    return;
  }
  if (!saved->dealList || saved->dealList->size() != size_t(WHOLE_CARD_COUNT)) {
    FallBackToNewDeal("the card list does not hold 52 cards");
    return;
  }
  if (!RebuildFromSave(*saved->playData)) return;
  _isCanTouch = true;
  // A deal with no time played resumes in READY, so the first move still switches it to PLAY.
  SetState(_playRecord.data().playTime <= 0 ? CONTROL_STATE::READY : CONTROL_STATE::PLAY);
}

bool CGGameKlondike::RebuildFromSave(const std::string& playData) {
  auto read = KlondikeSaveState::Read(playData);
  if (!read.ok()) {
    FallBackToNewDeal(read.error());
    return false;
  }
  KlondikeSaveState& s = read.value();
  // Saves carrying the older draw mode set the level from it: 1 means HARD, any other stored value
  // EASY.
  if (s.legacyDrawMode) SetGameLevel(*s.legacyDrawMode == 1 ? GAME_LEVEL::HARD : GAME_LEVEL::EASY);
  DetachAll();
  UnloadCardObjectList(false);
  // 13 per suit in suit order, then the saved records in order.
  for (int i = 0; i < WHOLE_CARD_COUNT; ++i) {
    CGCardSprite* sprite = TakeCardObject(&transform());
    if (!sprite) return false;
    auto* card = sprite->gameObject()->AddComponent<CGCardKlondike>();
    card->SetCardId(i + 1);
    // Provisional identity, replaced by the saved records below: i = 13 gives id 14, the second
    // suit's ace.
    card->SetCardInfo(CGCARD_SHAPE(i / 13), i % 13 + 1, false, 0);
    cardListAll.emplace_back(card);
  }
  const auto& infos = *_playSave.gamePlayData->dealList;
  std::unordered_map<int, CGCardKlondike*> byId;
  for (size_t i = 0; i < cardListAll.size(); ++i) {
    auto* card = static_cast<CGCardKlondike*>(cardListAll[i].get());
    card->SetCardInfo(infos[i]);
    card->SetCardFront(infos[i].front);
    card->SetCardAlpha(1);
    const char suit = "CDHS"[int(card->cardShape()) & 3];
    card->gameObject()->SetName(std::string("Card") + suit + std::to_string(card->cardNumber()));
    byId[card->cardId()] = card;
  }
  // With 52 cards, finding ids 1 to 52 also proves that none is repeated. The lookups in byId
  // below depend on it, since a missing id would yield a null card.
  for (int id = 1; id <= WHOLE_CARD_COUNT; ++id)
    if (!byId.count(id)) {
      FallBackToNewDeal("the card list lacks card id " + std::to_string(id));
      return false;
    }
  _cardMoveInfo = s.undo;
  // Counts left from the table just removed would keep OnCardArrived from reopening touch.
  _cardsInFlight = _wastePulls = 0;
  if (!s.undoReadable) engine::Log::Warning("the saved Klondike undo list does not read; the deal goes on without it");
  _refreshWasteCount = s.refreshWasteCount;
  _currentWasteIndex = s.currentWasteIndex;
  _chanceCount = s.chanceCount;
  _weekendEvent = {};
  if (s.weekend)
    if (auto w = JsonHelper::DeserializeObject<WeekendEvent>(*s.weekend); w.ok()) _weekendEvent = w.value();
  SetRefreshCount();
  for (int id : s.waste) {
    CGCardKlondike* card = byId[id];
    card->RefreshCardPosInfo(POS::WASTE, CGCardKlondike::NONE);
    _wastePanel->AddChild(card, false, false);
    card->SetOrderDepth(0, true);
    _wasteCardList.emplace_back(card);
    card->SetWasteIndex(0);
    card->SetLocalPosition(card->GetLocalDestPos(nullptr));
  }
  auto pile = [&](const std::vector<int>& ids, POS pos, int line) {
    CGKlondikePanel* panel = PanelOf(pos, line);
    auto* list = ListOf(pos, line);
    for (int id : ids) {
      CGCardKlondike* card = byId[id];
      card->RefreshCardPosInfo(pos, line);
      // The first card hangs on the panel, each later one on the card before it. Parenting comes
      // before positioning, as the local position is relative to that parent.
      CGGameObject* on = list->empty() ? static_cast<CGGameObject*>(panel) : list->back().get();
      on->AddChild(card, false, false);
      card->SetLocalPosition(card->GetLocalDestPos(this));
      list->emplace_back(card);
    }
    panel->SetOrderDepthChild(true);
  };
  for (int i = 0; i < TABLEAU_WIDTH_COUNT; ++i) pile(s.tableaus[size_t(i)], POS::TABLEAU, i);
  for (int i = 0; i < FOUNDATION_COUNT; ++i) pile(s.foundations[size_t(i)], POS::FOUNDATION, i);
  // Scaled as the deal scales them: by the table, not by where the pool kept them.
  for (auto& ref : cardListAll) ref->SetLocalScale(Vector3::one());
  // An index beyond the restored waste falls back to 0, the position where nothing is drawn.
  if (_currentWasteIndex > int(_wasteCardList.size())) _currentWasteIndex = 0;
  for (size_t i = 0; i < _wasteCardList.size(); ++i) {
    CGCardKlondike* card = _wasteCardList[i].get();
    // Slots count back from the draw position: with index 5, card 4 gets slot 0 and is playable,
    // card 3 gets slot 1, and the other face-up cards share slot 2.
    const int d = int(i) - _currentWasteIndex;
    if (_currentWasteIndex != 0 && card->isCardFront()) {
      card->SetWasteIndex(d == -1 ? 0 : d == -2 ? 1 : 2);
      card->SetPosition(GetWasteChildWorldPos(card->wasteIndex()));
      card->SetOrderDepth(int(i) + 1, true);
    } else {
      card->SetWasteIndex(0);
    }
  }
  std::vector<CGCardData> data;
  for (auto& ref : cardListAll) data.push_back({ref->cardId(), ref->cardShape(), ref->cardNumber()});
  // Mission marks are worked out again from the play record and set on every card, which also
  // clears those that no longer apply.
  const std::vector<int> marked = _playRecord.GameWinCardSetting(data);
  for (auto& ref : cardListAll)
    ref->SetMissionCard(std::find(marked.begin(), marked.end(), ref->cardId()) != marked.end());
  _masterLimitObj->SetActive(IsGameLevelMaster() && _refreshWasteCount >= RecycleLimit() &&
                             _currentWasteIndex == int(_wasteCardList.size()));
  return true;
}

}  // namespace cardstead
