#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace cardstead {

// A callback with the parameter values its caller fills in before running it.
struct AnimationCallback {
  std::function<void(const std::vector<std::string>& parameters)> call;
  std::vector<std::string> parameters;
  void Execute() const {
    if (call) call(parameters);
  }
};

// Relays the animation events placed in clips (by method name) to lists of callbacks.
class AnimationTrigger : public engine::Component {
 public:
  // The trigger whose callbacks are running; null outside such a call.
  static AnimationTrigger* current;

  std::vector<AnimationCallback> onAnimationStart;
  std::vector<AnimationCallback> onAnimationTrriger;
  std::vector<AnimationCallback> onAnimationEnd;

  void OnAnimationStart();
  // Writes `val` into the first parameter of every callback of its list, then runs them. A clip
  // event, which carries no text, runs it with an empty one.
  void OnAnimationTrriger(const std::string& val);
  void OnAnimationEnd();

 private:
  void Run(std::vector<AnimationCallback>& list);
};

}  // namespace cardstead
