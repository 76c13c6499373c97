#pragma once
#include <functional>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_sprite.h"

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
  // The drawn species (Ingame/Win "butterfly_<species>_<frame>") and their flap frames.
  static constexpr int kSpecies = 12;
  static constexpr int kFrames = 3;
  static constexpr int kBodyDepth = 2000;

  // Where a fan may fly, in world space: the whole fan (both cards, spread) stays inside.
  struct Area {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  // The screen as the UI root over `near` shows it.
  static Area ScreenArea(engine::GameObject* near);
  // Set before SetPosition; without it the fan keeps to the screen.
  void SetFlightArea(Area area) { area_ = area, hasArea_ = true; }
  // The show's `index`-th butterfly: its species and size, so that neighbours never look alike.
  void SetLook(int index);
  static int SpeciesOf(int index) { return (index * 5) % kSpecies + 1; }
  int species() const { return species_; }
  // The flap frame shown now: 0 wings open, kFrames - 1 nearly closed.
  int wingFrame() const { return frame_; }

  void SetPosition(engine::Vector3 position, CGCardBase* left, CGCardBase* right, Callback OnComplete);
  void ObjectOff();
  // Taken for a flight and not yet given back.
  bool inFlight() const { return inFlight_; }
  int poolReturns() const { return poolReturns_; }

  engine::Transform* _transform = nullptr;
  engine::Transform* _left = nullptr;
  engine::Transform* _right = nullptr;
  engine::Ref<engine::Animation> _ani;
  engine::Ref<engine::UISprite> _body;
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
  // Shifts the body so the spread fan lies inside the flight area; answers the shift.
  engine::Vector3 KeepInside();
  // The flap frame that follows the wing anchors' fold.
  void ShowWingFrame();
  bool inFlight_ = false;
  int poolReturns_ = 0;
  Area area_;
  bool hasArea_ = false;
  int species_ = 1;
  int frame_ = 0;
  int shown_ = -1;  // species and frame the body sprite shows
};

}  // namespace cardstead
