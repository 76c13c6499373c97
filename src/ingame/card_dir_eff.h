#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace cardstead {

// The pooled card burst of the win show. It only places itself and goes back to its pool after
// a while; the in-game screen fills the particles and the front-drawing tie to the top popup.
class CardDirEff : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.0f;

  void SetPosition(engine::Vector3 position);
  void SetTypeFront() { typeFront = true; }
  bool typeFront = false;

 private:
  engine::Routine ReturnLater();
};

}  // namespace cardstead
