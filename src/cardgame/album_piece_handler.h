#pragma once
#include "foundation/event_broadcast.h"

namespace cardstead {

// A new deal enters its preview: the puzzle album rolls whether it may drop a piece; each score
// may drop it. The album
// registers itself when it starts; with none, no deal drops a piece.
class IAlbumPieceHandler : public IEventHandler {
 public:
  virtual void RollRewardPiece() {}
  // A scored move: the album may drop one of the rolled pieces.
  virtual void CheckDropAlbumPiece() {}
};

}  // namespace cardstead
