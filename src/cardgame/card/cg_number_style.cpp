/*
 * Reads number colours and positions from a JSON list and answers lookups by design id. Get loads
 * the text on its first call, has Parse turn it into a map and keeps that map for the rest of the
 * run. Parse gives each row a style filled with the defaults, and ReadRow overwrites only what the
 * row names. A missing table and an unknown id both lead to the same default style.
 */
#include "cardgame/card/cg_number_style.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "foundation/resource_helper.h"

namespace cardstead {

namespace {

bool ReadColor(const nlohmann::json& j, engine::Color& into) {
  // Accepts three numbers or more: [1, 0.5, 0] gets alpha 1, a fourth number sets the alpha and
  // further ones are ignored. The target is written only after the checks pass.
  if (!j.is_array() || j.size() < 3) return false;
  for (size_t i = 0; i < j.size() && i < 4; ++i)
    if (!j[i].is_number()) return false;
  into = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
  return true;
}

bool ReadRow(const nlohmann::json& row, int& id, CGNumberStyle& style) {
  // The id is the one required key. Other keys may be left out, but one that is present and
  // malformed rejects the whole row; style may be half filled by then, so the caller must drop it
  // on false.
  if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer()) return false;
  id = row["id"].get<int>();
  if (row.contains("red") && !ReadColor(row["red"], style.red)) return false;
  if (row.contains("black") && !ReadColor(row["black"], style.black)) return false;
  if (row.contains("position")) {
    const auto& p = row["position"];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    style.position = {p[0].get<float>(), p[1].get<float>()};
  }
  if (row.contains("numberPosition")) {
    const auto& byNumber = row["numberPosition"];
    if (!byNumber.is_object()) return false;
    for (const auto& [key, p] : byNumber.items()) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
      // Text that does not start with a number gives 0 here, so the range check also rejects keys
      // that are not numbers.
      const int n = std::atoi(key.c_str());
      if (n < 1 || n > 13) return false;
      style.numberPosition[n] = {p[0].get<float>(), p[1].get<float>()};
    }
  }
  if (row.contains("suit")) {
    const auto& s = row["suit"];
    // All four colours are required, in the order of the CGCARD_SHAPE values, because ColorFor
    // uses the enum value as the index.
    if (!s.is_array() || s.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i)
      if (!ReadColor(s[i], style.suit[i])) return false;
    style.bySuit = true;
  }
  return true;
}

}  // namespace

std::optional<engine::Color> CGNumberStyle::ColorFor(CGCARD_SHAPE shape) const {
  if (!bySuit) return shape == CGCARD_SHAPE::DIAMOND || shape == CGCARD_SHAPE::HEART ? red : black;
  const int i = static_cast<int>(shape);
  if (i < 0 || i > 3) return std::nullopt;
  return suit[i];
}

std::map<int, CGNumberStyle> CGNumberStyleTable::Parse(std::string_view text) {
  std::map<int, CGNumberStyle> rows;
  const nlohmann::json j = engine::ParseJson(text);
  if (!j.is_array()) {
    engine::Log::Warning(std::string(kResourcePath) + " is not a list of rows; every design takes the default number style");
    return rows;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    int id = 0;
    CGNumberStyle style;
    // When two rows share an id, the later one replaces the earlier.
    if (ReadRow(j[i], id, style))
      rows[id] = style;
    else
      engine::Log::Warning(std::string(kResourcePath) + ": row " + std::to_string(i) + " does not read; skipped");
  }
  return rows;
}

const CGNumberStyle& CGNumberStyleTable::Get(int frontId) {
  static const CGNumberStyle fallback;
  static const std::map<int, CGNumberStyle> table = [] {
    const std::optional<std::string> text = ResourceHelper::LoadAssetText(kResourcePath);
    if (!text) {
      engine::Log::Warning(std::string(kResourcePath) + " is missing; every design takes the default number style");
      return std::map<int, CGNumberStyle>();
    }
    return Parse(*text);
  }();
  // Checked before the table, so a row with an id outside this range has no effect.
  if (frontId < 1001 || frontId > 1201) return fallback;
  auto it = table.find(frontId);
  return it == table.end() ? fallback : it->second;
}

}  // namespace cardstead
