/*
 * Moves a found item along a bent curve to a first point, pops it, then takes it straight to
 * _descPos, blending its size on both legs. The two concrete flights store sizes, target and
 * callback, then call Launch, which starts the shared Fly coroutine. Fly reads those fields as it
 * runs, so they must be set first. At the end it clears _isMove, calls the callback and, if asked,
 * returns the object to the pool named by PoolName().
 */
#include "ingame/c_flying_two_leg.h"

#include <algorithm>

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_sprite.h"
#include "ingame/cg_flying_element.h"

namespace cardstead {

void CFlyingTwoLeg::Awake() {
  _transform = &transform();
  if (engine::Transform* t = transform().Find("icon")) {
    _sprite = t->gameObject()->GetComponent<engine::UIWidget>();
    _ani = t->gameObject()->GetComponent<engine::Animation>();
  }
}

void CFlyingTwoLeg::Size(Dimension from, Dimension to, float t) {
  const Dimension d = LerpDimension(from, to, t);
  if (engine::UIWidget* w = _sprite.get()) w->SetDimensions(d.x, d.y);
}

void CFlyingTwoLeg::Launch(engine::Vector3 from, engine::Vector3 firstEnd, bool placeAfterDelay) {
  if (engine::Transform* top = TopPanelTransform(); top && top != transform().parent()) transform().SetParent(top, true);
  _speed = kStartSpeed;
  flyingRoutine = StartRoutine(Fly(from, firstEnd, placeAfterDelay));
}

engine::Routine CFlyingTwoLeg::Fly(engine::Vector3 from, engine::Vector3 firstEnd, bool placeAfterDelay) {
  _isMove = true;
  if (_delay > 0) {
    if (engine::UIWidget* w = _sprite.get()) w->SetEnabled(false);
    // With a delay of 0.25 s and frames of 0.1 s this waits three frames: 0, 0.1 and 0.2 are below
    // the delay, 0.3 is not.
    for (float waited = 0; waited < _delay; waited += engine::Time::deltaTime()) co_await engine::NextFrame();
    if (engine::UIWidget* w = _sprite.get()) w->SetEnabled(true);
  }
  // The lucky bag is placed here; the box was placed before Launch, so its start is read from
  // wherever it stands once the delay is over.
  if (placeAfterDelay) transform().SetPosition(from);
  const engine::Vector3 start = placeAfterDelay ? from : transform().position();
  const BentLeg leg = BentLeg::Between(start, firstEnd);
  float p = 0, rate = _speed;
  // The clamp makes an overshoot such as p = 1.04 end on firstEnd at size _mid. The rate gains 1
  // per second from 1.5, so this leg takes about 0.56 s and the second leg carries on from about
  // 2.06.
  do {
    p += engine::Time::smoothDeltaTime() * rate;
    rate += engine::Time::deltaTime();
    const float t = std::clamp(p, 0.0f, 1.0f);
    transform().SetPosition(leg.At(t));
    Size(_start, _mid, t);
    co_await engine::NextFrame();
  } while (p < 1);
  if (engine::Animation* a = _ani.get()) a->Play();
  PlayStarBurst(transform().position());
  for (float waited = engine::Time::deltaTime(); waited < kPopPause; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();
  // The lucky bag's firstEnd equals _descPos, so this leg leaves it in place and just grows it
  // from 120x146 to 140x170.
  const engine::Vector3 second = transform().position();
  p = 0;
  while (p < 1) {
    p += engine::Time::smoothDeltaTime() * rate;
    rate += engine::Time::deltaTime();
    const float t = std::clamp(p, 0.0f, 1.0f);
    transform().SetPosition(second + (_descPos - second) * t);
    Size(_mid, _end, t);
    co_await engine::NextFrame();
  }
  _isMove = false;
  // The callback runs before the pool return, so the object it receives has not been handed back
  // yet.
  if (_onComplete) _onComplete(this);
  if (_isSelfDestroy)
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(PoolName(), gameObject());
}

void CFlyingBoxObj::InitBox() {
  _start = {50, 38};
  _end = {90, 66};
  _mid = {120, 88};
}

void CFlyingBoxObj::Flying(engine::Vector3 startPos, engine::Vector3 descPos, float delay, Callback onComplete,
                           bool isSelfDestroy) {
  _onComplete = std::move(onComplete);
  _isSelfDestroy = isSelfDestroy;
  InitBox();
  transform().SetPosition(startPos);
  if (auto* s = dynamic_cast<engine::UISprite*>(_sprite.get())) s->SetSprite("box");
  if (engine::UIWidget* w = _sprite.get()) w->SetDimensions(_start.x, _start.y);
  _delay = delay;
  _descPos = descPos;
  Launch(startPos, {0, 0, 0}, false);
}

void CFlyingSpriteObj::InitLuckyBag() {
  _start = {50, 56};
  _mid = {120, 146};
  _end = {140, 170};
}

void CFlyingSpriteObj::Flying(engine::Vector3 start_pos, engine::Vector3 desc_pos, Callback onComplete,
                              bool isSelfDestroy) {
  _onComplete = std::move(onComplete);
  _isSelfDestroy = isSelfDestroy;
  InitLuckyBag();
  _descPos = desc_pos;
  Launch(start_pos, desc_pos, true);
}

// The object is not returned to its pool here either; that is left to the caller.
void CFlyingTwoLeg::StopFlying() {
  if (flyingRoutine.running()) StopRoutine(flyingRoutine);
  _isMove = false;
}

CARDSTEAD_REGISTER(engine::Register<CFlyingBoxObj>("CFlyingBoxObj"));
CARDSTEAD_REGISTER(engine::Register<CFlyingSpriteObj>("CFlyingSpriteObj"));

}  // namespace cardstead
