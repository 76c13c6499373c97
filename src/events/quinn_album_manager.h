#pragma once
#include "cardgame/album_piece_handler.h"
#include "foundation/singleton.h"

namespace cardstead {

// The puzzle album's scene service. The album feature fills the piece rolls; until then no deal
// drops a piece.
class QuinnAlbumManager : public SingletonBase<QuinnAlbumManager>, public IAlbumPieceHandler {
 public:
  bool CanRewardPiece() { return false; }
  void RollRewardPiece() override { CanRewardPiece(); }
  void CheckDropAlbumPiece() {}
  // least body until the album is built (arrival): no won piece waits to be shown.
  bool HasPieceID() const { return false; }
  void ShowGetPieceUI() {}

 protected:
  void OnInit() override {}
  void Awake() override {
    SingletonBase<QuinnAlbumManager>::Awake();
    EventBroadcast::RegisterEvent<IAlbumPieceHandler>(this);
  }
  void OnDestroy() override { EventBroadcast::UnregisterEvent<IAlbumPieceHandler>(this); }
};

}  // namespace cardstead
