/*
 * Flies an icon from one point to another along a curve while its size changes, then reports back
 * and optionally returns it to a pool. Each Flying variant follows the same order: SetupFlight
 * resets the flight's fields, the variant overrides what it needs, the look and sprite are set,
 * and StartFlight launches the CoinFlyProc routine. Since the setup overwrites the options,
 * overrides must come after it. A flight ends in Complete, whether it lands or is cut short by
 * OnFlyComplete.
 */
#include "ui/ui_flying_object.h"

#include <algorithm>

#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/ui_root.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {
// Works in float so that fractions last until Set: 10 to 20 at 0.25 is 12.5. It doesn't clamp `t`;
// the callers do.
Dimension Lerp(Dimension from, Dimension to, float t) {
  Dimension d;
  d.Set({static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * t,
         static_cast<float>(from.y) + static_cast<float>(to.y - from.y) * t});
  return d;
}
}  // namespace

EFFECT CFlyingIconBase::ArrivalEffect(const std::string& spriteName) {
  if (spriteName == "icon_star") return EFFECT::STAR_INSERT;
  if (spriteName == "icon_point") return EFFECT::CHALLENGE_POINT_INSERT;
  // Any other sprite name, including an empty one, gets the coin sound.
  return EFFECT::COIN_INSERT;
}

void CFlyingIconBase::Bind() {
  _transform = &transform();
  // The sprite is looked up again on later calls until it is found.
  if (!_sprite)
    if (engine::Transform* child = transform().Find("Sprite")) _sprite = child->gameObject()->GetComponent<engine::UISprite>();
}

void CFlyingIconBase::SetSprite(const std::string& spr_name, int width, int height) {
  Bind();
  if (engine::UISprite* sprite = _sprite.get()) {
    sprite->SetSprite(spr_name);
    sprite->SetDimensions(width, height);
  }
}

void CFlyingIconBase::SetDefaultMidPosition() {
  // The offsets are drawn in the UI root's space, so the curve keeps its shape at any root scale.
  const float dx = static_cast<float>(engine::Random::Range(-5, 15)) / 10.0f * kCurveUnit;
  const float dy = static_cast<float>(engine::Random::Range(-20, -10)) / 10.0f * kCurveUnit;
  engine::UIRoot* root = UIPopupBase::cacheUIRoot();
  engine::Vector3 start = _startPos;
  // Into root space to add the offset, then back to world space, which the flight uses. Without a
  // root the offset is added to the world position directly.
  if (root) start = root->transform().InverseTransformPoint(start);
  engine::Vector3 mid{start.x + dx, start.y + dy, 0};
  if (root) mid = root->transform().TransformPoint(mid);
  _midPos.x = mid.x;
  _midPos.y = mid.y;
}

void CFlyingIconBase::MoveUnderUIRoot(bool always, bool takeRootLayer) {
  engine::UIRoot* root = UIPopupBase::cacheUIRoot();
  if (!root) return;
  engine::Transform& rootTransform = root->transform();
  // Unless `always` is set, an object already directly under the root is left alone, layer
  // included.
  if (!always && transform().parent() == &rootTransform) return;
  if (takeRootLayer) gameObject()->SetLayer(root->gameObject()->layer());
  transform().SetParent(&rootTransform, true);
  if (engine::UISprite* sprite = _sprite.get()) sprite->ParentHasChanged();
}

// Undoes what an earlier flight may have left on a reused object: a turn, or a sprite hidden by a
// delay that was cut short.
void CFlyingIconBase::ResetLook() {
  transform().SetLocalEulerAngles({0, 0, 0});
  if (engine::UISprite* sprite = _sprite.get()) sprite->SetEnabled(true);
}

void CFlyingIconBase::StartFlight() {
  // Two routines would fight over one object; the newest start wins.
  if (CoinFlyRoutine.running()) StopRoutine(CoinFlyRoutine);
  CoinFlyRoutine = StartRoutine(CoinFlyProc());
}

engine::Routine CFlyingIconBase::CoinFlyProc() {
  transform().SetPosition(_startPos);
  // The end points are copied before the delay; the mid point and speed are read after it.
  const engine::Vector3 start = _startPos, end = _descPos;
  if (_isRotation) {
    // Starts at a random angle of up to `_baseRotation` either way, so icons launched together
    // don't turn in step.
    const float angle = engine::Random::Range(-_baseRotation, _baseRotation);
    transform().SetLocalEulerAngles(transform().localEulerAngles() + engine::Vector3{0, 0, angle});
  }
  if (_delay > 0) {
    // During the delay the sprite waits at the start point, visible only if `_isDelayActive` is
    // set.
    if (engine::UISprite* sprite = _sprite.get()) sprite->SetEnabled(_isDelayActive);
    for (float waited = 0; waited < _delay; waited += engine::Time::deltaTime()) co_await engine::NextFrame();
    if (engine::UISprite* sprite = _sprite.get()) sprite->SetEnabled(true);
  }
  const engine::Vector3 mid = _midPos;
  float p = 0, rate = _speed, q = 0;
  bool secondHalf = false;
  do {
    // Progress speeds up as it goes, since the rate starts at `_speed` and gains 1 per second. At
    // speed 0.5, progress after T seconds is about 0.5T + T²/2, so the flight takes about one
    // second.
    p += engine::Time::smoothDeltaTime() * rate;
    rate += engine::Time::deltaTime();
    // The turn added each frame grows with progress, so the spin quickens towards landing.
    if (_isRotation) transform().SetLocalEulerAngles(transform().localEulerAngles() + engine::Vector3{0, 0, 3 * p});
    const float t = std::clamp(p, 0.0f, 1.0f);
    // Blends start towards mid, then that result towards end. At t = 0.5 the point is a quarter
    // start, a quarter mid and half end, so the path bends towards mid without passing through it;
    // at t = 1 it is exactly end.
    const engine::Vector3 a = start + (mid - start) * t;
    transform().SetPosition(a + (end - a) * t);
    Dimension size;
    if (!_isMidDimensionExist) {
      size = Lerp(_start, _end, t);
    } else {
      // `q` runs at about twice the pace of `p`, and `u` doubles it again. The icon therefore
      // reaches its mid size near p = 0.25, holds it until 0.5, and reaches its end size near
      // 0.75.
      q += engine::Time::smoothDeltaTime() * rate * 2;
      const float u = std::clamp(2 * q, 0.0f, 1.0f);
      size = secondHalf ? Lerp(_mid, _end, u) : Lerp(_start, _mid, u);
      // The size for this frame is already computed, so the second half starts from the mid size
      // on the next one.
      if (p >= 0.5f && !secondHalf) {
        secondHalf = true;
        q = 0;
      }
    }
    if (engine::UISprite* sprite = _sprite.get()) sprite->SetDimensions(size.x, size.y);
    // Waiting before the test lets the final position and size stay for a frame before the flight
    // completes.
    co_await engine::NextFrame();
  } while (p < 1);
  if (_isEffectSound)
    if (SoundManager* sound = SoundManager::Instance()) {
      // The sound follows the sprite shown on landing; with no sprite the name is empty and the
      // default effect plays.
      const std::string name = _sprite ? _sprite->spriteName() : std::string();
      sound->PlayOneShot(ArrivalEffect(name), AUDIO_MIXER_CHILD::InsertEffect, 1.0f);
    }
  Complete();
}

// Ends the flight wherever the icon is: it doesn't jump to the end point and no arrival sound
// plays, but Finish and the pool return still happen.
void CFlyingIconBase::OnFlyComplete() {
  if (CoinFlyRoutine.running()) StopRoutine(CoinFlyRoutine);
  Complete();
}

void CFlyingIconBase::Complete() {
  // Cleared before Finish so that a new flight started from there doesn't find this routine still
  // marked as running and stop it.
  CoinFlyRoutine = {};
  Finish();
  if (_isSelfDestroy)
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(PoolName(), gameObject());
}

// --- CFlyingObject ---

void CFlyingIconBase::SetupFlight(engine::Vector3 startPos, engine::Vector3 descPos, Dimension startDimension,
                                  Dimension endDimension, float delay, bool isSelfDestroy, bool isEffect, float speed) {
  Bind();
  _startPos = startPos;
  _descPos = descPos;
  // Needs `_startPos`, which the curve's offset is measured from.
  SetDefaultMidPosition();
  _isSelfDestroy = isSelfDestroy;
  _isEffectSound = isEffect;
  _start = startDimension;
  _end = endDimension;
  // This average is only a placeholder: sizes run straight from start to end until a variant sets
  // `_isMidDimensionExist`.
  _mid = (startDimension + endDimension) * 0.5f;
  _isMidDimensionExist = false;
  _speed = speed;
  _delay = delay;
  _isDelayActive = false;
  _isRotation = false;
}

void CFlyingObject::Setup(engine::Vector3 startPos, engine::Vector3 descPos, Dimension startDimension, Dimension endDimension, float delay, Callback onComplete,
                          bool isSelfDestroy, bool isEffect, float speed) {
  SetupFlight(startPos, descPos, startDimension, endDimension, delay, isSelfDestroy, isEffect, speed);
  _onComplete = std::move(onComplete);
}

void CFlyingObject::Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                           Dimension startDimension, Dimension endDimension, Callback onComplete, bool isSelfDestroy,
                           bool isEffect) {
  Setup(startPos, descPos, startDimension, endDimension, 0, std::move(onComplete), isSelfDestroy, isEffect, 0.5f);
  MoveUnderUIRoot(false, false);
  ResetLook();
  SetSprite(spriteName, _start.x, _start.y);
  StartFlight();
}

void CFlyingObject::Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                           Dimension startDimension, Dimension endDimension, float delay, Callback onComplete,
                           bool isSelfDestroy, bool isEffect, float speed, bool setParent) {
  Setup(startPos, descPos, startDimension, endDimension, delay, std::move(onComplete), isSelfDestroy, isEffect, speed);
  // With `setParent` true the object stays under its present parent.
  if (!setParent) MoveUnderUIRoot(false, false);
  ResetLook();
  SetSprite(spriteName, _start.x, _start.y);
  StartFlight();
}

void CFlyingObject::Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                           Dimension startDimension, Dimension midDimension, Dimension endDimension, float delay,
                           Callback onComplete, bool isSelfDestroy, bool isEffect, float speed) {
  Setup(startPos, descPos, startDimension, endDimension, delay, std::move(onComplete), isSelfDestroy, isEffect, speed);
  MoveUnderUIRoot(true, false);
  // Has to follow Setup, which writes the average here and clears the flag.
  _mid = midDimension;
  _isMidDimensionExist = true;
  ResetLook();
  SetSprite(spriteName, _start.x, _start.y);
  StartFlight();
}

void CFlyingObject::Flying(engine::Vector3 startPos, engine::Vector3 midPos, engine::Vector3 descPos,
                           const std::string& spriteName, Dimension startDimension, Dimension midDimension,
                           Dimension endDimension, float delay, Callback onComplete, bool isSelfDestroy, bool isEffect,
                           bool isDelayActive, float speed) {
  Setup(startPos, descPos, startDimension, endDimension, delay, std::move(onComplete), isSelfDestroy, isEffect, speed);
  // Replaces the random mid point that Setup has just chosen.
  _midPos = midPos;
  MoveUnderUIRoot(true, false);
  _mid = midDimension;
  _isMidDimensionExist = true;
  _isDelayActive = isDelayActive;
  ResetLook();
  SetSprite(spriteName, _start.x, _start.y);
  StartFlight();
}

void CFlyingObject::FlyingRotation(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                                   Dimension startDimension, Dimension endDimension, float delay, Callback onComplete,
                                   float baseRotation) {
  // These flights are never returned to the pool here, so the object stays with the caller; the
  // arrival sound is always on.
  Setup(startPos, descPos, startDimension, endDimension, delay, std::move(onComplete), false, true, 0.5f);
  MoveUnderUIRoot(false, false);
  ResetLook();
  // Set after Setup, which turns rotation off.
  _isRotation = true;
  _baseRotation = baseRotation;
  SetSprite(spriteName, _start.x, _start.y);
  StartFlight();
}

// --- CFlyingCropsObject ---

void CFlyingCropsObject::Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                                Dimension startDimension, Dimension endDimension, Callback onComplete, bool isSelfDestroy,
                                bool isEffect) {
  // The extra 0 is the delay, and it makes this call pick the longer overload and not itself.
  Flying(startPos, descPos, spriteName, startDimension, endDimension, 0, std::move(onComplete), isSelfDestroy, isEffect, 0.5f);
}

void CFlyingCropsObject::Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                                Dimension startDimension, Dimension endDimension, float delay, Callback onComplete,
                                bool isSelfDestroy, bool isEffect, float speed) {
  SetupFlight(startPos, descPos, startDimension, endDimension, delay, isSelfDestroy, isEffect, speed);
  // Unlike the CFlyingObject flights, this one also takes the root's layer when it moves under it.
  MoveUnderUIRoot(false, true);
  _onComplete = std::move(onComplete);
  ResetLook();
  SetSprite(spriteName, _start.x, _start.y);
  StartFlight();
}

CARDSTEAD_REGISTER(engine::Register<CFlyingObject>("CFlyingObject"));
CARDSTEAD_REGISTER(engine::Register<CFlyingCropsObject>("CFlyingCropsObject"));

}  // namespace cardstead
