// The script driver's `result MODE LEVEL SCORE STARS SECONDS [finished] [LANGUAGE]`: opens the result
// of a won deal with that record, as the win hand-off does, so the popup can be driven and looked at.
// It also sets the farm's quest line, so it stands above both the result and the farm.
#include <array>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/farm_manager.h"
#include "ingame/result/ui_popup_result.h"

namespace cardstead {
namespace {

std::optional<GAME_MODE> ModeNamed(const std::string& s) {
  const std::pair<const char*, GAME_MODE> modes[] = {{"KLONDIKE", GAME_MODE::KLONDIKE},
                                                     {"SPIDER", GAME_MODE::SPIDER},
                                                     {"PYRAMID", GAME_MODE::PYRAMID},
                                                     {"FREECELL", GAME_MODE::FREECELL}};
  for (const auto& [name, mode] : modes)
    if (s == name) return mode;
  return std::nullopt;
}

std::optional<GAME_LEVEL> LevelNamed(const std::string& s) {
  if (s == "EASY") return GAME_LEVEL::EASY;
  if (s == "HARD") return GAME_LEVEL::HARD;
  if (s == "MASTER") return GAME_LEVEL::MASTER;
  return std::nullopt;
}

std::optional<int> IntNamed(const std::string& s) {
  try {
    size_t used = 0;
    const long v = std::stol(s, &used);
    if (used != s.size() || v < 0 || v > 100000000) return std::nullopt;
    return static_cast<int>(v);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::string> ResultCommand(const std::vector<std::string>& args) {
  constexpr const char* kUsage = "result takes MODE LEVEL SCORE STARS SECONDS [finished] [LANGUAGE]";
  if (args.size() < 5 || args.size() > 7) return kUsage;
  const auto mode = ModeNamed(args[0]);
  const auto level = LevelNamed(args[1]);
  const auto score = IntNamed(args[2]), stars = IntNamed(args[3]), seconds = IntNamed(args[4]);
  if (!mode || !level || !score || !stars || !seconds) return kUsage;
  bool finished = false;
  for (size_t i = 5; i < args.size(); ++i) {
    if (args[i] == "finished") {
      finished = true;
      continue;
    }
    const std::optional<AppLanguage> language = AppLanguageNamed(args[i]);
    if (!language) return "no language or flag '" + args[i] + "'";
    AppManager::SetLanguage(*language);
  }
  // "finished" plays the result of a player past the last quest.
  if (FarmManager* farm = FarmManager::Instance(); farm && finished) {
    farm->SetLastBuildID(kFarmLastChainQuest);
    farm->LoadFarmMap();
  }
  CGGameManager::gameMode = *mode;
  CGRecordData record;
  record.score = *score;
  record.star = *stars;
  record.playTime = static_cast<float>(*seconds);
  record.isGameClear = true;
  auto* popup = PushAppPopup<UIPopupResult>(UIPopupResult::kTemplate);
  if (!popup) return std::string("the result template ") + UIPopupResult::kTemplate + " is missing";
  popup->SetIsKeyBackUsed(false);
  popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
  popup->gameLevel = *level;
  popup->Init(record, false, false);
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("result", &ResultCommand));

}  // namespace cardstead
