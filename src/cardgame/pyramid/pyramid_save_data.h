#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/pyramid/pyramid_data.h"
#include "foundation/weekend_event.h"

namespace cardstead {

// The Pyramid's own part of a saved deal, read and checked before any card moves: a dictionary
// from integer keys (as decimal strings) to texts holding JSON.
struct PyramidSaveData {
  static constexpr int kFlipCountId = 9000;
  static constexpr int kWeekendEventId = 9100;
  static constexpr int kRowClearPaidId = 9200;  // optional: older saves lack it
  static constexpr int kUndoDataId = 9999;
  static constexpr int kRowCount = 7;

  int flipCount = 0;
  // Pile and open-pile lists bottom card first; row lists one entry per slot, 0 for none.
  std::map<int, std::vector<int>> piles;
  std::map<int, std::vector<int>> rows;
  std::vector<PYRAMID_UNDO_INFO> undo;
  WeekendEvent weekendEvent;
  std::array<bool, kRowCount> rowClearPaid{};
};

// Reads the text against the table's identifiers: `pileIds` (stock, waste, free cell, cleared
// pile, open piles), rows 1001 to 1007 and cards 1 to `cardCount`. None, with the reason in `why`,
// for text that is not JSON, a missing undo or weekend-event key, a record that does not read, an
// unknown identifier, a row list shorter than its row, or cards not each placed exactly once.
// Entries past a row's length are dropped; a missing or unreadable recycle count reads 0.
std::optional<PyramidSaveData> ReadPyramidSaveData(std::string_view text, const std::vector<int>& pileIds, int cardCount,
                                                   std::string* why = nullptr);

}  // namespace cardstead
