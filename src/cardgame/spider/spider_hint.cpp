/*
 * Finds one move to suggest and shows it from the moving card to its target. UseItemHint searches
 * twice over the columns, first for a move that finishes a run, then for the best ordinary move.
 * It changes no pile, and a use is counted only after a hint has started.
 */
#include "cardgame/rules/card.h"
#include "cardgame/spider/cg_game_spider.h"

namespace cardstead {

namespace {

// Cards under `top` that continue its own same-suit run downward, up to a King.
int RunUnder(const CGCardSpider* top) {
  // A card with nothing fitting below it gives 0; a 6 lying on a matching 7 and 8 gives 2.
  int n = 0;
  for (const CGCardSpider* cur = top; cur->Below() && CGGameSpider::CheckValidCard(cur, cur->Below()); cur = cur->Below()) {
    ++n;
    if (cur->Below()->cardNumber() == cardrules::kKing) break;
  }
  return n;
}

}  // namespace

void CGGameSpider::HintStart(CGCardSpider* srcCard, Vector3 endPos, bool isPanel) { _hint.HintStart(*this, srcCard, endPos, isPanel); }

void CGGameSpider::StopHint() { _hint.StopHint(); }

USE_ITEM_RESULT CGGameSpider::UseItemHint() {
  if (std::optional<USE_ITEM_RESULT> refused = HintRefusal(*this, IsHintPlay(), HintCheckOrder::InUseFirst)) return *refused;
  CGCardSpider* src = nullptr;
  CGGameObject* target = nullptr;
  bool isPanel = false;

  // Pass 1: a move that completes a run.
  for (int c = 0; c < TABLEAU_WIDTH_COUNT && !src; ++c) {
    CGCardSpider* base = nullptr;
    // Lists run from the pile upward, so the first card that passes is the base of the longest
    // movable run.
    for (auto& ref : _tableauCardList[size_t(c)])
      if (ref && ref->isCardFront() && IsCanMoveCard(ref.get())) {
        base = ref.get();
        break;
      }
    // Each card of that run is tried as the split point, since moving only its upper part may
    // finish a run elsewhere.
    for (CGCardSpider* s = base; s && !src; s = s->Above()) {
      int above = 0;
      const CGCardSpider* tail = s;
      for (const CGCardSpider* up = s->Above(); up; up = up->Above(), ++above) tail = up;
      for (int t = 0; t < TABLEAU_WIDTH_COUNT; ++t) {
        CGCardSpider* top = t == c ? nullptr : TopCard(t);
        if (!top || !CheckValidCardPattern(s, top)) continue;
        int down = 0;
        const CGCardSpider* lowest = top;
        for (const CGCardSpider* cur = top; cur && cur->isCardFront() && cur->cardNumber() == s->cardNumber() + 1 + down;
             cur = cur->Below()) {
          lowest = cur;
          ++down;
        }
        // Example: s is a 5 with 4, 3, 2 and Ace on it, so above is 4. A target column running
        // from 6 down to its King gives down 8, and 8 + 1 + 4 = 13.
        if (down + 1 + above == ONE_LINE_CARD_COUNT && tail->cardNumber() == cardrules::kAce &&
            lowest->cardNumber() == cardrules::kKing) {
          src = s;
          target = top;
          break;
        }
      }
    }
  }

  // Pass 2: the base of each column's top run, onto the best card, else to an empty column.
  for (int c = 0; c < TABLEAU_WIDTH_COUNT && !src; ++c) {
    CGCardSpider* base = TopCard(c);
    if (!base || !base->isCardFront()) continue;
    while (base->Below() && CheckValidCard(base, base->Below())) base = base->Below();
    const CGCardSpider* under = base->Below();
    std::vector<CGCardSpider*> candidates;
    for (int t = 0; t < TABLEAU_WIDTH_COUNT; ++t) {
      CGCardSpider* top = t == c ? nullptr : TopCard(t);
      if (!top || !CheckValidCardPattern(base, top)) continue;
      // A 5 already on a face-up 6 is not sent to another 6, as that only trades one 6 for
      // another.
      if (under && under->isCardFront() && under->cardNumber() == top->cardNumber()) continue;
      candidates.push_back(top);
    }
    CGCardSpider* pick = nullptr;
    // Starts below zero so that a target with no run under it can still be picked. On a tie the
    // leftmost column stays.
    int longest = -1;
    for (CGCardSpider* cand : candidates)
      if (const int n = RunUnder(cand); n > longest) {
        longest = n;
        pick = cand;
      }
    // With two suits, a target of the moving card's own suit beats a longer run in the other suit.
    if (pick && _spiderGameMode == SPIDER_DRAW_MODE::Two && pick->cardShape() != base->cardShape() && candidates.size() > 1)
      for (CGCardSpider* cand : candidates)
        if (cand->cardShape() == base->cardShape()) {
          pick = cand;
          break;
        }
    if (pick) {
      src = base;
      target = pick;
      break;
    }
    // A run that starts on its pile gains nothing from an empty column: it would only leave
    // another one empty.
    if (!base->Below()) continue;
    for (int t = 0; t < TABLEAU_WIDTH_COUNT; ++t) {
      CGSpiderPanel* pile = t == c ? nullptr : TableauPanel(t);
      if (pile && pile->childCount() == 0) {
        src = base;
        target = pile;
        isPanel = true;
        break;
      }
    }
  }

  if (!src || !target) return USE_ITEM_RESULT::CAN_NOT_USED;
  HintStart(src, target->position(), isPanel);
  CountHintUse(*this);
  return USE_ITEM_RESULT::SUCCESS;
}

}  // namespace cardstead
