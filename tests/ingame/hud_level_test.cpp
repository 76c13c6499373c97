/*
 * Checks the choice of level shown before a deal: which buttons are locked, what a tap on a locked
 * one says, and what starts when an open one is tapped. The scene fixes grade, mode and deal type
 * first and then switches the HUD to the choice, after which the tests tap levels. A deal that
 * starts shows up as a PREVIEW among the game's state changes and as the bottom buttons replacing
 * the choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

struct LevelScene : HudScene {
  explicit LevelScene(int spiderLevelId, GAME_TYPE type = GAME_TYPE::GENERAL) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    s.app().UserGrade()._spiderLevelId = spiderLevelId;
    s.game->SetGameMode(GAME_MODE::SPIDER);
    s.game->SetGameType(type);
    // Comes last because it brings up the choice, and the locks are then read with no further
    // refresh. Grade, mode and deal type must be in place by now.
    hud->SwitchBotBtns(false);
  }
  engine::GameObject* Node(const std::string& path) const { return hud->transform().Find(path)->gameObject(); }
  // Despite the node's name, these are the buttons Spider uses too.
  bool Locked(const char* level) const { return Node(std::string("Taptostart/Other/Only_Klondike/") + level + "/Lock")->activeSelf(); }
  void Tap(const char* level) const {
    Node(std::string("Taptostart/Other/Only_Klondike/") + level)->GetComponent<UIButtonEvent>()->onClick();
  }
  // Deals started: CHANCE_MODE without an offer hands straight over to PREVIEW.
  int Previews() const {
    return static_cast<int>(std::count(s.game->stateChanges.begin(), s.game->stateChanges.end(), CONTROL_STATE::PREVIEW));
  }
  // The choice and the bottom buttons exclude each other, so both are checked; a screen showing
  // the two together does not count as choosing.
  bool Choosing() const { return Node("Taptostart/Other")->activeSelf() && !Node("Anchor/BotButtons")->activeSelf(); }
};

// Level id 1 locks both upper levels, 6 opens "Three" and 11 opens "Master" as well. A locked
// button still takes the tap, but answers with the grade it needs and starts nothing.
TEST(HudLevelChoice, SpiderGatesByGrade) {
  struct Case {
    int levelId;
    bool threeLocked, masterLocked;
    const char* threeNotice;   // empty: "Three" starts the deal
    const char* masterNotice;  // empty: "Master" starts the deal
  };
  for (const Case& c : {Case{1, true, true, "Opens at Silver grade in Spider.", "Opens at Gold grade in Spider."},
                        Case{6, false, true, "", "Opens at Gold grade in Spider."},
                        Case{11, false, false, "", ""}}) {
    for (const char* tapped : {"Three", "Master"}) {
      // A new scene for each tap, because a started deal leaves the choice.
      LevelScene h(c.levelId);
      EXPECT_TRUE(h.Choosing());
      EXPECT_EQ(h.Locked("Three"), c.threeLocked) << c.levelId;
      EXPECT_EQ(h.Locked("Master"), c.masterLocked) << c.levelId;
      EXPECT_EQ(h.hud->_levelBtns[1].info->findKey, "spider_hard");
      h.Tap(tapped);
      const std::string notice = std::string(tapped) == "Three" ? c.threeNotice : c.masterNotice;
      if (!notice.empty()) {
        EXPECT_EQ(h.hud->lastPopupMessage, notice) << c.levelId << " " << tapped;
        // The notice hangs under the choice screen, since the bottom buttons are hidden at this
        // point.
        EXPECT_EQ(h.hud->lastPopupParent, h.hud->transform().Find("Taptostart"));
        EXPECT_TRUE(h.Choosing());  // the deal stays in TAPTOPLAY
        EXPECT_EQ(h.Previews(), 0);
      } else {
        EXPECT_EQ(h.Previews(), 1);
        EXPECT_EQ(h.hud->popupMessages, 0);
        EXPECT_EQ(h.s.game->gameLevel(), std::string(tapped) == "Three" ? GAME_LEVEL::HARD : GAME_LEVEL::MASTER);
        EXPECT_FALSE(h.Choosing());
        EXPECT_EQ(h.hud->masterMode, std::string(tapped) == "Master");
      }
    }
  }
}

TEST(HudLevelChoice, OneDrawStartsAtAnyGradeAndRunsItsCallbackOnce) {
  LevelScene h(1);
  int calls = 0;
  h.hud->onClickOneDraw = [&] { ++calls; };
  h.Tap("One");
  EXPECT_EQ(h.s.game->gameLevel(), GAME_LEVEL::EASY);
  EXPECT_FALSE(h.Choosing());
  EXPECT_TRUE(h.hud->supportBtnShown);
  EXPECT_TRUE(h.hud->_timeObj->activeSelf());
  // A second call, made directly after the deal has started, must not run the callback again.
  h.hud->OnClickTapToOneDraw();
  EXPECT_EQ(calls, 1);
}

TEST(HudLevelChoice, NoGateInAChallengeAndNoTapWhileTouchIsOff) {
  {
    // Level id 1 would lock "Master" in free play, so the deal type alone is what opens it.
    LevelScene h(1, GAME_TYPE::CHALLENGE);
    h.Tap("Master");
    EXPECT_EQ(h.s.game->gameLevel(), GAME_LEVEL::MASTER);
    EXPECT_EQ(h.hud->popupMessages, 0);
  }
  {
    // Level id 11 has nothing locked, which leaves the touch flag as the only reason for the taps
    // to be ignored.
    LevelScene h(11);
    h.hud->IsCanTouch = false;
    h.Tap("One");
    h.Tap("Master");
    EXPECT_TRUE(h.Choosing());
    EXPECT_EQ(h.Previews(), 0);
  }
}

TEST(HudLevelChoice, ItemCountsInFreePlayOnly) {
  for (GAME_TYPE type : {GAME_TYPE::GENERAL, GAME_TYPE::CHALLENGE}) {
    LevelScene h(1, type);
    UserItemData& items = h.s.app().UserItem();
    items.magic = 1234;
    items.undo = 5;
    items.hint = 0;
    // A marker the refresh would overwrite: if it survives, the challenge left the label alone. In
    // free play 1234 is written with a thousands separator and an empty stock as 0.
    h.hud->_itemCountLabels[0]->SetText("-");
    h.hud->_itemCountLabels[2]->SetText("-");
    h.hud->RefreshItemCount();
    const bool free = type == GAME_TYPE::GENERAL;
    EXPECT_EQ(h.hud->_itemCountLabels[0]->text(), free ? "1,234" : "-");
    EXPECT_EQ(h.hud->_itemCountLabels[2]->text(), free ? "0" : "-");
  }
}

}  // namespace
