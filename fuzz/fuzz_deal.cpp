// The stored deal parsers: the easy-deal lists and the Klondike deal files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "fuzz_support.h"

using cardrules::Card;

namespace {

bool SameCards(std::vector<Card> a, std::vector<Card> b) {
  cardrules::SortCardDataList(a);
  cardrules::SortCardDataList(b);
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::vector<Card> deck = cardrules::StandardDeck();
  const std::vector<Card> spider = cardrules::CreateDeck(std::vector<cardstead::CGCARD_SHAPE>(8, cardstead::CGCARD_SHAPE::SPADE));
  const auto lines = cardrules::GetParseCardDeckList(text);
  // A deal uses one line; a few are ordered, so that many short lines do not slow every run.
  for (size_t i = 0; i < lines.size() && i < 4; ++i) {
    const auto& line = lines[i];
    // Ordering by a line only moves cards: the deck keeps every card it had.
    std::vector<Card> ordered = deck;
    cardrules::ApplyEasyDeckOrder(ordered, line, false);
    FUZZ_CHECK(SameCards(ordered, deck));
    std::vector<Card> spiderOrdered = spider;
    cardrules::ApplyEasyDeckOrder(spiderOrdered, line, true);
    FUZZ_CHECK(SameCards(spiderOrdered, spider));
  }

  for (std::string_view entry : cardrules::SplitKlondikeDeckEntries(text)) {
    auto deal = cardrules::ParseKlondikeDeckEntry(entry);
    if (!deal) continue;
    for (const Card& c : *deal) FUZZ_CHECK(c.number >= 1 && c.number <= 13);
    // A deal that was read writes out and reads back the same (the halves may split elsewhere).
    auto again = cardrules::ParseKlondikeDeckEntry(cardrules::FormatKlondikeDeckEntry(*deal));
    FUZZ_CHECK(again && *again == *deal);
  }
  return 0;
}
