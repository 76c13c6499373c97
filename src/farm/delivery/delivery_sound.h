#pragma once
#include "app/sound/sound_manager.h"

// The delivery screens' sound effects.
namespace cardstead::delivery_sound {

inline void Effect(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::Effect, 1.0f);
}

}  // namespace cardstead::delivery_sound
