// The garden popup's counters, coin steps and curved flights.
#include <algorithm>
#include <cmath>

#include "app/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "farm/garden/ui_popup_farming.h"
#include "ui/ui_number_format.h"
#include "farm/garden/garden_basics.h"

namespace cardstead {

using garden_parts::Sound;

namespace {

// The base goes in before the rounding up, so the value shown is whole at each step: t 0.25,
// amount 10 and base 100 give 102.5, shown as 103.
int32_t CeilTimes(float t, float amount, int32_t base) {
  return static_cast<int32_t>(std::ceil(t * amount + static_cast<float>(base)));
}
constexpr float kCoinTick = 0.1f;

}  // namespace

// Counts from 0 to `target`. A duration of 0 or less adds 2 to t at once, so the loop ends in its
// first pass without waiting a frame. The exact target is written after the loop, and `then` runs
// even when the label is gone.
engine::Routine UIPopupFarming::CountUp(engine::Ref<engine::UILabel> label, int32_t target, float duration,
                                        engine::Ref<engine::Animation> ani, std::function<void()> then) {
  float t = 0;
  while (true) {
    t += duration > 0 ? engine::Time::deltaTime() / duration : 2.0f;
    if (t > 1.0f) break;
    if (label) label->SetText(FormatN0(CeilTimes(t, static_cast<float>(target), 0)));
    co_await engine::NextFrame();
  }
  if (label) label->SetText(FormatN0(target));
  if (ani) ani->Play();
  if (then) then();
}

// Shows the total running from `rewardCoin` to `rewardCoin` + `amount` over `duration`, with a coin
// tick every 0.1 s; the caller sets the total it ends on.
engine::Routine UIPopupFarming::CountTotal(float amount, float duration) {
  if (coinIconAni) coinIconAni->Play("progressPop");
  float t = 0, tick = 0;
  while (true) {
    const float dt = engine::Time::deltaTime();
    t += dt / duration;
    if (t > 1.0f) break;
    // `rewardCoin` is read anew each frame as the base, so callers must leave it unchanged until
    // this routine has ended.
    ShowTotal(CeilTimes(t, amount, rewardCoin));
    tick += dt;
    if (tick >= kCoinTick) {
      tick = 0;
      Sound(EFFECT::RESULT_COIN);
    }
    co_await engine::NextFrame();
  }
  if (coinIconAni) coinIconAni->Stop();
}

// The stored total changes only after the count has run. The pop needs a total above the crop's
// base coin, so an add that merely reaches the base plays none.
engine::Routine UIPopupFarming::AddCoins(int32_t amount, float duration, float delay, std::function<void()> then) {
  if (delay > 0) co_await engine::Seconds(delay);
  co_await CountTotal(static_cast<float>(amount), duration);
  rewardCoin += amount;
  ShowTotal(rewardCoin);
  if (coinAni) coinAni->Play("challenge_ResultPointPop");
  Sound(EFFECT::RESULT_STAR);
  if (rewardCoin > BaseCoinOf(cropsID)) PlayPop(0);
  if (then) then();
}

engine::Routine UIPopupFarming::MultiplyCoins(float factor, float duration, std::function<void()> then) {
  // Rounds up and counts only the difference: factor 1.5 on 101 coins gives 151.5, so the target
  // is 152 and the count covers 51.
  const auto target = static_cast<int32_t>(std::ceil(factor * static_cast<float>(rewardCoin)));
  if (coinValueAni) coinValueAni->Stop();
  co_await CountTotal(static_cast<float>(target - rewardCoin), duration);
  rewardCoin = target;
  ShowTotal(rewardCoin);
  Sound(EFFECT::RESULT_STAR);
  if (coinAni) coinAni->Play("farming_growvalue");
  if (rewardCoin > BaseCoinOf(cropsID)) {
    PlayPop(isShowAD ? 2 : 1);
    Sound(isShowAD ? EFFECT::FARMING_FINISH : EFFECT::FARMING_MAGIC);
  }
  if (then) then();
}

void UIPopupFarming::PlayPop(int index) {
  // The index is recorded before the checks, so `lastPop` changes even when there is no effect to
  // play for it.
  lastPop = index;
  if (index < 0 || static_cast<size_t>(index) >= popEffects.size() || !popEffects[static_cast<size_t>(index)]) return;
  engine::GameObject* fx = popEffects[static_cast<size_t>(index)].get();
  fx->SetActive(true);
  if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) {
    ps->Stop(true, true);
    ps->Play();
  }
  if (auto* ani = fx->GetComponent<engine::Animation>()) ani->Play();
}

// Two nested lerps pull the path towards `mid` without reaching it. With start 0, mid 1 and end 0,
// t 0.5 gives a = 0.5 and a result of 0.25.
engine::Vector3 UIPopupFarming::FlightPoint(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const engine::Vector3 a = engine::LerpUnclamped(start, mid, t);
  return engine::LerpUnclamped(a, end, t);
}

engine::Routine UIPopupFarming::Fly(engine::Ref<engine::GameObject> object, FlightSpec spec,
                                    std::function<void()> onArrive) {
  const float a = 0.1f * static_cast<float>(engine::Random::Range(0, 10));
  const float b = 0.1f * static_cast<float>(engine::Random::Range(10, 25));
  const engine::Vector3 mid{spec.start.x + (spec.side > 0 ? a : -a), spec.start.y + b,
                            0.3f * (spec.end.z - spec.start.z)};
  float t = 0, speed = spec.speed;
  ++flightsRunning;
  while (object && t < 1.0f) {
    engine::Transform& tr = object->transform();
    tr.SetPosition(FlightPoint(spec.start, mid, spec.end, t));
    const float s = spec.scaleFrom + (spec.scaleTo - spec.scaleFrom) * std::clamp(t, 0.0f, 1.0f);
    tr.SetLocalScale({s, s, s});
    t += engine::Time::smoothDeltaTime() * speed;
    // Speed grows by 1 per second, so a flight starting at 0.5 takes about 1 second and one
    // starting at 0.9 about 0.78.
    speed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Counted down before the check for a lost object, so the counter balances either way. A lost
  // object never gets its `onArrive`.
  --flightsRunning;
  if (!object) co_return;
  object->transform().SetPosition(spec.end);
  object->transform().SetLocalScale({spec.scaleTo, spec.scaleTo, spec.scaleTo});
  if (onArrive) onArrive();
}

}  // namespace cardstead
