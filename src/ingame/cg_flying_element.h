#pragma once
#include <functional>
#include <string>

#include "app/sound/sound_enums.h"
#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/shared_records.h"

namespace cardstead {

// The centred screen space the flights are told in: one unit is half the design height.
inline constexpr float kFlyUnit = 568.0f;

// A star or event coin found on the table: grows to the screen's centre, bursts, then curves to
// its counter. The pooled template holds the sprite "element" (with its pop animation).
class CGFlyingElement : public engine::Component {
 public:
  using Callback = std::function<void(CGFlyingElement*)>;
  static inline Dimension _startDimension{100, 100};
  static inline Dimension _endDimension{30, 30};
  static constexpr float kCentrePause = 1.0f;
  static constexpr float kFollowPause = 0.4f;

  void Flying(const std::string& sprName, engine::Vector3 start, engine::Vector3 end, float delay, Callback onComplete,
              EFFECT sfx);
  void Flying(const std::string& sprName, engine::Vector3 start, engine::Vector3 end, Callback onComplete) {
    Flying(sprName, start, end, 1.0f, std::move(onComplete), EFFECT::COW_MOO);
  }
  // The target is followed while it moves; the delay last stored is kept.
  void Flying(const std::string& sprName, engine::Vector3 start, engine::Transform* endTr, Callback onComplete);
  // Stops the flight where it is, with no callback (the caller takes the element back).
  void StopFlying();

  engine::Ref<engine::UISprite> _starSpr;
  engine::Ref<engine::Animation> _starAni;
  engine::Transform* _transform = nullptr;
  bool _isMove = false;
  float _delay = 0;

 protected:
  void Awake() override;

 private:
  void Begin(const std::string& sprName);
  void SetSize(Dimension from, Dimension to, float t);
  engine::RoutineHandle moveProc_;
  engine::Routine MoveProc(engine::Vector3 start, engine::Vector3 end, engine::Ref<engine::GameObject> follow,
                           Callback onComplete, EFFECT sfx);
};

// The burst played where a find pops; goes back to its pool once its particles end.
class CGFlyingStarFx : public engine::Component {
 public:
  void Play(engine::Vector3 position);
  engine::Transform* _transform = nullptr;
  engine::Ref<engine::ParticleSystem> _fx;

 protected:
  void Awake() override;

 private:
  engine::Routine PlayFx();
};

// The object under which the flights draw: the topmost panel.
engine::Transform* TopPanelTransform();
// A star burst from the pool under the in-game screen, played at `at`.
void PlayStarBurst(engine::Vector3 at);
// Truncated sizes between two dimensions.
Dimension LerpDimension(Dimension from, Dimension to, float t);

// A find's first leg: a curve from `start` to `end` through a bend drawn anew for each flight.
struct BentLeg {
  engine::Vector3 start, bend, end;
  static BentLeg Between(engine::Vector3 start, engine::Vector3 end);
  engine::Vector3 At(float t) const {
    const engine::Vector3 a = start + (bend - start) * t;
    return a + (end - a) * t;
  }
};

}  // namespace cardstead
