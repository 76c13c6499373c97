#pragma once
#include <string>

#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "foundation/foundation_tables.h"

// The small steps every reward popup takes on its template, sounds and texts.

namespace cardstead::reward_popup {

inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void Sound(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::Effect, 1.0f);
}
inline std::string Text(const char* key) { return FoundationTables::GameText().TextOrKey(key); }
inline CGGameControl* Game() {
  CGGameManager* manager = CGGameManager::Existing();
  return manager ? manager->currentGame.get() : nullptr;
}

}  // namespace cardstead::reward_popup
