// Must not compile: foundation sees only the platform layer and the engine.
#include "engine/core/log.h"
#include "platform/notifications.h"
#include "app/sound/sound_manager.h"
