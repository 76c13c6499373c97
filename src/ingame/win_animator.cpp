/*
 * Runs the banner through named states. SetBool, SetController and OnEnable each enter a state,
 * and Enter starts its clip on the Animation of the same object. Update then polls that Animation
 * and turns "out" into "end" when the clip stops.
 */
#include "ingame/win_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace cardstead {

void WinAnimator::SetBool(const std::string& name, bool value) {
  // An unchanged value returns early, so repeated calls don't restart a running clip.
  if (name != "out" || out_ == value) return;
  out_ = value;
  Enter(value ? "out" : "show");
}

void WinAnimator::SetController(std::string controller) {
  controller_ = std::move(controller);
  out_ = false;
  Enter("show");
}

std::string WinAnimator::CurrentStateName(int layer) const { return layer == 0 ? state_ : std::string(); }

void WinAnimator::OnEnable() { Enter(out_ ? "out" : "show"); }

void WinAnimator::Enter(const char* state) {
  state_ = state;
  clipRunning_ = PlayClip(state_ == "out" ? "_out" : "_in");
  // Update skips states with no running clip, so an exit without one has to end here or it would
  // stay "out".
  if (state_ == "out" && !clipRunning_) state_ = "end";
}

bool WinAnimator::PlayClip(const std::string& suffix) {
  engine::Animation* ani = gameObject()->GetComponent<engine::Animation>();
  if (!ani) return false;
  const std::string named = controller_ + suffix;
  if (ani->GetClip(named)) return ani->Play(named);
  // Drops the underscore: "_out" falls back to a clip named plain "out".
  const std::string plain = suffix.substr(1);
  return ani->GetClip(plain) ? ani->Play(plain) : false;
}

void WinAnimator::Update() {
  if (state_ != "out" || !clipRunning_) return;
  engine::Animation* ani = gameObject()->GetComponent<engine::Animation>();
  if (!ani || !ani->isPlaying()) {
    clipRunning_ = false;
    state_ = "end";
  }
}

CARDSTEAD_REGISTER(engine::Register<WinAnimator>("WinAnimator"));

}  // namespace cardstead
