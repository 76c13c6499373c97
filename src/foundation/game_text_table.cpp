#include "foundation/game_text_table.h"

#include "foundation/string_extension.h"

namespace cardstead {
namespace {

// "{0}" filled with one argument.
std::string Format1(const std::string& fmt, const std::string& arg) {
  std::string out;
  size_t pos = 0;
  while (true) {
    const size_t at = fmt.find("{0}", pos);
    if (at == std::string::npos) break;
    out.append(fmt, pos, at - pos).append(arg);
    pos = at + 3;
  }
  return out.append(fmt, pos, std::string::npos);
}

}  // namespace

void GameTextTable::Load(const std::optional<std::string>& text) {
  auto rows = ParseTableRows<ExportGameText>("ExportGameText", text);
  if (!rows) return;
  rows_.clear();
  for (auto& row : *rows) rows_.try_emplace(row.id, std::move(row));
}

std::optional<std::string> GameTextTable::GetGameText(std::string_view id, int index) const {
  auto it = rows_.find(std::string(id));
  if (it == rows_.end() || index < 0 || static_cast<size_t>(index) >= it->second.text.size()) return std::nullopt;
  return it->second.text[static_cast<size_t>(index)];
}

std::optional<std::string> GameTextTable::GetGameName(int game_mode) const {
  static constexpr const char* kNames[] = {"klondike", "spider", "pyramid", "freecell"};
  if (game_mode < 0 || game_mode > 3) return std::nullopt;
  return GetGameText(kNames[game_mode]);
}

int GameTextTable::GetSeasonEventType(const std::optional<std::string>& value) {
  if (!value || value->size() != 1) return -1;
  const char c = (*value)[0];
  return c >= '0' && c <= '5' ? c - '0' : -1;
}

std::string GameTextTable::GetSeasonEventName(int type) const {
  static constexpr const char* kNames[] = {"valentine", "spring", "festival", "vacance", "halloween", "christmas"};
  if (type < 0 || type > 5) return {};
  return GetGameText(kNames[type]).value_or("");
}

std::string GameTextTable::GetStringEventName(std::string_view value, int id, const NameLookup& cardName,
                                              const NameLookup& tableName) const {
  auto text = [&](const char* key) { return GetGameText(key).value_or(""); };
  auto fmt = [&](const std::string& arg) { return Format1(text("unlock_autumn_leaves"), arg); };
  auto card = [&](int cid) { return cardName ? cardName(cid).value_or("") : std::string(); };
  auto table = [&](int tid) { return tableName ? tableName(tid).value_or("") : std::string(); };
  if (value == "0") return text("2020_newyear_reward");
  if (value == "1") return text("family_reward");
  if (value == "2") return text("unlock_first_anniversary");
  if (value == "3") return fmt(card(2090));
  if (value == "4") return text("2021_newyear_reward");
  if (value == "5") return text("2021_family_reward");
  if (value == "6") return fmt(card(1073));
  if (value == "7") return fmt(text("2022_newyear_reward"));
  if (value == "8") return text("2022_family_reward");
  if (value == "9") return fmt(card(id));
  if (value == "10") return fmt(text("2023_newyear_reward"));
  if (value == "11") return fmt(table(id));
  return {};
}

}  // namespace cardstead
