#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// A new deal enters its preview: the puzzle album rolls whether it may drop a piece. The album
// registers itself when it starts; with none, no deal drops a piece.
class IAlbumPieceHandler : public IEventHandler {
 public:
  virtual void RollRewardPiece() {}
};

}  // namespace cardstead
