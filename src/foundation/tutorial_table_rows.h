#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/table_rows.h"

namespace cardstead {

enum class SCRIPT_COMMAND : int32_t { NONE = 0, TEXT_OPEN = 1, TEXT_CLOSE = 2, CLICK = 11, DRAG = 12, WAIT = 90 };

// One row of a game's tutorial script; rows run in table order (the id orders nothing).
struct ExportTutorialScript {
  int32_t id = 0;
  SCRIPT_COMMAND cmd = SCRIPT_COMMAND::NONE;
  std::string skey;  // TEXT_OPEN: text id; CLICK and DRAG: key of the source object
  int32_t sval = 0;  // CLICK and DRAG: value of the source object; WAIT: milliseconds
  std::string tkey;  // DRAG: key of the target object
  int32_t tval = 0;

  static constexpr auto JsonFields() {
    using T = ExportTutorialScript;
    return std::make_tuple(Field("id", &T::id), Field("cmd", &T::cmd), Field("skey", &T::skey),
                           Field("sval", &T::sval), Field("tkey", &T::tkey), Field("tval", &T::tval));
  }
};

// One speaker text of the tutorials, one entry per language number.
struct ExportTutorialScriptText {
  std::string id;
  std::vector<std::string> text;

  static constexpr auto JsonFields() {
    using T = ExportTutorialScriptText;
    return std::make_tuple(Field("id", &T::id), Field("text", &T::text));
  }
};

// "ExportTutorialScriptText" by id. A later row with the same id replaces an earlier one; a row
// shorter than the language list reads English for the languages it lacks.
class TutorialTextTable {
 public:
  // Replaces the rows with those of `text`; false when there is no usable table.
  bool Load(const std::optional<std::string>& text);
  bool loaded() const { return loaded_; }
  void Clear() {
    rows_.clear();
    loaded_ = false;
  }
  // Entry `index` of the row `id`; none for an unknown id or a language number out of range.
  std::optional<std::string> Get(std::string_view id, int index) const;

 private:
  std::unordered_map<std::string, ExportTutorialScriptText> rows_;
  bool loaded_ = false;
};

}  // namespace cardstead
