#include "ingame/c_butterfly.h"

#include <algorithm>
#include <cmath>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "cardgame/fx/card_dir_eff.h"

namespace cardstead {

namespace {
constexpr float kDegrees = 57.29577951f;
// The flight's speeds and turning points are set in world units; the table stands in UI units.
constexpr float kUnit = engine::kUIUnitsPerWorldUnit;
// How far the fan reaches from the body, turned any way: the wing offset plus half a card
// (102 x 138) to its far corner.
constexpr float kFanReach = 123.0f;

// Half the visible area in UI units, less the fan's reach, so a body inside it keeps the whole fan
// on screen.
engine::Vector2 FanBounds() {
  float halfH = 5.68f * kUnit, aspect = 640.0f / 1136.0f;
  if (engine::Camera* cam = engine::Camera::main()) {
    halfH = cam->orthographicSize() * kUnit;
    const engine::Rect r = cam->pixelRect();
    if (r.width > 0 && r.height > 0) aspect = r.width / r.height;
  }
  return {std::max(halfH * aspect - kFanReach, 0.0f), std::max(halfH - kFanReach, 0.0f)};
}
}  // namespace

void CButterFly::Bind() {
  _transform = &transform();
  if (!_left) _left = transform().Find("yRot/Left");
  if (!_right) _right = transform().Find("yRot/Right");
  if (!_ani) _ani = gameObject()->GetComponent<engine::Animation>();
}

void CButterFly::SetPosition(engine::Vector3 position, CGCardBase* left, CGCardBase* right, Callback OnComplete) {
  Bind();
  leftCard = left;
  rightCard = right;
  _onComplete = std::move(OnComplete);
  _isReady = false;
  inFlight_ = true;
  CGGameManager* manager = CGGameManager::Instance();
  CGGameControl* game = manager ? manager->currentGame.get() : nullptr;
  transform().SetParent(game ? &game->transform() : transform().parent(), true);
  transform().SetLocalScale(engine::Vector3::one());
  transform().SetPosition(position);
  transform().SetLocalEulerAngles({});
  engine::Transform* leftWing = _left ? _left : &transform();
  engine::Transform* rightWing = _right ? _right : &transform();
  if (left) {
    _leftParent = left->transform().parent();
    left->transform().SetParent(leftWing, true);
    left->SetLocalRotation({});
    left->SetLocalScale(engine::Vector3::one());
  }
  if (right) {
    _rightParent = right->transform().parent();
    right->transform().SetParent(rightWing, true);
    right->SetLocalPosition({kWingX, 0, 0});
    right->SetLocalScale(engine::Vector3::one());
    right->SetLocalRotation({});
  }
  _lerpPosProc = StartRoutine(LerpPos());
  _moveProc = StartRoutine(Move());
}

engine::Routine CButterFly::LerpPos() {
  const engine::Vector3 from = leftCard ? leftCard->localPosition() : engine::Vector3{};
  const engine::Vector3 to{-kWingX, 0, 0};
  float t = 0;
  while (t < kJoinSeconds) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    const float f = std::min(t / kJoinSeconds, 1.0f);
    if (CGCardBase* l = leftCard.get()) l->SetLocalPosition(from + (to - from) * f);
  }
  if (CGCardBase* l = leftCard.get()) l->SetLocalPosition(to);
  if (CGCardBase* r = rightCard.get()) r->SetLocalPosition({kWingX, 0, 0});
  if (engine::Animation* ani = _ani.get()) ani->Play();
  _isReady = true;
  _lerpPosProc = engine::RoutineHandle();
}

engine::Vector3 CButterFly::RandomHeading(engine::Vector3 from) {
  const float x = float(engine::Random::Range(-8, 9)) * 0.1f;
  const float y = float(engine::Random::Range(-10, 0)) * 0.1f;
  const engine::Vector3 d = engine::Vector3{x, y, 1} - from * (1.0f / kUnit);
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return len <= 0.00001f ? engine::Vector3{} : d * (1.0f / len);
}

engine::Vector3 CButterFly::Up() const {
  const float a = transform().eulerAngles().z / kDegrees;
  return {-std::sin(a), std::cos(a), 0};
}

void CButterFly::SetUp(engine::Vector3 up) {
  if (up.x == 0 && up.y == 0) return;
  transform().SetEulerAngles({0, 0, std::atan2(-up.x, up.y) * kDegrees});
}

engine::Routine CButterFly::Move() {
  float speed = float(engine::Random::Range(8, 14)) * 0.1f;
  engine::Vector3 current = Up();
  engine::Vector3 target = RandomHeading(transform().position());
  float f = 0, rate = 1;
  bool bounceX = true, bounceY = true;
  float elapsed = 0;
  const engine::Vector2 bounds = FanBounds();
  while (elapsed < kFlightSeconds) {
    co_await engine::NextFrame();
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    engine::Vector3 p = transform().position() + Up() * (speed * kUnit * dt);
    // A fan that reaches past the screen's edge is drawn back in and turned away from it; one that
    // starts out there (a foundation at the edge) glides in over its first moments.
    const engine::Vector3 inside{std::clamp(p.x, -bounds.x, bounds.x), std::clamp(p.y, -bounds.y, bounds.y), p.z};
    if (inside.x != p.x || inside.y != p.y) {
      p = p + (inside - p) * std::min(dt * 8.0f, 1.0f);
      const engine::Vector3 away{inside.x - p.x, inside.y - p.y, 0};
      if ((away.x != 0 && target.x * away.x < 0) || (away.y != 0 && target.y * away.y < 0)) {
        f = 0;
        current = Up();
        if (away.x != 0 && target.x * away.x < 0) target.x = -target.x;
        if (away.y != 0 && target.y * away.y < 0) target.y = -target.y;
      }
    }
    transform().SetPosition(p);
    const float k = std::clamp(f, 0.0f, 1.0f);
    SetUp(current + (target - current) * k);
    f += dt * rate;
    speed = std::max(speed - 0.1f * dt, 0.2f);
    if (f >= 1) {
      f -= 1;
      current = Up();
      target = RandomHeading(transform().position());
      rate = 0.5f;
    }
    if (bounceX && (p.x < -0.6f * kUnit || p.x > 0.6f * kUnit)) {
      f = 0;
      current = Up();
      target.x = -target.x;
      bounceX = false;
    }
    if (bounceY && (p.y < -6 * kUnit || p.y > 5 * kUnit)) {
      f = 0;
      current = Up();
      target.y = -target.y;
      bounceY = false;
    }
  }
  _moveProc = engine::RoutineHandle();
  if (Callback done = std::move(_onComplete)) {
    _onComplete = nullptr;
    done();
  }
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
    CGGameManager* manager = CGGameManager::Instance();
    CardDirEff* eff = nullptr;
    if (manager && manager->gameType() == GAME_TYPE::CHALLENGE) {
      eff = pools->GetObject<CardDirEff>("CardDirEff_Top", nullptr);
      if (eff) eff->SetTypeFront();
    } else {
      eff = pools->GetObject<CardDirEff>(manager ? &manager->transform() : nullptr);
    }
    if (eff) {
      eff->gameObject()->SetActive(true);
      eff->SetPosition(transform().position());
    }
  }
  ObjectOff();
}

void CButterFly::ObjectOff() {
  if (!inFlight_) return;
  inFlight_ = false;
  if (engine::Animation* ani = _ani.get()) ani->Stop();
  if (CGCardBase* l = leftCard.get()) {
    l->transform().SetParent(_leftParent, true);
    l->SetLocalRotation({});
    l->SetCardAlpha(0);
  }
  if (CGCardBase* r = rightCard.get()) {
    r->transform().SetParent(_rightParent, true);
    r->SetLocalRotation({});
    r->SetCardAlpha(0);
  }
  leftCard = nullptr;
  rightCard = nullptr;
  _onComplete = nullptr;
  StopRoutine(_lerpPosProc);
  StopRoutine(_moveProc);
  _lerpPosProc = _moveProc = engine::RoutineHandle();
  ++poolReturns_;
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(this);
}

CARDSTEAD_REGISTER(engine::Register<CButterFly>("CButterFly"));

}  // namespace cardstead
