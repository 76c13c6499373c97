#include "challenge/popups/ui_popup_challenge_fail.h"

#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIPopupChallengeFail::OnAwake() {
  engine::Transform& root = transform();
  retryBtn = Node(root, "Button/RetryBtn/btn_Ok");
  exitBtn = Node(root, "Button/ExitBtn/btn_Ok");
  title = Node(root, "Title/TitleObject");
  retryLabel = Node(root, "Retry/RetryLabel");
  engine::Ref<UIPopupChallengeFail> self(this);
  if (retryBtn) UIButtonEvent::Get(retryBtn.get())->AddClickEvent([self] {
      if (self) self->OnClickRetry();
    });
  if (exitBtn) UIButtonEvent::Get(exitBtn.get())->AddClickEvent([self] {
      if (self) self->OnClickExit();
    });
  StartRoutine(ResultSequence());
}

bool UIPopupChallengeFail::Playing(engine::GameObject* go) {
  auto* ani = go ? go->GetComponent<engine::Animation>() : nullptr;
  return ani && ani->isPlaying();
}

engine::Routine UIPopupChallengeFail::TitleRoutine() {
  if (!title) co_return;
  title->SetActive(true);
  auto* ani = title->GetComponent<engine::Animation>();
  if (!ani || !ani->Play("challenge_result_title_fail")) co_return;
  while (title && ani->isPlaying()) co_await engine::NextFrame();
  if (title) ani->Play("challenge_result_title_fail_idle");
}

engine::Routine UIPopupChallengeFail::ResultSequence() {
  for (engine::GameObject* go : {title.get(), retryLabel.get(), retryBtn.get(), exitBtn.get()})
    if (go) go->SetActive(false);
  co_await engine::Seconds(kStep);
  StartRoutine(TitleRoutine());
  co_await engine::Seconds(1);
  if (retryLabel) retryLabel->SetActive(true);
  co_await engine::Seconds(kStep);
  // Each button appears; a background tap cuts its wait short.
  // A named array: a braced list's temporary does not live across the waits in the loop.
  engine::GameObject* const buttons[2] = {retryBtn.get(), exitBtn.get()};
  for (engine::GameObject* btn : buttons) {
    if (!btn) continue;
    btn->SetActive(true);
    if (auto* ani = btn->GetComponent<engine::Animation>()) ani->Play();
    // The button is the popup's own child and the routine ends with the popup, so a plain pointer
    // serves; a tracked reference in the routine's frame must not die while the popup deactivates.
    co_await engine::Until([this, btn] { return _bgClick || !Playing(btn); });
    for (float t = 0; t < kStep && !_bgClick; t += engine::Time::deltaTime()) co_await engine::NextFrame();
  }
  if (_bgClick) {
    co_await engine::Seconds(1.5f);
  } else {
    _bgClick = true;
  }
  isCanClose = true;
}

void UIPopupChallengeFail::OnClick() {
  if (!_bgClick) {
    _bgClick = true;
    return;
  }
  if (isCanClose) OnMessageParam(UIPopupMsg::Ok, 0, {});
}

void UIPopupChallengeFail::OnClickRetry() {
  if (!isCanClose || !CGGameManager::Existing()) return;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Ok, 1, {});
}

void UIPopupChallengeFail::OnClickExit() {
  isCanClose = true;
  PlaySoundBtnClick();
  OnMessageParam(UIPopupMsg::Ok, 0, {});
}

bool UIPopupChallengeFail::OnKeyBack() {
  if (isCanClose) OnMessageParam(UIPopupMsg::Ok, 0, {});
  return true;
}

void UIPopupChallengeFail::GoToForceLobby() { OnMessageParam(UIPopupMsg::Ok, 0, {}); }

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeFail>("UIPopupChallengeFail").Inherits<UIPopupBase>());

}  // namespace cardstead
