/*
 * Pushes a message popup when the component starts, fills in its texts and waits for the answer
 * through the popup's callback.
 */
#include "ui/ui_message_box_opener.h"

#include "engine/core/registry.h"
#include "foundation/data_manager.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {
std::string TextOf(const std::string& key) {
  if (key.empty()) return {};
  return DataManager::exportTextDic().GetGameText(key).value_or(std::string());
}
}  // namespace

void UIMessageBoxOpener::Start() {
  UIPopupBase* box = UIPopupBase::Push(layout);
  if (!box) return;
  box->SetPopupTitle(TextOf(titleKey));
  box->SetPopupText(TextOf(textKey));
  engine::Ref<UIMessageBoxOpener> self(this);
  // The popup can outlive this component, so the Ref is tested before the answer is passed on.
  box->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (self) self->OnAnswer(closed);
  };
}

void UIMessageBoxOpener::OnAnswer(UIPopupBase* box) {
  // Indexed by the numeric value of the message, so the order has to match UIPopupMsg.
  static const char* const names[] = {"Ok", "Cancel", "Custom"};
  if (resultLabel) resultLabel->SetText(names[static_cast<int>(box->popupParam.msg)]);
}

CARDSTEAD_REGISTER(engine::Register<UIMessageBoxOpener>("UIMessageBoxOpener")
                       .Field("layout", &UIMessageBoxOpener::layout)
                       .Field("titleKey", &UIMessageBoxOpener::titleKey)
                       .Field("textKey", &UIMessageBoxOpener::textKey)
                       .Field("resultLabel", &UIMessageBoxOpener::resultLabel));

}  // namespace cardstead
