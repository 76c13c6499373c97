/*
 * Binds one close handler to both buttons and the background; it holds a Ref, so a late tap on a
 * destroyed popup does nothing.
 */
#include "rewards/ui_popup_reward_help.h"

#include "engine/core/registry.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupRewardHelp::OnAwake() {
  engine::Ref<UIPopupRewardHelp> self(this);
  auto close = [self] {
    if (self) self->OnClickClose();
  };
  // A path without a node is skipped, so either button may be absent.
  for (const char* path : {"Back/close", "Back/ok"})
    if (engine::GameObject* button = Node(transform(), path)) UIButtonEvent::Get(button)->onClick = close;
  SetOnClickBackground(close);
}

void UIPopupRewardHelp::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupRewardHelp>("UIPopupRewardHelp").Inherits<UIPopupBase>());

}  // namespace cardstead
