/*
 * Makes the one shared manager on first use and counts requested one-shots.
 */
#include "foundation/sound_manager.h"

namespace cardstead {

SoundManager* SoundManager::Instance() {
  static SoundManager manager;
  return &manager;
}

void SoundManager::PlayOneShot(EFFECT, int, float) { ++playedCount; }

}  // namespace cardstead
