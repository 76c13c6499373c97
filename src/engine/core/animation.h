#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

// The playhead of one clip on an Animation.
struct AnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;  // 0 or more
  WrapMode wrapMode = WrapMode::Default;  // Default: the clip's mode, else the component's

  float length() const { return clip ? clip->length : 0.0f; }
  // Seconds since the clip started, loops included.
  double time() const { return time_; }
  // The time within the clip as last sampled, 0..length.
  float localTime() const { return localTime_; }

 private:
  friend class Animation;
  double time_ = 0;
  float localTime_ = 0;
  // The walk itself, kept apart from `time` so rounding can never re-cross a loop's end.
  long long cycle_ = 0;
  double cyclePos_ = 0;
};

// Plays named clips on its object and children, one at a time. Update moves the playhead by
// the frame's scaled time times the speeds, poses the objects, then sends each event the
// playhead crossed since the last frame to this object (GameObject::SendMessage), once per
// crossing: a looping clip fires its events every loop, a ping-pong clip on the way out and on
// the way back.
class Animation : public Component {
 public:
  // Settings.
  bool playAutomatically = true;  // plays the default clip when enabled
  WrapMode wrapMode = WrapMode::Once;
  float speed = 1;
  bool useUnscaledTime = false;

  // Adds a clip under `name` (its own name when empty), replacing one of that name.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  // Loads "Animations/<resource>" and adds it; false when there is no such clip.
  bool AddClip(std::string_view resource);
  void RemoveClip(std::string_view name);
  // The default clip, played by Play() and on enable.
  void SetClip(std::string_view name) { defaultClip_ = std::string(name); }
  const AnimationClip* clip() const;
  const AnimationClip* GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // In the order they were added.
  std::vector<std::string> clipNames() const;
  AnimationState* GetState(std::string_view name);

  // Starts the clip from its beginning (a playing clip restarts), posed at once; others stop.
  // False, with a warning, for a clip it does not have.
  bool Play(std::string_view name);
  bool Play();
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  // Poses the objects as the playing clip stands now.
  void Sample();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  WrapMode ModeOf(const AnimationState& s) const;
  // Sends the events with times in the range, in the order the playhead met them; false when a
  // handler stopped or changed the playback.
  bool FireRange(AnimationState& s, float lo, float hi, bool loInclusive, bool hiInclusive, bool backwards);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string defaultClip_;
  AnimationState* playing_ = nullptr;
  bool freshStart_ = false;  // events at the very start still to fire
  unsigned playSerial_ = 0;
};

}  // namespace engine
