/*
 * Writes the table to a JSON text and rebuilds it from one. Each entry is keyed by a number, a
 * pile id or one of the data ids, and its value is itself text, so lists are JSON inside strings.
 * Saving and loading must agree on those keys, on the order of cards within a pile and on 0 as an
 * empty row slot. Loading makes all its checks before it changes anything, so a refused save
 * leaves the table as it was.
 */
#include <algorithm>
#include <charconv>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "cardgame/pyramid/pyramid_save_data.h"
#include "foundation/json_helper.h"

namespace cardstead {

namespace {

Json IdsOf(const CGGameObject* pile) {
  Json ids = Json::array();
  // Ids are listed in child order, bottom card first. Children that are not cards are left out,
  // and a missing pile gives an empty list.
  if (pile)
    for (const auto& ref : pile->children())
      if (auto* card = dynamic_cast<CGCardBase*>(ref.get())) ids.push_back(card->cardId());
  return ids;
}

// The undo stack as the record mapping writes it, built directly: a long stack is saved often.
std::string UndoText(const std::vector<PYRAMID_UNDO_INFO>& stack) {
  static constexpr const char* kKeys[] = {"{\"_actionCount\":", ",\"_cardId\":", ",\"_prevPanelId\":",
                                          ",\"_prevIndex\":", ",\"_prevPosition\":", ",\"_preScore\":"};
  std::string out = "[";
  // The keys and punctuation of a record take 89 characters, so 112 leaves 23 for its six numbers.
  // Longer numbers only make the string grow.
  out.reserve(stack.size() * 112 + 2);
  // The longest 32-bit value, -2147483648, has 11 characters, so the conversion always fits and
  // its error code need not be read.
  char number[16];
  for (size_t i = 0; i < stack.size(); ++i) {
    const PYRAMID_UNDO_INFO& u = stack[i];
    // The values must stay in the same order as kKeys, as they are paired only by index.
    const int32_t values[] = {u._actionCount, u._cardId, u._prevPanelId, u._prevIndex, u._prevPosition, u._preScore};
    if (i > 0) out += ',';
    for (size_t k = 0; k < 6; ++k) {
      out += kKeys[k];
      const auto end = std::to_chars(number, number + sizeof number, values[k]).ptr;
      out.append(number, end);
    }
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace

std::optional<std::string> CGGamePyramid::GetCustomPlayData() {
  Json dict = Json::object();
  dict[std::to_string(FLIP_COUNT_ID)] = std::to_string(_cardFlipCount);
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()})
    if (pile) dict[std::to_string(pile->_panelId())] = IdsOf(pile).dump();
  for (auto& ref : pyramidPanelList) {
    CGPanelPyramid* row = ref.get();
    if (!row) continue;
    Json slots = Json::array();
    // A row is saved slot by slot, with 0 for a cleared slot, so the gaps survive: a row of three
    // without its middle card becomes [7,0,9]. Card ids start at 1, which keeps 0 free.
    for (int i = 0; i < row->panelRow; ++i) slots.push_back(row->GetCardChild(i) ? row->GetCardChild(i)->cardId() : 0);
    dict[std::to_string(row->_panelId())] = slots.dump();
  }
  for (auto& ref : openPanelList)
    if (CGPanelBase* pile = ref.get()) dict[std::to_string(pile->_panelId())] = IdsOf(pile).dump();
  dict[std::to_string(UNDO_DATA_ID)] = UndoText(undoInfoStack);
  dict[std::to_string(WEEKEND_EVENT_ID)] = JsonHelper::SerializeObject(_weekendEvent);
  Json paid = Json::array();
  // Both paid states are written as 1 and come back as Earlier, so a resumed deal cannot pay the
  // same row twice.
  for (RowPaid p : rowClearPaid) paid.push_back(p == RowPaid::None ? 0 : 1);
  dict[std::to_string(ROW_CLEAR_PAID_ID)] = paid.dump();
  return dict.dump();
}

bool CGGamePyramid::LoadCustomPlayData(std::string* why) {
  // Without the game's own part no card has a place: the deal cannot be resumed.
  if (!_playSave.gamePlayData || !_playSave.gamePlayData->playData || _playSave.gamePlayData->playData->empty()) {
    if (why) *why = "the saved deal holds no play data";
    return false;
  }
  std::vector<int> pileIds;
  // The piles must be built before loading, because their ids tell the reader which entries to
  // look for.
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()})
    pileIds.push_back(pile->_panelId());
  for (auto& ref : openPanelList) pileIds.push_back(ref->_panelId());
  std::optional<PyramidSaveData> saved =
      ReadPyramidSaveData(*_playSave.gamePlayData->playData, pileIds, static_cast<int>(cardListAll.size()), why);
  if (!saved) return false;
  // Every id from 1 to the table size must find its card here, since the placing below uses the
  // cards without testing them.
  for (int id = 1; id <= static_cast<int>(cardListAll.size()); ++id)
    if (!FindCardBase(id)) {
      if (why) *why = "card " + std::to_string(id) + " is not on the table";
      return false;
    }

  undoInfoStack = std::move(saved->undo);
  // An empty stack gives a blank last record, so nothing from an earlier deal lingers.
  undoInfoLast = undoInfoStack.empty() ? PYRAMID_UNDO_INFO{} : undoInfoStack.back();
  _weekendEvent = saved->weekendEvent;
  SetCardFlipCount(saved->flipCount);
  for (size_t i = 0; i < rowClearPaid.size(); ++i) rowClearPaid[i] = saved->rowClearPaid[i] ? RowPaid::Earlier : RowPaid::None;

  // Stock, waste, free cell and cleared pile first, then the rows, then the open piles.
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()}) {
    auto it = saved->piles.find(pile->_panelId());
    if (it == saved->piles.end()) continue;
    for (int id : it->second) {
      CGCardBase* card = FindCardBase(id);
      if (pile == nextCardPanel.get())
        CardMoveToNextPanelNow(card, card->cardPosition());
      else
        CardMoveToPanelNow(pile, card);
    }
  }
  for (auto& ref : pyramidPanelList) {
    CGPanelPyramid* row = ref.get();
    auto it = saved->rows.find(row->_panelId());
    if (it == saved->rows.end()) continue;
    for (int i = 0; i < row->panelRow; ++i) {
      const int id = it->second[static_cast<size_t>(i)];
      // An id of 0 empties the slot; the cards are laid out once, after the whole row is filled.
      row->SetCardChild(i, id ? FindCardBase(id) : nullptr, true);
    }
    row->SetPositionCardList();
  }
  for (auto& ref : openPanelList) {
    auto it = saved->piles.find(ref->_panelId());
    if (it == saved->piles.end()) continue;
    for (int id : it->second) CardMoveToPanelNow(ref.get(), FindCardBase(id));
  }
  return true;
}

}  // namespace cardstead
