// Must not compile: the platform layer sees only the engine.
#include "engine/core/log.h"
#include "foundation/crypt_util.h"
