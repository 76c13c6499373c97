/*
 * Checks the settings popup itself, the rows of its setting tab and the separate config popup. The
 * tests call the click handlers directly and compare three things: the user's option record, the
 * label or colour shown for it, and the save counter, which tells one save from none or several.
 * The option record belongs to the app and outlives a popup, so values that matter at opening are
 * written first. Shared colours from SPRITE_COLOR mark the selected tab and the chosen table side.
 */
#include <gtest/gtest.h>

#include "app/popup/ui_popup_jukebox.h"
#include "cardgame/cg_game_control.h"
#include "lobby/setting/ui_popup_config.h"
#include "setting_fixture.h"

namespace cardstead {
namespace {

using setting_test::SettingScene;
using Tab = UIPopupSetting::TabMenu;
using Setting = UIPopupSetting::UITabControlSetting;

// Alpha is left out, so a widget that is fading still matches its colour.
bool SameColor(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(SettingPopup, EachOpenerGetsItsTabAndTheCloseAnswersCancel) {
  // A preset tab is shown as given. With None the param decides: 0 leads to Home and kSettingTab
  // to Setting.
  struct Case {
    const char* opener;
    Tab preset;
    int param;
    Tab shown;
  } const cases[] = {
      {"lobby button", Tab::None, 0, Tab::Home},
      {"pause state", Tab::None, CGGameControl::kSettingTab, Tab::Setting},
      {"opener naming Help", Tab::Help, 0, Tab::Help},
      {"challenge screen", Tab::Home, 0, Tab::Home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    SettingScene s;
    UIPopupSetting* popup = s.Open(c.preset, c.param);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentTabMenu, c.shown);
    EXPECT_EQ(popup->gameMode, GAME_MODE::NONE);
    EXPECT_TRUE(popup->_isOpenComplete);
    ASSERT_EQ(popup->tabControlList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      ASSERT_NE(popup->tabControlList[i], nullptr);
      EXPECT_TRUE(popup->tabControlList[i]->gameObject()->activeInHierarchy()) << "unselected tabs stay active";
      // The lists start at 0 while a tab's number is one higher, so index 0 belongs to the tab
      // with value 1. The selected tab has colour 3 on its button and 2 on its text; the others
      // have the two swapped.
      const bool selected = i + 1 == static_cast<int>(c.shown);
      EXPECT_TRUE(SameColor(popup->tabButtonList[i]->color, UIPopupSetting::SPRITE_COLOR[selected ? 3 : 2]));
      EXPECT_TRUE(SameColor(popup->tabTextList[i]->color, UIPopupSetting::SPRITE_COLOR[selected ? 2 : 3]));
    }
    popup->OnClickClose();
    s.Run(0.6f);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
  }
}

TEST(SettingPopup, OpeningSavesNothingAndTheStatisticsTutorialLocksTheTabs) {
  SettingScene s;
  // Marks the tutorial as not yet seen, so that the first visit to the statistics tab starts it.
  s.app().Usertutorial()._statistics = false;
  const int64_t saves = s.Saves();
  UIPopupSetting* popup = s.Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(s.Saves(), saves) << "stored values are shown before the handlers are attached";
  popup->SetTabMenuChange(Tab::Statistics, false);
  EXPECT_TRUE(popup->_statsTutorialPlay);
  popup->SetTabMenuChange(Tab::Setting, false);
  EXPECT_EQ(popup->currentTabMenu, Tab::Statistics) << "switching is refused while the tutorial runs";
  // Ends the tutorial by hand. The running flag frees the tabs, and the seen flag set next keeps
  // the later visit from starting it again.
  popup->_statsTutorialPlay = false;
  s.app().Usertutorial()._statistics = true;
  popup->SetTabMenuChange(Tab::Setting, true);
  EXPECT_EQ(popup->currentTabMenu, Tab::Setting);
  popup->SetTabMenuChange(Tab::Statistics, true);
  EXPECT_FALSE(popup->_statsTutorialPlay) << "a seen tutorial does not lock again";
}

TEST(SettingTab, TheTableSideIsOneChoiceForAllFourGames) {
  SettingScene s;
  UIPopupSetting* popup = s.Open(Tab::Setting);
  ASSERT_NE(popup, nullptr);
  Setting* tab = SettingScene::SettingTab(popup);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->gameMode, GAME_MODE::FREECELL) << "outside a deal the selector starts on FreeCell";
  EXPECT_EQ(tab->locale_game->findKey, "freecell");

  tab->OnClickGameRight();
  EXPECT_EQ(tab->gameMode, GAME_MODE::KLONDIKE) << "FreeCell right wraps to Klondike";
  tab->OnClickGameLeft();
  EXPECT_EQ(tab->gameMode, GAME_MODE::FREECELL) << "Klondike left wraps to FreeCell";

  const int64_t saves = s.Saves();
  tab->OnClickHandLeft();
  // The side is written for all four games but stored with a single save.
  EXPECT_EQ(s.Saves(), saves + 1);
  for (TABLE_LAYOUT_POSITION side : s.app().UserOption().game_layout) EXPECT_EQ(side, TABLE_LAYOUT_POSITION::Left);
  // Colour 0 marks the chosen side and colour 1 the other one.
  EXPECT_TRUE(SameColor(tab->spr_hand_left->color, UIPopupSetting::SPRITE_COLOR[0]));
  EXPECT_TRUE(SameColor(tab->spr_hand_right->color, UIPopupSetting::SPRITE_COLOR[1]));

  // A record whose games differ: showing one game copies its side into the others.
  s.app().UserOption().game_layout = {TABLE_LAYOUT_POSITION::Right, TABLE_LAYOUT_POSITION::Left,
                                      TABLE_LAYOUT_POSITION::Left, TABLE_LAYOUT_POSITION::Left};
  tab->OnClickGameRight();  // FreeCell -> Klondike, whose entry differs
  EXPECT_EQ(tab->locale_game->findKey, "klondike");
  EXPECT_TRUE(SameColor(tab->spr_hand_right->color, UIPopupSetting::SPRITE_COLOR[0]));
  // Klondike's Right wins over the three Left entries because it is the game being shown, not
  // because of any count.
  for (TABLE_LAYOUT_POSITION side : s.app().UserOption().game_layout) EXPECT_EQ(side, TABLE_LAYOUT_POSITION::Right);
}

TEST(SettingTab, LanguageWrapsAtBothEnds) {
  // KOR and FRA are the two ends of the list, so a step outwards from either must land on the
  // other. ENG to JPN is a plain step inside it.
  struct Case {
    int stored;
    int step;
    AppLanguage expected;
  } const cases[] = {
      {static_cast<int>(AppLanguage::KOR), -1, AppLanguage::FRA},
      {static_cast<int>(AppLanguage::FRA), +1, AppLanguage::KOR},
      {static_cast<int>(AppLanguage::ENG), +1, AppLanguage::JPN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SettingScene s;
    UIPopupSetting* popup = s.Open(Tab::Setting);
    ASSERT_NE(popup, nullptr);
    Setting* tab = SettingScene::SettingTab(popup);
    // Written after the popup opened: the click steps from the language in the record, not from
    // one remembered at opening.
    s.app().UserOption().language = static_cast<AppLanguage>(c.stored);
    const int64_t saves = s.Saves();
    c.step < 0 ? tab->OnClickLanguageLeft() : tab->OnClickLanguageRight();
    EXPECT_EQ(s.app().UserOption().language, c.expected);
    EXPECT_EQ(AppManager::Language(), c.expected);
    EXPECT_EQ(s.Saves(), saves + 1);
    // The language is static and would carry over, so it is put back before the next case and for
    // tests that compare English texts.
    AppManager::SetLanguage(AppLanguage::ENG);
  }
  UserOptionData option;
  // A stored number can lie outside the enum, and 40 does. It falls back to the system's language
  // instead of being used as an index.
  option.language = static_cast<AppLanguage>(40);
  EXPECT_EQ(Setting::StoredLanguage(option), AppManager::GetSystemLanguage()) << "a number outside 0 to 11";
}

TEST(SettingTab, SoundRowsKeepTheVolumeAndSaveOncePerDrag) {
  SettingScene s;
  UIPopupSetting* popup = s.Open(Tab::Setting);
  ASSERT_NE(popup, nullptr);
  Setting* tab = SettingScene::SettingTab(popup);
  UserOptionData& option = s.app().UserOption();
  UISlider* slider = tab->slider_effect.slider.get();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);

  int64_t saves = s.Saves();
  tab->OnClickSoundEffectMax();
  EXPECT_EQ(s.Saves(), saves) << "icon_max at 1 does nothing";

  // Dragging by the full width of the background moves the slider over its whole range, so
  // distances below are fractions of it.
  const float travel = static_cast<float>(slider->backgroundWidget->width());
  slider->OnDrag({-travel * 0.25f, 0});
  // Two quarters to the left take the value from 1.0 through 0.75 to 0.5.
  slider->OnDrag({-travel * 0.25f, 0});
  EXPECT_NEAR(option.effect_volume, 0.5f, 1e-4);
  EXPECT_EQ(s.Saves(), saves) << "a drag under way saves nothing";
  slider->OnDragEnd();
  EXPECT_EQ(s.Saves(), saves + 1) << "one save per drag";

  // A full width from 0.5 would end at -0.5, so the slider stops at 0, which switches the effect
  // off.
  slider->OnDrag({-travel, 0});
  slider->OnDragEnd();
  EXPECT_FALSE(option.effect);
  EXPECT_NEAR(option.effect_volume, 0.5f, 1e-4) << "a slider at 0 keeps the volume";
  EXPECT_TRUE(tab->slider_effect.mute->activeSelf());

  // Unmuting takes the volume kept in the record, so the slider returns to 0.5 and not to 1.
  tab->OnClickSoundEffectMute();
  EXPECT_TRUE(option.effect);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
  EXPECT_FALSE(tab->slider_effect.mute->activeSelf());

  // Taken afresh, since the steps above have saved in the meantime.
  saves = s.Saves();
  slider->OnDragEnd();
  EXPECT_EQ(s.Saves(), saves) << "a touch without movement saves nothing";
}

TEST(SettingTab, MusicOnWithAnEmptyListOpensTheJukeboxOnce) {
  SettingScene s;
  UserOptionData& option = s.app().UserOption();
  // Music off and an empty list together are the condition for this path, and both are set before
  // the popup reads the options.
  option.bgm = false;
  option.bgmList = std::vector<int32_t>{};
  UIPopupSetting* popup = s.Open(Tab::Setting);
  ASSERT_NE(popup, nullptr);
  Setting* tab = SettingScene::SettingTab(popup);
  const int count = UIPopupBase::PopupCount();
  tab->OnClickSoundBGMMute();
  // With nothing to play the option stays off; the player is sent to choose songs instead.
  EXPECT_FALSE(option.bgm) << "nothing else changes";
  EXPECT_TRUE(tab->_show_jukebox);
  EXPECT_EQ(UIPopupBase::PopupCount(), count + 1);
  EXPECT_NE(dynamic_cast<UIPopupJukeBox*>(UIPopupBase::CurrentPopup()), nullptr);
  // The flag set by the first opening blocks this one, so the count stays one above where it
  // began.
  tab->OnClickSoundJukeBox();
  EXPECT_EQ(UIPopupBase::PopupCount(), count + 1) << "a second list cannot open";
}

TEST(SettingTab, SwitchesFlipSaveAndShowTheirKeys) {
  // Pointers to members let one loop drive all five rows: the handler to call, the option it flips
  // and the label that shows it. A new switch needs just another entry.
  struct Case {
    const char* name;
    void (Setting::*click)();
    bool UserOptionData::*field;
    engine::Ref<UILocaleText> Setting::*label;
    const char* onKey;
    const char* offKey;
  } const cases[] = {
      {"notifications", &Setting::OnClickNotification, &UserOptionData::isLocalNotiOn, &Setting::locale_push,
       "notificaton_on", "notificaton_off"},
      {"vibration", &Setting::OnClickVibration, &UserOptionData::vibrate, &Setting::locale_vibrate, "vibration_on",
       "vibration_off"},
      {"sleep", &Setting::OnClickSleepMode, &UserOptionData::sleep, &Setting::locale_sleep, "sleepmode_on",
       "sleepmode_off"},
      {"card margin", &Setting::OnClickCardMargin, &UserOptionData::cardMargin, &Setting::locale_cardmargin,
       "cardmargin_on", "cardmargin_off"},
      {"card route", &Setting::OnClickFreecellCardRoute, &UserOptionData::showCardRoute, &Setting::locale_cardroute,
       "cardroute_on", "cardroute_off"},
  };
  SettingScene s;
  UIPopupSetting* popup = s.Open(Tab::Setting);
  ASSERT_NE(popup, nullptr);
  Setting* tab = SettingScene::SettingTab(popup);
  UserOptionData& option = s.app().UserOption();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The starting value is read, not assumed, so the test holds whichever way an option is set by
    // default.
    const bool before = option.*c.field;
    ASSERT_NE((tab->*c.label).get(), nullptr);
    // The label must be right before the click as well, which checks how the row was filled at
    // opening.
    EXPECT_EQ((tab->*c.label)->findKey, before ? c.onKey : c.offKey);
    const int64_t saves = s.Saves();
    (tab->*c.click)();
    EXPECT_EQ(option.*c.field, !before);
    EXPECT_EQ((tab->*c.label)->findKey, !before ? c.onKey : c.offKey);
    EXPECT_EQ(s.Saves(), saves + 1);
  }
  // Stands for the time in which the popup is opening or closing or otherwise takes no input; the
  // handlers ask for this themselves, as they are called directly here.
  popup->SetIsCanTouch(false);
  const bool vibrate = option.vibrate;
  tab->OnClickVibration();
  EXPECT_EQ(option.vibrate, vibrate) << "clicks are ignored while the popup does not accept touches";
}

TEST(SettingConfig, DrawAndSuitFlipOnlyTheirTwoValues) {
  SettingScene s;
  UserOptionData& option = s.app().UserOption();
  // Set before the push, because the label is filled from the record while the popup opens.
  option.game_mode = KLONDIKE_DRAW_MODE::One;
  auto* config = PushAppPopup<UIPopupConfig>("ui_popup_config");
  ASSERT_NE(config, nullptr);
  s.Listen(config);
  s.Run(0.6f);
  EXPECT_EQ(config->_drawLabel->text(), "1-card");
  config->OnClickDraw();
  EXPECT_EQ(option.game_mode, KLONDIKE_DRAW_MODE::Three);
  EXPECT_EQ(config->_drawLabel->text(), "3-card");
  // A number that is neither One nor Three. The draw click swaps these two and leaves another
  // value alone, so the label keeps the 3-card from the click before.
  option.game_mode = static_cast<KLONDIKE_DRAW_MODE>(7);
  config->OnClickDraw();
  EXPECT_EQ(static_cast<int>(option.game_mode), 7) << "another value is left";
  EXPECT_EQ(config->_drawLabel->text(), "3-card") << "and its label untouched";
  config->OnClickSpider();
  EXPECT_EQ(option.spider_game_mode, SPIDER_DRAW_MODE::Two);
  EXPECT_EQ(config->_spiderLabel->text(), "2-suite");
  const bool bgm = option.bgm;
  config->OnClickBgm();
  EXPECT_EQ(option.bgm, !bgm);
  // The variable holds the value before the click, so true there means the music has just been
  // switched off.
  EXPECT_EQ(config->_bgmLabel->text(), bgm ? "BGM Off" : "BGM On");
  // True reports the back key as handled; it closes the popup with the same Cancel as a close
  // button.
  EXPECT_TRUE(config->OnKeyBack());
  s.Run(0.6f);
  ASSERT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
}

}  // namespace
}  // namespace cardstead
