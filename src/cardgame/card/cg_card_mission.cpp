/*
 * Runs the mission mark on a card: it starts a looping animation after a random delay whenever it
 * is enabled and stops the pending start when disabled. Depth changes move its widgets together.
 */
#include "cardgame/card/cg_card_mission.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace cardstead {

void CGCardMission::Init() {
  // Runs on every enable, so the flag keeps widgets from being added twice.
  if (initDone_) return;
  initDone_ = true;
  if (engine::Transform* root = transform().Find("root")) _animation = root->gameObject()->GetComponent<engine::Animation>();
  // Found once, while the mark may still be parked in its hidden pool.
  for (engine::UIWidget* w : gameObject()->GetComponentsInChildren<engine::UIWidget>(true))
    if (w->gameObject()->activeSelf()) arrWidget.emplace_back(w);
}

void CGCardMission::SetOrderDepth(int depth) {
  if (arrWidget.empty()) return;
  // Swaps the old base for the new one and keeps each widget's offset: a widget at 13 over base 10
  // goes to 23 for base 20.
  for (const auto& w : arrWidget)
    if (engine::UIWidget* widget = w.get()) widget->depth = depth + widget->depth - orderDepth;
  orderDepth = depth;
}

void CGCardMission::SetVisible(bool is_visible) {
  gameObject()->SetActive(is_visible);
  if (engine::Animation* ani = _animation.get()) ani->SetEnabled(is_visible);
}

void CGCardMission::OnEnable() {
  Init();
  // Marks on neighbouring cards start their loops out of step.
  playRoutine = StartRoutine(PlayAniamtion(static_cast<float>(engine::Random::Range(0, 10)) / 10.0f));
}

void CGCardMission::OnDisable() { StopRoutine(playRoutine); }

engine::Routine CGCardMission::PlayAniamtion(float delay) {
  engine::Animation* ani = _animation.get();
  if (!ani) co_return;
  ani->Stop();
  // Counts down frame by frame from a delay of under a second.
  while (delay > 0) {
    co_await engine::NextFrame();
    delay -= engine::Time::deltaTime();
  }
  // Looked up again because the animation may have gone during the wait.
  if (engine::Animation* still = _animation.get()) still->Play();
}

CARDSTEAD_REGISTER(engine::Register<CGCardMission>("CGCardMission"));

}  // namespace cardstead
