// FreeCell's own part of a saved deal: whatever the text, the reader answers a value or a reason,
// and what it accepts holds every card once and writes back to a text it reads the same.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "cardgame/freecell/cg_freecell_records.h"
#include "fuzz_support.h"

using cardstead::Json;
using cardstead::JsonHelper;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<int> piles;
  for (int base : {3000, 2000})
    for (int i = 1; i <= 4; ++i) piles.push_back(base + i);
  for (int i = 1; i <= 8; ++i) piles.push_back(1000 + i);
  auto read = cardstead::ReadFreeCellPlayData(text, piles, 52);
  if (!read) {
    FUZZ_CHECK(!read.error().empty());
    return 0;
  }
  std::set<int> cards;
  std::vector<std::pair<int, std::string>> entries;
  for (const auto& [id, list] : read.value().piles) {
    for (int c : list) FUZZ_CHECK(c >= 1 && c <= 52 && cards.insert(c).second);
    entries.emplace_back(id, Json(list).dump());
  }
  FUZZ_CHECK(cards.size() == 52);
  entries.emplace_back(9999, cardstead::WriteUndoList(read.value().undo));
  FUZZ_CHECK(cardstead::WriteUndoList(read.value().undo) == JsonHelper::SerializeObject(read.value().undo));
  entries.emplace_back(9100, JsonHelper::SerializeObject(read.value().weekend));
  auto again = cardstead::ReadFreeCellPlayData(cardstead::WriteFreeCellPlayData(entries), piles, 52);
  FUZZ_CHECK(again && again.value().piles == read.value().piles);
  FUZZ_CHECK(JsonHelper::SerializeObject(again.value().undo) == JsonHelper::SerializeObject(read.value().undo));
  return 0;
}
