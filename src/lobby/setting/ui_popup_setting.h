#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ingame/help_guide_setting.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class AppManager;

// The settings popup: four tabs side by side in one horizontal scroll view (Home, Statistics,
// Setting, Help). Every option change is saved at once, so closing never loses anything.
// The first-game guide walks the player to its Help tab.
class UIPopupSetting : public UIPopupBase, public IHelpGuideSetting {
 public:
  enum class TabMenu : int32_t { None = 0, Home = 1, Statistics = 2, Setting = 3, Help = 4 };
  static constexpr int kTabCount = 4;

  // On, off, selected tab label / unselected tab button, selected tab button / unselected label.
  static constexpr std::array<engine::Color, 4> SPRITE_COLOR{{{67 / 255.0f, 104 / 255.0f, 120 / 255.0f, 1},
                                                              {151 / 255.0f, 151 / 255.0f, 151 / 255.0f, 1},
                                                              {249 / 255.0f, 245 / 255.0f, 231 / 255.0f, 1},
                                                              {117 / 255.0f, 152 / 255.0f, 133 / 255.0f, 1}}};

  class UITabControlBase;
  class UITabControlHome;
  class UITabControlStatistics;
  class UITabControlSetting;
  class UITabControlHelp;

  TabMenu currentTabMenu = TabMenu::None;
  GAME_MODE gameMode = GAME_MODE::NONE;
  bool tutorialPlay = false;
  bool _isOpenComplete = false;
  bool IsOpenComplete() const override { return _isOpenComplete; }
  engine::GameObject* HelpTab() const override { return _btn_helpObj.get(); }
  bool _statsTutorialPlay = false;

  // Setting it, to either value, saves the whole user record.
  bool isDataChange() const { return _isDataChange; }
  void SetIsDataChange(bool value);

  engine::Ref<engine::GameObject> StatTutorialObj;
  engine::Ref<engine::GameObject> _btn_helpObj;
  engine::Ref<engine::GameObject> ui_anchor;
  engine::Ref<engine::UIWidget> ui_content;
  engine::Ref<engine::UIScrollView> ui_scroll;
  engine::Ref<engine::UILabel> ui_version;
  std::vector<engine::Ref<engine::UISprite>> tabButtonList;
  std::vector<engine::Ref<engine::UILabel>> tabTextList;
  std::vector<engine::Ref<engine::UISprite>> tabIconList;
  std::vector<engine::Ref<UITabControlBase>> tabControlList;

  // Colours a widget on (colour 0) or off (colour 1), its tint following as the unpressed colour.
  static void SetSpriteEnable(engine::UIWidget* widget, bool is_enable);
  static void SetSpriteColor(engine::UIWidget* widget, engine::Color color);
  void SetTabMenuChange(TabMenu menu, bool instant);
  UITabControlBase* TabControl(TabMenu menu) const;

  // The game of a deal that is running now, -1 outside one.
  static GAME_MODE RunningGameMode();

  // Percent-escapes everything outside the unreserved URL set; a space becomes "%20", never "+".
  static std::string EscapeURL(const std::string& text);
  // The support mail as a "mailto:" address: subject, device facts and the player's ids.
  static std::string SupportMailUrl();
  void OnClickBtnMail();
  // Opens the support mail; when no mail app opens, a message box shows the address.
  static void OpenSupportMail();

  // The question buttons of the Help tab: each opens the help popup its name selects.
  void InitFAQButton();
  void OpenFAQPopup(const std::string& name);
  // The template of a question button's name; empty for a name that is not a question.
  static std::string GetFAQPopupName(const std::string& name);

  void OnClickLeaderboard();
  // Shows the leaderboard, signing in first; a failed sign-in or a device without boards is said
  // in a message box.
  static void OpenLeaderboard();
  void OnClickClose();
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnOpenComplete() override;

 private:
  void BindTabs();
  void FitScreen();

  bool _isDataChange = false;
};

// One tab of the settings popup, a component on the tab's root.
class UIPopupSetting::UITabControlBase : public engine::Component {
 public:
  engine::Ref<UIPopupSetting> PopupSetting;
  float position_scale = 1.0f;
  AppManager* appManager = nullptr;

  // Stores the owner every time; binds the tab once.
  void Init(UIPopupSetting* popup_parent);
  virtual void OnInit() {}
  // Scales the height of the tab's rows by `position_scale`.
  virtual void Reposition();
  virtual void SetTabFocus(bool /*is_focus*/) {}
  bool IsInit() const { return isInit_; }

 protected:
  // The popup accepts touches now.
  bool CanTouch() const { return PopupSetting && PopupSetting->IsCanTouch(); }
  static void ScaleChildrenY(engine::Transform& parent, float scale, bool activeOnly);

 private:
  bool isInit_ = false;
};

}  // namespace cardstead
