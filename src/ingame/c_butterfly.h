#pragma once
#include <functional>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace cardstead {

class CGCardBase;

// A pooled butterfly that lifts two cards onto its wings and flies them off the table for 2.5 s,
// ending in a burst. It goes back to its pool exactly once per flight.
class CButterFly : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr float kJoinSeconds = 1.0f;
  static constexpr float kFlightSeconds = 2.5f;
  static constexpr float kWingX = 50.0f;

  void SetPosition(engine::Vector3 position, CGCardBase* left, CGCardBase* right, Callback OnComplete);
  void ObjectOff();
  // Taken for a flight and not yet given back.
  bool inFlight() const { return inFlight_; }
  int poolReturns() const { return poolReturns_; }

  engine::Transform* _transform = nullptr;
  engine::Transform* _left = nullptr;
  engine::Transform* _right = nullptr;
  engine::Ref<engine::Animation> _ani;
  engine::Ref<CGCardBase> leftCard, rightCard;
  engine::Transform* _leftParent = nullptr;
  engine::Transform* _rightParent = nullptr;
  bool _isReady = false;
  engine::RoutineHandle _lerpPosProc, _moveProc;
  Callback _onComplete;

 private:
  void Bind();
  engine::Routine LerpPos();
  engine::Routine Move();
  static engine::Vector3 RandomHeading(engine::Vector3 from);
  void SetUp(engine::Vector3 up);
  engine::Vector3 Up() const;
  bool inFlight_ = false;
  int poolReturns_ = 0;
};

}  // namespace cardstead
