// The script driver's `farmbuild STEP complete|next [LANGUAGE]` and `farmclear [LANGUAGE]`: open
// the farm's build popup for a step row, or the finished-farm popup, as the build chain does, so
// that they can be looked at and tested without building the farm up to them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/scene/ui_popup_farmbuild.h"
#include "farm/scene/ui_popup_farmclear.h"
#include "foundation/data_manager.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

std::optional<std::string> UseLanguage(const std::string& code) {
  const auto language = AppLanguageNamed(code);
  if (!language) return "no language '" + code + "'";
  AppManager::SetLanguage(*language);
  return std::nullopt;
}

void Remove(UIPopupBase* closed) { UIPopupBase::Pop(closed); }

std::optional<std::string> FarmBuildCommand(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3 || (args[1] != "complete" && args[1] != "next"))
    return "farmbuild takes a step id, complete or next, and an optional language (en, ko, de ...)";
  int id = 0;
  try {
    size_t used = 0;
    id = std::stoi(args[0], &used);
    if (used != args[0].size()) return "farmbuild: '" + args[0] + "' is not a step id";
  } catch (...) {
    return "farmbuild: '" + args[0] + "' is not a step id";
  }
  if (args.size() == 3)
    if (auto error = UseLanguage(args[2])) return error;
  DataManager* data = DataManager::Instance();
  // A step the table lacks opens the popup without one, as the flows would.
  const ExportFarmStep* step = data ? data->GetFarmStepById(id) : nullptr;
  auto* popup = PushAppPopup<UIPopupFarmBuild>("ui_popup_farmbuild");
  popup->onPopupMessage = Remove;
  popup->SetBuildData(step, args[1] == "complete");
  return std::nullopt;
}

std::optional<std::string> FarmClearCommand(const std::vector<std::string>& args) {
  if (args.size() > 1) return "farmclear takes an optional language (en, ko, de ...)";
  if (args.size() == 1)
    if (auto error = UseLanguage(args[0])) return error;
  auto* popup = PushAppPopup<UIPopupFarmClear>("ui_popup_farmclear");
  popup->onPopupMessage = Remove;
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("farmbuild", &FarmBuildCommand));
CARDSTEAD_REGISTER(engine::Script::RegisterCommand("farmclear", &FarmClearCommand));

}  // namespace cardstead
