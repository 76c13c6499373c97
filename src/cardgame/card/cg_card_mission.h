#pragma once
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

// The animated mark on a challenge target card; pooled under its type name.
class CGCardMission : public engine::Component {
 public:
  void Init();
  void SetOrderDepth(int depth);
  void SetVisible(bool is_visible);
  engine::Routine PlayAniamtion(float delay);
  int OrderDepth() const { return orderDepth; }

  engine::Ref<engine::Animation> _animation;
  std::vector<engine::Ref<engine::UIWidget>> arrWidget;
  int orderDepth = 0;

 protected:
  void Awake() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool initDone_ = false;
  engine::RoutineHandle playRoutine;
};

}  // namespace cardstead
