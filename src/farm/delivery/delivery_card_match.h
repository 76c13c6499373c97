#pragma once
#include <functional>
#include <vector>

// The crop card game's play, apart from the screen: taps, the judged pairs, the tries, the
// previews, the fail dialog's timing and the win. The board drives it with `Advance` each frame
// and draws what it reports.
namespace cardstead::delivery_game {

struct MatchTimes {
  static constexpr float kJudgeDelay = 0.23f;
  static constexpr float kSelectLock = 0.05f;
  static constexpr float kFlip = 0.2f;      // out to 85 degrees and back
  static constexpr float kWrongClip = 0.3f;  // a wrong card's own clip before it turns back
  static constexpr float kPreview = 3.0f;
};

class CardMatchGame {
 public:
  // Hooks for the screen; each may be empty.
  struct Events {
    std::function<void(int card, bool front)> flip;
    std::function<void(int one, int two)> matched;
    std::function<void(int one, int two)> missed;
    std::function<void()> failDue;   // the fail dialog should open
    std::function<void()> cleared;   // the last pair was found
    std::function<void()> playable;  // a preview ended: taps are taken
  };

  // A game on `designs` (the dealt design per card); tries are one per pair.
  void Start(std::vector<int> designs, Events events = {});
  // The preview: every card up, held `seconds`, then down; play starts when it ends.
  void ShowAllCard(float seconds = MatchTimes::kPreview);
  // A tap on card `index`; answers whether it was taken (the click sound plays for those).
  bool Tap(int index);
  void Advance(float dt);
  // The fail dialog's outcome: bought tries add five and preview the board again.
  void FailDialogClosed(bool boughtTries);

  int TryCount() const { return tryCount; }
  int MatchCount() const { return matchCount; }
  int ClearCount() const { return clearCount; }
  bool IsCanPlay() const { return isCanPlay; }
  bool IsShowAllTime() const { return isShowAllTime; }
  bool IsCleared() const { return clearCount > 0 && matchCount >= clearCount; }
  bool IsFront(int i) const { return cards[static_cast<size_t>(i)].front; }
  bool IsFound(int i) const { return cards[static_cast<size_t>(i)].found; }
  int SelectCard1() const { return selectCard1; }
  int Design(int i) const { return cards[static_cast<size_t>(i)].design; }
  int Size() const { return static_cast<int>(cards.size()); }
  void AddTryCount(int value) { tryCount += value; }

 private:
  struct Card {
    int design = 0;
    bool front = false;
    bool found = false;
    bool inUse = false;  // judged, or being judged
  };
  struct Pending {
    int one, two;
    float wait;
    bool failDue;
    int stage = 0;  // 0 the judging delay, 1 a wrong pair's clip, 2 its turn back
  };
  void SetFront(int i, bool front);
  void CheckGameFail();

  Events ev;
  std::vector<Card> cards;
  std::vector<Pending> pending;
  int selectCard1 = -1;
  int tryCount = 0, matchCount = 0, clearCount = 0;
  bool isCanPlay = false, isShowAllTime = false, showFailPopup = false, clearedOnce = false;
  float lock = 0.0f;
  float previewLeft = 0.0f;
};

// The play dialog's card counter `t` seconds into its count-down: halfway down by 0.5 s, then the
// count after paying.
int PlayCountdownValue(int cardCount, int cardPrice, float t);

// A star purchase of `price` (the fail and confirm dialogs): answers whether it was paid; with
// too few stars nothing is taken and the caller offers the star shop.
bool PayStars(int& stars, int price = 10);

}  // namespace cardstead::delivery_game
