#include <algorithm>
#include <set>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "foundation/json_helper.h"

namespace cardstead {

namespace {

Json IdsOf(const CGGameObject* pile) {
  Json ids = Json::array();
  if (pile)
    for (const auto& ref : pile->children())
      if (auto* card = dynamic_cast<CGCardBase*>(ref.get())) ids.push_back(card->cardId());
  return ids;
}

// A saved list of card identifiers; none when the text is not an array of integers.
std::optional<std::vector<int>> ReadIds(const Json& dict, int key) {
  auto it = dict.find(std::to_string(key));
  if (it == dict.end()) return std::vector<int>{};
  if (!it->is_string()) return std::nullopt;
  const std::string& text = it->get_ref<const std::string&>();
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  std::vector<int> out;
  for (const Json& v : parsed) {
    if (!v.is_number_integer()) return std::nullopt;
    const int64_t id = v.get<int64_t>();
    if (id < 0 || id > 1000000) return std::nullopt;
    out.push_back(static_cast<int>(id));
  }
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
    for (int i = 0; i < row->panelRow; ++i) slots.push_back(row->GetCardChild(i) ? row->GetCardChild(i)->cardId() : 0);
    dict[std::to_string(row->_panelId())] = slots.dump();
  }
  for (auto& ref : openPanelList)
    if (CGPanelBase* pile = ref.get()) dict[std::to_string(pile->_panelId())] = IdsOf(pile).dump();
  dict[std::to_string(UNDO_DATA_ID)] = JsonHelper::SerializeObject(undoInfoStack);
  dict[std::to_string(WEEKEND_EVENT_ID)] = JsonHelper::SerializeObject(_weekendEvent);
  Json paid = Json::array();
  for (RowPaid p : rowClearPaid) paid.push_back(p == RowPaid::None ? 0 : 1);
  dict[std::to_string(ROW_CLEAR_PAID_ID)] = paid.dump();
  return dict.dump();
}

bool CGGamePyramid::LoadCustomPlayData(std::string* why) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!_playSave.gamePlayData || !_playSave.gamePlayData->playData || _playSave.gamePlayData->playData->empty())
    return true;
  const Json dict = Json::parse(*_playSave.gamePlayData->playData, nullptr, false);
  if (dict.is_discarded() || !dict.is_object()) return fail("the play data is not a JSON object");
  auto text = [&dict](int key) -> std::optional<std::string> {
    auto it = dict.find(std::to_string(key));
    if (it == dict.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  const std::optional<std::string> undoText = text(UNDO_DATA_ID), weekendText = text(WEEKEND_EVENT_ID);
  if (!undoText || !weekendText) return fail("the undo or weekend-event key is missing");
  auto undo = JsonHelper::DeserializeObject<std::vector<PYRAMID_UNDO_INFO>>(*undoText);
  auto weekend = JsonHelper::DeserializeObject<WeekendEvent>(*weekendText);
  if (!undo || !weekend) return fail("the undo or weekend-event record does not read");

  // Every card's place is checked before any card moves, so a refused save leaves the table as is.
  struct PileIds {
    CGGameObject* pile;
    std::vector<int> ids;
  };
  std::vector<PileIds> piles;
  std::set<int> seen;
  auto take = [&](int key, CGGameObject* pile, int row_len) -> bool {
    std::optional<std::vector<int>> ids = ReadIds(dict, key);
    if (!ids) return false;
    if (row_len > 0 && dict.contains(std::to_string(key)) && static_cast<int>(ids->size()) < row_len) return false;
    if (row_len > 0 && static_cast<int>(ids->size()) > row_len) ids->resize(static_cast<size_t>(row_len));
    for (int id : *ids) {
      if (id == 0 && row_len > 0) continue;
      if (!FindCardBase(id) || !seen.insert(id).second) return false;
    }
    piles.push_back({pile, std::move(*ids)});
    return true;
  };
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()})
    if (!take(pile->_panelId(), pile, 0)) return fail("pile " + std::to_string(pile->_panelId()) + " does not read");
  for (auto& ref : pyramidPanelList)
    if (!take(ref->_panelId(), ref.get(), ref->panelRow)) return fail("row " + std::to_string(ref->_panelId()) + " does not read");
  for (auto& ref : openPanelList)
    if (!take(ref->_panelId(), ref.get(), 0)) return fail("open pile " + std::to_string(ref->_panelId()) + " does not read");
  if (seen.size() != cardListAll.size()) return fail("not every card is placed once");

  undoInfoStack = std::move(undo).value();
  undoInfoLast = undoInfoStack.empty() ? PYRAMID_UNDO_INFO{} : undoInfoStack.back();
  _weekendEvent = std::move(weekend).value();
  int flips = 0;
  if (std::optional<std::string> f = text(FLIP_COUNT_ID)) {
    const Json n = Json::parse(*f, nullptr, false);
    if (!n.is_discarded() && n.is_number_integer()) flips = std::clamp<int64_t>(n.get<int64_t>(), 0, 1000000);
  }
  SetCardFlipCount(static_cast<int>(flips));
  rowClearPaid.fill(RowPaid::None);
  if (std::optional<std::vector<int>> paid = ReadIds(dict, ROW_CLEAR_PAID_ID))
    for (size_t i = 0; i < paid->size() && i < rowClearPaid.size(); ++i)
      rowClearPaid[i] = (*paid)[i] ? RowPaid::Earlier : RowPaid::None;

  for (PileIds& entry : piles) {
    if (auto* row = dynamic_cast<CGPanelPyramid*>(entry.pile)) {
      row->RemoveCardChildAll();
      for (int i = 0; i < row->panelRow && i < static_cast<int>(entry.ids.size()); ++i)
        row->SetCardChild(i, entry.ids[static_cast<size_t>(i)] ? FindCardBase(entry.ids[static_cast<size_t>(i)]) : nullptr,
                          true);
      row->SetPositionCardList();
      continue;
    }
    for (int id : entry.ids) {
      CGCardBase* card = FindCardBase(id);
      if (entry.pile == nextCardPanel.get())
        CardMoveToNextPanelNow(card, card->cardPosition());
      else
        CardMoveToPanelNow(entry.pile, card);
    }
  }
  return true;
}

}  // namespace cardstead
