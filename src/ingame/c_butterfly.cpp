/*
 * Joins two cards to a butterfly's wings, flies the fan about inside an area, then gives the cards
 * back hidden and the butterfly to its pool. SetPosition takes the cards from their parents and
 * starts two routines side by side: LerpPos closes the fan while Move steers it. Both call
 * KeepInside after moving something, and Move also uses the returned shift to turn away from an
 * edge. Move ends by running the callback, placing the burst and calling ObjectOff, which can also
 * cut a flight short. SetLook and SetFlightArea come before SetPosition, since ObjectOff forgets
 * the area after each flight.
 */
#include "ingame/c_butterfly.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "cardgame/fx/card_dir_eff.h"

namespace cardstead {

namespace {
// Degrees per radian: the transform's angles are in degrees, the std functions work in radians.
constexpr float kDegrees = 57.29577951f;
// The flight's speeds and turning points are set in world units; the table stands in UI units.
constexpr float kUnit = engine::kUIUnitsPerWorldUnit;
// Kept between the fan and the area's edge.
constexpr float kFanMargin = 2.0f;
// The flap clip folds the wing anchors from 1 down to this.
constexpr float kFoldedWing = 0.35f;
}  // namespace

// Without a UI root the area is the screen's pixel size centred on the origin. With one, two
// opposite screen corners are converted, and min and max sort them whichever way the axes run.
CButterFly::Area CButterFly::ScreenArea(engine::GameObject* near) {
  engine::UIRoot* root = engine::UIRoot::Find(near);
  const engine::Vector2 px = engine::UIRoot::screenSize();
  if (!root) return {-px.x / 2, -px.y / 2, px.x / 2, px.y / 2};
  const engine::Vector3 a = root->ScreenToWorld({0, 0}), b = root->ScreenToWorld(px);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Negative indices count as 0. Index 13 gives species 65 % 12 + 1 = 6, size 0.88 and depth 2013.
// As 5 and 12 share no factor, twelve indices in a row give twelve different species.
void CButterFly::SetLook(int index) {
  Bind();
  index = std::max(index, 0);
  species_ = SpeciesOf(index);
  // A second round of the species comes a size apart from the first.
  static constexpr float kSizes[] = {1.0f, 0.88f, 1.12f};
  const float size = kSizes[(index / kSpecies) % 3];
  if (engine::UISprite* body = _body.get()) {
    body->transform().SetLocalScale({size, size, 1});
    // Over every card of the table (Spider's 104 reach 1040), each later one over the earlier.
    body->depth = kBodyDepth + index;
  }
  ShowWingFrame();
}

// Maps the left anchor's x scale from 0.35..1 to 0..1 and picks a frame: a scale of 0.7 gives
// about 0.54, so frame 1. A missing anchor counts as fully open.
void CButterFly::ShowWingFrame() {
  const float fold = _left ? _left->localScale().x : 1.0f;
  const float open = std::clamp((fold - kFoldedWing) / (1 - kFoldedWing), 0.0f, 1.0f);
  const int frame = open > 0.72f ? 0 : open > 0.3f ? 1 : 2;
  engine::UISprite* body = _body.get();
  // Species and frame are packed into one number (species 6, frame 1 is 19), so a new species
  // redraws even when the frame stays the same. The initial -1 matches no pair, which forces the
  // first draw.
  if (!body || (frame == frame_ && shown_ == species_ * kFrames + frame)) return;
  frame_ = frame;
  shown_ = species_ * kFrames + frame;
  body->SetSprite("butterfly_" + std::to_string(species_) + "_" + std::to_string(frame_));
}

// Takes the bounding box of both cards' corners and moves the whole butterfly by the smallest
// shift that brings the box inside, or centres it when it can't fit. A zero result means nothing
// moved.
engine::Vector3 CButterFly::KeepInside() {
  if (!hasArea_) SetFlightArea(ScreenArea(gameObject()));
  float l = 0, b = 0, r = 0, t = 0;
  bool any = false;
  const auto take = [&](engine::Vector3 w) {
    if (!any) l = r = w.x, b = t = w.y;
    l = std::min(l, w.x), r = std::max(r, w.x), b = std::min(b, w.y), t = std::max(t, w.y);
    any = true;
  };
  for (CGCardBase* card : {leftCard.get(), rightCard.get()}) {
    if (!card) continue;
    const auto* widget = card->gameObject()->GetComponent<engine::UIWidget>();
    if (!widget) continue;
    // Measured with the wings spread, so the flap never carries a corner out.
    const engine::Transform* wing = card->transform().parent();
    // Dividing the local x by the fold undoes the flap: 35 at fold 0.35 becomes 100. The floor of
    // 0.05 keeps a nearly shut wing from blowing the box up or dividing by zero.
    const float fold = wing ? std::max(std::abs(wing->localScale().x), 0.05f) : 1.0f;
    for (engine::Vector3 corner : widget->worldCorners()) {
      engine::Vector3 local = transform().InverseTransformPoint(corner);
      local.x /= fold;
      take(transform().TransformPoint(local));
    }
  }
  // With no card to measure, the butterfly's own position is kept inside instead.
  if (!any) take(transform().position());
  const Area& a = area_;
  // For an area of 0..100, a fan at -5..45 moves by 7 to start at 2, and one at 60..105 moves by
  // -7 to end at 98. A fan at 10..110 is too wide for the margins, so it is centred with -10.
  const auto shift = [](float lo, float hi, float min, float max) {
    if (hi - lo > max - min - 2 * kFanMargin) return (min + max - lo - hi) / 2;
    if (lo < min + kFanMargin) return min + kFanMargin - lo;
    if (hi > max - kFanMargin) return max - kFanMargin - hi;
    return 0.0f;
  };
  const engine::Vector3 by{shift(l, r, a.left, a.right), shift(b, t, a.bottom, a.top), 0};
  if (by.x != 0 || by.y != 0) transform().SetPosition(transform().position() + by);
  return by;
}

// Looks up only what is still unset, so SetLook and SetPosition can both call it in either order.
void CButterFly::Bind() {
  _transform = &transform();
  if (!_left) _left = transform().Find("yRot/Left");
  if (!_right) _right = transform().Find("yRot/Right");
  if (!_ani) _ani = gameObject()->GetComponent<engine::Animation>();
  if (!_body)
    if (engine::Transform* body = transform().Find("yRot/body")) _body = body->gameObject()->GetComponent<engine::UISprite>();
}

// Either card may be null; its wing then stays empty.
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
  // A missing wing anchor falls back to the butterfly itself, so the cards still travel with it.
  engine::Transform* leftWing = _left ? _left : &transform();
  engine::Transform* rightWing = _right ? _right : &transform();
  if (left) {
    // ObjectOff needs the old parent to put the card back. The left card's local position is left
    // alone here because LerpPos slides it from there, while the right card goes straight to its
    // place.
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
  // Done before the routines start, and after the cards are attached, because KeepInside measures
  // them.
  ShowWingFrame();
  KeepInside();
  _lerpPosProc = StartRoutine(LerpPos());
  _moveProc = StartRoutine(Move());
}

// Slides the left card to its wing over kJoinSeconds, while Move is already flying. The cards are
// fetched again after each wait, as they may be gone by then.
engine::Routine CButterFly::LerpPos() {
  const engine::Vector3 from = leftCard ? leftCard->localPosition() : engine::Vector3{};
  const engine::Vector3 to{-kWingX, 0, 0};
  float t = 0;
  while (t < kJoinSeconds) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    const float f = std::min(t / kJoinSeconds, 1.0f);
    if (CGCardBase* l = leftCard.get()) l->SetLocalPosition(from + (to - from) * f);
    KeepInside();
  }
  if (CGCardBase* l = leftCard.get()) l->SetLocalPosition(to);
  if (CGCardBase* r = rightCard.get()) r->SetLocalPosition({kWingX, 0, 0});
  // The flap starts only once both cards sit at their final offsets.
  if (engine::Animation* ani = _ani.get()) ani->Play();
  _isReady = true;
  _lerpPosProc = engine::RoutineHandle();
}

// Direction from `from` towards a random point near the middle of the table, never above it. The z
// of 1 keeps the length well above zero for a butterfly at z 0, even when it is right on that
// point.
engine::Vector3 CButterFly::RandomHeading(engine::Vector3 from) {
  const float x = float(engine::Random::Range(-8, 9)) * 0.1f;
  const float y = float(engine::Random::Range(-10, 0)) * 0.1f;
  const engine::Vector3 d = engine::Vector3{x, y, 1} - from * (1.0f / kUnit);
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return len <= 0.00001f ? engine::Vector3{} : d * (1.0f / len);
}

// The up axis turned by the z angle: 90 degrees gives (-1, 0). SetUp is the inverse.
engine::Vector3 CButterFly::Up() const {
  const float a = transform().eulerAngles().z / kDegrees;
  return {-std::sin(a), std::cos(a), 0};
}

// Only the ratio of x to y matters, so blended headings need no normalising. A zero vector has no
// angle and leaves the rotation as it is.
void CButterFly::SetUp(engine::Vector3 up) {
  if (up.x == 0 && up.y == 0) return;
  transform().SetEulerAngles({0, 0, std::atan2(-up.x, up.y) * kDegrees});
}

// Flies along its own up axis while that axis turns from `current` to `target` as f runs from 0 to
// 1. The first turn takes 1 s and later ones 2 s, since rate drops to 0.5. Speed falls by 0.1 a
// second, down to 0.2 at the least.
engine::Routine CButterFly::Move() {
  float speed = float(engine::Random::Range(8, 14)) * 0.1f;
  engine::Vector3 current = Up();
  engine::Vector3 target = RandomHeading(transform().position());
  float f = 0, rate = 1;
  bool bounceX = true, bounceY = true;
  float elapsed = 0;
  while (elapsed < kFlightSeconds) {
    co_await engine::NextFrame();
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    engine::Vector3 p = transform().position() + Up() * (speed * kUnit * dt);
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
    // A fan that reaches the area's edge is held inside it and turned away from that edge.
    const engine::Vector3 held = KeepInside();
    p = transform().position();
    // The shift points away from the edge, so an opposite sign in target means it still heads
    // outwards: a shift of 7 with target.x -0.5 flips it to 0.5. The turn then restarts from the
    // present heading.
    if ((held.x != 0 && target.x * held.x < 0) || (held.y != 0 && target.y * held.y < 0)) {
      f = 0;
      current = Up();
      if (held.x != 0 && target.x * held.x < 0) target.x = -target.x;
      if (held.y != 0 && target.y * held.y < 0) target.y = -target.y;
    }
    ShowWingFrame();
    // Each axis turns back at these lines once per flight; without the flag, target would flip
    // again on each frame spent beyond the line.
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
  // Cleared first, because ObjectOff below stops whatever _moveProc holds and would otherwise stop
  // the routine it is called from.
  _moveProc = engine::RoutineHandle();
  // Moved to a local so the member is already empty when the callback runs. The cards are still on
  // the wings at this point.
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

// The inFlight_ guard makes a second call do nothing. A flight cut short here drops its callback
// without calling it.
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
  hasArea_ = false;
  StopRoutine(_lerpPosProc);
  StopRoutine(_moveProc);
  _lerpPosProc = _moveProc = engine::RoutineHandle();
  ++poolReturns_;
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(this);
}

CARDSTEAD_REGISTER(engine::Register<CButterFly>("CButterFly"));

}  // namespace cardstead
