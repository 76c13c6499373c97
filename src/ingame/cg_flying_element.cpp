/*
 * Flies a star or coin from the table to the screen's centre, pauses, then curves it to its
 * counter; also supplies the panel lookup, size blend, bent path and star burst that other flights
 * share. Both Flying overloads go through Begin and then run MoveProc, which owns the motion until
 * it clears _isMove and calls the callback. The element is not returned to a pool here, so whoever
 * started the flight must do that, while the burst object returns itself once its particles stop.
 */
#include "ingame/cg_flying_element.h"

#include <algorithm>
#include <cmath>

#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_panel.h"
#include "ingame/ui_game_control.h"
#include "engine/core/math.h"

namespace cardstead {

using engine::Mathf::Clamp01;

namespace {

// Blends start towards mid, then that point towards end. Since end is not itself blended from mid,
// mid pulls less than in a quadratic Bezier: for x values 0, 100 and 200, t = 0.5 gives a = 50 and
// a result of 125. At t = 0 and t = 1 the curve meets start and end.
engine::Vector3 OnCurve(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end, float t) {
  const engine::Vector3 a = start + (mid - start) * t;
  return a + (end - a) * t;
}

}  // namespace

Dimension LerpDimension(Dimension from, Dimension to, float t) {
  auto lerp = [t](int32_t a, int32_t b) {
    // Truncation goes towards zero: 100 to 30 at t = 0.25 is 82.5 and becomes 82. t is not clamped
    // here, so callers pass 0 to 1.
    return static_cast<int32_t>(std::trunc(static_cast<float>(a) + static_cast<float>(b - a) * t));
  };
  return {lerp(from.x, to.x), lerp(from.y, to.y)};
}

// On equal depth the panel later in the list wins. The result is null when there are no panels,
// and callers then leave the parent alone.
engine::Transform* TopPanelTransform() {
  const auto& panels = engine::UIPanel::list();
  engine::UIPanel* top = nullptr;
  for (engine::UIPanel* p : panels)
    if (!top || p->depth >= top->depth) top = p;
  return top ? &top->transform() : nullptr;
}

// The bend is offset from start, not from the midpoint. A draw of 5 for k shifts it 0.5 * 568 =
// 284 in x, and a draw of -12 for m shifts it -681.6 in y.
BentLeg BentLeg::Between(engine::Vector3 start, engine::Vector3 end) {
  const float k = static_cast<float>(engine::Random::Range(-5, 15)) / 10.0f;
  const float m = static_cast<float>(engine::Random::Range(-15, -10)) / 10.0f;
  return {start, {start.x + k * kFlyUnit, start.y + m * kFlyUnit, (end.z - start.z) * 0.3f}, end};
}

void PlayStarBurst(engine::Vector3 at) {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CGGameManager* manager = CGGameManager::Instance();
  UIGameControl* hud = manager ? manager->_uiGameControl.As<UIGameControl>().get() : nullptr;
  // The burst is decoration: without a pool or an in-game screen it is skipped and the flight goes
  // on.
  if (!pools || !hud) return;
  if (auto* fx = pools->GetObject<CGFlyingStarFx>(&hud->transform())) fx->Play(at);
}

void CGFlyingElement::Awake() {
  _transform = &transform();
  if (engine::Transform* t = transform().Find("element")) {
    _starSpr = t->gameObject()->GetComponent<engine::UISprite>();
    _starAni = t->gameObject()->GetComponent<engine::Animation>();
  }
}

// Sets _isMove before the coroutine starts; MoveProc clears it on arrival and StopFlying when cut
// short.
void CGFlyingElement::Begin(const std::string& sprName) {
  if (engine::Transform* top = TopPanelTransform(); top && top != transform().parent()) transform().SetParent(top, true);
  if (engine::UISprite* s = _starSpr.get()) s->SetSprite(sprName);
  _isMove = true;
}

void CGFlyingElement::Flying(const std::string& sprName, engine::Vector3 start, engine::Vector3 end, float delay,
                             Callback onComplete, EFFECT sfx) {
  _delay = delay;
  Begin(sprName);
  moveProc_ = StartRoutine(MoveProc(start, end, {}, std::move(onComplete), sfx));
}

void CGFlyingElement::StopFlying() {
  if (moveProc_.running()) StopRoutine(moveProc_);
  _isMove = false;
}

void CGFlyingElement::Flying(const std::string& sprName, engine::Vector3 start, engine::Transform* endTr,
                             Callback onComplete) {
  Begin(sprName);
  // The target is held as a reference rather than a raw pointer, so MoveProc can notice when it is
  // gone. A null endTr makes a plain flight to the origin.
  engine::Ref<engine::GameObject> follow(endTr ? endTr->gameObject() : nullptr);
  moveProc_ = StartRoutine(MoveProc(start, endTr ? endTr->position() : engine::Vector3{}, follow, std::move(onComplete),
                                    EFFECT::COW_MOO));
}

void CGFlyingElement::SetSize(Dimension from, Dimension to, float t) {
  const Dimension d = LerpDimension(from, to, t);
  if (engine::UISprite* s = _starSpr.get()) s->SetDimensions(d.x, d.y);
}

engine::Routine CGFlyingElement::MoveProc(engine::Vector3 start, engine::Vector3 end,
                                          engine::Ref<engine::GameObject> follow, Callback onComplete, EFFECT sfx) {
  // Decided once at the start, so losing the target later changes neither the pause nor the choice
  // to skip the burst.
  const bool following = static_cast<bool>(follow);
  const engine::Vector3 centre{0, 0, 0};
  transform().SetPosition(start);
  // Despite the names, the element begins and ends the flight at _endDimension, 30x30 by default,
  // and reaches _startDimension, 100x100, at the centre.
  SetSize(_endDimension, _endDimension, 0);
  if (_delay > 0) {
    if (engine::UISprite* s = _starSpr.get()) s->SetEnabled(false);
    float waited = 0;
    while (waited < _delay) {
      co_await engine::NextFrame();
      waited += engine::Time::deltaTime();
    }
    if (engine::UISprite* s = _starSpr.get()) s->SetEnabled(true);
  }
  float p = 0;
  do {
    // A rate of 5 per second brings the element to the centre in about 0.2 s.
    p += engine::Time::smoothDeltaTime() * 5;
    const float t = Clamp01(p);
    transform().SetPosition(start + (centre - start) * t);
    SetSize(_endDimension, _startDimension, t);
    co_await engine::NextFrame();
  } while (p < 1);
  SetSize(_startDimension, _startDimension, 0);
  transform().SetPosition(centre);
  // COW_MOO serves as the "no sound" value; the overloads without a sound argument pass it.
  if (sfx != EFFECT::COW_MOO)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sfx, AUDIO_MIXER_CHILD::Effect, 1.0f);
  if (engine::Animation* a = _starAni.get()) a->Play();
  if (!following) PlayStarBurst(transform().position());
  const float pause = following ? kFollowPause : kCentrePause;
  for (float waited = engine::Time::deltaTime(); waited < pause; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();
  // With kFlyUnit at 568 this bend lies at x = -227.2, y = 454.4.
  const engine::Vector3 mid{-0.4f * kFlyUnit, 0.8f * kFlyUnit, 1};
  p = 0;
  float rate = 0.6f;
  do {
    p += engine::Time::smoothDeltaTime() * rate;
    // The rate climbs from 0.6 by 4.5 per second, so the element leaves slowly and arrives fast,
    // after about 0.55 s.
    rate += engine::Time::deltaTime() * 4.5f;
    // Read again each frame to follow a moving counter; if the target vanishes, the last known
    // position stays the goal.
    if (engine::GameObject* target = follow.get()) end = target->transform().position();
    const float t = Clamp01(p);
    transform().SetPosition(OnCurve(centre, mid, end, t));
    SetSize(_startDimension, _endDimension, t);
    co_await engine::NextFrame();
  } while (p < 1);
  SetSize(_endDimension, _endDimension, 0);
  _isMove = false;
  // Nothing touches the element after this call, so the callback may hand it back to a pool.
  if (onComplete) onComplete(this);
}

void CGFlyingStarFx::Awake() {
  _transform = &transform();
  if (engine::Transform* t = transform().Find("fx")) _fx = t->gameObject()->GetComponent<engine::ParticleSystem>();
}

void CGFlyingStarFx::Play(engine::Vector3 position) {
  transform().SetPosition(position);
  StartRoutine(PlayFx());
}

engine::Routine CGFlyingStarFx::PlayFx() {
  if (engine::ParticleSystem* fx = _fx.get()) fx->Play();
  // The system is fetched anew each pass because it may go away during a frame; if it is missing,
  // the object goes back to the pool at once.
  while (true) {
    engine::ParticleSystem* fx = _fx.get();
    if (!fx || !fx->isPlaying()) break;
    co_await engine::NextFrame();
  }
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject("CGFlyingStarFx", gameObject());
}

CARDSTEAD_REGISTER(engine::Register<CGFlyingElement>("CGFlyingElement"));
CARDSTEAD_REGISTER(engine::Register<CGFlyingStarFx>("CGFlyingStarFx"));

}  // namespace cardstead
