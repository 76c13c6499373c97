#pragma once
#include <functional>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_sprite.h"

namespace cardstead {

class CGCardBase;

// The hint ghost: a copy of a card that slides, fading, from where it lies to where it can go,
// again and again until stopped. Pooled under its type name.
class CGHintCard : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 1.5f;
  static constexpr float kPauseSeconds = 1.0f;

  CGHintCard* SetHintCard(CGCardBase* card);
  void StartHintPlay(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback = {});
  engine::Routine Loop(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback);
  void Stop();

  engine::Ref<engine::UIWidget> _widget;
  engine::Ref<engine::UISprite> _front, _icon, _number, _extension;
  engine::Tween _refrenceId;
  engine::Tween _tween;

 protected:
  void Awake() override;

 private:
  void FindParts();
  bool found_ = false;
  engine::RoutineHandle loop_;
};

// The banner shown when a game starts to finish itself; tells its caller once it has played.
class CAutoComplete : public engine::Component {
 public:
  void Init(std::function<void()> callback);
  engine::Routine WaitAniComplete();

  engine::Ref<engine::Animation> _ani;
  std::function<void()> _onComplete;

 protected:
  void Awake() override;

 private:
  void Finish();
};

}  // namespace cardstead
