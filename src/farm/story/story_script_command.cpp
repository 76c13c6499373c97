// The script driver's `story SID [LANGUAGE]`: plays a story scene as the farm's scene opener does,
// so that every scene can be looked at and driven without playing up to it.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/story/ui_popup_scenario.h"
#include "foundation/data_manager.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

std::optional<std::string> StoryCommand(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return "story takes a story id and an optional language (en, ko, de ...)";
  int sid = 0;
  const std::string& id = args[0];
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), sid);
  if (error != std::errc() || end != id.data() + id.size()) return "story: '" + id + "' is no story id";
  if (args.size() == 2) {
    const auto language = AppLanguageNamed(args[1]);
    if (!language) return "no language '" + args[1] + "'";
    AppManager::SetLanguage(*language);
  }
  DataManager* data = DataManager::Instance();
  if (!data || data->GetScenarioScript(sid).empty()) return "story " + id + " has no lines";
  // As the farm's opener: no blur behind a scene, no dimmed background.
  UIPopupBase::UsedPopupBlur = false;
  auto* popup = PushAppPopup<UIPopupScenario>("ui_popup_scenario");
  if (!popup) {
    UIPopupBase::UsedPopupBlur = true;
    return "story: ui_popup_scenario did not open";
  }
  popup->onPopupMessage = [](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    UIPopupBase::UsedPopupBlur = true;
  };
  popup->SetScenarioID(sid, sid == UIPopupScenario::BOB_TUTORIAL_ID);
  popup->SetEnableBG(false);
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("story", &StoryCommand));

}  // namespace cardstead
