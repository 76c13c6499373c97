/*
 * Checks what the card screen's manager does to sorting orders, banner anchors, a blinking object
 * and the win condition of a challenge deal. The tests build a ControlScene, sometimes with a
 * callback that prepares objects, and then call the manager directly and read its members. The
 * scene objects have to be named and nested as the callbacks do it, because the manager's own
 * pointers are compared with them. Tests that start a deal mark the tutorial as played first, so
 * that no tutorial question gets in the way.
 */
#include <gtest/gtest.h>

#include "control_scene.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace cardstead::testing_control {
namespace {

TEST(GameManagerPanels, TheOrderSwitchesBothPanelsBetweenTheirOwnOrderAndNone) {
  ControlScene s([] {
    auto* go = engine::GameObject::Find("UI Root/CGGameManager");
    // 7 and 3 differ from each other and from 0, so a mixed-up pair or one shared order would show
    // in the checks.
    go->GetComponent<engine::UIPanel>()->sortingOrder = 7;
    go->transform().Find("UIGameControl")->gameObject()->AddComponent<engine::UIPanel>()->sortingOrder = 3;
  });
  engine::UIPanel* game = s.manager->_gamePanel.get();
  engine::UIPanel* hud = s.manager->_gameUIPanel.get();
  ASSERT_TRUE(game && hud);
  s.manager->SetPanelOrder(false);
  EXPECT_EQ(game->sortingOrder, 0);
  EXPECT_EQ(hud->sortingOrder, 0);
  s.manager->SetPanelOrder(true);
  EXPECT_EQ(game->sortingOrder, 7);
  EXPECT_EQ(hud->sortingOrder, 3);

  // The card screen, slid in, draws without its order again.
  s.app().Usertutorial()._kGamePlay = true;
  ASSERT_TRUE(s.manager->PlayGame(GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
  // The order was left on by the last SetPanelOrder call, so the flag and both zeros have to come
  // from starting the deal and sliding in.
  s.manager->SwitchGame(true, false, CGGameManager::kSlideDuration);
  s.Run(1.0f);
  EXPECT_FALSE(s.manager->panelOrderOn);
  EXPECT_EQ(game->sortingOrder, 0);
  EXPECT_EQ(hud->sortingOrder, 0);
}

TEST(GameManagerPanels, UnderANotchTheBannerDropsSeventyOnceHoweverOftenItIsAnchored) {
  for (bool notch : {false, true}) {
    SCOPED_TRACE(notch ? "notch" : "no notch");
    engine::UIWidget* bg = nullptr;
    engine::UIWidget* body = nullptr;
    ControlScene s([&] {
      AppManager::Instance()->isIphoneX = notch;
      auto* banner = engine::GameObject::Create("NativeBanner", engine::GameObject::Find("UI Root/CGGameManager"));
      bg = engine::GameObject::Create("Bg", banner)->AddComponent<engine::UIWidget>();
      bg->topAnchor.absolute = -10;
      bg->bottomAnchor.absolute = -110;
      auto* anchor = engine::GameObject::Create("BodyAnchor", banner);
      body = engine::GameObject::Create("Body", anchor)->AddComponent<engine::UIWidget>();
      anchor->AddComponent<engine::UIWidget>()->topAnchor.absolute = -55;
    });
    ASSERT_EQ(s.manager->_bg.get(), bg);
    ASSERT_EQ(s.manager->_body.get(), body);
    s.engine.Step(2);
    // Anchors a second time on purpose. Under a notch -10 becomes -80 and -55 becomes -125; an
    // offset added per call would give -150 and -195 here.
    s.manager->SetNativeBannerAnchor();
    s.engine.Step(2);
    engine::UIWidget* bodyAnchor = s.manager->_bodyAnchor.get();
    ASSERT_NE(bodyAnchor, nullptr);
    EXPECT_FLOAT_EQ(bg->topAnchor.absolute, notch ? -80 : -10);
    EXPECT_FLOAT_EQ(bg->bottomAnchor.absolute, notch ? -180 : -110);
    EXPECT_FLOAT_EQ(bodyAnchor->topAnchor.absolute, notch ? -125 : -55);
    if (notch) {
      // Under a notch the background hangs from the root, and both edges move by the same 70, so
      // its height stays 100 (-80 to -180).
      EXPECT_EQ(bg->topAnchor.target.get(), s.root);
      EXPECT_FLOAT_EQ(bg->bottomAnchor.relative, 1);
    }
    EXPECT_FALSE(body->topAnchor.target) << "the body follows its anchor and is not moved itself";
    AppManager::Instance()->isIphoneX = false;
  }
}

TEST(GameManagerPanels, ObjectSwitchWaitIsOffForOneFrame) {
  ControlScene s;
  auto* go = engine::GameObject::Create("blink", s.root);
  // The routine runs up to its first wait inside StartRoutine, so the object is already off before
  // the engine takes a step.
  s.manager->StartRoutine(s.manager->ObjectSwitchWait(go));
  EXPECT_FALSE(go->activeSelf());
  s.engine.Step();
  EXPECT_TRUE(go->activeSelf());
  s.manager->StartRoutine(s.manager->ObjectSwitchWait(nullptr));  // nothing to switch
}

TEST(GameManagerStart, OnlyAStageOfASpecialGroupGetsTheRoundsWinCondition) {
  struct Case {
    const char* name;
    GAME_TYPE type;
    CHALLENGE_GROUP group;
    // Tells whether the round's game list holds the stage that is started; winInfo is the expected
    // outcome.
    bool stageInRound;
    bool winInfo;
  };
  const Case cases[] = {
      {"special stage", GAME_TYPE::CHALLENGE, CHALLENGE_GROUP::SPECIAL, true, true},
      {"classic stage", GAME_TYPE::CHALLENGE, CHALLENGE_GROUP::CLASSIC, true, false},
      {"stage not in the round", GAME_TYPE::CHALLENGE, CHALLENGE_GROUP::SPECIAL, false, false},
      {"free play", GAME_TYPE::GENERAL, CHALLENGE_GROUP::SPECIAL, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlScene s;
    s.app().Usertutorial()._kGamePlay = true;
    CChallengeGameData stage;
    stage.gameMode = GAME_MODE::KLONDIKE;
    stage.index = 2;
    stage.gameNo = 4711;
    UserChallenge& record = s.app().UserChallenge();
    record.currentDataIndex = 0;
    CChallengeGroup group;
    group.idx = 1;
    group.group = c.group;
    CChallengeGameData other = stage;
    // The copy differs in gameNo alone, so finding the stage in the round has to depend on that
    // number and not on mode or index.
    other.gameNo = 99;
    group.gameList.push_back(c.stageInRound ? stage : other);
    record.firstData.groupList = {group};
    record.firstData.winInfo = Json{{"winType", 1}, {"winVal", 800}, {"cardList", Json::array()}};
    // A condition left from an earlier deal is not carried into this one.
    s.game->playRecord().SetGameWinInfo(CGGameWinInfo{GAME_WIN::CARD_SET, 2, {}});

    ASSERT_TRUE(s.manager->PlayGame(stage, c.type, GAME_MODE::KLONDIKE, CONTROL_STATE::TAPTOPLAY, false));
    const std::optional<CGGameWinInfo>& win = s.game->playRecordData().winInfo;
    // Fatal on a mismatch, because the value is dereferenced below. The stale CARD_SET condition
    // set above would also make the three false rows fail here.
    ASSERT_EQ(win.has_value(), c.winInfo);
    if (c.winInfo) {
      EXPECT_EQ(win->winType, GAME_WIN::SCORE);
      EXPECT_EQ(win->winVal, 800);
    }
    if (c.type == GAME_TYPE::CHALLENGE) {
      // The group is remembered whenever the stage is in the round, even for the classic row that
      // gets no win condition.
      ASSERT_EQ(s.manager->challengeGroup.has_value(), c.stageInRound);
      if (c.stageInRound) {
        EXPECT_EQ(s.manager->challengeGroup->idx, 1);
      }
    }
  }
}

}  // namespace
}  // namespace cardstead::testing_control
