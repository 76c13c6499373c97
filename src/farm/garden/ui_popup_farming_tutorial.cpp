/*
 * Shows a tutorial as a strip of pages that slides sideways by one page width on each press of
 * next. OnAwake finds the nodes, measures the width and wires the buttons. From then on the page
 * number decides whether a press slides the strip or closes the popup.
 */
#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "farm/garden/ui_popup_farming.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupFarmingTutorial::OnAwake() {
  SetIsKeyBackUsed(false);
  engine::Transform& t = transform();
  engine::Transform* backT = t.Find("Back");
  _close = Node(t, "Close");
  if (!_close && backT) _close = Node(*backT, "Close");
  if (backT) {
    scrollTrans = Node(*backT, "ContentPanel/scroll");
    if (auto* w = backT->gameObject()->GetComponent<engine::UIWidget>()) scrollWidth = static_cast<float>(w->width());
  }
  // The callbacks hold this reference and test it, since a click or tween may end after the popup
  // is gone.
  engine::Ref<UIPopupFarmingTutorial> self(this);
  if (_close)
    UIButtonEvent::Get(_close.get())->AddClickEvent([self] {
      if (self) self->OnClickCloseBtn();
    });
  if (engine::GameObject* next = backT ? Node(*backT, "nextBtn") : nullptr)
    UIButtonEvent::Get(next)->AddClickEvent([self] {
      if (self) self->OnClickNext();
    });
}

void UIPopupFarmingTutorial::OnClickCloseBtn() {
  PlaySoundBtnClick();
  OnPopupCancel();
}

void UIPopupFarmingTutorial::OnClickNext() {
  PlaySoundBtnClick();
  if (scrolling) return;
  // With `kPages` at 3, two presses slide to -1 and -2 widths and the third closes. Pages count
  // even without a strip, so the popup can still be finished.
  ++curPage;
  if (curPage >= kPages) {
    OnPopupCancel();
    return;
  }
  if (!scrollTrans) return;
  scrolling = true;
  engine::Ref<UIPopupFarmingTutorial> self(this);
  engine::Tweens::DOLocalMoveX(scrollTrans->transform(), -scrollWidth * static_cast<float>(curPage), kSlideTime)
      .SetEase(engine::Ease::OutCubic)
      .SetTarget(scrollTrans.get())
      .OnComplete([self] {
        if (self) self->scrolling = false;
      });
}

CARDSTEAD_REGISTER(engine::Register<UIPopupFarmingTutorial>("UIPopupFarmingTutorial").Inherits<UIPopupBase>());

}  // namespace cardstead
