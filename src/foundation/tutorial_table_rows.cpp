/*
 * Loads the tutorial texts into a map by id and pads short rows, so that Get needs only a range
 * test and no language fallback of its own. Load replaces the whole table.
 */
#include "foundation/tutorial_table_rows.h"

#include "engine/core/log.h"
#include "foundation/game_enums.h"

namespace cardstead {

bool TutorialTextTable::Load(const std::optional<std::string>& text) {
  // Set before parsing, so loaded() tells that a load was tried, not that it gave rows. A failed
  // load also leaves the table empty, since the old rows go first.
  loaded_ = true;
  rows_.clear();
  auto rows = ParseTableRows<ExportTutorialScriptText>("ExportTutorialScriptText", text);
  if (!rows) return false;
  bool reported = false;
  for (auto& row : *rows) {
    if (row.text.size() < static_cast<size_t>(kLanguageCount)) {
      if (!reported) engine::Log::Warning("ExportTutorialScriptText row " + row.id + " lacks languages; English stands in");
      reported = true;
      const size_t eng = static_cast<size_t>(AppLanguage::ENG);
      // A row too short to hold English is filled with empty strings.
      const std::string fill = row.text.size() > eng ? row.text[eng] : std::string();
      row.text.resize(static_cast<size_t>(kLanguageCount), fill);
    }
    rows_.insert_or_assign(row.id, std::move(row));
  }
  return !rows_.empty();
}

std::optional<std::string> TutorialTextTable::Get(std::string_view id, int index) const {
  auto it = rows_.find(std::string(id));
  if (it == rows_.end() || index < 0 || static_cast<size_t>(index) >= it->second.text.size()) return std::nullopt;
  return it->second.text[static_cast<size_t>(index)];
}

}  // namespace cardstead
