#pragma once
#include "ui/ui_locale_text.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The message box: a title, a body and no, one or two buttons ("btn_ok", "btn_cancel").
class UIPopupCommon : public UIPopupBase {
 public:
  engine::Ref<engine::GameObject> trans_no;
  engine::Ref<engine::GameObject> trans_ok;

  UILocaleText* locale_no() const { return locale_no_.get(); }
  UILocaleText* locale_ok() const { return locale_ok_.get(); }

  void OnAwake() override;
  void SetButtonType(UIPopupPrefab type) override;

 private:
  engine::Ref<UILocaleText> locale_no_;
  engine::Ref<UILocaleText> locale_ok_;
};

}  // namespace cardstead
