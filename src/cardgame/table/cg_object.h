#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"

namespace cardstead {

// The pop a card makes while it travels: scale up on the way out, back to 1 on the way in.
struct CardScaleUpProperty {
  float _scale = 1.7f;
  engine::Ease _in = engine::Ease::OutCubic;
  engine::Ease _out = engine::Ease::InOutQuad;
  float Scale() const { return _scale; }
  engine::Ease In() const { return _in; }
  engine::Ease Out() const { return _out; }

  static constexpr const char* kResourcePath = "Properties/CardScaleUpProperty";
  // Read once from the resource; a missing or broken one keeps the defaults (logged once).
  static std::shared_ptr<const CardScaleUpProperty> Load();
  // The settings a text gives; anything that does not read keeps its default (logged).
  static CardScaleUpProperty Parse(std::string_view text);
};

// A tween callback that calls `callback(self)` only while `self` still lives.
template <class T, class F>
std::function<void()> WhileAlive(T* self, F callback) {
  engine::Ref<T> ref(self);
  return [ref, callback = std::move(callback)] {
    if (T* me = ref.get()) callback(me);
  };
}

// Every object on the card table: a cached transform, the pop settings and the moves.
class CGObject : public engine::Component {
 public:
  using Vector3 = engine::Vector3;

  // First-time set-up; true when it ran now.
  bool Init();

  bool isEnable() const { return enabled(); }
  bool isActive() const;
  void SetIsActive(bool active);
  Vector3 position() const { return _transform ? _transform->position() : Vector3{}; }
  void SetPosition(Vector3 p) { if (_transform) _transform->SetPosition(p); }
  Vector3 localPosition() const { return _transform ? _transform->localPosition() : Vector3{}; }
  void SetLocalPosition(Vector3 p) { if (_transform) _transform->SetLocalPosition(p); }
  Vector3 localScale() const { return _transform ? _transform->localScale() : Vector3::one(); }
  void SetLocalScale(Vector3 s) { if (_transform) _transform->SetLocalScale(s); }
  Vector3 localRotation() const { return _transform ? _transform->localEulerAngles() : Vector3{}; }
  void SetLocalRotation(Vector3 e) { if (_transform) _transform->SetLocalEulerAngles(e); }

  // World move: OutQuad to `target`, the HUD told where it starts, optional press pop.
  engine::Tween TransMove(Vector3 target, float t, std::function<void(CGObject*)> callback = {}, bool pop = false);
  // Local move as a sequence; the pop travels with it, or the scale settles back.
  engine::Tween TransLocalMove(Vector3 target, float t, std::function<void(CGObject*)> callback = {}, bool pop = false);
  void ScaleUp(float t, bool restore);
  void ScaleRestore();
  engine::Sequence InsertScaleUpSequence(engine::Sequence seq);

  const CardScaleUpProperty* scaleUpProperty() const { return _scaleUpProperty.get(); }

 protected:
  void Awake() override { Init(); }
  virtual void OnInit() {}

  engine::Transform* _transform = nullptr;
  std::shared_ptr<const CardScaleUpProperty> _scaleUpProperty;

 private:
  engine::Tween popTween_;
};

}  // namespace cardstead
