/*
 * Opens the settings popup over the app popup scene and lets its opening finish, so that tests
 * start from a settled screen.
 */
#pragma once
#include "app/popup/app_popup_fixture.h"
#include "ui/ui_popup_push.h"
#include "lobby/setting/ui_popup_setting.h"
#include "lobby/setting/ui_tab_control_setting.h"

namespace setting_test {

// The settings popup opened on its shipped template over a started hub, the open animation done.
struct SettingScene : app_popup_test::AppPopupScene {
  using Tab = cardstead::UIPopupSetting::TabMenu;

  // The tab and param are written after the push but before the first Run, so they are in place
  // when the opening is stepped. Returns null if the push fails.
  cardstead::UIPopupSetting* Open(Tab tab = Tab::None, int param = 0) {
    auto* popup = cardstead::PushAppPopup<cardstead::UIPopupSetting>("ui_popup_setting");
    if (!popup) return nullptr;
    popup->currentTabMenu = tab;
    popup->popupParam.param = param;
    Listen(popup);
    Run(0.6f);
    return popup;
  }

  static cardstead::UIPopupSetting::UITabControlSetting* SettingTab(cardstead::UIPopupSetting* popup) {
    return dynamic_cast<cardstead::UIPopupSetting::UITabControlSetting*>(popup->TabControl(Tab::Setting));
  }

  // The tests take this number before and after an action: one save raises it by one.
  int64_t Saves() { return app().UserInfo().sid; }
};

}  // namespace setting_test
