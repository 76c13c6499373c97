#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/table_rows.h"

namespace cardstead {

// The localised text table ("JsonData/ExportGameText") and the lookups built on it.
class GameTextTable {
 public:
  // Replaces the table with the rows of `text`; an absent or empty text leaves it as it was. A
  // repeated id keeps its first row.
  void Load(const std::optional<std::string>& text);
  void Clear() { rows_.clear(); }
  size_t size() const { return rows_.size(); }

  // The entry at language number `index`; none for an unknown id or a row too short for `index`.
  std::optional<std::string> GetGameText(std::string_view id, int index) const;
  std::optional<std::string> GetGameText(std::string_view id) const { return GetGameText(id, languageCode_); }
  // The entry in the current language; the id itself when the table has none, so a missing text
  // shows its key rather than nothing.
  std::string TextOrKey(std::string_view id) const { return GetGameText(id).value_or(std::string(id)); }

  // The language number of the plain lookups; the app hub sets it with the player's language.
  void SetLanguageCode(int languageCode) { languageCode_ = languageCode; }
  int LanguageCode() const { return languageCode_; }

  // Text of "klondike", "spider", "pyramid", "freecell" for game modes 0 to 3; none otherwise.
  std::optional<std::string> GetGameName(int game_mode) const;
  // Season kind of a text: "0" to "5" give 0 to 5; absent, empty or anything else gives -1.
  static int GetSeasonEventType(const std::optional<std::string>& value);
  // Text of the season's name for kinds 0 to 5; the empty text otherwise.
  std::string GetSeasonEventName(int type) const;
  std::string GetSeasonEventName(const std::optional<std::string>& type) const {
    return GetSeasonEventName(GetSeasonEventType(type));
  }

  // The unlock text of a design that a special event gives. `cardName` and `tableName` answer a
  // card or table design's name (the shop's lookups).
  using NameLookup = std::function<std::optional<std::string>(int id)>;
  std::string GetStringEventName(std::string_view value, int id, const NameLookup& cardName,
                                 const NameLookup& tableName) const;

 private:
  std::unordered_map<std::string, ExportGameText> rows_;
  int languageCode_ = static_cast<int>(AppLanguage::ENG);
};

}  // namespace cardstead
