/*
 * Spaces the cards of a pile by giving each one a local offset from the card beneath it. The
 * shorter entry points work out how many cards count, and the three-argument SetChildReposition
 * turns that number into a margin and tweens or places the chain. A new call replaces the
 * re-spacing still under way in tweenSeq.
 */
#include "cardgame/table/cg_panel_base.h"

#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "engine/core/game_object.h"

namespace cardstead {

namespace {
bool IsFaceDown(const CGGameObject* node) {
  const auto* card = dynamic_cast<const CGCardBase*>(node);
  return card && !card->isCardFront();
}
}  // namespace

int CGPanelBase::CountChain() const {
  if (!CGGameControl::AUTO_CARD_MARGIN) return 0;
  int n = 0;
  // Three face-down and four face-up cards count as 7, or as 4 under the back-margin rule. A node
  // that is not a card counts as face up.
  for (const CGGameObject* node : GetChildTreeListAll())
    if (!CGGameControl::AUTO_CARDBACK_MARGIN || !IsFaceDown(node)) ++n;
  return n;
}

void CGPanelBase::SetChildReposition(float duration, Callback callback) {
  SetChildReposition(CountChain(), duration, std::move(callback));
}

void CGPanelBase::SetChildRepositionPreCalc(int k, float duration, Callback callback) {
  SetChildReposition(CGGameControl::AUTO_CARD_MARGIN ? k + CountChain() : 0, duration, std::move(callback));
}

void CGPanelBase::SetChildReposition(int n, float duration, Callback callback) {
  // Left running, the former sequence would pull the same cards towards outdated targets.
  if (tweenSeq.IsActive()) tweenSeq.Kill(false);
  tweenSeq = engine::Sequence();
  const std::vector<CGGameObject*> chain = GetChildTreeListAll();
  bool sequenced = false;
  if (!chain.empty()) {
    const Vector3 m = GetChildCountMargin(CGGameControl::AUTO_CARD_MARGIN ? n : 0);
    std::vector<Vector3> targets(chain.size());
    // Starts at 1 because the first card lies on the pile itself with offset zero. The card
    // beneath decides the offset: in a chain of down, down, up, up, the second and third cards get
    // CARD_BACK_MARGIN and the fourth gets m.
    for (size_t i = 1; i < chain.size(); ++i)
      targets[i] = CGGameControl::AUTO_CARDBACK_MARGIN && IsFaceDown(chain[i - 1]) ? CARD_BACK_MARGIN : m;
    if (duration > 0) {
      tweenSeq = engine::Tweens::Sequence();
      tweenSeq.SetTarget(gameObject());
      for (size_t i = 0; i < chain.size(); ++i) {
        const Vector3 d = chain[i]->localPosition() - targets[i];
        // Cards closer than 0.00001 units to their target get no tween.
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) continue;
        tweenSeq.Insert(0, engine::Tweens::DOLocalMove(chain[i]->Component::transform(), targets[i], duration)
                               .SetEase(engine::Ease::OutQuad));
      }
      sequenced = true;
    } else {
      for (size_t i = 0; i < chain.size(); ++i) chain[i]->SetLocalPosition(targets[i]);
    }
  }
  // An empty chain or a duration of zero or less calls back before this method returns; otherwise
  // the call waits for the sequence to complete.
  if (!callback) return;
  if (sequenced) {
    tweenSeq.OnComplete(WhileAlive(this, std::move(callback)));
  } else {
    callback(this);
  }
}

}  // namespace cardstead
