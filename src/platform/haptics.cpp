#include "platform/haptics.h"

#include <string>

#include "engine/core/log.h"

namespace platform {

void DesktopHaptics::Play(int pattern) {
  // Bounded: only the latest patterns matter to anyone looking.
  if (played_.size() >= 64) played_.erase(played_.begin());
  played_.push_back(pattern);
  engine::Log::Info("haptics: pattern " + std::to_string(pattern));
}

}  // namespace platform
