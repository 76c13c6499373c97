/*
 * Opens the settings popup from the lobby, by its button or by OnClickConfig, and follows what
 * happens when it closes. A cancel leaves the lobby as it was, while a tutorial chosen beforehand
 * starts that game's deal and switches the lobby off. Time has to pass after opening and after
 * closing, because the popup tweens both ways.
 */
#include <gtest/gtest.h>

#include "cardgame/cg_game_manager.h"
#include "lobby/lobby_fixture.h"
#include "lobby/setting/ui_popup_setting.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using lobby_test::LobbyScene;

namespace {

// Null unless the settings are the only popup, so a second copy fails the test as surely as a
// missing one.
UIPopupSetting* OpenSetting() {
  return UIPopupBase::PopupCount() == 1 ? dynamic_cast<UIPopupSetting*>(UIPopupBase::CurrentPopup()) : nullptr;
}

}  // namespace

TEST(LobbyConfig, TheSettingsButtonOpensOneCopyOnTheHomeTab) {
  LobbyScene s;
  auto* button = s.Find("Bottom/MenuIcon/Config/back")->GetComponent<UIButtonEvent>();
  ASSERT_NE(button, nullptr);
  button->OnClick();
  button->OnClick();  // a fast double tap
  s.engine.Step();
  UIPopupSetting* setting = OpenSetting();
  ASSERT_NE(setting, nullptr) << UIPopupBase::PopupCount() << " popups";
  EXPECT_EQ(setting->currentTabMenu, UIPopupSetting::TabMenu::Home);
  EXPECT_EQ(setting->gameMode, GAME_MODE::NONE);

  s.Run(1);  // the popup answers once it has opened
  setting->OnPopupCancel();
  s.Run(1);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  EXPECT_EQ(CGGameManager::Instance() ? CGGameManager::Instance()->currentGame.get() : nullptr, nullptr)
      << "a plain close starts nothing";
  button->OnClick();
  s.engine.Step();
  EXPECT_NE(OpenSetting(), nullptr) << "it opens again once the first copy closed";
}

TEST(LobbyConfig, ATutorialChosenInTheHelpTabStartsItsDealWhenTheSettingsClose) {
  LobbyScene s;
  s.ui->isCanTouch = true;
  s.ui->OnClickConfig();
  s.engine.Step();
  UIPopupSetting* setting = OpenSetting();
  ASSERT_NE(setting, nullptr);
  // Sets the state that a choice in the help tab leaves behind; the closing Ok then reads it.
  setting->tutorialPlay = true;
  setting->gameMode = GAME_MODE::SPIDER;
  s.Run(1);
  setting->OnPopupOk();
  s.Run(1);
  for (int i = 0; i < UIPopupBase::PopupCount(); ++i)
    EXPECT_EQ(dynamic_cast<UIPopupSetting*>(UIPopupBase::CurrentPopupIndex(i)), nullptr) << "the settings closed";
  CGGameManager* games = CGGameManager::Instance();
  ASSERT_NE(games, nullptr);
  ASSERT_TRUE(games->currentGame);
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::SPIDER);
  EXPECT_TRUE(games->IsTutorialPlay());
  EXPECT_FALSE(s.Find("Top")->activeSelf()) << "the lobby switched off";
}
