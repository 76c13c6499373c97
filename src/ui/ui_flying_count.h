#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// A floating count ("+1,234") that rises and fades where a gain happened, then goes back to its
// pool. Its template has a child "root" holding the label "ui_count"; an animation among the
// children, when there is one, plays instead of the rise and fade.
class CFlyingCount : public engine::Component {
 public:
  using Callback = std::function<void(CFlyingCount*)>;

  engine::Transform* _transform = nullptr;
  engine::Transform* _root = nullptr;
  engine::Ref<engine::UILabel> ui_count;
  engine::Ref<engine::Animation> _animation;
  Callback onComplete;
  bool isSelfDestroy = true;

  // "+{0:N0}" for a gain, "{0:N0}" otherwise (one minus sign for a loss).
  static std::string CountText(int64_t count);
  void InitCount(int64_t count, engine::Vector3 start_pos, Callback complete);
  void InitCount(const std::string& str_count, engine::Vector3 start_pos, Callback complete);
  void SetFontSize(int size);
  void SetDepth(int depth);
  void OnComplete();

 protected:
  void Awake() override { Bind(); }
  void Update() override;

 private:
  void Bind();
  bool bound_ = false;
  bool watchAnimation_ = false;
  engine::Sequence floatAway_;
};

}  // namespace cardstead
