// The lobby's side of what the look collection asks: the unlock notice, the counters and badges,
// and the farm's shortcuts of the card help.
#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/farm_manager.h"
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
  void CheckNoti() override {
    if (UIManager* ui = UIManager::Instance()) ui->CheckNoti();
  }
  bool IsFarmingOpen() override {
    AppManager* app = AppManager::Instance();
    FarmManager* farm = FarmManager::Instance();
    return app && farm && app->UserInfo().farming.IsIconValidate(farm->lastBuildID, farm->HasNextBuild());
  }
  void SetDeliveryPopup(UIPopupBase* popup) override {
    UIManager* ui = UIManager::Instance();
    if (auto* delivery = dynamic_cast<UIPopupFarmDelivery*>(popup); ui && delivery) ui->SetDeliveryPopup(*delivery);
  }
  void CheckFarmBuild() override {
    if (FarmManager* farm = FarmManager::Instance()) farm->CheckFarmBuild();
  }
};

CollectionLobbyLink link;

}  // namespace

CARDSTEAD_REGISTER(EventBroadcast::RegisterEvent<ICollectionLobby>(&link));

}  // namespace cardstead
