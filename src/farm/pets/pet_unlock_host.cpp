/*
 * Forwards the hub's pet unlock requests to the popup, the main scene or the farm, looking the
 * target up at the time of the call. A missing target still gives an answer: the notice counts as
 * closed, the back key as allowed, and the arrival routine ends at once.
 */
#include "farm/pets/pet_unlock_host.h"

#include "cardgame/main_scene_event_handler.h"
#include "farm/farm_manager.h"
#include "farm/pets/ui_popup_pet_unlock_noti.h"

namespace cardstead {

void PetUnlockHost::OpenPetUnlockNoti(const std::vector<ExportFarmPets>& pets, std::function<void()> onClosed) {
  auto* popup = dynamic_cast<UIPopupPetUnlockNoti*>(UIPopupBase::Push("ui_popup_petunlocknoti"));
  if (!popup) {
    // Without the notice the pets are owned already; the caller goes on.
    if (onClosed) onClosed();
    return;
  }
  // The notice is popped before onClosed runs, so a popup the caller opens there is not stacked on
  // this one.
  popup->onPopupMessage = [onClosed = std::move(onClosed)](UIPopupBase* closing) {
    UIPopupBase::Pop(closing);
    if (onClosed) onClosed();
  };
  popup->Init(pets);
}

bool PetUnlockHost::IsCanBackKey() const {
  const IMainSceneEventHandler* scene = FirstHandler<IMainSceneEventHandler>();
  return scene ? scene->IsCanBackKey() : true;
}

void PetUnlockHost::SetIsCanBackKey(bool value) {
  if (IMainSceneEventHandler* scene = FirstHandler<IMainSceneEventHandler>()) scene->SetIsCanBackKey(value);
}

engine::Routine PetUnlockHost::ExecutePetHomeRoutine(std::vector<int32_t> ids) {
  FarmManager* farm = FarmManager::Instance();
  if (!farm) co_return;
  engine::Routine arrival = farm->ExecutePetHomeRoutine(std::move(ids));
  co_await arrival;
}

}  // namespace cardstead
