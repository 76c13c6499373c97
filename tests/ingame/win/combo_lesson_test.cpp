// The combo lesson asked for while another popup stays open: it shows once that popup closes
// during the deal, and never over the win show of a deal won with the popup still open; the next
// deal's first combo card brings it then.
#include <gtest/gtest.h>

#include "win_scene.h"

namespace cardstead::testing_win {
namespace {

using testing_klondike::TableSpec;

// A Klondike table in PLAY whose combo lesson has not been seen, with a popup open over it.
struct LessonScene : WinScene {
  UIPopupBase* blocker = nullptr;

  LessonScene() {
    app().Usertutorial()._kIngame = {true, false};
    Lay(Table());
    blocker = UIPopupBase::Push("ui_popup_appupdate");
    EXPECT_NE(blocker, nullptr);
    Run(0.5f);
  }
  static TableSpec Table() {
    TableSpec t;
    t.columns = {{{"D10", "S2"}, {"H10", "S3"}, {"D11", "S4"}, {}, {}, {}, {}}};
    t.foundations = {{{"S1"}, {}, {}, {}}};
    return t;
  }
  static UIPopupBase* Lesson() { return UIPopupBase::GetPopupTagName("ui_popup_ingamehelp"); }
  bool Seen() { return app().Usertutorial()._kIngame.size() > 1 && app().Usertutorial()._kIngame[1]; }
};

TEST(ComboLesson, APopupOpenThroughTheDealHoldsTheLessonUntilItClosesAndThenItShowsOnce) {
  LessonScene s;
  ASSERT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  // Three combo cards while the popup stays open ask for the lesson three times.
  for (const char* card : {"S2", "S3", "S4"}) ASSERT_TRUE(s.game->AddComboCard(s.Card(card)));
  s.Run(5.0f);
  EXPECT_EQ(LessonScene::Lesson(), nullptr) << "no lesson stacked over the open popup";
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_TRUE(s.game->isCanTouch()) << "the table is not held while the lesson waits";

  UIPopupBase::Pop(s.blocker);
  s.Run(0.5f);
  EXPECT_EQ(LessonScene::Lesson(), nullptr) << "it comes 0.8 s after the table is free";
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::POPUP);
  s.Run(1.0f);
  UIPopupBase* lesson = LessonScene::Lesson();
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(UIPopupBase::PopupCount(), 1) << "one lesson for the three combo cards";
  lesson->OnPopupOk();
  s.Run(1.0f);
  EXPECT_TRUE(s.Seen());
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  EXPECT_TRUE(s.game->isCanTouch());
  s.Run(3.0f);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0) << "no second lesson after the first";
}

TEST(ComboLesson, ADealWonWithThePopupOpenNeverShowsTheLessonOverTheWinShowTheNextDealDoes) {
  LessonScene s;
  ASSERT_TRUE(s.game->AddComboCard(s.Card("S2")));
  s.Run(2.0f);
  s.game->playRecordData().isGameClear = true;
  s.game->SetState(CONTROL_STATE::FINISH);
  EXPECT_EQ(s.hud->resultsStarted, 1) << "the win show started";
  // The popup is closed in the middle of the show; the show runs on to the result.
  s.Run(1.5f);
  UIPopupBase::Pop(s.blocker);
  bool lessonShown = false, heldTable = false;
  for (int frame = 0; frame < 12 * 60 && !WinScene::ResultPopup(); ++frame) {
    s.engine.Step(1);
    lessonShown = lessonShown || LessonScene::Lesson();
    heldTable = heldTable || s.game->currentState() == CONTROL_STATE::POPUP;
  }
  ASSERT_NE(WinScene::ResultPopup(), nullptr) << "the show handed over to the result";
  s.Run(2.0f);
  EXPECT_FALSE(lessonShown || LessonScene::Lesson()) << "no lesson over the win show or the result";
  EXPECT_FALSE(heldTable) << "the finished deal was never put back on hold";
  EXPECT_FALSE(s.Seen()) << "still owed";

  UIPopupBase::Clear();
  s.Lay(LessonScene::Table());
  ASSERT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
  ASSERT_TRUE(s.game->AddComboCard(s.Card("S3")));
  s.Run(1.5f);
  EXPECT_NE(LessonScene::Lesson(), nullptr) << "the next deal's first combo card brings it";
}

}  // namespace
}  // namespace cardstead::testing_win
