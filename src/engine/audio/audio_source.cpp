/*
 * Keeps the playing state of a clip and its one-shots by the engine's own clock and drives device
 * voices to match. Play and PlayOneShot start voices; Update then advances the clip's time, counts
 * one-shots down, resends the current level and retires what has run its length. When the device
 * does not open, no voice starts but the same bookkeeping runs. The registrations at the end let
 * JSON fields set up a source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace engine {

void AudioListener::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

// NaN compares false with both bounds, so std::clamp would hand it straight through; it becomes
// silence instead.
void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  group_ = group;
  // A mixer made outside a shared pointer cannot be held; the group is then the caller's to keep.
  groupMixer_ = group ? group->audioMixer()->weak_from_this().lock() : nullptr;
}

// The clip and the one-shots share this product: volume 0.5, group 0.8 and listener 0.5 give 0.2.
// Muting changes only the level, so playing time runs on.
float AudioSource::effectiveVolume() const {
  if (mute_) return 0;
  return volume_ * (group_ ? group_->effectiveVolume() : 1.0f) * AudioListener::volume();
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warning("audio source on '" + name() + "' is disabled and cannot play");
  return false;
}

void AudioSource::Play() {
  // Checked before anything is halted, so a refused call leaves the current playback alone.
  if (!clip_ || !CanPlay()) return;
  AudioDevice::Halt(voice_);
  playing_ = true;
  paused_ = false;
  time_ = 0;
  if (AudioDevice::EnsureOpen()) voice_ = AudioDevice::Start(clip_->chunk(), loop_, effectiveVolume());
}

void AudioSource::Stop() {
  AudioDevice::Halt(voice_);
  playing_ = paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_) return;
  paused_ = true;
  AudioDevice::SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!playing_) return;
  paused_ = false;
  AudioDevice::SetPaused(voice_, false);
}

// The scale has a floor of 0 but no ceiling: at 2, a source level of 0.4 starts the voice at 0.8.
// Each accepted call adds its own entry, so a clip can overlap itself.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  OneShot shot{std::move(clip), std::max(volumeScale, 0.0f), 0, {}};
  shot.left = shot.clip->length();
  if (AudioDevice::EnsureOpen())
    shot.voice = AudioDevice::Start(shot.clip->chunk(), false, effectiveVolume() * shot.scale);
  oneShots_.push_back(std::move(shot));
}

void AudioSource::StopAll() {
  Stop();
  for (OneShot& s : oneShots_) AudioDevice::Halt(s.voice);
  oneShots_.clear();
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

// Disabling cuts everything, one-shots included.
void AudioSource::OnDisable() { StopAll(); }

void AudioSource::Update() {
  const double dt = Time::unscaledDeltaTime();
  const float level = effectiveVolume();
  if (playing_ && !paused_) {
    time_ += dt;
    const double length = clip_ ? clip_->length() : 0.0;
    if (time_ >= length) {
      // Carries the overshoot into the next loop: with length 2, a time of 2.2 becomes 0.2. A clip
      // of no length stops even when set to loop, which also keeps zero out of fmod.
      if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
      } else {
        Stop();
      }
    }
    AudioDevice::SetVolume(voice_, level);
  }
  // Pausing the source does not hold these back. Finished ones are erased after the loop, because
  // erasing inside it would invalidate the iteration.
  for (OneShot& s : oneShots_) {
    s.left -= dt;
    if (s.left <= 0) AudioDevice::Halt(s.voice);
    AudioDevice::SetVolume(s.voice, level * s.scale);
  }
  std::erase_if(oneShots_, [](const OneShot& s) { return s.left <= 0; });
}

namespace {
// Going through the setter applies its limits to loaded values too. A value of the wrong type
// throws in get, before the setter runs.
template <class V>
std::function<void(AudioSource&, const nlohmann::json&)> Set(void (AudioSource::*set)(V)) {
  return [set](AudioSource& a, const nlohmann::json& j) {
    try {
      (a.*set)(j.get<std::decay_t<V>>());
    } catch (const std::exception& e) {
      Log::Warning(std::string("audio source field keeps its default: ") + e.what());
    }
  };
}
}  // namespace

CARDSTEAD_REGISTER(Register<AudioListener>("AudioListener"));
CARDSTEAD_REGISTER(Register<AudioSource>("AudioSource")
                       .Field("volume", Set(&AudioSource::SetVolume))
                       .Field("loop", Set(&AudioSource::SetLoop))
                       .Field("mute", Set(&AudioSource::SetMute))
                       .Field("pitch", Set(&AudioSource::SetPitch))
                       .Field("playOnAwake", Set(&AudioSource::SetPlayOnAwake))
                       .Field("clip",
                              [](AudioSource& a, const nlohmann::json& j) {
                                Resources* resources = Resources::current();
                                if (!j.is_string() || !resources) return;
                                a.SetClip(resources->Load<AudioClip>(j.get<std::string>()));
                              })
                       .Field("output",
                              [](AudioSource& a, const nlohmann::json& j) {
                                // "AudioMixer/EFFECT:Master/Effect": a mixer resource and a group in it.
                                if (!j.is_string()) return;
                                const std::string text = j.get<std::string>();
                                const size_t colon = text.find(':');
                                // Without a colon, npos makes substr take the whole text as the
                                // mixer, and its master group is used.
                                auto mixer = AudioMixer::Load(text.substr(0, colon));
                                AudioMixerGroup* group =
                                    !mixer ? nullptr
                                           : colon == std::string::npos ? mixer->master()
                                                                        : mixer->FindGroup(text.substr(colon + 1));
                                if (!group) return Log::Warning("audio output '" + text + "' not found");
                                // The local mixer pointer ends with this call and group is a raw
                                // pointer, so the source takes its own hold here.
                                a.SetOutputAudioMixerGroup(group);
                              }));

}  // namespace engine
