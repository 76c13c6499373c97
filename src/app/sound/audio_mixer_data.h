#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "app/sound/sound_enums.h"
#include "engine/audio/audio_mixer.h"

namespace cardstead {

// One group of a mixer and its level.
class CAudioMixerChild {
 public:
  engine::AudioMixerGroup* mixer = nullptr;
  bool isMuete = false;
  float volume = 0;  // dB

  float Volume() const { return volume; }
  // A level 0..1: 1 is 0 dB, 0 is -80 dB (silent).
  void SetVolume(float level) {
    level = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
    isMuete = level == 0;
    volume = level * 80.0f - 80.0f;
  }
};

struct CAudioMixer {
  AUDIO_MIXER mixerName = AUDIO_MIXER::BGM;
  std::shared_ptr<engine::AudioMixer> audioMixer;
  std::map<AUDIO_MIXER_CHILD, CAudioMixerChild> childMixers;
};

}  // namespace cardstead
