#include "rewards/ui_popup_help_lucky_bonus.h"

#include "engine/core/registry.h"
#include "ingame/tour_waits.h"
#include "ui/child_find.h"

namespace cardstead {

void UIPopupHelpLuckyBonus::OnAwake() {
  finger_ = Node(transform(), "Finger");
  if (finger_) finger_->SetActive(false);
  SetIsKeyBackUsed(false);
}

engine::GameObject* UIPopupHelpLuckyBonus::ShowFinger(engine::GameObject* target) {
  if (!finger_) return nullptr;
  finger_->SetActive(true);
  if (target) finger_->transform().SetPosition(target->transform().position());
  return finger_.get();
}

void UIPopupHelpLuckyBonus::StartEntry(engine::GameObject* icon) {
  if (entryStarted_) return;
  entryStarted_ = true;
  StartRoutine(EntryRoutine(engine::Ref<engine::GameObject>(icon)));
}

// An opener that lifts nothing (the shop's bonus help) still gets an overlay that a tap closes.
void UIPopupHelpLuckyBonus::OnOpenComplete() {
  if (!entryStarted_) StartEntry(nullptr);
}

engine::Routine UIPopupHelpLuckyBonus::EntryRoutine(engine::Ref<engine::GameObject> icon) {
  entryStarted_ = true;
  engine::Ref<engine::GameObject> sign = sign_ ? sign_ : icon;
  // Without a sign or an icon a tap anywhere on the overlay closes it.
  if (!sign) sign = engine::Ref<engine::GameObject>(Node(transform(), "Back"));
  FocusByChangeParent focus(icon.get(), &transform());
  if (icon) focus.Apply();
  {
    WaitClick tap(sign.get());
    co_await tap.Wait();
  }
  if (icon) focus.Revert();
  focus.Dispose();
  while (IsPopupTweening()) co_await engine::NextFrame();
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupHelpLuckyBonus>("UIPopupHelpLuckyBonus").Inherits<UIPopupBase>());

}  // namespace cardstead
