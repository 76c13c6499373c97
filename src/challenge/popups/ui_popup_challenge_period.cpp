#include "challenge/popups/ui_popup_challenge_period.h"

#include "app/app_manager.h"
#include "challenge/screen/challenge_screen_text.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

template <class P>
void Bind(engine::Transform& root, const char* path, P* popup) {
  engine::GameObject* go = Node(root, path);
  if (!go) return;
  engine::Ref<P> self(popup);
  UIButtonEvent::Get(go)->AddClickEvent([self] {
    if (self) self->OnClickBtn();
  });
}

}  // namespace

void UIPopupChallengeTimeOver::OnAwake() {
  Bind(transform(), "Close", this);
  Bind(transform(), "Btn", this);
  timeLabel = Child<engine::UILabel>(transform(), "Time/Time");
  StartRoutine(Countdown());
}

engine::Routine UIPopupChallengeTimeOver::Countdown() {
  const std::string hour = FoundationTables::GameText().TextOrKey("hour"), min = FoundationTables::GameText().TextOrKey("min");
  AppManager* app = AppManager::Instance();
  const int64_t target = app ? app->UserChallenge().isExistRewardFxTime : 0;
  while (true) {
    const int64_t left = target - AppManager::NowUTCtoKorea();
    if (timeLabel) timeLabel->SetText(challenge_text::TimeOverCountdown(left, hour, min));
    if (left < 0) co_return;
    co_await engine::Seconds(1);
  }
}

void UIPopupChallengeTimeOver::OnClickBtn() {
  PlaySoundBtnClick();
  OnPopupOk();
}

bool UIPopupChallengeTimeOver::OnKeyBack() {
  OnPopupOk();
  return true;
}

void UIPopupChallengeNewWeek::OnAwake() { Bind(transform(), "Btn", this); }

void UIPopupChallengeNewWeek::OnClickBtn() {
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeTimeOver>("UIPopupChallengeTimeOver").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeNewWeek>("UIPopupChallengeNewWeek").Inherits<UIPopupBase>());

}  // namespace cardstead
