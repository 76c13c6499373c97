// Spider's own part of the saved game: any text decodes to a whole deal or an error, and a deal
// that decodes writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cardgame/spider/spider_save_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto state = cardstead::DecodeSpiderPlayData(text);
  if (!state) return 0;
  int cards = 0;
  for (const auto& p : state->waste) cards += static_cast<int>(p.size());
  for (const auto& p : state->foundation) cards += static_cast<int>(p.size());
  for (const auto& p : state->tableau) cards += static_cast<int>(p.size());
  FUZZ_CHECK(cards == cardstead::SpiderSavedState::kCards);
  auto again = cardstead::DecodeSpiderPlayData(cardstead::EncodeSpiderPlayData(state.value()));
  FUZZ_CHECK(again && again->waste == state->waste && again->foundation == state->foundation &&
             again->tableau == state->tableau && again->undo.size() == state->undo.size() &&
             again->shapes == state->shapes);
  return 0;
}
