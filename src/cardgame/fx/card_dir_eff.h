#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
class UIWidget;
}

namespace cardstead {

class UIWidgetRenderQ;

// The pooled firework burst at the end of a card's or butterfly's flight: a random colour of
// three and a random size, back to its pool as soon as its main system stops (after a second
// when it has none).
class CardDirEff : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.0f;
  static constexpr std::array<engine::Color, 3> fx1_max{engine::Color{0.9254f, 0.196f, 0.2255f, 1},
                                                        engine::Color{0.24f, 0.828f, 1, 1},
                                                        engine::Color{0.6012f, 0.8274f, 0.2392f, 1}};
  static constexpr std::array<engine::Color, 3> fx1_min{engine::Color{0.545f, 0.174f, 0.133f, 0.65f},
                                                        engine::Color{0.13334f, 0.2583f, 0.545f, 0.65f},
                                                        engine::Color{0.32767f, 0.4434f, 0.1819f, 0.65f}};
  static constexpr std::array<engine::Color, 3> fx2_col{engine::Color{0.75f, 0.133f, 0.145f, 0.35f},
                                                        engine::Color{0.2509f, 0.625f, 1, 0.1451f},
                                                        engine::Color{0.6159f, 1, 0.2509f, 0.1451f}};

  void SetPosition(engine::Vector3 position);
  // Draws in front of the top popup (challenge deals: the outcome popup opens over the show).
  void SetTypeFront();
  void SetOrder(int order);
  void ObjectOff();
  bool typeFront = false;
  // The last burst's colour index and size (for the look and for tests).
  int colorIndex = 0;
  float size = 1;

 private:
  void Bind();
  engine::Routine Burst();
  std::array<engine::Ref<engine::ParticleSystem>, 5> _particle;
  engine::Ref<UIWidgetRenderQ> _first, _second;
  // Every placer of the burst's systems (the flares' too), all aimed at the same widget.
  std::vector<engine::Ref<UIWidgetRenderQ>> _placers;
  bool bound_ = false;

 public:
  // The HUD widget every burst of a deal draws in front of, taken when the first burst binds.
  static engine::Ref<engine::UIWidget> _targetTex;
};

}  // namespace cardstead
