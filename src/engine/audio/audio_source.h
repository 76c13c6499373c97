#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

// The ear of the scene: one global level over every source.
class AudioListener : public Component {
 public:
  static float volume() { return volume_; }
  static void SetVolume(float volume);

 private:
  static inline float volume_ = 1;
};

// Plays a clip, and one-shots that mix over it, through an optional mixer group. Playing state
// runs on real (unscaled) time whether or not a sound device is open: a clip that is not
// looping stops by itself once its length has passed.
//
// Effective volume = volume (× the one-shot's scale) × the group chain's levels × the listener's.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Takes effect on the next Play.
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // Kept for callers; playback runs at the clip's own speed.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
  // The source keeps the group's mixer alive.
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  // From the start of the clip; a disabled source or one on an inactive object refuses.
  void Play();
  // Ends the clip (one-shots sound on until they end or the source is disabled).
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  // The clip plays (one-shots do not count; a paused clip does not play).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
  float effectiveVolume() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float scale = 1;
    double left = 0;
    Voice voice;
  };
  bool CanPlay() const;
  void StopAll();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  AudioMixerGroup* group_ = nullptr;
  std::shared_ptr<AudioMixer> groupMixer_;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  Voice voice_;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
