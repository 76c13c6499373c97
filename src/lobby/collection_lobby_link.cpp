// The lobby's side of what the look collection asks: the unlock notice and the counters.
#include "engine/core/registry.h"
#include "lobby/ui_manager.h"
#include "shop/collection/collection_lobby.h"

namespace cardstead {
namespace {

class CollectionLobbyLink : public ICollectionLobby {
 public:
  bool CheckUnlockItem() override {
    UIManager* ui = UIManager::Instance();
    return ui && ui->CheckUnlockItem();
  }
  void RefreshItemCount() override {
    if (UIManager* ui = UIManager::Instance()) ui->RefreshItemCount();
  }
};

CollectionLobbyLink link;

}  // namespace

CARDSTEAD_REGISTER(EventBroadcast::RegisterEvent<ICollectionLobby>(&link));

}  // namespace cardstead
