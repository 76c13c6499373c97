/*
 * Shows a count at a position, plays it out and reports back. InitCount starts a run in one of two
 * ways: with an animation, Update polls until it stops playing; without one, a tween sequence
 * raises and fades the label. Both end in OnComplete, which calls the callback and then returns
 * the object to its pool.
 */
#include "ui/ui_flying_count.h"

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "ui/ui_number_format.h"

namespace cardstead {

// 1234 gives "+1,234" and 0 gives plain "0"; a negative count gets its sign from FormatN0.
std::string CFlyingCount::CountText(int64_t count) {
  // Built as a string first: GCC 12 warns (-Wrestrict) on a literal joined to a temporary.
  std::string text = count >= 1 ? "+" : "";
  text += FormatN0(count);
  return text;
}

void CFlyingCount::Bind() {
  // Called from Awake and from the setters, so whichever comes first does the lookup. The flag is
  // set whether or not the children are found, so they are searched for once.
  if (bound_) return;
  bound_ = true;
  _transform = &transform();
  if (engine::Transform* root = transform().Find("root")) {
    _root = root;
    if (engine::Transform* label = root->Find("ui_count")) ui_count = label->gameObject()->GetComponent<engine::UILabel>();
  }
  _animation = gameObject()->GetComponentInChildren<engine::Animation>(true);
}

void CFlyingCount::InitCount(int64_t count, engine::Vector3 start_pos, Callback complete) {
  InitCount(CountText(count), start_pos, std::move(complete));
}

void CFlyingCount::InitCount(const std::string& str_count, engine::Vector3 start_pos, Callback complete) {
  Bind();
  if (engine::UILabel* label = ui_count.get()) label->SetText(str_count);
  transform().SetPosition(start_pos);
  onComplete = std::move(complete);
  // A reused object may still be floating from its last run, whose closing callback would end this
  // one early.
  floatAway_.Kill();
  if (engine::Animation* animation = _animation.get()) {
    animation->Play();
    watchAnimation_ = true;
    return;
  }
  watchAnimation_ = false;
  engine::UILabel* label = ui_count.get();
  // With nothing to float, the run ends at once, so the callback fires before InitCount returns.
  if (!_root || !label) {
    OnComplete();
    return;
  }
  // The last run left the label transparent and the root 25 units up.
  label->SetAlpha(1);
  _root->SetLocalPosition({0, 0, 0});
  floatAway_ = engine::Tweens::Sequence();
  // Rises for 0.5, holds for 0.7 and fades for 0.35, so 1.55 seconds in all.
  floatAway_.Append(engine::Tweens::DOLocalMoveY(*_root, 25, 0.5f))
      .AppendInterval(0.7f)
      .Append(engine::Tweens::DOFade(*label, 0, 0.35f))
      .AppendCallback([self = engine::Ref<CFlyingCount>(this)] {
        if (CFlyingCount* live = self.get()) live->OnComplete();
      });
}

void CFlyingCount::Update() {
  if (!watchAnimation_) return;
  engine::Animation* animation = _animation.get();
  // A missing animation counts as finished, so the callback still comes.
  if (!animation || !animation->isPlaying()) OnComplete();
}

void CFlyingCount::SetFontSize(int size) {
  Bind();
  if (engine::UILabel* label = ui_count.get()) label->SetFontSize(size);
}

void CFlyingCount::SetDepth(int depth) {
  Bind();
  if (engine::UILabel* label = ui_count.get()) label->depth = depth;
}

void CFlyingCount::OnComplete() {
  // Cleared first so that Update doesn't complete the same run again.
  watchAnimation_ = false;
  if (onComplete) onComplete(this);
  if (isSelfDestroy)
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject("CFlyingCount", gameObject());
}

CARDSTEAD_REGISTER(engine::Register<CFlyingCount>("CFlyingCount"));

}  // namespace cardstead
