#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_scroll_view.h"

namespace cardstead {

class UIPopupCollection;

// A tab of the collection book.
class UICollectionBase : public engine::Component {
 public:
  // Runs OnInit the first time only.
  void Init();
  virtual void OnInit() {}
  virtual void SetVisible(bool visible) { gameObject()->SetActive(visible); }
  virtual void SetPosition() {}
  // Shows the tab, slides its local x to `x` over 0.25 s, then leaves it visible or not.
  void SetVisibleMove(bool visible, float x, std::function<void(UICollectionBase&)> onComplete);

  bool IsCanTouch() const;
  int CurrentSeasonEvent() const;

  engine::Transform* tabTransform = nullptr;
  engine::Ref<UIPopupCollection> PopupParent;
  engine::Ref<engine::UIScrollView> ui_scrollview;
  engine::Tween moveTween;
};

}  // namespace cardstead
