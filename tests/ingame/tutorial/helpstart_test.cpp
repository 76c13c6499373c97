/*
 * Tests the help popup's guided tours and its letter box. HelpScene builds a UI root, a main scene
 * and the popup; an Opener component then runs a tour as a routine, and its flag tells when the
 * tour has returned. What ends a tour differs: the first-start tour waits for the main flow to
 * leave the lobby, the backup tour here waits for OK, and the loss of the popup ends a tour
 * without an answer.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "lobby/ui_popup_helpstart.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace cardstead::testing_tutorial {
namespace {

// A routine owner standing in for the lobby arrival that opens the tour.
struct Opener : engine::Component {
  bool ended = false;
  // The flag is set only once the awaited tour has returned, so it shows whether the opener would
  // still be held up.
  engine::Routine Run(engine::Routine tour) {
    co_await std::move(tour);
    ended = true;
  }
};

struct HelpScene {
  testing_support::TestEngine engine;
  MainScene* flow = nullptr;
  Opener* opener = nullptr;
  UIPopupHelpStart* help = nullptr;
  int answers = 0;

  HelpScene() {
    auto* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    flow = engine::GameObject::Create("MainScene")->AddComponent<MainScene>();
    // The component is switched off and its mainFlow set by hand, so a test moves the flow on by
    // assigning the field.
    flow->SetEnabled(false);
    flow->mainFlow = MainFlow::Lobby;
    opener = engine::GameObject::Create("Opener")->AddComponent<Opener>();
    AppManager::Instance()->Usertutorial()._start = false;
    help = dynamic_cast<UIPopupHelpStart*>(UIPopupBase::Push("ui_popup_helpstart"));
    // A constructor cannot use the ASSERT macros, which return from the function, so each test
    // asserts on help again.
    EXPECT_NE(help, nullptr);
    if (help)
      help->onPopupMessage = [this](UIPopupBase* p) {
        ++answers;
        EXPECT_EQ(p->popupParam.msg, UIPopupMsg::Ok);
        UIPopupBase::Pop(p);
      };
  }
  ~HelpScene() {
    UIPopupBase::Clear();
    UIPopupBase::UsedPopupBlur = true;
  }
  // The extra frame makes up for the cast rounding down, so at least the given time passes.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 1); }
};

TEST(HelpStart, TheLetterBoxBarsRestOutsideAndSlideInByTheirHeight) {
  HelpScene s;
  ASSERT_NE(s.help, nullptr);
  s.engine.Step(1);
  // A stale size, as before the anchors have run: the box measures the screen itself.
  s.help->ui_box->SetDimensions(640, 1000);
  s.help->ui_boxup->SetDimensions(1600, 150);
  s.help->ui_boxdown->SetDimensions(1600, 120);
  s.help->ShowLetterBox(false, true, 0);
  const float h = static_cast<float>(s.help->ui_box->height());
  EXPECT_NE(h, 1000.0f) << "the box spans the screen by its anchors";
  EXPECT_GT(h, 0.0f);
  const float up = h / 2 + 4, down = -h / 2 - 10;
  // With a height of 1280 the bars rest at 644 and -650, and when shown they stand at 494 and
  // -530. Hiding again after showing proves that positions are set afresh and do not add up.
  struct Case {
    bool show;
    float up, down;
  } cases[] = {{false, up, down}, {true, up - 150, down + 120}, {false, up, down}};
  for (const auto& c : cases) {
    s.help->ShowLetterBox(c.show, true, 0);
    EXPECT_FLOAT_EQ(s.help->ui_boxup->transform().localPosition().y, c.up) << c.show;
    EXPECT_FLOAT_EQ(s.help->ui_boxdown->transform().localPosition().y, c.down) << c.show;
  }
  s.help->ShowLetterBox(true, false, 0.5f);
  s.Run(0.25f);
  const float half = s.help->ui_boxup->transform().localPosition().y;
  EXPECT_GT(half, up - 150);
  EXPECT_LT(half, up);
  // 0.25 and 0.4 seconds together run past the slide's 0.5, so the bar must have arrived exactly.
  s.Run(0.4f);
  EXPECT_FLOAT_EQ(s.help->ui_boxup->transform().localPosition().y, up - 150);
}

TEST(HelpStart, TheFirstStartTourEndsOnlyWhenADealLeavesTheLobby) {
  HelpScene s;
  ASSERT_NE(s.help, nullptr);
  EXPECT_FALSE(UIPopupBase::UsedPopupBlur) << "no blur while the tour lives";
  s.opener->StartRoutine(s.opener->Run(s.help->HelpStartProc()));
  s.Run(4);
  EXPECT_TRUE(s.help->gameInfoShown);
  EXPECT_TRUE(s.help->EnableBG());
  EXPECT_NEAR(s.help->BGAlpha(), 0.5f, 0.01f);
  EXPECT_FALSE(s.help->OnKeyBack()) << "the back key never closes the tour";
  EXPECT_EQ(UIPopupBase::CurrentPopup(), s.help);
  EXPECT_FALSE(AppManager::Instance()->Usertutorial()._start);
  EXPECT_FALSE(s.opener->ended);
  s.flow->mainFlow = MainFlow::PlayGame;
  s.Run(0.2f);
  EXPECT_TRUE(AppManager::Instance()->Usertutorial()._start);
  EXPECT_EQ(s.answers, 1);
  EXPECT_TRUE(s.opener->ended);
  s.Run(0.2f);
  EXPECT_TRUE(UIPopupBase::UsedPopupBlur) << "restored with the popup gone";
}

TEST(HelpStart, ThePopupGoingAwayEndsTheTourItsOpenerWaitsOn) {
  HelpScene s;
  ASSERT_NE(s.help, nullptr);
  // The routine belongs to the opener, not to the popup, so destroying the popup does not simply
  // stop it: the tour has to notice the loss and return, leaving its done mark unset.
  s.opener->StartRoutine(s.opener->Run(s.help->HelpBackupProc()));
  s.Run(0.5f);
  engine::Destroy(s.help->gameObject());
  s.Run(0.2f);
  EXPECT_TRUE(s.opener->ended);
  EXPECT_EQ(s.answers, 0);
  EXPECT_FALSE(AppManager::Instance()->Usertutorial()._backup);
}

TEST(HelpStart, TheBackupTourWithoutALobbyWaitsForOkAndTheBackKeyCountsAsOk) {
  HelpScene s;
  ASSERT_NE(s.help, nullptr);
  AppManager::Instance()->Usertutorial()._backup = false;
  s.opener->StartRoutine(s.opener->Run(s.help->HelpBackupProc()));
  s.Run(3);
  ASSERT_TRUE(s.help->btn_ok && s.help->btn_ok->activeSelf());
  EXPECT_NE(s.help->ui_text->text().find("E6496A"), std::string::npos);
  EXPECT_EQ(s.answers, 0);
  // The return value is false although the key does act: the answer follows within the next
  // frames.
  EXPECT_FALSE(s.help->OnKeyBack());
  s.Run(0.2f);
  EXPECT_EQ(s.answers, 1);
  EXPECT_TRUE(AppManager::Instance()->Usertutorial()._backup);
  EXPECT_TRUE(s.opener->ended);
}

}  // namespace
}  // namespace cardstead::testing_tutorial
