// The Klondike part of a saved deal: a read state holds each of the 52 cards once and writes
// back to a text that reads the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cardgame/klondike/klondike_save_state.h"
#include "fuzz_support.h"

using cardstead::KlondikeSaveState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz_support::QuietLog(), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = KlondikeSaveState::Read(text);
  if (!read.ok()) return 0;
  const KlondikeSaveState& s = read.value();
  std::array<int, 53> seen{};
  auto tally = [&](const std::vector<int>& ids) {
    for (int id : ids) {
      FUZZ_CHECK(id >= 1 && id <= 52);
      ++seen[size_t(id)];
    }
  };
  tally(s.waste);
  for (const auto& f : s.foundations) tally(f);
  for (const auto& t : s.tableaus) tally(t);
  for (int id = 1; id <= 52; ++id) FUZZ_CHECK(seen[size_t(id)] == 1);
  FUZZ_CHECK(s.refreshWasteCount >= 0 && s.currentWasteIndex >= 0 && s.chanceCount >= 0);
  auto again = KlondikeSaveState::Read(s.Write());
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(again.value().waste == s.waste && again.value().tableaus == s.tableaus &&
             again.value().foundations == s.foundations && again.value().undo == s.undo &&
             again.value().currentWasteIndex == s.currentWasteIndex);
  return 0;
}
