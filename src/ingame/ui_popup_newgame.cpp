/*
 * Turns button presses in two small choice popups into messages for whoever opened them. Each
 * OnAwake walks a table that pairs a child path with an answer and gives every button found a
 * click handler that sends its answer as Custom. The pause popup also keeps the choice in
 * pauseKind, and its back key takes the same route as a button.
 */
#include "ingame/ui_popup_newgame.h"

#include <utility>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupNewgame::OnAwake() {
  engine::Ref<UIPopupNewgame> self(this);
  const std::pair<const char*, int> buttons[] = {{"BtnObjs/NewGame", 1}, {"BtnObjs/Retry", 2}, {"BtnObjs/Quit", 3}};
  // A path that is not found is skipped, so a layout without one of the buttons still works with
  // the rest.
  for (const auto& button : buttons)
    if (engine::Transform* b = transform().Find(button.first))
      UIButtonEvent::Get(b->gameObject())->onClick = [self, param = button.second] {
        if (self && self->IsCanTouch()) self->OnMessageParam(UIPopupMsg::Custom, param, {});
      };
  SetOnClickBackground([self] {
    if (self) self->OnMessageParam(UIPopupMsg::Cancel, 0, {});
  });
}

void UIPopupPause::OnAwake() {
  engine::Ref<UIPopupPause> self(this);
  const std::pair<const char*, PAUSE_KIND> buttons[] = {{"Back/RESUME", PAUSE_KIND::RESUME},
                                                        {"Back/RETRY", PAUSE_KIND::RETRY},
                                                        {"Back/NEWGAME", PAUSE_KIND::NEWGAME},
                                                        {"Back/EXIT", PAUSE_KIND::EXIT}};
  for (const auto& button : buttons)
    if (engine::Transform* b = transform().Find(button.first))
      UIButtonEvent::Get(b->gameObject())->onClick = [self, kind = button.second] {
        if (self && self->IsCanTouch()) self->OnClick(kind);
      };
}

void UIPopupPause::OnClick(PAUSE_KIND kind) {
  // Stored before the message is sent, so a receiver that reads pauseKind already sees the new
  // choice.
  pauseKind = kind;
  OnMessageParam(UIPopupMsg::Custom, static_cast<int>(kind), {});
}

bool UIPopupPause::OnKeyBack() {
  // Going through OnClick keeps pauseKind and the message's param in agreement, just as for the
  // RESUME button.
  OnClick(PAUSE_KIND::RESUME);
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupNewgame>("UIPopupNewgame").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupPause>("UIPopupPause").Inherits<UIPopupBase>());

}  // namespace cardstead
