// The Pyramid's play data inside a saved deal: read and checked before any card moves.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "cardgame/pyramid/pyramid_save_data.h"
#include "foundation/json_helper.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto saved = cardstead::ReadPyramidSaveData(text, {2001, 2002, 2003, 2004, 3001, 3002, 3003}, 52, &why);
  if (!saved) {
    FUZZ_CHECK(!why.empty());
    return 0;
  }
  // A save that reads places every card once, each row as long as the row.
  std::set<int> seen;
  for (const auto& [pile, ids] : saved->piles)
    for (int id : ids) FUZZ_CHECK(id >= 1 && id <= 52 && seen.insert(id).second);
  for (const auto& [row, ids] : saved->rows) {
    FUZZ_CHECK(static_cast<int>(ids.size()) == row - 1000);
    for (int id : ids) FUZZ_CHECK(id == 0 || (id >= 1 && id <= 52 && seen.insert(id).second));
  }
  FUZZ_CHECK(seen.size() == 52);
  FUZZ_CHECK(saved->flipCount >= 0);
  // The undo records write out and read back the same.
  const std::string undo = cardstead::JsonHelper::SerializeObject(saved->undo);
  auto again = cardstead::JsonHelper::DeserializeObject<std::vector<cardstead::PYRAMID_UNDO_INFO>>(undo);
  FUZZ_CHECK(again && again.value() == saved->undo);
  return 0;
}
