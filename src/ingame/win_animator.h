#pragma once
#include <string>

#include "engine/core/animation.h"
#include "engine/core/component.h"

namespace cardstead {

// The win banner's two-state controller: "show" while the bool "out" is false, then "out" until
// the exit clip has played, then "end". A controller is a clip prefix ("<controller>_in",
// "<controller>_out"); missing clips pass their state at once, so a bare banner still ends.
class WinAnimator : public engine::Component {
 public:
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return name == "out" && out_; }
  void SetController(std::string controller);
  const std::string& controller() const { return controller_; }
  // The state's name on `layer` (only layer 0 exists).
  std::string CurrentStateName(int layer = 0) const;
  bool IsName(const std::string& state) const { return CurrentStateName() == state; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Enter(const char* state);
  bool PlayClip(const std::string& suffix);
  std::string controller_;
  std::string state_ = "show";
  bool out_ = false;
  bool clipRunning_ = false;
};

}  // namespace cardstead
