/*
 * Writes the Spider table into the saved game and builds it again from there. Saving reads the
 * card ids of each pile from the object tree; loading decodes that text, creates the cards anew
 * and hangs them back in the same order. Loading makes its refusals before it touches a card, so a
 * false return leaves the cards as they were for the caller to deal anew.
 */
#include <algorithm>

#include "cardgame/rules/card.h"
#include "cardgame/spider/cg_game_spider.h"
#include "cardgame/spider/spider_save_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace cardstead {

namespace {

// The loader hangs cards in the order of this list, so the order GetChildTreeListAll gives is part
// of the save. A null pile gives an empty list; cards lost that way make the decoder refuse the
// text.
std::vector<int> TreeIds(const CGGameObject* pile) {
  std::vector<int> ids;
  if (!pile) return ids;
  for (CGGameObject* node : pile->GetChildTreeListAll()) ids.push_back(node->objectId());
  return ids;
}

}  // namespace

std::optional<std::string> CGGameSpider::GetCustomPlayData() {
  SpiderSavedState state;
  for (int i = 0; i < WASTE_COUNT; ++i) state.waste[size_t(i)] = TreeIds(WastePanel(i));
  for (int i = 0; i < FOUNDATION_COUNT; ++i) state.foundation[size_t(i)] = TreeIds(FoundationPanel(i));
  for (int i = 0; i < TABLEAU_WIDTH_COUNT; ++i) state.tableau[size_t(i)] = TreeIds(TableauPanel(i));
  state.undo = _cardMoveInfo;
  state.weekend = _weekendEvent;
  state.shapes = shapes;
  return EncodeSpiderPlayData(state);
}

bool CGGameSpider::LoadExistGameInfo() {
  _spiderGameMode = IsGameLevelMaster() ? SPIDER_DRAW_MODE::Two : SPIDER_DRAW_MODE::One;
  const std::optional<CGGamePlayData>& saved = _playSave.gamePlayData;
  if (!tableFound_ || !saved || !saved->playData || !saved->dealList) {
    engine::Log::Warning("the saved Spider deal has no piles to rebuild; a new deal of its level is dealt");
    return false;
  }
  Result<SpiderSavedState> decoded = DecodeSpiderPlayData(*saved->playData);
  if (!decoded) {
    engine::Log::Warning("the saved Spider deal cannot be rebuilt (" + decoded.error() + "); a new deal of its level is dealt");
    return false;
  }
  SpiderSavedState& state = decoded.value();
  const std::vector<CGCardInfo>& deal = *saved->dealList;
  if (state.shapes) {
    shapes = *state.shapes;
  } else {
    // No suit pair saved: the first set's suit is the main one, any other suit present the second.
    auto first = std::find_if(deal.begin(), deal.end(), [](const CGCardInfo& c) { return c.id == 1; });
    // With card 1 a heart and a spade elsewhere in the deal, the pair becomes heart, spade. A deal
    // of hearts alone gets a random black suit instead, which keeps the pair at one red and one
    // black.
    shapes[0] = first != deal.end() ? first->shape : (deal.empty() ? CGCARD_SHAPE::SPADE : deal.front().shape);
    auto other = std::find_if(deal.begin(), deal.end(), [this](const CGCardInfo& c) { return c.shape != shapes[0]; });
    if (other != deal.end()) {
      shapes[1] = other->shape;
    } else {
      const bool pick = engine::Random::Range(0, 2) == 0;
      shapes[1] = cardrules::IsRed(shapes[0]) ? (pick ? CGCARD_SHAPE::SPADE : CGCARD_SHAPE::CLOVER)
                                              : (pick ? CGCARD_SHAPE::HEART : CGCARD_SHAPE::DIAMOND);
    }
  }
  UnloadCardObjectList(false);
  ClearPiles();
  RefreshValues();
  CreateSuitSets();
  // SetDealCardInfoList works on this list, not on the cards; if it returns false nothing is
  // written back and the cards keep what CreateSuitSets gave them.
  std::vector<CGCardInfo> infos;
  for (auto& ref : cardListAll) infos.push_back(ref->GetCardInfo<CGCardInfo>());
  if (CGGamePlaySave::SetDealCardInfoList(deal, infos))
    for (size_t i = 0; i < infos.size() && i < cardListAll.size(); ++i) cardListAll[i]->SetCardInfo(infos[i]);
  _cardMoveInfo = state.undo;
  if (!state.undoReadable) engine::Log::Warning("the saved Spider undo list does not read; the deal goes on without it");
  _weekendEvent = state.weekend;

  auto place = [this](const std::vector<int>& ids, SPIDER_CARD_POSITION pos, int line, CGSpiderPanel* pile, CardList& list) {
    // Outside the stock each card becomes the child of the one before: ids 5, 9, 2 hang 9 on 5 and
    // 2 on 9. RebuildList later walks the same chain. An id without a card is skipped and the next
    // one hangs on the last card placed.
    CGGameObject* onto = pile;
    for (int id : ids) {
      CGCardSpider* card = CardById(id);
      if (!card || !pile) continue;
      card->RefreshCardPosInfo(pos, LineOf(line));
      if (pos == SPIDER_CARD_POSITION::WASTE) {
        pile->AddChild(card, false, true);
        card->SetOrderDepth(5 - line, true);
      } else {
        onto->AddChild(card, false, true);
        onto = card;
      }
      list.emplace_back(card);
      // Column cards are left out because RunChildMarginRefresh lays out the whole column once it
      // is filled.
      if (pos != SPIDER_CARD_POSITION::TABLEAU) card->SetLocalPosition(card->GetLocalDestPos());
    }
  };
  for (int i = 0; i < WASTE_COUNT; ++i)
    place(state.waste[size_t(i)], SPIDER_CARD_POSITION::WASTE, i, WastePanel(i), _wasteCardList[size_t(i)]);
  for (int i = 0; i < TABLEAU_WIDTH_COUNT; ++i) {
    place(state.tableau[size_t(i)], SPIDER_CARD_POSITION::TABLEAU, i, TableauPanel(i), _tableauCardList[size_t(i)]);
    RunChildMarginRefresh(i, 0);
    if (CGSpiderPanel* p = TableauPanel(i)) p->SetOrderDepthChild(true);
  }
  for (int i = 0; i < FOUNDATION_COUNT; ++i) {
    place(state.foundation[size_t(i)], SPIDER_CARD_POSITION::FOUNDATION, i, FoundationPanel(i), _foundationCardList[size_t(i)]);
    if (CGSpiderPanel* p = FoundationPanel(i)) p->SetOrderDepthChild(true);
  }
  if (_playRecord.data().winInfo) {
    std::vector<CGCardData> cards;
    for (auto& ref : cardListAll) cards.push_back({ref->cardId(), ref->cardShape(), ref->cardNumber()});
    for (int id : _playRecord.GameWinCardSetting(cards))
      if (CGCardSpider* c = CardById(id)) c->SetMissionCard(true);
  }
  cardMoveComplete = true;
  _isCanTouch = true;
  // An untouched deal waits in READY, and CheckWinAfterMove turns it to PLAY at the first move.
  SetState(_playRecord.data().playTime == 0 ? CONTROL_STATE::READY : CONTROL_STATE::PLAY);
  return true;
}

void CGGameSpider::NewDealAfterBrokenSave() {
  UnLoadObject();
  _isGameRestart = false;
  SetState(CONTROL_STATE::PREVIEW);
}

}  // namespace cardstead
