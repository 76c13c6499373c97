/*
 * Turns the game's part of a saved deal into text and back. The format is a JSON object whose
 * values are JSON texts themselves, so reading takes two parses: one for the outer object, one for
 * the value under a key. The undo list is written by hand but read through the JSON helper, so the
 * member names in both must agree. Reading stops at the first fault and returns its reason in
 * place of half-filled data.
 */
#include "cardgame/freecell/cg_freecell_records.h"

#include <set>

namespace cardstead {

std::string WriteFreeCellPlayData(const std::vector<std::pair<int, std::string>>& entries) {
  Json out = Json::object();
  for (const auto& [key, text] : entries) out[std::to_string(key)] = text;
  // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
  // throw in the middle of a save.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WriteUndoList(const std::vector<FREECELL_UNDO_INFO>& list) {
  std::string out = "[";
  out.reserve(list.size() * 150 + 2);
  // An unset optional is written as null, which keeps it apart from false.
  auto flag = [](const std::optional<bool>& v) { return v ? (*v ? "true" : "false") : "null"; };
  for (size_t i = 0; i < list.size(); ++i) {
    const FREECELL_UNDO_INFO& r = list[i];
    if (i) out += ',';
    out += "{\"_actionCount\":" + std::to_string(r._actionCount) + ",\"_cardId\":" + std::to_string(r._cardId) +
           ",\"_prevId\":" + std::to_string(r._prevId) + ",\"_prevPosition\":" + std::to_string(r._prevPosition) +
           ",\"_nowId\":" + std::to_string(r._nowId) + ",\"_nowPosition\":" + std::to_string(r._nowPosition) +
           ",\"_preScore\":" + std::to_string(r._preScore) + ",\"_prevTurned\":" + flag(r._prevTurned) +
           ",\"_cardTurned\":" + flag(r._cardTurned) + "}";
  }
  return out + "]";
}

namespace {

// `found` tells a missing or non-string value from a text that parsed to null. Malformed inner
// text comes back as a discarded value, which is neither null, array nor integer.
Json ParseInner(const Json& outer, int key, bool& found) {
  found = false;
  auto it = outer.find(std::to_string(key));
  if (it == outer.end() || !it->is_string()) return Json();
  found = true;
  return Json::parse(it->get<std::string>(), nullptr, false);
}

}  // namespace

Result<CGFreeCellPlayData> ReadFreeCellPlayData(std::string_view text, const std::vector<int>& pile_ids,
                                                int card_count) {
  using R = Result<CGFreeCellPlayData>;
  Json outer = Json::parse(text.begin(), text.end(), nullptr, false);
  if (outer.is_discarded() || !outer.is_object()) return R::Fail("play data is not a JSON object");
  CGFreeCellPlayData data;
  bool found = false;

  Json undo = ParseInner(outer, 9999, found);
  if (!found) return R::Fail("play data has no undo stack");
  if (!undo.is_null()) {
    auto list = JsonHelper::FromJson<std::vector<FREECELL_UNDO_INFO>>(undo);
    if (!list) return R::Fail("undo stack: " + list.error());
    data.undo = std::move(list.value());
  }
  Json weekend = ParseInner(outer, 9100, found);
  if (!found) return R::Fail("play data has no weekend-event record");
  if (!weekend.is_null()) {
    auto rec = JsonHelper::FromJson<WeekendEvent>(weekend);
    if (!rec) return R::Fail("weekend-event record: " + rec.error());
    data.weekend = rec.value();
  }
  // This key may be missing; the optional then stays empty and the loader keeps the index it has.
  Json hide = ParseInner(outer, 9200, found);
  if (found) {
    if (!hide.is_number_integer()) return R::Fail("hide index is not an integer");
    data.hideBatchIndex = hide.get<int>();
  }

  // One set serves all piles. Distinct ids within 1 to card_count, as many as card_count, must be
  // the full deck.
  std::set<int> seen;
  for (int id : pile_ids) {
    Json pile = ParseInner(outer, id, found);
    if (!found) return R::Fail("play data has no pile " + std::to_string(id));
    if (!pile.is_array()) return R::Fail("pile " + std::to_string(id) + " is not a list");
    std::vector<int>& cards = data.piles[id];
    for (const Json& c : pile) {
      if (!c.is_number_integer()) return R::Fail("pile " + std::to_string(id) + " holds a non-number");
      // Read as 64 bits so that 4294967297 fails the range test instead of wrapping to card 1.
      const int64_t card = c.get<int64_t>();
      if (card < 1 || card > card_count) return R::Fail("pile " + std::to_string(id) + " names no card");
      if (!seen.insert(static_cast<int>(card)).second) return R::Fail("a card lies on two piles");
      cards.push_back(static_cast<int>(card));
    }
  }
  if (static_cast<int>(seen.size()) != card_count) return R::Fail("the piles do not hold every card");
  return R::Ok(std::move(data));
}

}  // namespace cardstead
