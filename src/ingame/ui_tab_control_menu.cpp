/*
 * Fills the menu popup's page from the running deal. Init looks up the shared objects once and
 * hands over to OnInit, which shows either the challenge parts or the streak and missions and
 * binds the buttons to the popup's answer methods. The streak, mission and challenge texts are
 * then written by child path, and a path that does not exist is passed over. Nothing is refreshed
 * afterwards except the tutorial look, which the popup applies when its opening is complete.
 */
#include "ingame/ui_tab_control_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "foundation/cg_record_data.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_locale_text.h"
#include "ui/ui_number_format.h"
#include "ingame/daily_mission_deal.h"

namespace cardstead {

namespace {


// Both arrays are indexed by the number ModeIndex returns, so their order has to follow the values
// 0 to 3 of GAME_MODE.
constexpr const char* kModeNames[] = {"klondike", "spider", "pyramid", "freecell"};
constexpr const char* kChallengeIcons[] = {"challenge_icon_klondike", "challenge_icon_spider", "challenge_icon_pyramid",
                                           "challenge_icon_freecell"};

// Gives -1 for a mode outside the arrays, such as NONE if its value lies beyond them; callers must
// test for it before indexing.
int ModeIndex(GAME_MODE mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < 4 ? i : -1;
}

// Rounds to the nearest whole number, halves away from zero: 12.4 gives "12%" and 12.5 gives
// "13%".
std::string Percent(float value) { return FormatN0(static_cast<int64_t>(std::lround(value))) + "%"; }

CGGameManager* Manager() { return CGGameManager::Instance(); }

}  // namespace

void UIPopupMenu::UITabControlBase::Init() {
  if (isInit) return;
  // Set before OnInit runs, so the page is built once even if Init is called again. That matters
  // because ShowWinsInARow moves its titles relative to where they stand.
  isInit = true;
  appManager = AppManager::Instance();
  // The fields are filled before OnInit because Child looks paths up through transform_ and the
  // page reads appManager.
  transform_ = &transform();
  if (!PopupSetting) PopupSetting = gameObject()->GetComponentInParent<UIPopupMenu>();
  OnInit();
}

engine::GameObject* UIPopupMenu::UITabControlMenu::Child(const std::string& path) const {
  // Before Init has run transform_ is null, so every lookup gives null and the setters built on it
  // do nothing.
  engine::Transform* t = transform_ ? transform_->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void UIPopupMenu::UITabControlMenu::SetText(const std::string& path, const std::string& text) const {
  engine::GameObject* go = Child(path);
  if (auto* label = go ? go->GetComponent<engine::UILabel>() : nullptr) label->SetText(text);
}

void UIPopupMenu::UITabControlMenu::OnInit() {
  CGGameManager* manager = Manager();
  CGGameControl* game = manager ? manager->currentGame.get() : nullptr;
  // Without a running deal this is false and the page takes its normal form.
  const bool challenge = game && game->gameType() == GAME_TYPE::CHALLENGE;
  auto show = [&](const char* path, bool on) {
    if (engine::GameObject* go = Child(path)) go->SetActive(on);
  };
  // Each part is switched explicitly on or off, so the result does not depend on which nodes were
  // active in the layout.
  show("Winsinarow", !challenge);
  show("Btns/NewGame", !challenge);
  show("Btns/ChallengeNewGame", challenge);
  show("ChallengeInfo", challenge);
  const bool missionsOpen = appManager && appManager->Usertutorial().ShowDailyMission();
  show("Mission", !challenge && missionsOpen);
  // The click handlers hold the popup rather than the page, and test both that it exists and that
  // it accepts touches.
  engine::Ref<UIPopupMenu> popup = PopupSetting;
  auto bind = [&](const char* path, void (UIPopupMenu::*answer)()) {
    if (engine::GameObject* go = Child(path))
      UIButtonEvent::Get(go)->onClick = [popup, answer] {
        if (UIPopupMenu* p = popup.get(); p && p->IsCanTouch()) (p->*answer)();
      };
  };
  bind("Btns/NewGame", &UIPopupMenu::OnClickNewGamePopup);
  bind("Btns/Retry", &UIPopupMenu::OnClickRetryPopup);
  bind("Btns/Quit", &UIPopupMenu::OnClickQuitPopup);
  if (challenge) {
    bind("Btns/ChallengeNewGame", &UIPopupMenu::OnClickChallengeNewGamePopup);
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    SetText("Btns/ChallengeNewGame/price", FormatN0(remote ? remote->_challengeBaseData.refreshPrice : 0));
    ShowChallengeInfo();
    // The streak and mission parts are hidden in a challenge deal, so there is no need to fill
    // them.
    return;
  }
  // With no deal running, the manager's static mode decides whose streak is shown.
  ShowWinsInARow(game ? game->gameMode() : CGGameManager::gameMode);
  if (missionsOpen) ShowMissions();
}

void UIPopupMenu::UITabControlMenu::ApplyTutorialLook() {
  for (const char* path : {"Btns/NewGame", "Btns/Retry"}) {
    engine::GameObject* go = Child(path);
    if (!go) continue;
    if (auto* sprite = go->GetComponent<engine::UISprite>()) {
      sprite->color = {0.5f, 0.5f, 0.5f, 1};
      // The click handlers stay bound; without the collider no touch reaches them. Quit is left
      // out of the list and keeps working.
      sprite->hasCollider = false;
    }
  }
}

void UIPopupMenu::UITabControlMenu::ShowWinsInARow(GAME_MODE mode) {
  if (!appManager) return;
  const WINNINGSTREAK_DATA streak = appManager->Play().GetWinningStreakPercent(mode);
  const int m = ModeIndex(mode);
  // A mode without a name fills the title with an empty string instead of reading outside the
  // array.
  SetText("Winsinarow/title", FillArgs(HudText("currentwinsinarowtitle"), {m < 0 ? std::string() : HudText(kModeNames[m])}));
  SetText("Winsinarow/count", FormatN0(streak.currentStreak));
  SetText("Winsinarow/nextTitle/value", FormatN0(streak.nextStreak));
  SetText("Winsinarow/bonusTitle/value", Percent(streak.currentPercent));
  engine::GameObject* bonus = Child("Winsinarow/bonusTitle");
  auto* label = bonus ? bonus->GetComponent<engine::UILabel>() : nullptr;
  if (!label) return;
  // The caption is set to the current language first, since its printed width decides the shift
  // below.
  if (auto* locale = bonus->GetComponent<UILocaleText>()) locale->ApplyLocaleText();
  // Long captions push the two titles right so their values stay clear of them.
  const float shift = 0.7f * std::fabs(label->printedSize().x - 128.0f);
  // A caption printed 168 wide gives 0.7 * (168 - 128) = 28, and both titles move right by that
  // much. Their values are found under them by path, so they move along.
  for (const char* path : {"Winsinarow/bonusTitle", "Winsinarow/nextTitle"})
    if (engine::GameObject* go = Child(path)) {
      engine::Vector3 p = go->transform().localPosition();
      p.x += shift;
      go->transform().SetLocalPosition(p);
    }
}

// Builds the rows without touching the page, so the order, filter and colours are settled here and
// ShowMissions just copies them to the nodes.
std::vector<UIPopupMenu::UITabControlMenu::DailyMissionInfo> UIPopupMenu::UITabControlMenu::MissionRows(
    const UserDailyMissionData& missions) {
  std::vector<DailyMissionInfo> rows;
  const auto& chosen = missions.ingameShowList;
  for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
    // Both conditions are needed to drop a mission: one that is finished but not yet claimed keeps
    // its row.
    if (it->CanGetReward() && it->getReward) continue;
    // Tested against the running deal. Index 0 of the colour tables is for a mission that can be
    // completed in it, index 1 for one that cannot.
    const bool live = UserDailyMissionData::CanCompleteMission(*it, RunningDailyMissionDeal());
    DailyMissionInfo row;
    row.title = FillArgs(DataManager::Instance()->GetDailyMissionText(it->contentId), {std::to_string(it->descCount)});
    row.titleColor = kMissionTitleColor[live ? 0 : 1];
    row.bgColor = kMissionBgColor[live ? 0 : 1];
    row.checkColor = row.titleColor;
    row.descCount = it->descCount;
    row.currentCount = it->currentCount;
    rows.push_back(std::move(row));
  }
  return rows;
}

void UIPopupMenu::UITabControlMenu::ShowMissions() {
  // All three rows start hidden, so those without a mission stay out of sight.
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* row = Child("Mission/" + std::to_string(i))) row->SetActive(false);
  if (!appManager) return;
  const auto rows = MissionRows(appManager->UserDailyMission());
  // The page has three rows and the list begins with the last chosen mission. If missions A, B, C,
  // D were chosen in that order and none is claimed, the rows show D, C and B.
  for (size_t i = 0; i < rows.size() && i < 3; ++i) {
    const std::string at = "Mission/" + std::to_string(i);
    engine::GameObject* row = Child(at);
    if (!row) continue;
    row->SetActive(true);
    const DailyMissionInfo& r = rows[i];
    for (const char* part : {"/Label", "/count"})
      if (engine::GameObject* go = Child(at + part))
        if (auto* label = go->GetComponent<engine::UILabel>()) label->color = r.titleColor;
    if (auto* bg = row->GetComponent<engine::UISprite>()) bg->color = r.bgColor;
    SetText(at + "/Label", r.title);
    // Progress reads as current over target: 2 of 5 gives "2/5".
    SetText(at + "/count", std::to_string(r.currentCount) + "/" + std::to_string(r.descCount));
  }
}

// The master flag wins over the level stored in the data, so a HARD deal played as master shows
// the master text. EASY and NORMAL share one text.
std::string UIPopupMenu::UITabControlMenu::ChallengeLevelText(const CChallengeGameData& d, bool master) {
  std::string level;
  if (master) level = "[" + HudText("masterlevel") + "]";
  else if (d.gameLevel == CHALLENGE_GAME_LEVEL::EASY || d.gameLevel == CHALLENGE_GAME_LEVEL::NORMAL)
    level = "[" + HudText("normallevel") + "]";
  else if (d.gameLevel == CHALLENGE_GAME_LEVEL::HARD) level = "[" + HudText("hardlevel") + "]";
  return level + " " + UIGameControl::DrawText(d.gameMode, d.draw_mode);
}

std::string UIPopupMenu::UITabControlMenu::ChallengeMissionText(const CChallengeGameData& d,
                                                                 const std::optional<CGGameWinInfo>& win) {
  return UIGameControl::MissionText(d.gameMode, d.draw_mode, win);
}

void UIPopupMenu::UITabControlMenu::ShowChallengeInfo() {
  CGGameManager* manager = Manager();
  // Without challenge data the function leaves the texts as the layout has them.
  if (!manager || !manager->_challengeData) return;
  const CChallengeGameData& d = *manager->_challengeData;
  CGGameControl* game = manager->currentGame.get();
  const std::string title = UIGameControl::GroupTitle(manager->challengeGroup ? &*manager->challengeGroup : nullptr);
  SetText("ChallengeInfo/title", title);
  if (engine::GameObject* icon = Child("ChallengeInfo/icon"))
    if (auto* sprite = icon->GetComponent<engine::UISprite>(); sprite && ModeIndex(d.gameMode) >= 0) {
      // The sprite is set before MakePixelPerfect so that the resize works on the new icon. The
      // condition above has already ruled out an index of -1.
      sprite->SetSprite(kChallengeIcons[ModeIndex(d.gameMode)]);
      sprite->MakePixelPerfect();
    }
  SetText("ChallengeInfo/List/winrate/value", std::to_string(d.winRate) + "%");
  SetText("ChallengeInfo/List/reward/value", std::to_string(d.rewardPoint));
  // With no deal running the master flag is false and the level comes from the data alone; the
  // mission line below then gets an empty win condition.
  SetText("ChallengeInfo/List/level/value", ChallengeLevelText(d, game && game->IsGameLevelMaster()));
  SetText("ChallengeInfo/List/mission/value",
          ChallengeMissionText(d, game ? game->playRecordData().winInfo : std::optional<CGGameWinInfo>{}));
}

CARDSTEAD_REGISTER(engine::Register<UIPopupMenu::UITabControlMenu>("UITabControlMenu"));

}  // namespace cardstead
