#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace cardstead {

// One answer of a clip component to a play request.
struct AgAnimationType {
  enum class CLIP_TYPE { BUILD = 0, TOUCH = 1, CHANGE = 2 };
  CLIP_TYPE clipType = CLIP_TYPE::BUILD;
  int clipIndex = -1;  // into every piece's clip list; negative: this kind has no animation
  float clipRate = 1;  // speed of the stagger clock
};

// One animated piece of a farm object.
struct AgAnimationData {
  engine::Ref<engine::Animation> animation;  // may be empty
  float startTime = 0;  // seconds on the stagger clock
  // The animation's clip names in the order it lists them; built on first use and kept.
  std::optional<std::vector<std::string>> clipList;

  void CreateClipList();
  // The clip name at `index`, or null past the list's end.
  const std::string* GetClipIndex(int index) const;
};

// Plays a farm object's pieces staggered by their start times: forwards in start-time order, or
// reversed from the latest start back to the earliest, and reports completion once every
// started piece has stopped. A new play replaces the running one, whose completion is dropped.
class AgAnimationClip : public engine::Component {
 public:
  float reverseRate = 1;
  std::vector<AgAnimationType> typeList;
  std::vector<AgAnimationData> dataList;
  engine::RoutineHandle playAnimation;

  void Init();
  void PlayAnimationClip(AgAnimationType::CLIP_TYPE clip_type, std::function<void()> onComplete = {});
  void PlayAnimation(std::function<void()> onComplete = {});
  void ReverseAnimation(std::function<void()> onComplete = {});
  bool IsPlaying() const { return playAnimation.running(); }

 protected:
  void Awake() override { Init(); }

 private:
  void BeginPlay(int clipIndex, float rate, bool reversed, std::function<void()> onComplete);
  engine::Routine ForwardsPlay(int clipIndex, float rate, std::function<void()> onComplete);
  engine::Routine ReversedPlay(int clipIndex, float rate, std::function<void()> onComplete);
  engine::Routine WaitForStops(int started, std::function<void()> onComplete);
};

}  // namespace cardstead
