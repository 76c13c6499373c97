#pragma once
#include <string>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
}

namespace cardstead {

// Relay of animation events and button bindings to the sound service.
class SoundHelper : public engine::Component {
 public:
  void PlayEFTByType(int effect_type);
  void PlayEFTByClip(const engine::AudioClip*) {}
  void PlayBGMByClip(const engine::AudioClip*) {}
  void PlayEFTByString(const std::string&) {}
  void PlayEFTByString2(const std::string&, const std::string&) {}
  void PlayBGMByString(const std::string&) {}
};

}  // namespace cardstead
