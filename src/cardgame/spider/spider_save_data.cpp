/*
 * Turns the Spider state into text and back. The outer JSON object has numbers as keys, and each
 * value is again JSON text held in a string, so decoding parses twice: first the map, then each
 * member. Pile i of a group sits under the group's base key minus i. The decoder fills the state
 * in whatever order the keys come and counts the cards only at the end, when the whole map has
 * been read.
 */
#include "cardgame/spider/spider_save_data.h"

#include <algorithm>

#include "cardgame/rules/card.h"
#include "foundation/json_helper.h"

namespace cardstead {

namespace {

// Encoder and decoder share these keys; a changed number leaves that part of earlier saves unread.
// Pile keys are negative and cannot meet them.
constexpr int kUndoKey = 9000, kWeekendKey = 9100, kShapesKey = 9998;

// A pile's ids; none when the value is no JSON array of integers.
std::optional<std::vector<int>> ReadIds(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const Json a = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
  if (!a.is_array()) return std::nullopt;
  std::vector<int> ids;
  for (const Json& e : a) {
    int id = 0;
    // One bad element drops the whole list, since leaving it out would quietly lose a card.
    if (!json_detail::Read(e, id)) return std::nullopt;
    ids.push_back(id);
  }
  return ids;
}

std::optional<std::array<CGCARD_SHAPE, 2>> ReadShapes(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const Json a = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
  if (!a.is_array() || a.size() != 2) return std::nullopt;
  std::array<CGCARD_SHAPE, 2> shapes{};
  for (size_t i = 0; i < 2; ++i) {
    int s = -1;
    if (!json_detail::Read(a[i], s) || s < 0 || s > 3) return std::nullopt;
    shapes[i] = static_cast<CGCARD_SHAPE>(s);
  }
  // The pair must be one red and one black suit. Refusing it here, like the empty list written for
  // a state without suits, makes the loader work the pair out from the deal.
  if (cardrules::IsRed(shapes[0]) == cardrules::IsRed(shapes[1])) return std::nullopt;
  return shapes;
}

// Written by hand: a long undo list is saved at every focus loss, and the general JSON writer
// spends most of its time on ordered keys. The text is what that writer gives.
void AppendIds(std::string& out, const std::vector<int>& ids) {
  out += '[';
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(ids[i]);
  }
  out += ']';
}

// Member names have to match those DeserializeObject reads into SPIDER_UNDO_INFO. Values are
// numbers and booleans only, so nothing needs escaping at this level.
void AppendUndo(std::string& out, const std::vector<SPIDER_UNDO_INFO>& undo) {
  out += '[';
  for (size_t i = 0; i < undo.size(); ++i) {
    const SPIDER_UNDO_INFO& r = undo[i];
    if (i) out += ',';
    out += "{\"_prePosition\":" + std::to_string(static_cast<int>(r._prePosition));
    out += ",\"_preLine\":" + std::to_string(static_cast<int>(r._preLine));
    out += ",\"_nowPosition\":" + std::to_string(static_cast<int>(r._nowPosition));
    out += ",\"_nowLine\":" + std::to_string(static_cast<int>(r._nowLine));
    out += ",\"_myCardId\":" + std::to_string(r._myCardId);
    out += ",\"_preParentId\":" + std::to_string(r._preParentId);
    out += r._preParentBack ? ",\"_preParentBack\":true" : ",\"_preParentBack\":false";
    out += ",\"_preScore\":" + std::to_string(r._preScore);
    out += ",\"_preStar\":" + std::to_string(r._preStar);
    out += r._isCompleteCardDeck ? ",\"_isCompleteCardDeck\":true}" : ",\"_isCompleteCardDeck\":false}";
  }
  out += ']';
}

// One member of the outer map: its value is JSON text held as a JSON string.
void AppendMember(std::string& out, int key, const std::string& text) {
  // A length above 1 means a member already follows the opening brace, so out has to start as that
  // brace alone.
  if (out.size() > 1) out += ',';
  out += '"' + std::to_string(key) + "\":\"";
  for (char c : text) {
    // Quotes and backslashes of the inner text get a backslash, so the outer parse gives the inner
    // text back unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string EncodeSpiderPlayData(const SpiderSavedState& state) {
  std::string out = "{";
  std::string text;
  auto pile = [&](int key, const std::vector<int>& ids) {
    text.clear();
    AppendIds(text, ids);
    AppendMember(out, key, text);
  };
  for (size_t i = 0; i < state.waste.size(); ++i) pile(-300 - int(i), state.waste[i]);
  for (size_t i = 0; i < state.foundation.size(); ++i) pile(-100 - int(i), state.foundation[i]);
  for (size_t i = 0; i < state.tableau.size(); ++i) pile(-200 - int(i), state.tableau[i]);
  text.clear();
  text.reserve(state.undo.size() * 200);
  AppendUndo(text, state.undo);
  AppendMember(out, kUndoKey, text);
  AppendMember(out, kWeekendKey, JsonHelper::SerializeObject(state.weekend));
  std::vector<int> shapes;
  if (state.shapes)
    for (CGCARD_SHAPE sh : *state.shapes) shapes.push_back(static_cast<int>(sh));
  text.clear();
  AppendIds(text, shapes);
  AppendMember(out, kShapesKey, text);
  out += '}';
  return out;
}

Result<SpiderSavedState> DecodeSpiderPlayData(std::string_view text) {
  const Json map = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!map.is_object()) return Result<SpiderSavedState>::Fail("the Spider state is not a JSON object");
  SpiderSavedState state;
  // Turned true only by a list that deserializes, so a missing list counts as unreadable too.
  state.undoReadable = false;
  for (const auto& [key, value] : map.items()) {
    int id = 0;
    if (!json_detail::KeyFromText(key, id)) continue;
    std::vector<int>* pile = nullptr;
    // Key -203 becomes index 3 of tableau. These bounds are the only guard on the index and must
    // change together with the array sizes in SpiderSavedState.
    if (id <= -300 && id >= -304) pile = &state.waste[size_t(-id - 300)];
    else if (id <= -200 && id >= -207) pile = &state.tableau[size_t(-id - 200)];
    else if (id <= -100 && id >= -105) pile = &state.foundation[size_t(-id - 100)];
    if (pile) {
      std::optional<std::vector<int>> ids = ReadIds(value);
      if (!ids) return Result<SpiderSavedState>::Fail("the pile list " + key + " does not read");
      *pile = std::move(*ids);
    } else if (id == kUndoKey) {
      if (!value.is_string()) continue;
      auto undo = JsonHelper::DeserializeObject<std::vector<SPIDER_UNDO_INFO>>(value.get_ref<const std::string&>());
      if (undo) {
        state.undo = std::move(undo.value());
        state.undoReadable = true;
      }
    } else if (id == kWeekendKey) {
      if (!value.is_string()) continue;
      if (auto weekend = JsonHelper::DeserializeObject<WeekendEvent>(value.get_ref<const std::string&>()))
        state.weekend = weekend.value();
    } else if (id == kShapesKey) {
      state.shapes = ReadShapes(value);
    }
  }
  std::vector<int> seen(SpiderSavedState::kCards + 1, 0);
  int total = 0;
  auto count = [&](const std::vector<int>& ids) {
    for (int id : ids) {
      if (id < 1 || id > SpiderSavedState::kCards) return false;
      if (++seen[size_t(id)] > 1) return false;
      ++total;
    }
    return true;
  };
  bool whole = true;
  for (const auto& p : state.waste) whole = whole && count(p);
  for (const auto& p : state.foundation) whole = whole && count(p);
  for (const auto& p : state.tableau) whole = whole && count(p);
  // No id outside 1 to 78, none twice and 78 in total together mean that each card is there once.
  // A missing pile key passes as an empty pile as long as the others hold the full count.
  if (!whole || total != SpiderSavedState::kCards)
    return Result<SpiderSavedState>::Fail("the saved piles do not hold each of the 78 cards once");
  return Result<SpiderSavedState>::Ok(std::move(state));
}

}  // namespace cardstead
