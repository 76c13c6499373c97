/*
 * Drives the settings popup's statistics and help tabs, and the standalone statistics popup, and
 * checks label texts, positions, flags and the answer a popup gives when it closes. Cases that
 * need a popup build their own SettingScene, write play data or tutorial flags into the app before
 * opening, then call click handlers directly. Run advances time so that slides and closing popups
 * finish before the next check. Tabs come back from TabControl as a base type and are narrowed
 * with dynamic_cast, so a null pointer there means the wrong tab class.
 */
#include <gtest/gtest.h>

#include "app/popup/ui_popup_tier.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "lobby/setting/statistics_view.h"
#include "lobby/setting/ui_popup_statistics.h"
#include "lobby/setting/ui_tab_control_help.h"
#include "lobby/setting/ui_tab_control_statistics.h"
#include "setting_fixture.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

using setting_test::SettingScene;
using Tab = UIPopupSetting::TabMenu;
using Stats = UIPopupSetting::UITabControlStatistics;
using Help = UIPopupSetting::UITabControlHelp;

// The three cases fit shown = 6 - level, so a lower level number lights more marks. The count is
// compared, not which marks are lit.
TEST(SettingStatistics, MarksFollowTheGradeLevel) {
  struct Case {
    int level;
    int shown;
  } const cases[] = {{1, 5}, {3, 3}, {5, 1}};
  for (const Case& c : cases) {
    int shown = 0;
    // MarkShown's result is added as 0 or 1, which turns the sum into the number of lit marks.
    for (int mark = 0; mark < StatisticsView::kMarks; ++mark) shown += StatisticsView::MarkShown(mark, c.level);
    EXPECT_EQ(shown, c.shown) << "level " << c.level;
  }
}

// Klondike has games while the other three have none. Spider still gets a best streak, which shows
// that its "-" texts depend on games played and not on the record being blank.
TEST(SettingStatistics, FiguresOfAGameNeverPlayedAndTheTotals) {
  SettingScene s;
  s.app().Usertutorial()._statistics = true;
  UserPlayData& play = s.app().UserPlay();
  play.k_totalGameCount = 8, play.k_winGameCount = 3, play.k_bestWinningStreak = 3;
  play.s_bestWinningStreak = 5, play.f_bestWinningStreak = 2;
  UIPopupSetting* popup = s.Open(Tab::Statistics);
  ASSERT_NE(popup, nullptr);
  auto* tab = dynamic_cast<Stats*>(popup->TabControl(Tab::Statistics));
  ASSERT_NE(tab, nullptr);
  // Slots are read by position: 0 is the win rate, 6 the play time and 8 the average win time.
  // Slot 3 reads "0" instead of "-", although the best streak was set to 5.
  const auto& spider = tab->view._gameTrs[1].values;
  ASSERT_TRUE(spider[0] && spider[3] && spider[6] && spider[8]);
  EXPECT_EQ(spider[0]->text(), "-") << "win rate";
  EXPECT_EQ(spider[3]->text(), "0");
  EXPECT_EQ(spider[6]->text(), "-") << "play time";
  EXPECT_EQ(spider[8]->text(), "-") << "average win time";
  // 3 wins of 8 games is 0.375, printed with one decimal. No other game adds to the total, so the
  // overall rate below has the same text.
  EXPECT_EQ(tab->view._gameTrs[0].values[0]->text(), "37.5%");
  // The streaks 3, 5 and 2 add up to 10; the fourth game's streak was left unset and adds nothing.
  EXPECT_EQ(tab->view._totals[1]->text(), "10") << "the sum of the four best streaks";
  EXPECT_EQ(tab->view._totals[0]->text(), "37.5%");
  EXPECT_EQ(StatisticsView::RateText(100.0f, 4), "100.0%");
}

TEST(SettingStatistics, TheGaugePointTravelsOverTheCard) {
  SettingScene s;
  UIPopupSetting* popup = s.Open(Tab::Home);
  ASSERT_NE(popup, nullptr);
  auto* tab = dynamic_cast<Stats*>(popup->TabControl(Tab::Statistics));
  ASSERT_NE(tab, nullptr);
  StatisticsView::Section& section = tab->view._gameTrs[0];
  ASSERT_TRUE(section.pointTr && section.card.card);
  // The card's own position is the reference, so the checks hold wherever the layout puts the
  // section.
  const engine::Vector3 card = section.card.card->transform().position();
  // SetGauge moves the same point each time, so its position is copied out before the next call.
  tab->view.SetGauge(section, 0);
  const engine::Vector3 left = section.pointTr->transform().position();
  tab->view.SetGauge(section, 0.5f);
  const engine::Vector3 top = section.pointTr->transform().position();
  tab->view.SetGauge(section, 1);
  const engine::Vector3 right = section.pointTr->transform().position();
  EXPECT_LT(left.x, card.x - 40);
  EXPECT_GT(right.x, card.x + 40);
  // Halfway, the point sits within 2 units of one unit right of the card's centre and over 40
  // above its left end: the path is an arch, not a straight line.
  EXPECT_NEAR(top.x, card.x + 1, 2);
  EXPECT_GT(top.y, left.y + 40);
  // The fill belongs to the last call, SetGauge(section, 1).
  EXPECT_NEAR(section.gauge->fillAmount, 1.0f, 1e-6);
}

TEST(SettingStatistics, TheTutorialLocksTheTabsUntilTheGradeHelp) {
  SettingScene s;
  s.app().Usertutorial()._statistics = false;
  UIPopupSetting* popup = s.Open(Tab::Home);
  ASSERT_NE(popup, nullptr);
  auto* tab = dynamic_cast<Stats*>(popup->TabControl(Tab::Statistics));
  popup->SetTabMenuChange(Tab::Statistics, false);
  s.Run(0.8f);
  EXPECT_TRUE(tab->playTutorial);
  EXPECT_TRUE(popup->StatTutorialObj->activeSelf());
  // While the tutorial plays, a tab change is refused without an error; the unchanged
  // currentTabMenu is the sign of it.
  popup->SetTabMenuChange(Tab::Setting, false);
  EXPECT_EQ(popup->currentTabMenu, Tab::Statistics);
  const int count = UIPopupBase::PopupCount();
  // This click ends the lock: it stores the tutorial as seen, clears the popup's flag, hides the
  // tutorial object and opens one more popup. The count was taken just before, so the check does
  // not depend on how many were open.
  tab->OnClickDesc();
  EXPECT_TRUE(s.app().Usertutorial()._statistics);
  EXPECT_FALSE(popup->_statsTutorialPlay);
  EXPECT_FALSE(popup->StatTutorialObj->activeSelf());
  EXPECT_EQ(UIPopupBase::PopupCount(), count + 1) << "the grade explanation opens";
  s.Run(0.6f);
  // The explanation is now the current popup, so the cancel goes to it and not to the settings
  // popup.
  UIPopupBase::CurrentPopup()->OnPopupCancel();
  s.Run(0.6f);
  // The tab's own flag is checked after the explanation has closed; then the change refused
  // earlier must go through.
  EXPECT_FALSE(tab->playTutorial);
  EXPECT_TRUE(popup->IsCanTouch());
  popup->SetTabMenuChange(Tab::Setting, false);
  EXPECT_EQ(popup->currentTabMenu, Tab::Setting);
}

TEST(SettingStatistics, ThePopupShowsTheSameFigures) {
  SettingScene s;
  s.app().Usertutorial()._statistics = true;
  s.app().UserPlay().p_totalGameCount = 2;
  s.app().UserPlay().p_winGameCount = 1;
  auto* popup = PushAppPopup<UIPopupStatistics>("ui_popup_statistics");
  ASSERT_NE(popup, nullptr);
  s.Listen(popup);
  s.Run(0.6f);
  ASSERT_TRUE(popup->view._gameTrs[2].values[0]);
  EXPECT_EQ(popup->view._gameTrs[2].values[0]->text(), "50.0%");
  // A grade card springs the figures to its game's section.
  const float tops[] = {760, 1440, 2150, 2642};
  for (int game = 0; game < 4; ++game) {
    engine::GameObject* card = popup->view._gradeCards[game].card->gameObject();
    UIButtonEvent::Get(card)->onClick();
    // The spring is looked up after the click, and its target is compared without running time
    // because it holds the destination, not the present position.
    auto* spring = popup->view._scrollView->gameObject()->GetComponent<engine::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->target.y, tops[game]) << game;
  }
  EXPECT_TRUE(popup->OnKeyBack());
  s.Run(0.6f);
  ASSERT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.answers[0], UIPopupMsg::Cancel);
}

// Game documents follow two other entries, in the order of GAME_MODE, hence the + 2. An index past
// the end throws from at(), and an entry of another class gives null.
UIHelpDocGame* Doc(Help* help, GAME_MODE mode) {
  return dynamic_cast<UIHelpDocGame*>(help->arrHelpDoc.at(static_cast<size_t>(mode) + 2).get());
}

TEST(SettingHelp, PagesWrapBothWaysAndCaptionsFollow) {
  SettingScene s;
  UIPopupSetting* popup = s.Open(Tab::Help);
  ASSERT_NE(popup, nullptr);
  auto* help = dynamic_cast<Help*>(popup->TabControl(Tab::Help));
  ASSERT_NE(help, nullptr);
  UIHelpDocGame* doc = Doc(help, GAME_MODE::KLONDIKE);
  ASSERT_NE(doc, nullptr);
  // maxIndex is the last index, not a count: 2 means three pages. Caption keys count from 1, so
  // index 2 shows help_kinfo3.
  ASSERT_EQ(doc->maxIndex, 2);
  EXPECT_EQ(doc->ui_info->findKey, "help_kinfo1");
  doc->OnClickBtnLeft();
  EXPECT_EQ(doc->currentIndex, 2) << "left on page 1 shows page 3";
  EXPECT_EQ(doc->ui_info->findKey, "help_kinfo3");
  s.Run(0.3f);
  doc->OnClickBtnRight();
  EXPECT_EQ(doc->currentIndex, 0) << "right on page 3 shows page 1";
  engine::GameObject* first = doc->transPage->transform().GetChild(0)->gameObject();
  // Read before time runs, while the incoming page still stands a full pageMagin to the left;
  // after 0.3 seconds it must rest at 0.
  EXPECT_FLOAT_EQ(first->transform().localPosition().x, -UIHelpDocGame::pageMagin) << "sliding in from the left";
  s.Run(0.3f);
  EXPECT_FLOAT_EQ(first->transform().localPosition().x, 0);
  EXPECT_FALSE(doc->transPage->transform().GetChild(2)->gameObject()->activeSelf());
  EXPECT_FALSE(doc->SetPageNum(0, false)) << "the page shown changes nothing";
  EXPECT_TRUE(UIPopupSetting::GetFAQPopupName("nothing").empty());
  EXPECT_EQ(UIPopupSetting::GetFAQPopupName("gamegrade"), "ui_popup_tier");
}

TEST(SettingHelp, DocumentsAreStackedByTheirHeights) {
  SettingScene s;
  UIPopupSetting* popup = s.Open(Tab::Help);
  auto* help = dynamic_cast<Help*>(popup->TabControl(Tab::Help));
  ASSERT_GE(help->arrHelpDoc.size(), 6u);
  // Positions fall as the list goes on: each document starts one document height plus kDocGap
  // below the one before it.
  for (size_t i = 1; i < help->arrHelpDoc.size(); ++i) {
    UIHelpDoc* prev = help->arrHelpDoc[i - 1].get();
    EXPECT_NEAR(help->arrHelpDoc[i]->transform().localPosition().y,
                prev->transform().localPosition().y - (prev->bounds().height + Help::kDocGap), 0.01)
        << i;
  }
}

// Separate blocks end the first scene before the second one is built.
TEST(SettingHelp, AReplayAnswersOkOnlyOutsideADeal) {
  {
    SettingScene s;
    UIPopupSetting* popup = s.Open(Tab::Help);
    auto* help = dynamic_cast<Help*>(popup->TabControl(Tab::Help));
    EXPECT_FALSE(help->TutorialsDimmed());
    help->OnClickTutorialSpider();
    EXPECT_TRUE(popup->tutorialPlay);
    EXPECT_EQ(popup->gameMode, GAME_MODE::SPIDER);
    s.Run(0.6f);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_EQ(s.answers[0], UIPopupMsg::Ok);
  }
  {
    SettingScene s;
    auto* opener = PushAppPopup<UIPopupSetting>("ui_popup_setting");
    // Tab and game mode are set between the push and the first Run, so the popup starts up with
    // them.
    opener->currentTabMenu = Tab::Help;
    opener->gameMode = GAME_MODE::PYRAMID;
    s.Listen(opener);
    s.Run(0.6f);
    auto* help = dynamic_cast<Help*>(opener->TabControl(Tab::Help));
    EXPECT_TRUE(help->TutorialsDimmed());
    EXPECT_FALSE(help->btnTutorialPyramid->GetComponent<engine::UIWidget>()->hasCollider);
    EXPECT_NEAR(help->btnTutorialPyramid->GetComponent<engine::UIWidget>()->color.a, 0.7f, 1e-6);
    // Calling the handler directly goes past the disabled collider, so the handler itself has to
    // refuse.
    help->OnClickTutorialPyramid();
    s.Run(0.6f);
    EXPECT_TRUE(s.answers.empty()) << "a dimmed replay does nothing";
  }
}

}  // namespace
}  // namespace cardstead
