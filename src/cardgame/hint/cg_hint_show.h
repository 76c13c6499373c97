#pragma once
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/game_enums.h"

namespace cardstead {

class CGCardBase;
class CGGameControl;
class CGHintCard;

// A hint on show: ghost copies of a card and of the cards lying on it slide together from the
// card to where it may go, fade, and start again until stopped. Knows nothing of any game's
// piles; a game finds the move and hands over the card and the target's world position.
class CGHintShow {
 public:
  // A ghost aimed at a card (not a pile) ends this far below it, in world units, so the card it
  // would cover stays readable.
  static constexpr float kCardTargetDrop = 0.04f;

  CGHintShow() = default;
  CGHintShow(const CGHintShow&) = delete;
  CGHintShow& operator=(const CGHintShow&) = delete;
  ~CGHintShow();

  // Shows `srcCard` sliding to `endPos`; `isPanel` is true when the target is a pile itself or a
  // foundation card. The routine runs on `host` and the ghosts hang under its transform. A hint
  // already showing is stopped first.
  void HintStart(engine::Component& host, CGCardBase* srcCard, engine::Vector3 endPos, bool isPanel);
  // Takes every ghost back to the pool, last first; nothing when no hint shows.
  void StopHint();

  // True from HintStart until StopHint, also after the routine's own steps have ended.
  bool IsHintPlay() const { return showing_; }
  // The ghosts shown: the hinted card's first, then one per card lying on it, nearest first.
  const std::vector<engine::Ref<CGHintCard>>& hintList() const { return _hintList; }
  // Where the first ghost slides to (after the drop for a card target).
  engine::Vector3 endPosition() const { return end_; }

 private:
  engine::Routine HintPlay(engine::Transform* parent, engine::Ref<CGCardBase> srcCard, engine::Vector3 endPos, bool isPanel);

  engine::Ref<engine::Component> host_;
  engine::RoutineHandle _hintProc;
  bool showing_ = false;
  engine::Vector3 end_{};
  std::vector<engine::Ref<CGHintCard>> _hintList;
};

// The order a game makes its two busy checks in before it searches for a hint.
enum class HintCheckOrder { PressFirst, InUseFirst };

// The refusals every game's hint makes before its search: not READY or PLAY or touch off
// (CAN_NOT_USED); a card held (CAN_NOT_EXECUTE, silent); the magic item in use or a hint showing
// (CAN_NOT_EXECUTE after the "inuseitem" message). None when the search may go on.
std::optional<USE_ITEM_RESULT> HintRefusal(const CGGameControl& game, bool hintShowing, HintCheckOrder order);

// Counts a shown hint in the deal record (not while the timed free hint runs).
void CountHintUse(CGGameControl& game);

// Broadcasts the "inuseitem" message with no parent.
void PopupInUseItem();

}  // namespace cardstead
