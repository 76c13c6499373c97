#pragma once
#include "foundation/singleton.h"

namespace cardstead {

// The puzzle album's scene service. The album feature fills the piece rolls; until then no deal
// drops a piece.
class QuinnAlbumManager : public SingletonBase<QuinnAlbumManager> {
 public:
  bool CanRewardPiece() { return false; }
  void CheckDropAlbumPiece() {}

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
