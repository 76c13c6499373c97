#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/game_enums.h"
#include "foundation/records_game.h"
#include "foundation/records_missions.h"
#include "ingame/ui_popup_menu.h"

namespace cardstead {

class AppManager;
struct CGGameWinInfo;

// A page of the menu popup: finds the hub, its own transform and the owning popup once.
class UIPopupMenu::UITabControlBase : public engine::Component {
 public:
  engine::Transform* transform_ = nullptr;
  engine::Ref<UIPopupMenu> PopupSetting;
  float position_scale = 1;
  AppManager* appManager = nullptr;
  bool isInit = false;

  void Init();
  virtual void OnInit() {}
};

// The menu page: wins in a row, the deal's missions, the buttons, or the challenge information.
class UIPopupMenu::UITabControlMenu : public UIPopupMenu::UITabControlBase {
 public:
  struct DailyMissionInfo {
    std::string title;
    engine::Color titleColor, bgColor, checkColor;
    int descCount = 0;
    int currentCount = 0;
  };
  static constexpr engine::Color kMissionTitleColor[2] = {{0.2078f, 0.525f, 0.572f, 1}, {0.4745f, 0.47f, 0.458f, 1}};
  static constexpr engine::Color kMissionBgColor[2] = {{0.9254f, 0.9137f, 0.858f, 1}, {0.8113f, 0.8011f, 0.753f, 1}};

  void OnInit() override;
  // A tutorial deal can only be left: New game and Retry go grey and untouchable.
  void ApplyTutorialLook();
  // The rows of the chosen missions, last chosen first, without the claimed ones.
  static std::vector<DailyMissionInfo> MissionRows(const UserDailyMissionData& missions);
  // "[level] draw" of a challenge deal.
  static std::string ChallengeLevelText(const CChallengeGameData& d, bool master);
  // The mission line of a challenge deal's win condition.
  static std::string ChallengeMissionText(const CChallengeGameData& d, const std::optional<CGGameWinInfo>& win);

 private:
  void ShowWinsInARow(GAME_MODE mode);
  void ShowMissions();
  void ShowChallengeInfo();
  engine::GameObject* Child(const std::string& path) const;
  void SetText(const std::string& path, const std::string& text) const;
};

}  // namespace cardstead
