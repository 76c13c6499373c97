// The script driver's `sample KIND [LANGUAGE]`: opens an app popup with sample content, so that
// each screen can be looked at before the flows that open it exist.
#include <array>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_app_summary.h"
#include "app/popup/ui_popup_jukebox.h"
#include "app/popup/ui_popup_levelupreward.h"
#include "ui/ui_popup_noads.h"
#include "app/popup/ui_popup_returnitem.h"
#include "app/popup/ui_popup_reward_item.h"
#include "app/popup/ui_popup_tier.h"
#include "app/popup/ui_popup_welcom_back.h"
#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "online/firebase_database_manager.h"

namespace cardstead {
namespace {

// Closes a sample whatever its answer was, so no opener's follow-up is needed to get rid of it.
void Remove(UIPopupBase* closed) { UIPopupBase::Pop(closed); }

// Answers nothing on success and an error text otherwise. Kinds that need content or a special
// opener are tested first; the table at the end serves those that open by name alone.
std::optional<std::string> SampleCommand(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return "sample takes a kind and an optional language (en, ko, de ...)";
  if (args.size() == 2) {
    const auto language = AppLanguageNamed(args[1]);
    if (!language) return "no language '" + args[1] + "'";
    // Set before the kind is looked at, so the popup opens in the new language. It also stays
    // changed when the kind then proves unknown.
    AppManager::SetLanguage(*language);
  }
  const std::string& kind = args[0];
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  // The three kinds share one template and differ in the reward type and the reward list passed to
  // Init.
  if (kind == "grade" || kind == "gradelevelup" || kind == "streak") {
    auto* popup = PushAppPopup<UIPopupLevelupReward>("ui_popup_levelupreward");
    popup->onPopupMessage = Remove;
    if (AppManager* app = AppManager::Instance()) {
      // Written before Init, so the popup is filled with a known grade and streak in place. These
      // are the running user's own records, and the command does not put the former values back.
      app->UserGrade()._klondikeLevelId = 27;  // king of cards, level 2
      app->UserPlay().k_winningStreak = 50;
    }
    if (kind == "grade") popup->Init(LEVELUP_REWARD_TYPE::GRADE, GAME_MODE::KLONDIKE, remote->GetGradeReward(GAME_MODE::KLONDIKE));
    else if (kind == "gradelevelup")
      popup->Init(LEVELUP_REWARD_TYPE::GRADE_LEVELUP, GAME_MODE::KLONDIKE, remote->GetGradeLevelupReward(GAME_MODE::KLONDIKE));
    else popup->Init(LEVELUP_REWARD_TYPE::WINSINAROW, GAME_MODE::KLONDIKE, remote->GetWinsinarowReward(GAME_MODE::KLONDIKE));
    return std::nullopt;
  }
  // The app hub opens these two, so Remove is not attached to them here.
  if (kind == "noads" || kind == "lackcard") {
    AppManager* app = AppManager::Instance();
    if (!app) return "no app hub";
    app->OpenWarringMsg(NOADS_CALL_FROM::LUCKY, kind == "noads" ? NOADS_MSG_TYPE::NOADS : NOADS_MSG_TYPE::LACKCARD);
    return std::nullopt;
  }
  // This kind only switches the display on; the command has no counterpart that switches it off.
  if (kind == "progress") {
    if (AppManager* app = AppManager::Instance()) app->SetShowProgress(true);
    return std::nullopt;
  }
  // "compensation" differs from "reward" only in its rewardKind. "gift1" fills a single item, 100
  // coins, where the others fill three, so the popup can be seen with one entry and with several.
  if (kind == "reward" || kind == "compensation" || kind == "gift1") {
    CRecieveItem item;
    item.rewardKind = kind == "compensation" ? REWARD_KIND::COMPENSATION : REWARD_KIND::PRESENT;
    if (kind == "gift1") {
      item._coin = 100;
    } else {
      item._star = 50, item._coin = 1200, item._hint = 3;
    }
    auto* popup = PushAppPopup<UIPopupRewardItem>("ui_popup_reward_item");
    popup->onPopupMessage = Remove;
    popup->Init(item);
    return std::nullopt;
  }
  if (kind == "returnitem") {
    auto* popup = PushAppPopup<UIPopupReturnitem>("ui_popup_returnitem");
    popup->onPopupMessage = Remove;
    popup->Init(ITEM_TYPE::HINT, 2);
    return std::nullopt;
  }
  if (kind == "welcomeback") {
    auto* popup = PushAppPopup<UIPopupWelcomBack>("ui_popup_welcomeback");
    popup->onPopupMessage = Remove;
    popup->SetRewardObjectList({});
    popup->SetItemCount(12, 8, 5, 3, 1);
    return std::nullopt;
  }
  const struct { const char* kind; const char* name; } plain[] = {
      {"appsummary", "ui_popup_appsummary"}, {"tour", "ui_popup_appsummarymission"}, {"tier", "ui_popup_tier"},
      {"jukebox", "ui_popup_jukebox"}};
  for (const auto& p : plain) {
    if (kind != p.kind) continue;
    UIPopupBase* popup = UIPopupBase::Push(std::string(p.name));
    if (!popup) return "sample " + kind + ": template " + p.name + " did not open";
    popup->onPopupMessage = Remove;
    return std::nullopt;
  }
  return "no popup kind '" + kind + "'";
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("sample", &SampleCommand));

}  // namespace cardstead
