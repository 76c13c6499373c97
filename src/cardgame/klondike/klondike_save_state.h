#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/klondike/klondike_undo_info.h"
#include "foundation/result.h"

namespace cardstead {

// The Klondike part of a saved deal: a JSON object from decimal int keys to JSON texts.
struct KlondikeSaveState {
  static constexpr int kWasteKey = -300;
  static constexpr int kFoundationKey = -100;  // minus the index
  static constexpr int kTableauKey = -200;     // minus the index
  static constexpr int kDrawModeKey = 8000;    // older saves only; never written
  static constexpr int kChanceKey = 8001;
  static constexpr int kUndoKey = 9000;
  static constexpr int kWeekendKey = 9100;
  static constexpr int kRefreshKey = 9998;
  static constexpr int kWasteIndexKey = 9999;
  static constexpr int kCards = 52;

  std::vector<int> waste;
  std::array<std::vector<int>, 4> foundations;
  std::array<std::vector<int>, 7> tableaus;
  std::vector<KLONDIKE_UNDO_INFO> undo;
  int refreshWasteCount = 0;
  int currentWasteIndex = 0;
  int chanceCount = 0;
  std::optional<std::string> weekend;
  std::optional<int> legacyDrawMode;  // 0 One, 1 Three
  // False when the undo text was there but did not read (the list is then empty).
  bool undoReadable = true;

  std::string Write() const;
  // Fails when the text is no JSON object, a pile list does not read, or the piles do not hold
  // each of the 52 card ids once. Missing counts read 0; an unreadable undo list reads empty.
  static Result<KlondikeSaveState> Read(std::string_view text);
};

}  // namespace cardstead
