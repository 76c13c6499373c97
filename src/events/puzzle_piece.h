#pragma once
#include "engine/core/component.h"

namespace cardstead {

// One piece of the puzzle album's picture. least body until the album is built: a marker the
// album's screens and the grey-overlay test find among their children.
class PuzzlePiece : public engine::Component {};

}  // namespace cardstead
