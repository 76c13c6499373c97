#pragma once
#include <functional>
#include <string>

#include "app/sound/sound_enums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/shared_records.h"

namespace cardstead {

// What the fly-to-counter icons share: a curved flight from a start to a target through a middle
// point, with a size change, an arrival sound by sprite and a completion callback; pooled under
// the name of the concrete type.
class CFlyingIconBase : public engine::Component {
 public:
  // The random middle point's offsets are tenths of this many UI units (design pixels).
  static constexpr float kCurveUnit = 100.0f;

  engine::Transform* _transform = nullptr;
  Dimension _start, _mid, _end;
  bool _isMidDimensionExist = false;
  float _delay = 0;
  bool _isDelayActive = false;
  engine::Ref<engine::UISprite> _sprite;
  engine::Vector3 _startPos, _midPos, _descPos;
  float _speed = 0.5f;
  bool _isSelfDestroy = false;
  bool _isEffectSound = false;
  engine::RoutineHandle CoinFlyRoutine;

  // Ends the flight now: no arrival sound, the callback, then back to the pool if self-returning.
  void OnFlyComplete();
  void SetSprite(const std::string& spr_name, int width, int height);
  void SetDefaultMidPosition();
  bool isFlying() const { return CoinFlyRoutine.running(); }

  // "icon_star" and "icon_point" have sounds of their own; every other icon sounds as a coin.
  static EFFECT ArrivalEffect(const std::string& spriteName);

 protected:
  void Awake() override { Bind(); }
  void Bind();
  virtual std::string PoolName() const = 0;
  virtual void Finish() = 0;  // calls the typed callback
  // Under the UI root unless already there; `always` re-parents even then.
  void MoveUnderUIRoot(bool always, bool takeRootLayer);
  // A pooled object may come back hidden or turned by an earlier flight.
  void ResetLook();
  void StartFlight();
  void Complete();
  // Every start's common state; the spin is off until a spinning start turns it on.
  void SetupFlight(engine::Vector3 startPos, engine::Vector3 descPos, Dimension startDimension, Dimension endDimension,
                   float delay, bool isSelfDestroy, bool isEffect, float speed);
  engine::Routine CoinFlyProc();
  bool _isRotation = false;
  float _baseRotation = 0;
};

// The general fly-to-counter sprite; its template has a child "Sprite" with a sprite widget.
class CFlyingObject : public CFlyingIconBase {
 public:
  using Callback = std::function<void(CFlyingObject*)>;
  Callback _onComplete;

  void Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName, Dimension startDimension,
              Dimension endDimension, Callback onComplete, bool isSelfDestroy, bool isEffect);
  void Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName, Dimension startDimension,
              Dimension endDimension, float delay, Callback onComplete, bool isSelfDestroy, bool isEffect, float speed,
              bool setParent);
  void Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName, Dimension startDimension,
              Dimension midDimension, Dimension endDimension, float delay, Callback onComplete, bool isSelfDestroy,
              bool isEffect, float speed);
  void Flying(engine::Vector3 startPos, engine::Vector3 midPos, engine::Vector3 descPos, const std::string& spriteName,
              Dimension startDimension, Dimension midDimension, Dimension endDimension, float delay, Callback onComplete,
              bool isSelfDestroy, bool isEffect, bool isDelayActive, float speed);
  // Spins while flying from a random start angle within +-baseRotation; not self-returning.
  void FlyingRotation(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName,
                      Dimension startDimension, Dimension endDimension, float delay, Callback onComplete, float baseRotation);

 protected:
  std::string PoolName() const override { return "CFlyingObject"; }
  void Finish() override {
    if (_onComplete) _onComplete(this);
  }

 private:
  void Setup(engine::Vector3 startPos, engine::Vector3 descPos, Dimension startDimension, Dimension endDimension, float delay, Callback onComplete, bool isSelfDestroy, bool isEffect, float speed);
};

// The same flight for crop and feed icons, in a pool of its own; it never spins.
class CFlyingCropsObject : public CFlyingIconBase {
 public:
  using Callback = std::function<void(CFlyingCropsObject*)>;
  Callback _onComplete;

  void Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName, Dimension startDimension,
              Dimension endDimension, Callback onComplete, bool isSelfDestroy, bool isEffect);
  void Flying(engine::Vector3 startPos, engine::Vector3 descPos, const std::string& spriteName, Dimension startDimension,
              Dimension endDimension, float delay, Callback onComplete, bool isSelfDestroy, bool isEffect, float speed);

 protected:
  std::string PoolName() const override { return "CFlyingCropsObject"; }
  void Finish() override {
    if (_onComplete) _onComplete(this);
  }
};

}  // namespace cardstead
