/*
 * Converts KlondikeSaveState to and from JSON text. The outer object has numeric keys, and its
 * values are themselves JSON text, which Inner unwraps on reading. Reading is strict about piles,
 * since a deal without its exact 52 cards cannot be rebuilt, and lenient about the rest:
 * unreadable counters become 0, and an unreadable undo list is dropped and flagged through
 * undoReadable.
 */
#include "cardgame/klondike/klondike_save_state.h"

#include <algorithm>

namespace cardstead {

namespace {

// The replace handler substitutes invalid UTF-8, where the default would throw in the middle of a
// save.
std::string Text(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A value is itself JSON text; an older writer may have put the value in directly.
std::optional<Json> Inner(const Json& value) {
  if (!value.is_string()) return value;
  const std::string& s = value.get_ref<const std::string&>();
  // Parsing with exceptions off yields a discarded value for bad text, which becomes nullopt here.
  // Both the string "[1,2]" and the plain array [1,2] end up as the same array.
  Json parsed = Json::parse(s, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

// One bad entry rejects the whole list. The range check also lets Read use an id directly as an
// array index.
std::optional<std::vector<int>> IdList(const Json& value) {
  auto inner = Inner(value);
  if (!inner || !inner->is_array()) return std::nullopt;
  std::vector<int> ids;
  for (const Json& id : *inner) {
    if (!id.is_number_integer()) return std::nullopt;
    const auto v = id.get<int64_t>();
    if (v < 1 || v > KlondikeSaveState::kCards) return std::nullopt;
    ids.push_back(static_cast<int>(v));
  }
  return ids;
}

// Anything that is not an integer from 0 to 1000000 counts as 0: "12" gives 12, -1 gives 0. The
// check precedes the cast, so a large number cannot wrap.
int IntOr0(const Json& value) {
  auto inner = Inner(value);
  if (!inner || !inner->is_number_integer()) return 0;
  const auto v = inner->get<int64_t>();
  return v < 0 || v > 1000000 ? 0 : static_cast<int>(v);
}

// The undo list as the record mapping writes it, built directly: a long deal holds hundreds of
// records and the save runs at every focus loss.
std::string UndoText(const std::vector<KLONDIKE_UNDO_INFO>& undo) {
  std::string out = "[";
  // Reserving about 260 characters per record avoids most regrowth of the string.
  out.reserve(undo.size() * 260 + 2);
  // Keys are fixed names and values are numbers or booleans, so nothing needs escaping.
  auto num = [&](const char* key, int v, bool comma = true) {
    out += '"';
    out += key;
    out += "\":";
    out += std::to_string(v);
    if (comma) out += ',';
  };
  auto flag = [&](const char* key, bool v) {
    out += '"';
    out += key;
    out += "\":";
    out += v ? "true," : "false,";
  };
  for (size_t i = 0; i < undo.size(); ++i) {
    const KLONDIKE_UNDO_INFO& r = undo[i];
    out += i ? ",{" : "{";
    num("_prePosition", int(r._prePosition));
    num("_preLine", r._preLine);
    num("_nowPosition", int(r._nowPosition));
    num("_nowLine", r._nowLine);
    num("_myCardId", r._myCardId);
    num("_preParentId", r._preParentId);
    flag("_preParentBack", r._preParentBack);
    num("_preScore", r._preScore);
    num("_preStar", r._preStar);
    num("_preWasteIndex", r._preWasteIndex);
    num("_wasteOpenCount", r._wasteOpenCount);
    num("_preWasteCardIndex", r._preWasteCardIndex);
    flag("_preMyBack", r._preMyBack);
    // The last field leaves out the comma, which would make the object invalid JSON.
    num("_preChanceCount", r._preChanceCount, false);
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace

std::string KlondikeSaveState::Write() const {
  Json out = Json::object();
  auto ids = [](const std::vector<int>& list) { return Text(Json(list)); };
  out[std::to_string(kWasteKey)] = ids(waste);
  // Keys count downwards from their base: foundation 2 is stored under kFoundationKey - 2. Read
  // relies on the same direction.
  for (int i = 0; i < 4; ++i) out[std::to_string(kFoundationKey - i)] = ids(foundations[size_t(i)]);
  for (int i = 0; i < 7; ++i) out[std::to_string(kTableauKey - i)] = ids(tableaus[size_t(i)]);
  out[std::to_string(kUndoKey)] = UndoText(undo);
  out[std::to_string(kRefreshKey)] = std::to_string(refreshWasteCount);
  out[std::to_string(kWasteIndexKey)] = std::to_string(currentWasteIndex);
  out[std::to_string(kChanceKey)] = std::to_string(chanceCount);
  out[std::to_string(kWeekendKey)] = weekend.value_or("{}");
  return Text(out);
}

Result<KlondikeSaveState> KlondikeSaveState::Read(std::string_view text) {
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return Result<KlondikeSaveState>::Fail("playData is not a JSON object");
  KlondikeSaveState s;
  std::array<bool, 12> seen{};
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    int key = 0;
    // Keys that are not numbers are skipped, as are unknown numbers in the switch, so extra
    // entries do not spoil a save.
    if (!json_detail::KeyFromText(it.key(), key)) continue;
    const Json& value = it.value();
    std::vector<int>* pile = nullptr;
    size_t slot = 0;
    if (key == kWasteKey) {
      pile = &s.waste;
    } else if (key <= kFoundationKey && key > kFoundationKey - 4) {
      // Slot 0 is the waste, 1 to 4 the foundations and 5 to 11 the columns: kFoundationKey - 2
      // gives slot 3 and so foundations[2].
      slot = size_t(1 + kFoundationKey - key);
      pile = &s.foundations[slot - 1];
    } else if (key <= kTableauKey && key > kTableauKey - 7) {
      slot = size_t(5 + kTableauKey - key);
      pile = &s.tableaus[slot - 5];
    }
    if (pile) {
      auto ids = IdList(value);
      if (!ids) return Result<KlondikeSaveState>::Fail("pile " + it.key() + " does not read");
      *pile = std::move(*ids);
      seen[slot] = true;
      continue;
    }
    switch (key) {
      case kUndoKey: {
        auto inner = Inner(value);
        bool ok = inner && inner->is_array();
        std::vector<KLONDIKE_UNDO_INFO> records;
        if (ok) {
          for (const Json& r : *inner) {
            auto rec = JsonHelper::FromJson<KLONDIKE_UNDO_INFO>(r);
            // One unreadable record discards the whole list, so the deal never continues with a
            // history that has gaps.
            if (!rec.ok() || !r.is_object()) {
              ok = false;
              break;
            }
            records.push_back(rec.value());
          }
        }
        s.undoReadable = ok;
        if (ok) s.undo = std::move(records);
        break;
      }
      case kRefreshKey: s.refreshWasteCount = IntOr0(value); break;
      case kWasteIndexKey: s.currentWasteIndex = IntOr0(value); break;
      case kChanceKey: s.chanceCount = IntOr0(value); break;
      case kDrawModeKey: {
        auto inner = Inner(value);
        if (inner && inner->is_number_integer()) s.legacyDrawMode = inner->get<int64_t>() == 1 ? 1 : 0;
        break;
      }
      case kWeekendKey: {
        auto inner = Inner(value);
        if (inner && inner->is_object()) s.weekend = Text(*inner);
        break;
      }
      default: break;
    }
  }
  // Ids start at 1, so entry 0 stays unused. A pile whose key is absent counts as empty.
  std::array<int, kCards + 1> count{};
  int total = 0;
  auto tally = [&](const std::vector<int>& ids) {
    for (int id : ids) ++count[size_t(id)], ++total;
  };
  tally(s.waste);
  for (auto& f : s.foundations) tally(f);
  for (auto& t : s.tableaus) tally(t);
  // The total alone is not enough: a save with card 7 twice and card 8 missing still adds up to
  // 52, but fails the count per id.
  if (total != kCards || std::any_of(count.begin() + 1, count.end(), [](int c) { return c != 1; }))
    return Result<KlondikeSaveState>::Fail("the piles do not hold each of the 52 cards once");
  return Result<KlondikeSaveState>::Ok(std::move(s));
}

}  // namespace cardstead
