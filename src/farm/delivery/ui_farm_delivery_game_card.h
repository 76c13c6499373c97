#pragma once
#include <functional>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

class FarmDeliveryTabGame;

// One pooled card of the crop game: the template's back, and the dealt design's shop picture on
// its front. It turns over about its upright axis, flies to its slot when dealt, shakes on a
// wrong guess and flies to the middle when its pair is found.
class UIFarmDeliveryGameCard : public engine::Component {
 public:
  static constexpr float kMove = 0.5f;
  static constexpr float kFlipHalf = 0.1f;

  void Awake() override;
  void Init(FarmDeliveryTabGame& menu, int idx);
  // Its slot, design and size; face down, unscaled.
  void SetCard(engine::Vector2 pos, int id, int width, int height);
  void SetFront(bool front, bool ani);
  void StartCardMove(std::function<void()> finish = nullptr);
  void StartAni();
  // Found: flies to the board's middle growing to twice its size, then hides.
  void FlyingCard(std::function<void()> onComp = nullptr);

  engine::Ref<engine::UITexture> front;
  engine::Ref<engine::UISprite> back;
  engine::Ref<FarmDeliveryTabGame> mainMenu;
  bool isFront = false;
  int cardID = 0;
  int imageID = 0;
  engine::Vector2 cardPos;
  engine::Sequence frontTween;
  engine::Tween moveTween;
  engine::Ref<engine::Animation> ani;
  bool IsPlayingFlyAni = false;

 private:
  void ShowFace(bool showFront);
  engine::Routine Fly(std::function<void()> onComp);
  bool woken = false;
};

}  // namespace cardstead
