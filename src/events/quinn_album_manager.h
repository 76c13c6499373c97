#pragma once
#include "cardgame/album_piece_handler.h"
#include "app/hub/hub_event_handlers.h"
#include "foundation/singleton.h"

namespace cardstead {

// The puzzle album's scene service. The album feature fills the piece rolls; until then no deal
// drops a piece.
class QuinnAlbumManager : public SingletonBase<QuinnAlbumManager>, public IAlbumPieceHandler, public IAlbumEventHandler {
 public:
  // least body until the album is built: no season is started.
  bool AlbumSeasonInit(UserAlbumData&) override { return false; }
  bool CanRewardPiece() { return false; }
  void RollRewardPiece() override { CanRewardPiece(); }
  // least body until the album is built: the drop checks are counted, none drops a piece.
  void CheckDropAlbumPiece() override { ++dropChecks; }
  int dropChecks = 0;
  // least body until the album is built (arrival): no won piece waits to be shown.
  bool HasPieceID() const { return false; }
  void ShowGetPieceUI() {}

 protected:
  void OnInit() override {
    EventBroadcast::RegisterEvent<IAlbumPieceHandler>(this);
    EventBroadcast::RegisterEvent<IAlbumEventHandler>(this);
  }
  void OnDestroy() override {
    EventBroadcast::UnregisterEvent<IAlbumPieceHandler>(this);
    EventBroadcast::UnregisterEvent<IAlbumEventHandler>(this);
  }
};

}  // namespace cardstead
