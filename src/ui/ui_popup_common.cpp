/*
 * Finds the two buttons by child name, then shows, hides and relabels them for the requested type.
 * OnAwake has to run before SetButtonType, which skips whatever was not found.
 */
#include "ui/ui_popup_common.h"

#include "engine/core/registry.h"

namespace cardstead {

void UIPopupCommon::OnAwake() {
  auto* no = transform().Find("btn_cancel");
  auto* ok = transform().Find("btn_ok");
  trans_no = no ? no->gameObject() : nullptr;
  trans_ok = ok ? ok->gameObject() : nullptr;
  locale_no_ = no ? no->gameObject()->GetComponentInChildren<UILocaleText>(true) : nullptr;
  locale_ok_ = ok ? ok->gameObject()->GetComponentInChildren<UILocaleText>(true) : nullptr;
}

void UIPopupCommon::SetButtonType(UIPopupPrefab type) {
  switch (type) {
    case UIPopupPrefab::OkCancel:
      if (trans_no) trans_no->SetActive(true);
      if (trans_ok) trans_ok->SetActive(true);
      if (locale_no_) locale_no_->SetFindKey("btn_no");
      if (locale_ok_) locale_ok_->SetFindKey("btn_yes");
      break;
    case UIPopupPrefab::Ok:
      if (trans_no) trans_no->SetActive(false);
      if (trans_ok) {
        trans_ok->SetActive(true);
        engine::Transform& t = trans_ok->transform();
        // With the cancel button hidden, the remaining one is centred and keeps its height.
        t.SetLocalPosition({0, t.localPosition().y, 0});
      }
      if (locale_ok_) locale_ok_->SetFindKey("btn_confirm");
      break;
    case UIPopupPrefab::None: {
      if (trans_no) trans_no->SetActive(false);
      if (trans_ok) trans_ok->SetActive(false);
      // With both buttons hidden, the back key and a click on the background each lead to
      // OnPopupCancel, so the popup can still be answered.
      isKeyBackUsed = true;
      engine::Ref<UIPopupCommon> self(this);
      SetOnClickBackground([self] {
        if (self) self->OnPopupCancel();
      });
      break;
    }
  }
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCommon>("UIPopupCommon").Inherits<UIPopupBase>());

}  // namespace cardstead
