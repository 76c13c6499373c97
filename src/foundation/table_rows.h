#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/json_util.h"
#include "foundation/game_enums.h"
#include "foundation/json_helper.h"

// Game table rows and the row parser of the table loaders. A table is a JSON array of row objects
// whose keys are the row's field names.
namespace cardstead {

// One localised text: one entry per UI language in AppLanguage order.
struct ExportGameText {
  std::string id;
  std::vector<std::string> text;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("id", &ExportGameText::id), Field("text", &ExportGameText::text));
  }
};

// One track of the music list.
struct ExportBgmList {
  int32_t id = 0;
  int32_t gid = 0;  // music group: 0 and 1 always offered, higher groups belong to a season
  BGM bid = BGM::MAIN_THEME;
  std::string title;
  BGM_KIND kind = BGM_KIND::LOBBY;
  BGM_ITS_NEW itsnew = BGM_ITS_NEW::OLD;

  static constexpr auto JsonFields() {
    using T = ExportBgmList;
    return std::make_tuple(Field("id", &T::id), Field("gid", &T::gid), Field("bid", &T::bid),
                           Field("title", &T::title), Field("kind", &T::kind), Field("itsnew", &T::itsnew));
  }
};

// A completed set of designs (tables below 1000, card designs from 1000).
struct ExportCardCollection {
  int32_t id = 0;
  int32_t bonus = 0;
  int32_t sort = 0;
  std::vector<int32_t> card;
  int32_t getCount = 0;  // owned members, kept up to date at run time (not a column)
  float percent = 0;     // getCount over the member count, when collections are ranked

  static constexpr auto JsonFields() {
    using T = ExportCardCollection;
    return std::make_tuple(Field("id", &T::id), Field("bonus", &T::bonus), Field("sort", &T::sort),
                           Field("card", &T::card));
  }
};

// One row read field by field; false when a present key holds a value of the wrong kind.
template <class Row>
bool ReadTableRow(const Json& item, Row& row) {
  if (!item.is_object()) return false;
  bool ok = true;
  std::apply(
      [&](const auto&... f) {
        (
            [&] {
              auto it = item.find(f.key);
              if (it != item.end() && !json_detail::Read(*it, row.*(f.member))) ok = false;
            }(),
            ...);
      },
      Row::JsonFields());
  return ok;
}

// Rows of a table text. An absent or empty text is no table (none, nothing reported); a text that
// is not a JSON array of row objects of the row's shape is reported once and reads as an empty table.
template <class Row>
std::optional<std::vector<Row>> ParseTableRows(std::string_view tableName, const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  Json parsed = engine::ParseJson<Json>(*text);
  if (parsed.is_discarded() || !parsed.is_array()) {
    engine::Log::Error("table " + std::string(tableName) + " is not a JSON array of rows; read as empty");
    return std::vector<Row>{};
  }
  std::vector<Row> rows;
  rows.reserve(parsed.size());
  for (const auto& item : parsed) {
    if (!item.is_object()) {
      engine::Log::Error("table " + std::string(tableName) + " holds a row that is not an object; read as empty");
      return std::vector<Row>{};
    }
    Row row{};
    if (!ReadTableRow(item, row)) {
      engine::Log::Error("table " + std::string(tableName) + " holds a row of the wrong shape; read as empty");
      return std::vector<Row>{};
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace cardstead
