/*
 * Sets up a collection tab once, slides it sideways, and passes touch and season questions to the
 * book, answering false and -1 without one.
 */
#include "farm/collection/ui_collection_base.h"

#include "farm/collection/ui_popup_collection.h"

namespace cardstead {

void UICollectionBase::Init() {
  if (tabTransform) return;
  tabTransform = &transform();
  OnInit();
}

void UICollectionBase::SetVisibleMove(bool visible, float x, std::function<void(UICollectionBase&)> onComplete) {
  gameObject()->SetActive(true);
  // The previous slide is stopped first, so two tweens do not drive the same x.
  moveTween.Kill(false);
  engine::Ref<UICollectionBase> self(this);
  moveTween = engine::Tweens::DOLocalMoveX(transform(), x, UIPopupCollection::kTabSlide).OnComplete([self, visible, onComplete] {
    if (!self) return;
    self->SetVisible(visible);
    if (onComplete) onComplete(*self.get());
  });
}

bool UICollectionBase::IsCanTouch() const { return PopupParent && PopupParent->IsCanTouch(); }

int UICollectionBase::CurrentSeasonEvent() const { return PopupParent ? PopupParent->CurrentSeasonEvent : -1; }

}  // namespace cardstead
