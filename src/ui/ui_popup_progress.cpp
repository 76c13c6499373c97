/*
 * Animates a card-suit sprite and a loading text while the popup is open. OnAwake finds both
 * children, builds an endlessly looping tween whose last step calls NextSprite, and starts
 * LoadingLabelProc, which keeps its own time; a missing child just leaves its half out.
 */
#include "ui/ui_popup_progress.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace cardstead {

void UIPopupProgress::OnAwake() {
  if (engine::Transform* t = transform().Find("Sprite")) _spr = t->gameObject()->GetComponent<engine::UISprite>();
  if (engine::Transform* t = transform().Find("Label")) _label = t->gameObject()->GetComponent<engine::UILabel>();
  if (_spr) {
    engine::Transform& t = _spr->transform();
    _spr->SetSprite(_sprName[static_cast<size_t>(spr_index)]);
    // Starting from zero matches the scale each pass ends on, so the first pass looks like the
    // later ones.
    t.SetLocalScale({0, 0, 0});
    engine::Ref<UIPopupProgress> self(this);
    // One pass lasts 0.33 s: pop up, settle, swell a little, shrink away and change suit.
    sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::DOScale(t, 1.25f, 0.1f))
        .Insert(0.1f, engine::Tweens::DOScale(t, 1.0f, 0.1f))
        .Insert(0.2f, engine::Tweens::DOScale(t, 1.1f, 0.05f))
        .Insert(0.25f, engine::Tweens::DOScale(t, 0.0f, 0.08f).OnComplete([self] {
          if (self) self->NextSprite();
        }))
        .SetLoops(-1)
        .SetTarget(t.gameObject());
  }
  StartRoutine(LoadingLabelProc());
}

void UIPopupProgress::NextSprite() {
  spr_index = (spr_index + 1) % static_cast<int32_t>(_sprName.size());
  if (_spr) _spr->SetSprite(_sprName[static_cast<size_t>(spr_index)]);
}

void UIPopupProgress::OnDestoryPopup() {
  // The sequence loops without end, so it has to be killed here rather than left to finish.
  sequence.Kill();
  sequence = engine::Sequence();
}

engine::Routine UIPopupProgress::LoadingLabelProc() {
  size_t index = 0;
  if (_label) _label->SetText(_loaindLabel[index]);
  for (float timer = 0;;) {
    co_await engine::NextFrame();
    timer += engine::Time::deltaTime();
    if (timer > 0.4f) {
      index = (index + 1) % _loaindLabel.size();
      if (_label) _label->SetText(_loaindLabel[index]);
      // The timer restarts at zero, so a long frame moves the text one step, not several.
      timer = 0;
    }
  }
}

CARDSTEAD_REGISTER(engine::Register<UIPopupProgress>("UIPopupProgress").Inherits<UIPopupBase>());

}  // namespace cardstead
