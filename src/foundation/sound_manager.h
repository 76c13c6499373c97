#pragma once
#include <cstdint>

namespace cardstead {

// Sound effects by number; the sound service names its values.
enum class EFFECT : int32_t {};

// The app's sound service. Until it is built, one-shots play nothing.
class SoundManager {
 public:
  static constexpr int kMixerEffect = 1;  // mixer child "Effect"
  static SoundManager* Instance();
  void PlayOneShot(EFFECT effect, int mixerChild, float volume);
  int playedCount = 0;  // one-shots asked for
};

}  // namespace cardstead
