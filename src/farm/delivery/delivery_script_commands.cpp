// The script driver's `delivery [orders]`: opens the delivery popup on the game selection, or on
// the orders, as the lobby and the farm hub open it, so it can be looked at and tested.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

std::optional<std::string> DeliveryCommand(const std::vector<std::string>& args) {
  if (args.size() > 1 || (args.size() == 1 && args[0] != "orders")) return "delivery takes an optional 'orders'";
  auto* popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery");
  if (!args.empty()) popup->OpeningState = DeliveryState::SELECT_REWARD;
  popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("delivery", &DeliveryCommand));

}  // namespace cardstead
