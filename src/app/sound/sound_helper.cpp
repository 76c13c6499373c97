/*
 * Passes an effect number from a binding to the sound manager, playing it at full volume in the
 * Effect group, and does nothing without a manager.
 */
#include "app/sound/sound_helper.h"

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"

namespace cardstead {

void SoundHelper::PlayEFTByType(int effect_type) {
  if (auto* sound = SoundManager::Instance())
    sound->PlayOneShot(static_cast<EFFECT>(effect_type), AUDIO_MIXER_CHILD::Effect, 1.0f);
}

CARDSTEAD_REGISTER(engine::Register<SoundHelper>("SoundHelper"));

}  // namespace cardstead
