/*
 * Runs the pair-finding game as a state machine without any drawing. Tap judges a pair at once and
 * updates the counts, then queues it in `pending`; Advance lets the queued pairs run through their
 * delays and calls the hooks when the screen should react. Counts can therefore be ahead of what
 * the player sees. After Start, taps are refused until ShowAllCard has been called and Advance has
 * played the preview out.
 */
#include "farm/delivery/delivery_card_match.h"

#include <algorithm>
#include <cmath>

namespace cardstead::delivery_game {

void CardMatchGame::Start(std::vector<int> designs, Events events) {
  ev = std::move(events);
  cards.assign(designs.size(), Card{});
  for (size_t i = 0; i < designs.size(); ++i) cards[i].design = designs[i];
  pending.clear();
  selectCard1 = -1;
  // 12 cards give 6 pairs to find and 6 tries.
  clearCount = tryCount = static_cast<int>(designs.size()) / 2;
  matchCount = 0;
  isCanPlay = isShowAllTime = showFailPopup = clearedOnce = false;
  lock = previewLeft = 0.0f;
}

// Reports real changes only, so a card already lying the right way gets no second flip.
void CardMatchGame::SetFront(int i, bool front) {
  Card& c = cards[static_cast<size_t>(i)];
  if (c.front == front) return;
  c.front = front;
  if (ev.flip) ev.flip(i, front);
}

void CardMatchGame::ShowAllCard(float seconds) {
  isCanPlay = false;
  isShowAllTime = true;
  for (int i = 0; i < Size(); ++i)
    if (!cards[static_cast<size_t>(i)].found) SetFront(i, true);
  // The hold starts with the flips up; play resumes once the flips down have ended.
  previewLeft = seconds + MatchTimes::kFlip;
}

bool CardMatchGame::Tap(int index) {
  if (!isCanPlay || tryCount <= 0 || lock > 0.0f || isShowAllTime) return false;
  if (index < 0 || index >= Size()) return false;
  // Set before the card is looked at, so a tap on a found or waiting card also counts as taken and
  // starts the 0.05 s lock.
  lock = MatchTimes::kSelectLock;
  Card& card = cards[static_cast<size_t>(index)];
  if (card.inUse || card.found) return true;
  if (selectCard1 < 0) {
    selectCard1 = index;
    SetFront(index, true);
    return true;
  }
  if (index == selectCard1) return true;
  const int one = selectCard1;
  // Freed at once, so the next pair can be started while this one still waits to be shown.
  selectCard1 = -1;
  SetFront(index, true);
  // Judged at once so the counts are right; shown after the delay.
  cards[static_cast<size_t>(one)].inUse = card.inUse = true;
  const bool match = cards[static_cast<size_t>(one)].design == card.design;
  if (match) {
    cards[static_cast<size_t>(one)].found = card.found = true;
    ++matchCount;
  } else {
    --tryCount;
  }
  // The last value records whether this miss used up the tries. A match cannot set it, as Tap
  // refuses to start without a try left.
  pending.push_back({one, index, MatchTimes::kJudgeDelay, tryCount < 1});
  return true;
}

// Several queued misses may end with no tries left; the flag lets one dialog open until bought
// tries reset it.
void CardMatchGame::CheckGameFail() {
  if (tryCount > 0 || showFailPopup) return;
  showFailPopup = true;
  if (ev.failDue) ev.failDue();
}

void CardMatchGame::FailDialogClosed(bool boughtTries) {
  if (!boughtTries) return;  // the board gives the game up
  showFailPopup = false;
  tryCount += 5;
  ShowAllCard(MatchTimes::kPreview);
}

void CardMatchGame::Advance(float dt) {
  lock = std::max(0.0f, lock - dt);
  if (isShowAllTime) {
    const float before = previewLeft;
    previewLeft -= dt;
    // True only in the call that crosses the mark. With the default preview, 3.2 s run down and
    // the cards turn back at 0.2, after 3 s face up.
    if (before > MatchTimes::kFlip && previewLeft <= MatchTimes::kFlip)
      for (int i = Size() - 1; i >= 0; --i)
        if (!cards[static_cast<size_t>(i)].found) SetFront(i, false);
    if (previewLeft <= 0.0f) {
      isShowAllTime = false;
      isCanPlay = true;
      selectCard1 = -1;
      // Frees pairs whose judging the preview cut short; found cards stay blocked.
      for (Card& c : cards) c.inUse = c.found;
      if (ev.playable) ev.playable();
    }
  }
  // Walk by index and copy before a hook runs: a hook may tap, which adds to the list.
  for (size_t k = 0; k < pending.size();) {
    Pending& p = pending[k];
    p.wait -= dt;
    if (p.wait > 0.0f) {
      ++k;
      continue;
    }
    if (p.stage == 0) {
      const bool match = cards[static_cast<size_t>(p.one)].design == cards[static_cast<size_t>(p.two)].design;
      if (isShowAllTime) {  // a preview took over the board
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
        continue;
      }
      isCanPlay = true;
      if (match) {
        // Erasing invalidates `p`, so the pair is copied out for the hook.
        const Pending done = p;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
        if (ev.matched) ev.matched(done.one, done.two);
        if (IsCleared() && !clearedOnce) {  // pairs judged together clear once
          clearedOnce = true;
          if (ev.cleared) ev.cleared();
        }
        continue;
      }
      p.stage = 1;
      // Adding keeps the overshoot: a wait of -0.01 becomes 0.29, so slow frames do not stretch
      // the sequence.
      p.wait += MatchTimes::kWrongClip;
      const int one = p.one, two = p.two;
      ++k;
      if (ev.missed) ev.missed(one, two);
      continue;
    }
    if (p.stage == 1 && !isShowAllTime) {
      // The clip has ended: the pair turns back, and leaves play once the flips end.
      SetFront(p.one, false);
      SetFront(p.two, false);
      p.stage = 2;
      p.wait += MatchTimes::kFlip;
      ++k;
      continue;
    }
    // Reached after the turn back, 0.73 s after the tap, or early when a preview has taken over
    // the turning. The fail dialog waits for this point, so the last miss is seen in full.
    const Pending done = p;
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
    isCanPlay = true;
    cards[static_cast<size_t>(done.one)].inUse = cards[static_cast<size_t>(done.two)].inUse = false;
    if (done.failDue) CheckGameFail();
  }
}

// With 20 cards and a price of 12, t = 0.25 shows 17, t = 0.5 shows 14, and anything later shows
// 8.
int PlayCountdownValue(int cardCount, int cardPrice, float t) {
  const int end = cardCount - cardPrice;
  t = std::clamp(t, 0.0f, 1.0f);
  if (t > 0.5f) return end;
  return static_cast<int>(std::ceil(static_cast<float>(cardCount) + static_cast<float>(end - cardCount) * t));
}

// An exact amount is enough: 10 stars pay a price of 10 and leave 0.
bool PayStars(int& stars, int price) {
  if (stars < price) return false;
  stars -= price;
  return true;
}

}  // namespace cardstead::delivery_game
