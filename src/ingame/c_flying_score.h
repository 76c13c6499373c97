#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// A score change that flies from where it happened to the score counter, then goes back to its
// pool. The pooled template holds the label "Label". The curve and burst of the finished flyers
// come later; this one moves in a straight line.
class CFlyingScoreBase : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.6f;

  void StartFlying(engine::Vector3 from, engine::Vector3 to, int value, int depth);
  bool flying() const { return flying_; }
  int shownValue = 0;

 protected:
  void Awake() override;
  virtual std::string PoolName() const = 0;
  engine::Routine Fly(engine::Vector3 from, engine::Vector3 to);

  engine::Ref<engine::UILabel> label_;
  bool flying_ = false;
};

class CFlyingScorePlus : public CFlyingScoreBase {
 protected:
  std::string PoolName() const override { return "CFlyingScorePlus"; }
};

class CFlyingScoreMinus : public CFlyingScoreBase {
 protected:
  std::string PoolName() const override { return "CFlyingScoreMinus"; }
};

}  // namespace cardstead
