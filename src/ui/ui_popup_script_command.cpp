// The driver's "popup TEMPLATE" command: pushes a popup template as an opener would, with a close
// callback that pops it, so scripts can look at any popup screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

std::optional<std::string> PopupCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return std::string("popup takes one template name");
  UIPopupBase* popup = UIPopupBase::Push(args[0]);
  if (!popup) return "no popup template " + args[0];
  popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("popup", &PopupCommand));

}  // namespace cardstead
