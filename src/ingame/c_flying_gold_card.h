#pragma once
#include <functional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

// A weekend gold card found on the table: sparkles where it was found, curves to the middle
// growing, bursts, waits for the HUD's slot panel to report its place, drops into it shrinking and
// leaves with the panel. It speaks to the HUD only through the HUD broadcasts.
class CFlyingGoldCard : public engine::Component {
 public:
  using Callback = std::function<void(CFlyingGoldCard*)>;
  static constexpr float kStartSpeed = 1.5f;
  static constexpr float kMagicDelay = 2.7f;
  static constexpr float kSparkle = 0.65f;
  static constexpr float kMiddlePause = 1.0f;
  static constexpr float kSlotMove = 0.6f;
  static constexpr float kPutAwayWait = 1.0f;

  void Flying(int cardNum, engine::Vector3 startPos, float delay, Callback onComplete, bool isSelfDestroy, bool isMagic);
  // "A", "J", "Q", "K" or the number.
  static std::string GetNumber(int value);
  // The panel slid out: the card is put away a second later.
  void EndCardSlot();
  // Stops the flight where it is, with no callback and no return to the pool.
  void CardFlyProcOff();

  engine::Transform* _transform = nullptr;
  engine::Vector3 _start{1, 1, 1}, _end{0.53f, 0.53f, 1}, _mid{1.2f, 1.2f, 1};
  engine::Ref<engine::UILabel> _label;
  engine::Ref<engine::UISprite> _sprite;
  engine::Ref<engine::Animation> _ani;
  engine::Ref<engine::ParticleSystem> _fxStar, _fxGet, _fxShow;
  engine::Tween tween;
  bool _isMove = false;
  float _delay = 0;
  float _speed = kStartSpeed;
  Callback _onComplete;
  bool _isSelfDestroy = false;
  int _cardNum = 0;
  bool _isMagic = false;
  engine::RoutineHandle _endCardSlotProc, _cardFlyProc;
  // Where the card lands; the world origin until the HUD reports the slot.
  engine::Vector3 landing{};
  bool flying() const { return _cardFlyProc.running(); }

 protected:
  void Awake() override;

 private:
  void SetScale(engine::Vector3 s);
  engine::Routine CardFlyProc();
  engine::Routine OffProc();
};

}  // namespace cardstead
