/*
 * Pushes a popup, fills it and turns its closing message into one callback; a box that cannot open
 * answers false at once, before the call returns.
 */
#include "ui/ui_message_box.h"

#include "engine/core/log.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

// Opens the box with `text` and hands its answer (true for OK) to `onAnswer` once it has closed.
void OpenMessageBox(UIPopupPrefab layout, const std::string& text, bool backKeyCloses,
                    std::function<void(bool ok)> onAnswer) {
  UIPopupBase* box = UIPopupBase::Push(layout);
  if (!box) {
    engine::Log::Warning("message box could not open: " + text);
    if (onAnswer) onAnswer(false);
    return;
  }
  box->SetPopupTitle("");
  box->SetPopupText(text);
  box->SetIsKeyBackUsed(backKeyCloses);
  box->onPopupMessage = [onAnswer](UIPopupBase* closed) {
    // The answer is copied out first, since the box may be gone once popped.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (onAnswer) onAnswer(ok);
  };
}

}  // namespace

void UIMessageBox::AskOkCancel(const std::string& text, std::function<void(bool ok)> onAnswer) {
  OpenMessageBox(UIPopupPrefab::OkCancel, text, false, std::move(onAnswer));
}

void UIMessageBox::ShowOk(const std::string& text, std::function<void()> onClosed) {
  // Drops the flag, so onClosed also runs when no box could open.
  OpenMessageBox(UIPopupPrefab::Ok, text, true, [onClosed = std::move(onClosed)](bool) {
    if (onClosed) onClosed();
  });
}

}  // namespace cardstead
