/*
 * Keeps the notice up for kHoldSeconds of real time, then closes it with an Ok answer, without any
 * tap.
 */
#include "app/popup/ui_popup_noads.h"

#include "engine/core/registry.h"

namespace cardstead {

void UIPopupNoads::OnStart() { StartRoutine(HoldAndClose()); }

engine::Routine UIPopupNoads::HoldAndClose() {
  co_await engine::RealSeconds(kHoldSeconds);
  popupParam.msg = UIPopupMsg::Ok;
  PopupClose();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupNoads>("UIPopupNoads"));

}  // namespace cardstead
