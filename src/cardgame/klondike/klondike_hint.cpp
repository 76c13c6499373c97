/*
 * Searches the table for one playable move and shows it as a hint; the search itself changes no
 * pile. It relies on CheckValidCardPattern, the test that taps and drops also use, so a suggested
 * stack is one the table would accept. UseItemHint asks HintRefusal first, then searches, and
 * counts the use after the hint has started.
 */
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/rules/klondike_rules.h"

namespace cardstead {

// The four passes: column tops home, the playable waste card home, column runs to columns, the
// playable waste card to a column. The first move found wins.
CGGameKlondike::HintMove CGGameKlondike::FindHintMove() const {
  // An ace takes the first empty foundation, while other ranks need a matching top card. The last
  // field is true here even when the target is a card, and UseItemHint passes it on as isPanel.
  auto toFoundation = [&](CGCardKlondike* card) -> HintMove {
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
      const auto& list = _foundationCardList[size_t(f)];
      if (list.empty()) {
        if (card->cardNumber() == cardrules::kAce) return {card, _foundationPanelList[size_t(f)].get(), true};
      } else if (CheckValidCardPattern(card, list.back().get())) {
        return {card, list.back().get(), true};
      }
    }
    return {};
  };
  auto firstEmptyColumn = [&](int except) -> CGGameObject* {
    for (int c = 0; c < TABLEAU_WIDTH_COUNT; ++c)
      if (c != except && _tableauCardList[size_t(c)].empty()) return _tableauPanelList[size_t(c)].get();
    return nullptr;
  };
  auto toColumn = [&](CGCardKlondike* card, int own) -> HintMove {
    for (int c = 0; c < TABLEAU_WIDTH_COUNT; ++c) {
      const auto& list = _tableauCardList[size_t(c)];
      if (c == own || list.empty()) continue;
      if (CheckValidCardPattern(card, list.back().get())) return {card, list.back().get(), false};
    }
    return {};
  };
  CGCardKlondike* waste = nullptr;
  for (const auto& ref : _wasteCardList)
    if (ref->isCardFront() && ref->wasteIndex() == 0) waste = ref.get();

  for (const auto& list : _tableauCardList)
    if (!list.empty())
      if (HintMove m = toFoundation(list.back().get()); m.card) return m;
  if (waste)
    if (HintMove m = toFoundation(waste); m.card) return m;
  // base ends as the deepest face-up card: with a 9 face down and 8, 7 face up it is the 8, so the
  // whole run is offered.
  for (int col = 0; col < TABLEAU_WIDTH_COUNT; ++col) {
    const auto& list = _tableauCardList[size_t(col)];
    CGCardKlondike* base = nullptr;
    for (auto it = list.rbegin(); it != list.rend() && (*it)->isCardFront(); ++it) base = it->get();
    if (!base) continue;
    // A king already lying on the bare column is not offered another empty one, as that would gain
    // nothing.
    if (base->cardNumber() == cardrules::kKing && dynamic_cast<CGCardBase*>(base->parent())) {
      if (CGGameObject* empty = firstEmptyColumn(col)) return {base, empty, true};
    }
    if (HintMove m = toColumn(base, col); m.card) return m;
  }
  if (waste) {
    if (waste->cardNumber() == cardrules::kKing)
      if (CGGameObject* empty = firstEmptyColumn(-1)) return {waste, empty, true};
    if (HintMove m = toColumn(waste, -1); m.card) return m;
  }
  return {};
}

USE_ITEM_RESULT CGGameKlondike::UseItemHint() {
  if (auto refusal = HintRefusal(*this, IsHintPlay(), HintCheckOrder::PressFirst)) return *refusal;
  const HintMove move = FindHintMove();
  // Without a move no hint starts and no use is counted.
  if (!move.card) return USE_ITEM_RESULT::CAN_NOT_USED;
  _hint.HintStart(*this, move.card, move.target->position(), move.isPanel);
  CountHintUse(*this);
  return USE_ITEM_RESULT::SUCCESS;
}

}  // namespace cardstead
