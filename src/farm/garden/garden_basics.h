#pragma once
#include <string>

#include "app/sound/sound_manager.h"
#include "engine/core/game_object.h"
#include "foundation/foundation_tables.h"

// The garden popups' small steps on their template and sounds.
namespace cardstead::garden_parts {

inline void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
inline void Sound(EFFECT effect, AUDIO_MIXER_CHILD group = AUDIO_MIXER_CHILD::Effect, float volume = 1.0f) {
  if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(effect, group, volume);
}

}  // namespace cardstead::garden_parts
