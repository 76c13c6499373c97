#include "app/popup/popup_script_commands.h"

#include "engine/driver/script.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

std::optional<std::string> PopupCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return "popup takes the name of a popup template (popup ui_popup_review)";
  UIPopupBase* popup = UIPopupBase::Push(args[0]);
  if (!popup) return "no popup template '" + args[0] + "'";
  popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  return std::nullopt;
}

void RegisterPopupScriptCommands() { engine::Script::RegisterCommand("popup", &PopupCommand); }

}  // namespace cardstead
