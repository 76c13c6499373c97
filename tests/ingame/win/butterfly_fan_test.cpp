/*
 * Plays the butterfly win show for real, once for each pairing of three screen sizes and three
 * game modes, and measures it frame by frame. A scene object builds the shipped card screen, deals
 * a table and waits until play has begun; the test then switches on the show and samples each fan
 * while it flies. Problems are counted during the flight and judged after it, so one bad corner
 * gives one readable message instead of thousands. Screen size, game mode, settings and input are
 * process-wide state, which the scene sets up before building and puts back on destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/test_settings.h"
#include "ingame/c_butterfly.h"
#include "ingame/ui_game_control.h"
#include "ingame/win_direction.h"
#include "support/test_engine.h"

namespace cardstead::testing_win {
namespace {

// The shipped card screen (manager, HUD with its bars and "Win" object) on a screen of that size,
// with a dealt table.
struct FanScene {
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;
  CGGameManager* manager = nullptr;
  CGGameControl* game = nullptr;
  UIGameControl* hud = nullptr;

  // Order matters here: input, settings, screen size and game mode are all in place before the
  // prefab is instantiated, so the HUD is created for the size of this case.
  FanScene(int w, int h) {
    engine::Input::Reset();
    UseFixtureSettings();
    // The check keys are read from the current settings, so this follows the switch to the fixture
    // settings.
    SecureIntPrefs::SetCheckKeys(GameSettings::Current().IntPrefsCheckKeys);
    engine->onInput = [] { engine::Input::BeginFrame(); };
    engine::UIRoot::SetScreenSize(w, h);
    CGGameManager::gameMode = GAME_MODE::NONE;
    root = engine::Instantiate("CardGame/CGGameManager");
    manager = CGGameManager::Instance();
    AppManager& app = *AppManager::Instance();
    app.UserSeasonEventSystemData();
    // Marks the tutorial as played for the three modes the test deals, so a new mode in the test's
    // list needs its mark set here too.
    for (GAME_MODE m : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::FREECELL})
      *CGGameManager::TutorialPlayMark(app.Usertutorial(), m) = true;
  }
  // The next scene in the same process would otherwise inherit this screen size, settings and
  // mode, as all of them are static.
  ~FanScene() {
    engine::UIRoot::SetScreenSize(1080, 1920);
    engine::Input::Reset();
    GameSettings::SetCurrent({});
    CGGameManager::gameMode = GAME_MODE::NONE;
  }
  // A fatal assertion in a helper returns from the helper only, so the caller wraps this in
  // ASSERT_NO_FATAL_FAILURE to stop before using a null game or hud.
  void Deal(GAME_MODE mode) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->PlayGame(GAME_TYPE::GENERAL, mode, CONTROL_STATE::TAPTOPLAY, false, false));
    game = manager->currentGame.get();
    ASSERT_NE(game, nullptr);
    hud = manager->_uiGameControl.As<UIGameControl>().get();
    ASSERT_NE(hud, nullptr);
    hud->StartAtLevel(GAME_LEVEL::HARD);
    // The bound of 3000 steps keeps a deal that never reaches PLAY from hanging the run; the 60
    // steps after it let the table settle.
    for (int i = 0; i < 3000 && game->currentState() != CONTROL_STATE::PLAY; ++i) engine.Step();
    engine.Step(60);
  }
};

// Over the whole show, in each game that flies butterflies and on the phone, a narrow and a wide
// screen: both cards of every fan in flight stay on screen and below the top bar, every pair gets a
// butterfly drawn over all the cards, neighbours are of different species, and each flaps through
// all its frames, every one of them in the atlas.
TEST(ButterFlyFan, EveryFanStaysOnScreenBelowTheTopBarAndFlapsInItsOwnColours) {
  struct Screen {
    int w, h;
  };
  // Width to height is 9:16, 9:20 and 3:4, so the middle case is the narrowest and the last the
  // widest.
  for (const Screen screen : {Screen{1080, 1920}, Screen{1080, 2400}, Screen{1536, 2048}})
    for (GAME_MODE mode : {GAME_MODE::KLONDIKE, GAME_MODE::SPIDER, GAME_MODE::FREECELL}) {
      const std::string at = "mode " + std::to_string(int(mode)) + " at " + std::to_string(screen.w) + "x" +
                             std::to_string(screen.h);
      SCOPED_TRACE(at);
      FanScene s(screen.w, screen.h);
      ASSERT_NO_FATAL_FAILURE(s.Deal(mode));
      s.hud->BindWin();
      WinDirection* d = s.hud->_winDirection.get();
      ASSERT_NE(d, nullptr);
      engine::UIWidget* bar = s.hud->_topBtnsWidget.get();
      ASSERT_TRUE(bar && bar->gameObject()->activeInHierarchy());
      // Starts above any real coordinate so the first corner replaces it; y grows upwards, so the
      // smallest corner y is the bar's lower edge.
      float barBottom = 1e9f;
      for (const auto& c : bar->worldCorners()) barBottom = std::min(barBottom, c.y);
      const CButterFly::Area screenArea = CButterFly::ScreenArea(s.root);
      ASSERT_LT(barBottom, screenArea.top) << "the bar lies on the screen";
      int topCard = 0;
      for (auto& card : s.game->cardListAll) topCard = std::max(topCard, card->cardOrderDepth());

      const size_t pairs = s.game->cardListAll.size() / 2;
      // Set by hand before the switch, since the HUD's own choice of show may be random.
      s.hud->_directionKind = WIN_DIRECTION_KIND::BUTTERFLY;
      s.hud->SwitchWinAni(true);
      int checked = 0, outside = 0, unDrawn = 0;
      std::string firstOut;
      // One set of wing frames per pair, indexed like butterFlyList; a repeated frame adds
      // nothing, so the set's size is the number of different frames seen.
      std::vector<std::set<int>> frames(pairs);
      for (int frame = 0; frame < int(3.6f * 60); ++frame) {
        s.engine.Step(1);
        for (size_t i = 0; i < d->butterFlyList.size(); ++i) {
          CButterFly* fly = d->butterFlyList[i].get();
          // Butterflies that are not flying are left out, so only fans in the air are measured.
          if (!fly || !fly->inFlight()) continue;
          frames[i].insert(fly->wingFrame());
          if (!fly->_body || !fly->_body->isValid()) ++unDrawn;
          for (CGCardBase* card : {fly->leftCard.get(), fly->rightCard.get()}) {
            ASSERT_NE(card, nullptr);
            for (const auto& c : card->gameObject()->GetComponent<engine::UIWidget>()->worldCorners()) {
              ++checked;
              // Half a unit of slack on each side absorbs rounding at the edges.
              if (c.x >= screenArea.left - 0.5f && c.x <= screenArea.right + 0.5f && c.y >= screenArea.bottom - 0.5f &&
                  c.y <= barBottom + 0.5f)
                continue;
              if (outside++ == 0)
                firstOut = "butterfly " + std::to_string(i) + " frame " + std::to_string(frame) + " corner " +
                           std::to_string(c.x) + "," + std::to_string(c.y);
            }
          }
        }
      }
      EXPECT_EQ(outside, 0) << firstOut << " (screen " << screenArea.left << ".." << screenArea.right << ", bar at "
                            << barBottom << ")";
      // Guards against passing with nothing measured: two cards of four corners give 8 checks a
      // frame, so 26 pairs must exceed 26 * 8 * 60 = 12480, an average of over 60 frames in flight
      // per pair.
      EXPECT_GT(checked, int(pairs) * 8 * 60) << "the fans were in flight";
      EXPECT_EQ(unDrawn, 0) << "every species and frame is drawn in the atlas";
      ASSERT_EQ(d->butterFlyList.size(), pairs);
      for (size_t i = 0; i < pairs; ++i) {
        CButterFly* fly = d->butterFlyList[i].get();
        ASSERT_NE(fly, nullptr);
        EXPECT_GT(fly->_body->depth, topCard) << "butterfly " << i << " drawn over every card";
        EXPECT_EQ(frames[i].size(), size_t(CButterFly::kFrames)) << "butterfly " << i << " flaps through its frames";
        if (i > 0) {
          EXPECT_NE(fly->species(), d->butterFlyList[i - 1]->species()) << "neighbours " << i;
        }
      }
    }
}

}  // namespace
}  // namespace cardstead::testing_win
