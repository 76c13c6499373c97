// Must not compile: the engine sees nothing above itself.
#include "engine/core/log.h"
#include "platform/notifications.h"
