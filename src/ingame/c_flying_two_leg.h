#pragma once
#include <functional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_widget.h"
#include "foundation/shared_records.h"

namespace cardstead {

// A find that curves to a first point, pops there with a burst, then goes straight to its target,
// changing size on each leg. The pooled template holds the widget "icon" with its pop animation.
class CFlyingTwoLeg : public engine::Component {
 public:
  using Callback = std::function<void(CFlyingTwoLeg*)>;
  static constexpr float kStartSpeed = 1.5f;
  static constexpr float kPopPause = 1.0f;

  engine::Transform* _transform = nullptr;
  engine::Ref<engine::UIWidget> _sprite;
  engine::Ref<engine::Animation> _ani;
  Callback _onComplete;
  bool _isSelfDestroy = false;
  bool _isMove = false;
  float _delay = 0;
  float _speed = kStartSpeed;
  engine::Vector3 _descPos{};
  Dimension _start, _mid, _end;
  bool flying() const { return flyingRoutine.running(); }
  // Stops without any callback (taken away early).
  void StopFlying();

 protected:
  void Awake() override;
  virtual std::string PoolName() const = 0;
  // Starts the shared routine: first leg from `from` to `firstEnd`, then on to `_descPos`.
  void Launch(engine::Vector3 from, engine::Vector3 firstEnd, bool placeAfterDelay);
  engine::RoutineHandle flyingRoutine;

 private:
  void Size(Dimension from, Dimension to, float t);
  engine::Routine Fly(engine::Vector3 from, engine::Vector3 firstEnd, bool placeAfterDelay);
};

// The treasure-box item: to the screen's centre, pop, then to the box slot.
class CFlyingBoxObj : public CFlyingTwoLeg {
 public:
  void InitBox();
  void Flying(engine::Vector3 startPos, engine::Vector3 descPos, float delay, Callback onComplete, bool isSelfDestroy);

 protected:
  std::string PoolName() const override { return "CFlyingBoxObj"; }
};

// The holiday lucky bag: to its show point, pop, then grows in place.
class CFlyingSpriteObj : public CFlyingTwoLeg {
 public:
  void InitLuckyBag();
  void Flying(engine::Vector3 start_pos, engine::Vector3 desc_pos, Callback onComplete, bool isSelfDestroy);

 protected:
  std::string PoolName() const override { return "CFlyingSpriteObj"; }
};

}  // namespace cardstead
