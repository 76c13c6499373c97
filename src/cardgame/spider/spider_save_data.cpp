#include "cardgame/spider/spider_save_data.h"

#include <algorithm>

#include "cardgame/rules/card.h"
#include "foundation/json_helper.h"

namespace cardstead {

namespace {

constexpr int kUndoKey = 9000, kWeekendKey = 9100, kShapesKey = 9998;

Json Ids(const std::vector<int>& ids) {
  Json a = Json::array();
  for (int id : ids) a.push_back(id);
  return a;
}

// A pile's ids; none when the value is no JSON array of integers.
std::optional<std::vector<int>> ReadIds(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const Json a = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
  if (!a.is_array()) return std::nullopt;
  std::vector<int> ids;
  for (const Json& e : a) {
    int id = 0;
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
  if (cardrules::IsRed(shapes[0]) == cardrules::IsRed(shapes[1])) return std::nullopt;
  return shapes;
}

}  // namespace

std::string EncodeSpiderPlayData(const SpiderSavedState& state) {
  Json map = Json::object();
  for (size_t i = 0; i < state.waste.size(); ++i) map[std::to_string(-300 - int(i))] = Ids(state.waste[i]).dump();
  for (size_t i = 0; i < state.foundation.size(); ++i)
    map[std::to_string(-100 - int(i))] = Ids(state.foundation[i]).dump();
  for (size_t i = 0; i < state.tableau.size(); ++i) map[std::to_string(-200 - int(i))] = Ids(state.tableau[i]).dump();
  map[std::to_string(kUndoKey)] = JsonHelper::SerializeObject(state.undo);
  map[std::to_string(kWeekendKey)] = JsonHelper::SerializeObject(state.weekend);
  Json shapes = Json::array();
  if (state.shapes)
    for (CGCARD_SHAPE s : *state.shapes) shapes.push_back(static_cast<int>(s));
  map[std::to_string(kShapesKey)] = shapes.dump();
  return map.dump();
}

Result<SpiderSavedState> DecodeSpiderPlayData(std::string_view text) {
  const Json map = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!map.is_object()) return Result<SpiderSavedState>::Fail("the Spider state is not a JSON object");
  SpiderSavedState state;
  state.undoReadable = false;
  for (const auto& [key, value] : map.items()) {
    int id = 0;
    if (!json_detail::KeyFromText(key, id)) continue;
    std::vector<int>* pile = nullptr;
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
  if (!whole || total != SpiderSavedState::kCards)
    return Result<SpiderSavedState>::Fail("the saved piles do not hold each of the 78 cards once");
  return Result<SpiderSavedState>::Ok(std::move(state));
}

}  // namespace cardstead
