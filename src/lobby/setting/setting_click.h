#pragma once
#include "app/sound/sound_manager.h"

// The settings pages' button sound.
namespace cardstead::setting_click {

inline void PlayClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

}  // namespace cardstead::setting_click
