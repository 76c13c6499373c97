#pragma once
#include <functional>

#include "app/sound/sound_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "foundation/event_broadcast.h"

namespace cardstead::klondike_fx {

// A card sound on the card-effect group (another group when named).
inline void Sound(EFFECT e, AUDIO_MIXER_CHILD group = AUDIO_MIXER_CHILD::CardEffect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(e, group);
}

// Tells the in-game HUD.
inline void Hud(const std::function<void(IGameUIEventHandler&)>& f) { EventBroadcast::Execute<IGameUIEventHandler>(f); }

}  // namespace cardstead::klondike_fx
