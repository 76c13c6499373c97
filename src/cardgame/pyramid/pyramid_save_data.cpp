/*
 * Turns the saved text of a Pyramid deal into a PyramidSaveData, or into nothing when a required
 * part does not hold. Each entry is a string that itself holds JSON, so the outer object is parsed
 * first and each entry again on its own. Undo and weekend records come first, then the optional
 * values, then piles and rows, which share one set of placed cards. Nothing outside the result and
 * `why` is changed, so a refused save leaves no half-read deal.
 */
#include "cardgame/pyramid/pyramid_save_data.h"

#include <algorithm>
#include <set>

#include "foundation/json_helper.h"

namespace cardstead {

namespace {

// A saved list of identifiers; none when the text is not an array of integers in range.
std::optional<std::vector<int>> IdList(const std::string& text, int maxId) {
  // With exceptions turned off, broken text comes back as a discarded value, which has to be
  // tested before use.
  const Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  std::vector<int> out;
  for (const Json& v : parsed) {
    if (!v.is_number_integer()) return std::nullopt;
    const int64_t id = v.get<int64_t>();
    if (id < 0 || id > maxId) return std::nullopt;
    out.push_back(static_cast<int>(id));
  }
  return out;
}

}  // namespace

std::optional<PyramidSaveData> ReadPyramidSaveData(std::string_view text, const std::vector<int>& pileIds, int cardCount,
                                                   std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<PyramidSaveData> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  const Json dict = Json::parse(text.begin(), text.end(), nullptr, false);
  if (dict.is_discarded() || !dict.is_object()) return fail("the play data is not a JSON object");
  auto entry = [&dict](int key) -> const Json* {
    auto it = dict.find(std::to_string(key));
    return it == dict.end() ? nullptr : &*it;
  };
  PyramidSaveData data;
  const Json* undo = entry(PyramidSaveData::kUndoDataId);
  const Json* weekend = entry(PyramidSaveData::kWeekendEventId);
  // The type test has to precede get_ref below, which throws when the value is not a string.
  if (!undo || !weekend || !undo->is_string() || !weekend->is_string())
    return fail("the undo or weekend-event key is missing");
  auto undoList = JsonHelper::DeserializeObject<std::vector<PYRAMID_UNDO_INFO>>(undo->get_ref<const std::string&>());
  auto weekendRecord = JsonHelper::DeserializeObject<WeekendEvent>(weekend->get_ref<const std::string&>());
  if (!undoList || !weekendRecord) return fail("the undo or weekend-event record does not read");
  data.undo = std::move(undoList).value();
  // An undo record that names no card, pile or row would take back something that never was.
  auto knownPile = [&pileIds](int id) {
    return (id > 1000 && id <= 1000 + PyramidSaveData::kRowCount) ||
           std::find(pileIds.begin(), pileIds.end(), id) != pileIds.end();
  };
  // A record with card 0 moved a whole pile, and its _prevPosition is then the id of the panel the
  // cards went to, so it must be a known pile too. For a single card it is a position and is not
  // checked.
  for (const PYRAMID_UNDO_INFO& u : data.undo)
    if (u._actionCount < 1 || u._cardId < 0 || u._cardId > cardCount || !knownPile(u._prevPanelId) ||
        (u._cardId == 0 && (!knownPile(u._prevPosition) || u._prevIndex < 0)))
      return fail("an undo record names no card or pile");
  data.weekendEvent = std::move(weekendRecord).value();

  bool flipsRead = false;
  if (const Json* flips = entry(PyramidSaveData::kFlipCountId); flips && flips->is_string()) {
    const Json n = Json::parse(flips->get_ref<const std::string&>(), nullptr, false);
    if (!n.is_discarded() && n.is_number_integer()) {
      // Clamped while still 64 bits wide, so the cast to int cannot overflow; a saved -4 becomes
      // 0.
      data.flipCount = static_cast<int>(std::clamp<int64_t>(n.get<int64_t>(), 0, 1000000));
      flipsRead = true;
    }
  }
  if (const Json* paid = entry(PyramidSaveData::kRowClearPaidId); paid && paid->is_string())
    if (auto marks = IdList(paid->get_ref<const std::string&>(), 1))
      for (size_t i = 0; i < marks->size() && i < data.rowClearPaid.size(); ++i) data.rowClearPaid[i] = (*marks)[i] != 0;

  std::set<int> placed;
  // The insert fails for a card already seen, so a card listed in both a pile and a row is caught
  // as well as one listed twice in a pile.
  auto place = [&](int id) { return id >= 1 && id <= cardCount && placed.insert(id).second; };
  for (int pile : pileIds) {
    const Json* list = entry(pile);
    // A missing list is no error yet: if it should have held cards, the count at the end comes out
    // short.
    if (!list) continue;
    std::optional<std::vector<int>> ids = list->is_string() ? IdList(list->get_ref<const std::string&>(), cardCount) : std::nullopt;
    if (!ids) return fail("pile " + std::to_string(pile) + " does not read");
    for (int id : *ids)
      if (!place(id)) return fail("pile " + std::to_string(pile) + " names card " + std::to_string(id) + " wrongly");
    data.piles[pile] = std::move(*ids);
  }
  for (int r = 1; r <= PyramidSaveData::kRowCount; ++r) {
    const int key = 1000 + r;
    const Json* list = entry(key);
    if (!list) continue;
    std::optional<std::vector<int>> ids = list->is_string() ? IdList(list->get_ref<const std::string&>(), cardCount) : std::nullopt;
    if (!ids || static_cast<int>(ids->size()) < r) return fail("row " + std::to_string(key) + " is short or does not read");
    // Cut before placing, so a dropped entry does not count as placed: row 1003 with 5, 0, 9, 4
    // keeps 5, 0, 9, and card 4 must appear elsewhere. IdList has still range-checked the dropped
    // entries.
    ids->resize(static_cast<size_t>(r));
    for (int id : *ids)
      if (id != 0 && !place(id)) return fail("row " + std::to_string(key) + " names card " + std::to_string(id) + " wrongly");
    data.rows[key] = std::move(*ids);
  }
  // The set holds only distinct ids from 1 to cardCount, so its size alone proves that none is
  // missing.
  if (static_cast<int>(placed.size()) != cardCount) return fail("not every card is placed once");
  // `why` can be filled on success too, so callers must test the result and not the text.
  if (!flipsRead && why) *why = "no readable recycle count: it reads 0";
  return data;
}

}  // namespace cardstead
