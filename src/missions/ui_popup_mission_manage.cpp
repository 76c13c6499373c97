/*
 * Counts each badge check and passes it on to the lobby when one is registered.
 */
#include "missions/ui_popup_mission_manage.h"

#include "engine/core/registry.h"
#include "farm/farm_lobby.h"

namespace cardstead {

void UIPopupMissionManage::CheckNoti() {
  ++noticeChecks;
  if (IFarmLobby* lobby = FirstHandler<IFarmLobby>()) lobby->CheckNoti();
}

}  // namespace cardstead
