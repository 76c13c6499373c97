/*
 * Binds a swiped tab page to its scroll view and passes the centred sub-page on to the owning
 * popup's dots. Init does the binding once; after that each centring updates currentPage and calls
 * CheckDots.
 */
#include "ui/ui_tab_control_base.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"

namespace cardstead {

void UITabControlBase::Start() {
  Init();
  OnStart();
}

void UITabControlBase::Init() {
  // transform_ doubles as the done mark, so Start's repeat call leaves currentPage and the
  // callback alone.
  if (transform_) return;
  transform_ = &transform();
  if (engine::Transform* view = transform_->Find("ui_scrollview")) {
    scrollView_ = view->gameObject()->GetComponent<engine::UIScrollView>();
    // The snap component sits on the object that holds the sub-pages, inside the scroll view.
    centerOnChild_ = view->gameObject()->GetComponentInChildren<engine::UICenterOnChild>(true);
  }
  currentPage = 0;
  // OnInit comes after the lookups so that overrides can use them; an onCenter set there on the
  // same component is replaced below.
  OnInit();
  if (centerOnChild_) {
    centerOnChild_->onCenter = [self = engine::Ref<UITabControlBase>(this)](engine::GameObject* centred) {
      if (!self || !centred) return;
      const std::string& name = centred->name();
      if (name == "0") self->currentPage = 0;
      else if (name == "1") self->currentPage = 1;
      else if (name == "2") self->currentPage = 2;
      self->CheckDots();
    };
  }
  isInit = true;
}

void UITabControlBase::CheckDots() {
  if (auto* owner = dynamic_cast<UITabPageOwner*>(PopupParent.get())) owner->CheckDots(currentPage);
}

CARDSTEAD_REGISTER(engine::Register<UITabControlBase>("UITabControlBase"));

}  // namespace cardstead
